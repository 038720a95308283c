/*
 * Turns the typed description of a window or control into a property list, and builds controls
 * from such descriptions. PropertiesOf visits the form variant, and Write puts the entries shared
 * by visual controls first and those of the kind after them. MakeControl_ makes the control, adds
 * it to its window, gives it its list through SetProperties_ and installs its action. A new kind
 * of form needs Entries, or a Write of its own, and a StandardMaker, or the visits do not compile.
 */
#include "kv/Forms.h"

#include "kv/Controls.h"
#include "kv/HTMLViewer.h"
#include "kv/Timer.h"

namespace kv {
namespace {

// Name, index, place, edge locks and tab panel open every visual control's list.
template <class Form>
void Opening(PropertyList& list, const Form& form) {
  // Component finds values by id and applies them after the whole list is kept, so the order of
  // entries does not change how a control is set up. A name written twice would count with its
  // last value.
  list.String(Id("Name"), form.name)
      .Integer(Id("Index"), form.index)
      .Integer(Id("Left"), form.place.left)
      .Integer(Id("Top"), form.place.top)
      .Integer(Id("Width"), form.place.width)
      .Integer(Id("Height"), form.place.height)
      .Boolean(Id("LockLeft"), form.state.lockLeft)
      .Boolean(Id("LockTop"), form.state.lockTop)
      .Boolean(Id("LockRight"), form.state.lockRight)
      .Boolean(Id("LockBottom"), form.state.lockBottom)
      .Integer(Id("TabPanelIndex"), form.state.tabPanelIndex);
}

// Enabled is left to the callers because its position differs: buttons and canvases have it after
// these entries, radio buttons and text controls before them.
void Presence(PropertyList& list, const ControlState& state) {
  list.Boolean(Id("Visible"), state.visible)
      .String(Id("HelpTag"), state.helpTag)
      .Boolean(Id("AutoDeactivate"), state.autoDeactivate);
}

// ApplyFont does nothing without a TextFont entry, so the other four have an effect only together
// with it. "System" with size 0 and no style leaves an inherited system font as it is.
void Style(PropertyList& list, const TextStyle& style) {
  list.String(Id("TextFont"), style.font)
      .Integer(Id("TextSize"), style.size)
      .Boolean(Id("Bold"), style.bold)
      .Boolean(Id("Italic"), style.italic)
      .Boolean(Id("Underline"), style.underline);
}

// Tab order, parent, presence and state: the common run of buttons and canvases.
template <class Form>
void TabAndPresence(PropertyList& list, const Form& form) {
  list.Integer(Id("TabIndex"), form.tabIndex)
      .Boolean(Id("TabStop"), form.tabStop)
      .String(Id("InitialParent"), form.parent);
  Presence(list, form.state);
  list.Boolean(Id("Enabled"), form.state.enabled);
}

// A rectangle writes no tab entries, so it cannot go through TabAndPresence.
void Entries(PropertyList& list, const RectangleForm& form) {
  Presence(list, form.state);
  list.Boolean(Id("Enabled"), form.state.enabled)
      .Colour(Id("FillColor"), form.fillColor)
      .Integer(Id("BorderWidth"), form.borderWidth)
      .Colour(Id("TopLeftColor"), form.topLeftColor)
      .Colour(Id("BottomRightColor"), form.bottomRightColor)
      .String(Id("InitialParent"), form.parent);
}

// AcceptFocus decides whether the button can take the focus at all; TabStop counts only when it is
// true.
void Entries(PropertyList& list, const BevelButtonForm& form) {
  TabAndPresence(list, form);
  list.String(Id("Caption"), form.caption)
      .Integer(Id("CaptionAlign"), form.captionAlign)
      .Integer(Id("CaptionPlacement"), form.captionPlacement)
      .Integer(Id("CaptionDelta"), form.captionDelta)
      .Integer(Id("IconAlign"), form.iconAlign)
      .Integer(Id("IconDX"), form.iconDX)
      .Integer(Id("IconDY"), form.iconDY)
      .Integer(Id("Bevel"), form.bevel)
      .Integer(Id("HasMenu"), form.hasMenu)
      .Boolean(Id("Value"), form.value)
      .String(Id("MenuValue"), form.menuValue)
      .Integer(Id("ButtonType"), form.buttonType)
      .Boolean(Id("AcceptFocus"), form.acceptFocus);
  Style(list, form.text);
}

void Entries(PropertyList& list, const PushButtonForm& form) {
  TabAndPresence(list, form);
  list.String(Id("Caption"), form.caption)
      .Boolean(Id("Default"), form.isDefault)
      .Boolean(Id("Cancel"), form.isCancel);
  Style(list, form.text);
}

void Entries(PropertyList& list, const RadioButtonForm& form) {
  list.Integer(Id("TabIndex"), form.tabIndex)
      .Boolean(Id("TabStop"), form.tabStop)
      .String(Id("Caption"), form.caption)
      .Boolean(Id("Enabled"), form.state.enabled);
  Presence(list, form.state);
  Style(list, form.text);
  // InitialParent selects the exclusive group: two buttons of one window with the same parent
  // exclude each other, those with different parents do not. Value may stand before it, since
  // RadioButton joins the group before it checks the button.
  list.Boolean(Id("Value"), form.value).String(Id("InitialParent"), form.parent);
}

// Multiline selects the kind of view, and with it which entries count: Password and LimitText act
// only on a single line, AcceptTabs and the scrollbars only on several.
void Entries(PropertyList& list, const EditFieldForm& form) {
  list.Integer(Id("TabIndex"), form.tabIndex)
      .Boolean(Id("TabStop"), form.tabStop)
      .Boolean(Id("Border"), form.border)
      .Boolean(Id("Multiline"), form.multiline)
      .Boolean(Id("ScrollbarHorizontal"), form.scrollbarHorizontal)
      .Boolean(Id("ScrollbarVertical"), form.scrollbarVertical)
      .Boolean(Id("Styled"), form.styled)
      .Boolean(Id("Password"), form.password)
      .Boolean(Id("UseFocusRing"), form.useFocusRing)
      .Colour(Id("TextColor"), form.textColor)
      .Colour(Id("BackColor"), form.backColor)
      .Boolean(Id("Enabled"), form.state.enabled)
      .String(Id("Format"), form.format);
  Presence(list, form.state);
  // Here and in StaticTextForm, style is the font and text the content; in the button forms, text
  // is the font.
  Style(list, form.style);
  list.String(Id("Text"), form.text)
      .String(Id("Mask"), form.mask)
      .Boolean(Id("ReadOnly"), form.readOnly)
      .Integer(Id("LimitText"), form.limitText)
      .Boolean(Id("AcceptTabs"), form.acceptTabs)
      .Integer(Id("Alignment"), form.alignment)
      .String(Id("DataSource"), form.dataSource)
      .String(Id("DataField"), form.dataField)
      .String(Id("InitialParent"), form.parent);
}

void Entries(PropertyList& list, const StaticTextForm& form) {
  list.Integer(Id("TabIndex"), form.tabIndex)
      .String(Id("Text"), form.text)
      .Integer(Id("TextAlign"), form.textAlign)
      .Colour(Id("TextColor"), form.textColor)
      .Boolean(Id("Multiline"), form.multiline)
      .Boolean(Id("Enabled"), form.state.enabled);
  Presence(list, form.state);
  Style(list, form.style);
  list.String(Id("DataSource"), form.dataSource)
      .String(Id("DataField"), form.dataField)
      .String(Id("InitialParent"), form.parent);
}

// The backdrop is not a property and so not in the list; MakeControl_ hands it over.
void Entries(PropertyList& list, const CanvasForm& form) {
  TabAndPresence(list, form);
  list.Boolean(Id("UseFocusRing"), form.useFocusRing)
      .Boolean(Id("AcceptFocus"), form.acceptFocus)
      .Boolean(Id("AcceptTabs"), form.acceptTabs)
      .Boolean(Id("EraseBackground"), form.eraseBackground);
}

void Entries(PropertyList& list, const HTMLViewerForm& form) { TabAndPresence(list, form); }

// A visual control's list opens with its name and place.
template <class Form>
void Write(PropertyList& list, const Form& form) {
  Opening(list, form);
  Entries(list, form);
}

// Chosen over the template for a timer, which has no place or presence to write. Its name is not
// in the list either, but reaches the window through AddControl_.
void Write(PropertyList& list, const TimerForm& form) {
  list.Integer(Id("Mode"), form.mode).Integer(Id("Period"), form.period);
}

// The framework's own class of each kind.
ControlMaker StandardMaker(const RectangleForm&) { return &Make<Rectangle>; }
// Only the type of the form matters here; its values are not read.
ControlMaker StandardMaker(const BevelButtonForm&) { return &Make<BevelButton>; }
ControlMaker StandardMaker(const PushButtonForm&) { return &Make<PushButton>; }
ControlMaker StandardMaker(const RadioButtonForm&) { return &Make<RadioButton>; }
ControlMaker StandardMaker(const EditFieldForm&) { return &Make<EditField>; }
ControlMaker StandardMaker(const StaticTextForm&) { return &Make<StaticText>; }
ControlMaker StandardMaker(const CanvasForm&) { return &Make<Canvas>; }
ControlMaker StandardMaker(const HTMLViewerForm&) { return &Make<HTMLViewer>; }
ControlMaker StandardMaker(const TimerForm&) { return &Make<Timer>; }

}  // namespace

PropertyList PropertiesOf(const WindowForm& form) {
  PropertyList list;
  list.Integer(Id("Placement"), form.placement)
      .Integer(Id("Width"), form.width)
      .Integer(Id("Height"), form.height)
      .Integer(Id("MinWidth"), form.minWidth)
      .Integer(Id("MinHeight"), form.minHeight)
      .Integer(Id("MaxWidth"), form.maxWidth)
      .Integer(Id("MaxHeight"), form.maxHeight)
      .Integer(Id("Frame"), form.frame)
      .Boolean(Id("Composite"), form.composite)
      .Boolean(Id("HasBackColor"), form.hasBackColor)
      .Colour(Id("BackColor"), form.backColor)
      .String(Id("Title"), form.title)
      .Boolean(Id("Visible"), form.visible)
      .Boolean(Id("FullScreen"), form.fullScreen)
      .Boolean(Id("MenuBarVisible"), form.menuBarVisible)
      .Boolean(Id("CloseButton"), form.closeButton)
      .Boolean(Id("Resizeable"), form.resizeable)
      .Boolean(Id("LiveResize"), form.liveResize)
      .Boolean(Id("MaximizeButton"), form.maximizeButton)
      .Boolean(Id("MinimizeButton"), form.minimizeButton)
      .Integer(Id("MacProcID"), form.macProcID);
  return list;
}

PropertyList PropertiesOf(const ControlForm& form) {
  PropertyList list;
  // The variant's present type selects the Write overload at compile time for each kind.
  std::visit([&list](const auto& kind) { Write(list, kind); }, form);
  return list;
}

// The order matters: the control must be in the window before it can be looked up by name and
// index, and its properties are applied before its handler is installed, so an event fired during
// the setup finds no handler.
void MakeControl_(Window& window, const ControlForm& form, ControlMaker make, Control::Handler action) {
  const auto [name, index] =
      std::visit([](const auto& kind) { return std::pair(kind.name, kind.index); }, form);
  // A null maker asks for the framework's own class; a caller passes one to have another class
  // made from the same form.
  if (make == nullptr) make = std::visit([](const auto& kind) { return StandardMaker(kind); }, form);
  window.AddControl_(name, make(window, index));
  // The form holds a function for the picture, called only when the canvas is made. The picture is
  // in place before the properties are applied, the last of which may show the canvas.
  if (const auto* canvas = std::get_if<CanvasForm>(&form); canvas != nullptr && canvas->backdrop != nullptr)
    window.ControlNamed<Canvas>(name, index)->Backdrop(canvas->backdrop());
  window.ControlNamed(name, index)->SetProperties_(PropertiesOf(form));
  // An empty action installs nothing. With an action given, a control whose Fires denies "Action"
  // makes this throw, when the control is already in the window with its properties set.
  if (action) InstallInstanceEventHandler_(*window.ControlNamed(name, index), "Action", std::move(action));
}

}  // namespace kv
