#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "editor/Window1.h"
#include "kv/PropertyList.h"

namespace quorvane {

enum class ControlKind { Rectangle, BevelButton, DifficultyButton, EditField, StaticText };

using ActionHandler = void (Window1::*)(kv::Control&);

// One control of the main window, as it is made.
struct ControlRow {
  ControlKind kind;
  std::string_view name;
  std::int32_t index;  // kv::kNoIndex outside the control array
  std::int32_t left, top, width, height;
  std::string_view parent;  // the rectangle it lies in, or empty
  std::int32_t tabIndex;
  std::string_view text;  // a field's or label's text, a button's caption
  kv::Color color;        // text colour; a rectangle's fill
  kv::Color backColor;    // an edit field's background
  bool multiline;
  bool readOnly;
  bool bold;
  std::int32_t textSize;
  ActionHandler action;  // bound to the Action event, or nullptr
};

// The 62 controls in the order in which the window makes them; the first
// kControls0Count are made by CreateControls0_, the rest by CreateControls1_.
extern const std::array<ControlRow, 62> kWindow1Controls;
inline constexpr std::size_t kControls0Count = 50;

// The control's settings as a property list, in its kind's entry order.
kv::PropertyList PropertiesOf(const ControlRow& row);

}  // namespace quorvane
