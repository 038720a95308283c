#include "kv/Control.h"

#include <QFont>
#include <QWidget>

#include "Native.h"
#include "kv/Window.h"

namespace kv {

Control::Control() : native_(std::make_unique<Native>()) {}
Control::~Control() = default;

Ref<kv::Window> Control::Window() const { return Ref<kv::Window>(native_->window.lock()); }

void Control::AttachTo_(kv::Window& window) {
  native_->window = std::static_pointer_cast<kv::Window>(window.shared_from_this());
}

bool Control::Fires(std::string_view) const { return false; }

void Control::Fire_(std::string_view event) {
  auto found = handlers_.find(event);
  if (found == handlers_.end()) return;
  // The handler may close the window that holds this control: keep both alive
  // until it returns.
  Ref<Control> self = RefTo(*this);
  Ref<kv::Window> window = Window();
  Handler handler = found->second;
  RunAsEvent([&] { handler(*self); });
}

void InstallInstanceEventHandler_(Control& control, std::string_view event, Control::Handler handler) {
  if (!control.Fires(event))
    throw UnsupportedOperationException("the control " + control.Name() + " has no event " +
                                        std::string(event));
  control.handlers_.insert_or_assign(std::string(event), std::move(handler));
}

QWidget& ContentFor(const Control& control) {
  Ref<kv::Window> window = control.Window();
  return *window->Native_().content;
}

void RectControl::Constructor() {
  CreateView();
  Native_().view->setObjectName(ToQt(Name()));
}

void RectControl::ApplyProperties() {
  QWidget* view = Native_().view;
  if (view == nullptr) throw NilObjectException();
  view->setObjectName(ToQt(StringProperty("Name")));
  view->setGeometry(IntegerProperty("Left"), IntegerProperty("Top"), IntegerProperty("Width"),
                    IntegerProperty("Height"));
  view->setEnabled(BooleanProperty("Enabled", true));
  view->setToolTip(ToQt(StringProperty("HelpTag")));
  if (!AcceptsFocus())
    view->setFocusPolicy(Qt::NoFocus);
  else
    view->setFocusPolicy(BooleanProperty("TabStop", true) ? Qt::StrongFocus : Qt::ClickFocus);
  ApplyFont(*this, *view);
  ApplyOwnProperties();
  // The kind's own settings may have replaced the view.
  Native_().view->setVisible(BooleanProperty("Visible", true));
}

namespace {

// Arial's metrics: narrow enough that every label and caption keeps whole
// inside the box that its layout gives it.
constexpr const char* kSystemFamily = "Liberation Sans";
constexpr int kSystemPixelSize = 12;

}  // namespace

QFont SystemFont() {
  QFont font(kSystemFamily);
  font.setPixelSize(kSystemPixelSize);
  return font;
}

void ApplyFont(const Component& settings, QWidget& view) {
  if (settings.PropertyValueOf("TextFont") == nullptr) return;
  QFont font = SystemFont();
  std::string family = settings.StringProperty("TextFont");
  // Any other name than "System" is asked for as it stands.
  if (family != "System") font.setFamily(ToQt(family));
  // Sizes are in pixels, as the layouts were drawn; 0 keeps the system font's size.
  if (std::int32_t size = settings.IntegerProperty("TextSize"); size > 0) font.setPixelSize(size);
  font.setBold(settings.BooleanProperty("Bold"));
  font.setItalic(settings.BooleanProperty("Italic"));
  font.setUnderline(settings.BooleanProperty("Underline"));
  // Most controls keep the font they inherit: setting it again would only lay
  // their text out once more.
  if (font != view.font()) view.setFont(font);
}

}  // namespace kv
