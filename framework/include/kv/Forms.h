#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "kv/Control.h"
#include "kv/Export.h"
#include "kv/Object.h"
#include "kv/Picture.h"
#include "kv/PropertyList.h"
#include "kv/Window.h"

// Forms as data: a window declares its settings and its controls as tables.
// Each form names only what differs from its kind's defaults; the framework
// writes the property list in the kind's entry order.
namespace kv {

inline constexpr Color kBlack = Rgb(0x000000), kWhite = Rgb(0xffffff);

// Left, top, width and height in the window's content coordinates.
struct Box {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
};

// What nearly every control keeps as it is.
struct ControlState {
  bool lockLeft = false, lockTop = false, lockRight = false, lockBottom = false;
  std::int32_t tabPanelIndex = 0;
  bool visible = true;
  std::string_view helpTag = "";
  bool autoDeactivate = true;
  bool enabled = true;
};

struct TextStyle {
  std::string_view font = "System";
  std::int32_t size = 0;
  bool bold = false, italic = false, underline = false;
};

// The settings of a window, applied by its Layout event.
struct WindowForm {
  std::int32_t placement = 0;
  std::int32_t width = 100, height = 100;
  std::int32_t minWidth = 64, minHeight = 64, maxWidth = 32000, maxHeight = 32000;
  std::int32_t frame = 0;
  bool composite = false;
  bool hasBackColor = false;
  Color backColor = kWhite;
  std::string_view title = "";
  bool visible = true, fullScreen = false, menuBarVisible = false, closeButton = true, resizeable = false,
       liveResize = false, maximizeButton = false, minimizeButton = false;
  std::int32_t macProcID = 0;
};

struct RectangleForm {
  std::string_view name;
  std::int32_t index = kNoIndex;
  Box place = {};
  Color fillColor = kWhite;
  std::int32_t borderWidth = 1;
  Color topLeftColor = kBlack, bottomRightColor = kBlack;
  std::string_view parent = "";  // the rectangle that holds it, empty for the window
  ControlState state = {};
};

struct BevelButtonForm {
  std::string_view name;
  std::int32_t index = kNoIndex;
  Box place = {};
  std::string_view caption = "";
  std::string_view parent = "";
  std::int32_t tabIndex = 0;
  bool tabStop = true;
  std::int32_t captionAlign = 3, captionPlacement = 1, captionDelta = 0;
  std::int32_t iconAlign = 0, iconDX = 0, iconDY = 0;
  std::int32_t bevel = 0, hasMenu = 0;
  bool value = false;
  std::string_view menuValue = "";
  std::int32_t buttonType = 0;
  bool acceptFocus = false;
  TextStyle text = {};
  ControlState state = {};
};

struct PushButtonForm {
  std::string_view name;
  std::int32_t index = kNoIndex;
  Box place = {};
  std::string_view caption = "";
  std::string_view parent = "";
  std::int32_t tabIndex = 0;
  bool tabStop = true;
  bool isDefault = false, isCancel = false;
  TextStyle text = {};
  ControlState state = {};
};

struct RadioButtonForm {
  std::string_view name;
  std::int32_t index = kNoIndex;
  Box place = {};
  std::string_view caption = "";
  std::string_view parent = "";
  std::int32_t tabIndex = 0;
  bool tabStop = true;
  bool value = false;
  TextStyle text = {};
  ControlState state = {};
};

struct EditFieldForm {
  std::string_view name;
  std::int32_t index = kNoIndex;
  Box place = {};
  std::string_view text = "";
  Color textColor = kBlack, backColor = kWhite;
  std::int32_t tabIndex = 0;
  bool tabStop = true;
  bool multiline = false, scrollbarVertical = false, scrollbarHorizontal = false;
  bool readOnly = false;
  bool border = true, useFocusRing = true;
  bool styled = false, password = false;
  std::string_view format = "", mask = "";
  std::int32_t limitText = 0;
  bool acceptTabs = false;
  std::int32_t alignment = 0;
  std::string_view dataSource = "", dataField = "";
  std::string_view parent = "";
  TextStyle style = {};
  ControlState state = {};
};

struct StaticTextForm {
  std::string_view name;
  std::int32_t index = kNoIndex;
  Box place = {};
  std::string_view text = "";
  Color textColor = kBlack;
  bool multiline = false;
  std::int32_t textAlign = 0;
  std::int32_t tabIndex = 0;
  std::string_view dataSource = "", dataField = "";
  std::string_view parent = "";
  TextStyle style = {};
  ControlState state = {};
};

struct CanvasForm {
  std::string_view name;
  std::int32_t index = kNoIndex;
  Box place = {};
  // Gives the backdrop picture (nil for none), set between the canvas's
  // registration and its property list.
  Ref<Picture> (*backdrop)() = nullptr;
  std::string_view parent = "";
  std::int32_t tabIndex = 0;
  bool tabStop = true;
  bool useFocusRing = true, acceptFocus = false, acceptTabs = false, eraseBackground = true;
  ControlState state = {};
};

struct HTMLViewerForm {
  std::string_view name;
  std::int32_t index = kNoIndex;
  Box place = {};
  std::string_view parent = "";
  std::int32_t tabIndex = 0;
  bool tabStop = true;
  ControlState state = {};
};

// A timer is no visual control: its list holds only its mode and period.
struct TimerForm {
  std::string_view name;
  std::int32_t index = kNoIndex;
  std::int32_t mode = 0;
  std::int32_t period = 1000;  // milliseconds
};

using ControlForm = std::variant<RectangleForm, BevelButtonForm, PushButtonForm, RadioButtonForm,
                                 EditFieldForm, StaticTextForm, CanvasForm, HTMLViewerForm, TimerForm>;

// The property lists, each in its kind's entry order.
KV_EXPORT PropertyList PropertiesOf(const WindowForm& form);
KV_EXPORT PropertyList PropertiesOf(const ControlForm& form);

// Makes the control object of a row; nullptr stands for the kind's own class.
using ControlMaker = Ref<Control> (*)(Window& window, std::int32_t index);

// Makes a control of class C, the framework's own or the program's: allocated
// for the window and given its index, so that it is found under its name and
// index whatever its Constructor does, then constructed, with the index when
// its Constructor takes one.
template <class C>
Ref<Control> Make(Window& window, std::int32_t index) {
  Ref<C> control = window.New_<C>();
  // As a Control: a class of the program's own may have a member of that name.
  static_cast<Control&>(*control).Index(index);
  if constexpr (requires { control->Constructor(index); })
    control->Constructor(index);
  else
    control->Constructor();
  return control;
}

// One control of window class W, as it is made.
template <class W>
struct ControlRow {
  ControlForm form;
  void (W::*action)(Control& me) = nullptr;  // bound to the control's Action event
  ControlMaker make = nullptr;
};

// Makes one control: allocated and constructed, registered under its name (and
// index), found again to receive its property list, then to get its handler.
KV_EXPORT void MakeControl_(Window& window, const ControlForm& form, ControlMaker make,
                            Control::Handler action);

template <class W, std::size_t N>
requires std::derived_from<W, Window>
void MakeControls(W& window, std::span<const ControlRow<W>, N> rows) {
  for (const ControlRow<W>& row : rows) {
    Control::Handler action;
    if (row.action != nullptr) action = [&window, method = row.action](Control& me) { (window.*method)(me); };
    MakeControl_(window, row.form, row.make, std::move(action));
  }
}

}  // namespace kv
