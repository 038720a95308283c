/*
 * Turns one ControlRow into the property list that configures its control. PropertiesOf writes the
 * shared placement entries, then hands the same list to the builder for the row's kind, which
 * appends its own. Presence and Font are groups that the builders insert at different points,
 * because each kind has its own entry order. Settings that the row does not carry are written as
 * constants.
 */
#include "editor/Window1Controls.h"

namespace quorvane {
namespace {

// Name, index, place and edge locks open every control's list.
void Placement(kv::PropertyList& list, const ControlRow& row) {
  // A control outside an array has kv::kNoIndex in its row, and that value goes into the list like
  // any other index.
  list.String("Name", row.name)
      .Integer("Index", row.index)
      .Integer("Left", row.left)
      .Integer("Top", row.top)
      .Integer("Width", row.width)
      .Integer("Height", row.height)
      .Boolean("LockLeft", false)
      .Boolean("LockTop", false)
      .Boolean("LockRight", false)
      .Boolean("LockBottom", false)
      .Integer("TabPanelIndex", 0);
}

void Presence(kv::PropertyList& list) {
  list.Boolean("Visible", true).String("HelpTag", "").Boolean("AutoDeactivate", true);
}

// Only size and weight come from the row. A row that names no size passes 0 on.
void Font(kv::PropertyList& list, const ControlRow& row) {
  list.String("TextFont", "System")
      .Integer("TextSize", row.textSize)
      .Boolean("Bold", row.bold)
      .Boolean("Italic", false)
      .Boolean("Underline", false);
}

// The row's colour is the fill here, not a text colour. Caption, tab index and back colour of the
// row are not written.
void Rectangle(kv::PropertyList& list, const ControlRow& row) {
  Presence(list);
  list.Boolean("Enabled", true)
      .Colour("FillColor", row.color)
      .Integer("BorderWidth", 1)
      .Colour("TopLeftColor", kv::Rgb(0x000000))
      .Colour("BottomRightColor", kv::Rgb(0x000000))
      .String("InitialParent", row.parent);
}

// InitialParent follows the tab entries here, while the other kinds end with it. The row's colours
// get no entry.
void BevelButton(kv::PropertyList& list, const ControlRow& row) {
  list.Integer("TabIndex", row.tabIndex).Boolean("TabStop", true).String("InitialParent", row.parent);
  Presence(list);
  list.Boolean("Enabled", true)
      .String("Caption", row.text)
      .Integer("CaptionAlign", 3)
      .Integer("CaptionPlacement", 1)
      .Integer("CaptionDelta", 0)
      .Integer("IconAlign", 0)
      .Integer("IconDX", 0)
      .Integer("IconDY", 0)
      .Integer("Bevel", 0)
      .Integer("HasMenu", 0)
      .Boolean("Value", false)
      .String("MenuValue", "")
      .Integer("ButtonType", 0)
      .Boolean("AcceptFocus", false);
  Font(list, row);
}

// Every button of the array starts with Value false, so the list itself selects no difficulty. The
// buttons differ in index, place, caption and tab index.
void DifficultyButton(kv::PropertyList& list, const ControlRow& row) {
  list.Integer("TabIndex", row.tabIndex)
      .Boolean("TabStop", true)
      .String("Caption", row.text)
      .Boolean("Enabled", true);
  Presence(list);
  Font(list, row);
  list.Boolean("Value", false).String("InitialParent", row.parent);
}

// One flag of the row drives two entries: a multiline field also gets the vertical scroll bar, a
// single-line field gets neither.
void EditField(kv::PropertyList& list, const ControlRow& row) {
  list.Integer("TabIndex", row.tabIndex)
      .Boolean("TabStop", true)
      .Boolean("Border", true)
      .Boolean("Multiline", row.multiline)
      .Boolean("ScrollbarHorizontal", false)
      .Boolean("ScrollbarVertical", row.multiline)
      .Boolean("Styled", false)
      .Boolean("Password", false)
      .Boolean("UseFocusRing", true)
      .Colour("TextColor", row.color)
      .Colour("BackColor", row.backColor)
      .Boolean("Enabled", true)
      .String("Format", "");
  Presence(list);
  Font(list, row);
  list.String("Text", row.text)
      .String("Mask", "")
      .Boolean("ReadOnly", row.readOnly)
      .Integer("LimitText", 0)
      .Boolean("AcceptTabs", false)
      .Integer("Alignment", 0)
      .String("DataSource", "")
      .String("DataField", "")
      .String("InitialParent", row.parent);
}

// Labels take the text colour from the row but have no entry for its back colour or read-only
// flag.
void StaticText(kv::PropertyList& list, const ControlRow& row) {
  list.Integer("TabIndex", row.tabIndex)
      .String("Text", row.text)
      .Integer("TextAlign", 0)
      .Colour("TextColor", row.color)
      .Boolean("Multiline", row.multiline)
      .Boolean("Enabled", true);
  Presence(list);
  Font(list, row);
  list.String("DataSource", "").String("DataField", "").String("InitialParent", row.parent);
}

}  // namespace

kv::PropertyList PropertiesOf(const ControlRow& row) {
  kv::PropertyList list;
  Placement(list, row);
  // There is no default case: a new ControlKind needs its own case and builder, or its controls
  // get the placement entries alone.
  switch (row.kind) {
    case ControlKind::Rectangle:
      Rectangle(list, row);
      break;
    case ControlKind::BevelButton:
      BevelButton(list, row);
      break;
    case ControlKind::DifficultyButton:
      DifficultyButton(list, row);
      break;
    case ControlKind::EditField:
      EditField(list, row);
      break;
    case ControlKind::StaticText:
      StaticText(list, row);
      break;
  }
  return list;
}

}  // namespace quorvane
