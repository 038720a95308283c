/*
 * Builds the main window and gives the other commands access to its fields and menu items. Layout
 * applies the backdrop, menu bar and form settings, while the controls come from the kControls
 * table in two runs. Fields and menu items are looked up by name on each call, so the names here
 * must match those of the controls and menus.
 */
#include "windows/window1/Window1.h"

#include <span>

#include "kv/ImplicitInstance.h"
#include "windows/shared/Module1.h"
#include "windows/shared/ResourcePictures.h"
#include "windows/window1/MenuBar1.h"

namespace quorvane {

namespace {

constexpr kv::WindowForm kSettings = {
    .placement = 2,
    .width = 877,
    .height = 626,
    .composite = true,
    .title = "Outil de génération de fiches poisson",
    .closeButton = false,
};

}  // namespace

Window1::Window1() : kv::Window("Window1.Window1") {}

// The function has the same name as the class and hides it, so the type has to be written as class
// Window1 here.
kv::Ref<class Window1> Window1() { return kv::ImplicitInstance<class Window1>("Window1.Window1"); }

void Window1::Layout() {
  Backdrop(fond1());
  MenuBar(quorvane::MenuBar1());
  SetProperties_(kv::PropertiesOf(kSettings));
}

void Window1::CreateControls() {
  CreateControls0_();
  CreateControls1_();
}

void Window1::CreateControls0_() { kv::MakeControls(*this, std::span(kControls).first(kControls0Count)); }

// Starts where CreateControls0_ stops: with 62 rows and a count of 50, that one makes rows 0 to 49
// and this one rows 50 to 61.
void Window1::CreateControls1_() { kv::MakeControls(*this, std::span(kControls).subspan(kControls0Count)); }

// The index is set first, so the button already has it when RectControl::Constructor runs.
void Window1::diffchoice::Constructor(std::int32_t index) {
  Index(index);
  RectControl::Constructor();
}

void Window1::Event_Open() { Module1::iscreated = false; }

kv::Ref<kv::EditField> Window1::Field(std::string_view name) const {
  return ControlNamed<kv::EditField>(name);
}

// Position ties text to field: texts[i] belongs to the field named CardFields[i], here and in the
// two methods below. Reordering CardFields would shift texts into other fields.
CardTexts Window1::CardFieldTexts() const {
  CardTexts texts;
  for (std::size_t i = 0; i < CardFields.size(); ++i) texts[i] = Field(CardFields[i])->Text();
  return texts;
}

void Window1::SetCardFieldTexts(const CardTextViews& texts) {
  for (std::size_t i = 0; i < CardFields.size(); ++i) Field(CardFields[i])->Text(texts[i]);
}

// Changes nothing and stops at the lowest index: if texts 4 and 9 are both too long, it returns 4.
std::optional<std::size_t> Window1::FirstTextTooLong(const CardTextViews& texts) const {
  for (std::size_t i = 0; i < CardFields.size(); ++i)
    if (!Field(CardFields[i])->CanHold(texts[i])) return i;
  return std::nullopt;
}

kv::Ref<kv::MenuItem> Window1::MenuItemNamed(std::string_view name) const { return MenuBar()->Lookup_(name); }

kv::Ref<kv::MenuItem> Window1::EditMenu() const { return MenuItemNamed("EditMenu"); }
kv::Ref<kv::MenuItem> Window1::EditSelectAll() const { return MenuItemNamed("EditSelectAll"); }
kv::Ref<kv::MenuItem> Window1::UntitledMenu0() const { return MenuItemNamed("UntitledMenu0"); }
kv::Ref<kv::MenuItem> Window1::EditClear() const { return MenuItemNamed("EditClear"); }
kv::Ref<kv::MenuItem> Window1::EditPaste() const { return MenuItemNamed("EditPaste"); }
kv::Ref<kv::MenuItem> Window1::EditCopy() const { return MenuItemNamed("EditCopy"); }
kv::Ref<kv::MenuItem> Window1::EditCut() const { return MenuItemNamed("EditCut"); }
kv::Ref<kv::MenuItem> Window1::UntitledMenu1() const { return MenuItemNamed("UntitledMenu1"); }
kv::Ref<kv::MenuItem> Window1::EditUndo() const { return MenuItemNamed("EditUndo"); }
kv::Ref<kv::MenuItem> Window1::FileMenu() const { return MenuItemNamed("FileMenu"); }
kv::Ref<kv::QuitMenuItem> Window1::FileQuit() const {
  return MenuItemNamed("FileQuit").As<kv::QuitMenuItem>();
}

}  // namespace quorvane
