#include "kv/Forms.h"

#include "kv/Controls.h"
#include "kv/HTMLViewer.h"
#include "kv/Timer.h"

namespace kv {
namespace {

// Name, index, place, edge locks and tab panel open every visual control's list.
template <class Form>
void Opening(PropertyList& list, const Form& form) {
  list.String("Name", form.name)
      .Integer("Index", form.index)
      .Integer("Left", form.place.left)
      .Integer("Top", form.place.top)
      .Integer("Width", form.place.width)
      .Integer("Height", form.place.height)
      .Boolean("LockLeft", form.state.lockLeft)
      .Boolean("LockTop", form.state.lockTop)
      .Boolean("LockRight", form.state.lockRight)
      .Boolean("LockBottom", form.state.lockBottom)
      .Integer("TabPanelIndex", form.state.tabPanelIndex);
}

void Presence(PropertyList& list, const ControlState& state) {
  list.Boolean("Visible", state.visible)
      .String("HelpTag", state.helpTag)
      .Boolean("AutoDeactivate", state.autoDeactivate);
}

void Style(PropertyList& list, const TextStyle& style) {
  list.String("TextFont", style.font)
      .Integer("TextSize", style.size)
      .Boolean("Bold", style.bold)
      .Boolean("Italic", style.italic)
      .Boolean("Underline", style.underline);
}

// Tab order, parent, presence and state: the common run of buttons and canvases.
template <class Form>
void TabAndPresence(PropertyList& list, const Form& form) {
  list.Integer("TabIndex", form.tabIndex)
      .Boolean("TabStop", form.tabStop)
      .String("InitialParent", form.parent);
  Presence(list, form.state);
  list.Boolean("Enabled", form.state.enabled);
}

void Entries(PropertyList& list, const RectangleForm& form) {
  Presence(list, form.state);
  list.Boolean("Enabled", form.state.enabled)
      .Colour("FillColor", form.fillColor)
      .Integer("BorderWidth", form.borderWidth)
      .Colour("TopLeftColor", form.topLeftColor)
      .Colour("BottomRightColor", form.bottomRightColor)
      .String("InitialParent", form.parent);
}

void Entries(PropertyList& list, const BevelButtonForm& form) {
  TabAndPresence(list, form);
  list.String("Caption", form.caption)
      .Integer("CaptionAlign", form.captionAlign)
      .Integer("CaptionPlacement", form.captionPlacement)
      .Integer("CaptionDelta", form.captionDelta)
      .Integer("IconAlign", form.iconAlign)
      .Integer("IconDX", form.iconDX)
      .Integer("IconDY", form.iconDY)
      .Integer("Bevel", form.bevel)
      .Integer("HasMenu", form.hasMenu)
      .Boolean("Value", form.value)
      .String("MenuValue", form.menuValue)
      .Integer("ButtonType", form.buttonType)
      .Boolean("AcceptFocus", form.acceptFocus);
  Style(list, form.text);
}

void Entries(PropertyList& list, const PushButtonForm& form) {
  TabAndPresence(list, form);
  list.String("Caption", form.caption).Boolean("Default", form.isDefault).Boolean("Cancel", form.isCancel);
  Style(list, form.text);
}

void Entries(PropertyList& list, const RadioButtonForm& form) {
  list.Integer("TabIndex", form.tabIndex)
      .Boolean("TabStop", form.tabStop)
      .String("Caption", form.caption)
      .Boolean("Enabled", form.state.enabled);
  Presence(list, form.state);
  Style(list, form.text);
  list.Boolean("Value", form.value).String("InitialParent", form.parent);
}

void Entries(PropertyList& list, const EditFieldForm& form) {
  list.Integer("TabIndex", form.tabIndex)
      .Boolean("TabStop", form.tabStop)
      .Boolean("Border", form.border)
      .Boolean("Multiline", form.multiline)
      .Boolean("ScrollbarHorizontal", form.scrollbarHorizontal)
      .Boolean("ScrollbarVertical", form.scrollbarVertical)
      .Boolean("Styled", form.styled)
      .Boolean("Password", form.password)
      .Boolean("UseFocusRing", form.useFocusRing)
      .Colour("TextColor", form.textColor)
      .Colour("BackColor", form.backColor)
      .Boolean("Enabled", form.state.enabled)
      .String("Format", form.format);
  Presence(list, form.state);
  Style(list, form.style);
  list.String("Text", form.text)
      .String("Mask", form.mask)
      .Boolean("ReadOnly", form.readOnly)
      .Integer("LimitText", form.limitText)
      .Boolean("AcceptTabs", form.acceptTabs)
      .Integer("Alignment", form.alignment)
      .String("DataSource", form.dataSource)
      .String("DataField", form.dataField)
      .String("InitialParent", form.parent);
}

void Entries(PropertyList& list, const StaticTextForm& form) {
  list.Integer("TabIndex", form.tabIndex)
      .String("Text", form.text)
      .Integer("TextAlign", form.textAlign)
      .Colour("TextColor", form.textColor)
      .Boolean("Multiline", form.multiline)
      .Boolean("Enabled", form.state.enabled);
  Presence(list, form.state);
  Style(list, form.style);
  list.String("DataSource", form.dataSource)
      .String("DataField", form.dataField)
      .String("InitialParent", form.parent);
}

void Entries(PropertyList& list, const CanvasForm& form) {
  TabAndPresence(list, form);
  list.Boolean("UseFocusRing", form.useFocusRing)
      .Boolean("AcceptFocus", form.acceptFocus)
      .Boolean("AcceptTabs", form.acceptTabs)
      .Boolean("EraseBackground", form.eraseBackground);
}

void Entries(PropertyList& list, const HTMLViewerForm& form) { TabAndPresence(list, form); }

// A visual control's list opens with its name and place.
template <class Form>
void Write(PropertyList& list, const Form& form) {
  Opening(list, form);
  Entries(list, form);
}

void Write(PropertyList& list, const TimerForm& form) {
  list.Integer("Mode", form.mode).Integer("Period", form.period);
}

// The framework's own class of each kind.
ControlMaker StandardMaker(const RectangleForm&) { return &Make<Rectangle>; }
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
  list.Integer("Placement", form.placement)
      .Integer("Width", form.width)
      .Integer("Height", form.height)
      .Integer("MinWidth", form.minWidth)
      .Integer("MinHeight", form.minHeight)
      .Integer("MaxWidth", form.maxWidth)
      .Integer("MaxHeight", form.maxHeight)
      .Integer("Frame", form.frame)
      .Boolean("Composite", form.composite)
      .Boolean("HasBackColor", form.hasBackColor)
      .Colour("BackColor", form.backColor)
      .String("Title", form.title)
      .Boolean("Visible", form.visible)
      .Boolean("FullScreen", form.fullScreen)
      .Boolean("MenuBarVisible", form.menuBarVisible)
      .Boolean("CloseButton", form.closeButton)
      .Boolean("Resizeable", form.resizeable)
      .Boolean("LiveResize", form.liveResize)
      .Boolean("MaximizeButton", form.maximizeButton)
      .Boolean("MinimizeButton", form.minimizeButton)
      .Integer("MacProcID", form.macProcID);
  return list;
}

PropertyList PropertiesOf(const ControlForm& form) {
  PropertyList list;
  std::visit([&list](const auto& kind) { Write(list, kind); }, form);
  return list;
}

void MakeControl_(Window& window, const ControlForm& form, ControlMaker make, Control::Handler action) {
  const auto [name, index] =
      std::visit([](const auto& kind) { return std::pair(kind.name, kind.index); }, form);
  if (make == nullptr) make = std::visit([](const auto& kind) { return StandardMaker(kind); }, form);
  window.AddControl_(name, make(window, index));
  if (const auto* canvas = std::get_if<CanvasForm>(&form); canvas != nullptr && canvas->backdrop != nullptr)
    window.ControlNamed<Canvas>(name, index)->Backdrop(canvas->backdrop());
  window.ControlNamed(name, index)->SetProperties_(PropertiesOf(form));
  if (action) InstallInstanceEventHandler_(*window.ControlNamed(name, index), "Action", std::move(action));
}

}  // namespace kv
