#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "card/CardTexts.h"
#include "kv/Controls.h"
#include "kv/Forms.h"
#include "kv/Menu.h"
#include "kv/Window.h"
#include "windows/window1/CardFields.h"

namespace quorvane {

// The main window: the card editor. The card lives in its controls.
class Window1 : public kv::Window {
 public:
  Window1();

  // A difficulty button: one member of the control array "diffchoice".
  class diffchoice : public kv::RadioButton {
   public:
    void Constructor(std::int32_t index);
  };

  // Action handlers, one per button, named after it.
  void BevelButton5_Action(kv::Control& me);
  void BevelButton6_Action(kv::Control& me);
  void BevelButton7_Action(kv::Control& me);
  void diffchoice_Action(kv::Control& me);
  void BevelButton1_Action(kv::Control& me);
  void BevelButton2_Action(kv::Control& me);
  void BevelButton3_Action(kv::Control& me);
  void BevelButton4_Action(kv::Control& me);
  void BevelButton8_Action(kv::Control& me);
  void BevelButton9_Action(kv::Control& me);
  void BevelButton10_Action(kv::Control& me);

  // The items of the window's menu bar, by name; nil when it has none of that name.
  kv::Ref<kv::MenuItem> EditMenu() const;
  kv::Ref<kv::MenuItem> EditSelectAll() const;
  kv::Ref<kv::MenuItem> UntitledMenu0() const;
  kv::Ref<kv::MenuItem> EditClear() const;
  kv::Ref<kv::MenuItem> EditPaste() const;
  kv::Ref<kv::MenuItem> EditCopy() const;
  kv::Ref<kv::MenuItem> EditCut() const;
  kv::Ref<kv::MenuItem> UntitledMenu1() const;
  kv::Ref<kv::MenuItem> EditUndo() const;
  kv::Ref<kv::MenuItem> FileMenu() const;
  kv::Ref<kv::QuitMenuItem> FileQuit() const;

  // The edit field of that name.
  kv::Ref<kv::EditField> Field(std::string_view name) const;
  // The twenty card texts, in their order, as the fields hold them now.
  CardTexts CardFieldTexts() const;
  void SetCardFieldTexts(const CardTextViews& texts);
  void SetCardFieldTexts(const CardTexts& texts) { SetCardFieldTexts(ViewsOf(texts)); }
  // The first of the texts that its field cannot hold whole, if any.
  std::optional<std::size_t> FirstTextTooLong(const CardTextViews& texts) const;

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;

 private:
  // The 62 controls in the order in which the window makes them: the first
  // kControls0Count by CreateControls0_, the rest by CreateControls1_.
  static const std::array<kv::ControlRow<Window1>, 62> kControls;
  static constexpr std::size_t kControls0Count = 50;

  void CreateControls0_();
  void CreateControls1_();
  kv::Ref<kv::MenuItem> MenuItemNamed(std::string_view name) const;
};

// The main window: the open one, or a new one.
kv::Ref<Window1> Window1();

}  // namespace quorvane
