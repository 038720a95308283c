/*
 * Builds the main window and gives typed access to its parts. Layout sets the menu bar and the
 * window's own properties; CreateControls walks the table kWindow1Controls and has MakeControl
 * construct, register, configure and bind each row. The remaining methods find controls and menu
 * items by name at each call, so they depend on the names in the table and in the menu bar, and on
 * those parts having been set up first.
 */
#include "editor/Window1.h"

#include <span>

#include "app/Module1.h"
#include "editor/MenuBar1.h"
#include "editor/Window1Controls.h"

namespace quorvane {

Window1::Window1() : kv::Window("Window1.Window1") {}

// This function has the same name as the class and hides it, so the type has to be written as
// class Window1. The string is the one that the constructor passes to kv::Window.
kv::Ref<class Window1> Window1() { return kv::ImplicitInstance<class Window1>("Window1.Window1"); }

void Window1::Layout() {
  MenuBar(quorvane::MenuBar1());
  // The size has to hold the fixed places in the control table: the rightmost control ends at 807
  // + 57 = 864 and the lowest at 574 + 44 = 618, within 877 by 626.
  SetProperties_(kv::PropertyList()
                     .Integer("Placement", 2)
                     .Integer("Width", 877)
                     .Integer("Height", 626)
                     .Integer("MinWidth", 64)
                     .Integer("MinHeight", 64)
                     .Integer("MaxWidth", 32000)
                     .Integer("MaxHeight", 32000)
                     .Integer("Frame", 0)
                     .Boolean("Composite", true)
                     .Boolean("HasBackColor", false)
                     .Colour("BackColor", kv::Rgb(0xffffff))
                     .String("Title", "Outil de génération de fiches poisson")
                     .Boolean("Visible", true)
                     .Boolean("FullScreen", false)
                     .Boolean("MenuBarVisible", false)
                     .Boolean("CloseButton", false)
                     .Boolean("Resizeable", false)
                     .Boolean("LiveResize", false)
                     .Boolean("MaximizeButton", false)
                     .Boolean("MinimizeButton", false)
                     .Integer("MacProcID", 0));
}

// The two parts split the table at kControls0Count, so each row is made once and in table order:
// 50 rows first, then the other 12. The count must not exceed the table's size.
void Window1::CreateControls() {
  CreateControls0_();
  CreateControls1_();
}

void Window1::CreateControls0_() {
  for (const ControlRow& row : std::span(kWindow1Controls).first(kControls0Count)) MakeControl(row);
}

void Window1::CreateControls1_() {
  for (const ControlRow& row : std::span(kWindow1Controls).subspan(kControls0Count)) MakeControl(row);
}

// The index is set before the base construction creates the view, and before MakeControl looks the
// button up by name and index.
void Window1::diffchoice::Constructor(std::int32_t index) {
  Index(index);
  RectControl::Constructor();
}

namespace {

// Allocates the control through the window, then runs its standard construction, which needs that
// window for the view. Serves the kinds whose Constructor takes no argument.
template <class Kind>
kv::Ref<kv::Control> Construct(kv::Window& window) {
  kv::Ref<Kind> control = window.New_<Kind>();
  control->Constructor();
  return control;
}

}  // namespace

void Window1::MakeControl(const ControlRow& row) {
  kv::Ref<kv::Control> made;
  switch (row.kind) {
    case ControlKind::Rectangle:
      made = Construct<kv::Rectangle>(*this);
      break;
    case ControlKind::BevelButton:
      made = Construct<kv::BevelButton>(*this);
      break;
    case ControlKind::DifficultyButton: {
      // Held by its own type because the Constructor that takes an index is declared in
      // diffchoice; the assignment to made then drops to the base type.
      kv::Ref<diffchoice> button = New_<diffchoice>();
      button->Constructor(row.index);
      made = button;
      break;
    }
    case ControlKind::EditField:
      made = Construct<kv::EditField>(*this);
      break;
    case ControlKind::StaticText:
      made = Construct<kv::StaticText>(*this);
      break;
  }
  // Registration comes first, since the next statements find the control by name. The index is
  // needed too: all five difficulty buttons are called diffchoice.
  AddControl_(row.name, made);
  ControlNamed(row.name, row.index)->SetProperties_(PropertiesOf(row));
  // Bound after the properties are applied, so applying them cannot run the row's action. The
  // closure copies the member pointer and holds a plain pointer to the window, which does not keep
  // the window alive.
  if (row.action != nullptr)
    kv::InstallInstanceEventHandler_(*ControlNamed(row.name, row.index), "Action",
                                     [this, action = row.action](kv::Control& me) { (this->*action)(me); });
}

void Window1::Event_Open() { Module1::iscreated = false; }

kv::Ref<kv::EditField> Window1::Field(std::string_view name) const {
  return ControlNamed<kv::EditField>(name);
}

// Position i in the result belongs to CardFields[i]. SetCardFieldTexts uses the same order, so
// texts read here can be written back unchanged.
CardTexts Window1::CardFieldTexts() const {
  CardTexts texts;
  for (std::size_t i = 0; i < CardFields.size(); ++i) texts[i] = Field(CardFields[i])->Text();
  return texts;
}

// Overwrites every card field, also with empty texts.
void Window1::SetCardFieldTexts(const CardTexts& texts) {
  for (std::size_t i = 0; i < CardFields.size(); ++i) Field(CardFields[i])->Text(texts[i]);
}

// Searches the bar that Layout installed, so the menu accessors below are meant for use after
// Layout.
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
// The other accessors return the plain item; this one converts it to the quit item's own type.
kv::Ref<kv::QuitMenuItem> Window1::FileQuit() const {
  return MenuItemNamed("FileQuit").As<kv::QuitMenuItem>();
}

}  // namespace quorvane
