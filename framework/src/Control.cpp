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

void RectControl::Constructor() { CreateView(); }

namespace {

constexpr PropertySet kGeometry = {Id("Left"), Id("Top"), Id("Width"), Id("Height")};
constexpr PropertySet kFocus = {Id("TabStop"), Id("AcceptFocus")};
constexpr PropertySet kFont = {Id("TextFont"), Id("TextSize"), Id("Bold"), Id("Italic"), Id("Underline")};

}  // namespace

void RectControl::ApplyProperties(const PropertySet& brought) {
  const PropertySet changed = PrepareView(brought);
  QWidget* view = Native_().view;
  if (view == nullptr) throw NilObjectException();
  if (changed.Has(Id("Name"))) view->setObjectName(ToQt(StringProperty(Id("Name"))));
  if (changed.HasAny(kGeometry))
    view->setGeometry(IntegerProperty(Id("Left")), IntegerProperty(Id("Top")), IntegerProperty(Id("Width")),
                      IntegerProperty(Id("Height")));
  if (changed.Has(Id("Enabled"))) view->setEnabled(BooleanProperty(Id("Enabled"), true));
  if (changed.Has(Id("HelpTag"))) {
    // Most controls have none, and keep the none they have.
    if (QString tip = ToQt(StringProperty(Id("HelpTag"))); tip != view->toolTip()) view->setToolTip(tip);
  }
  if (changed.HasAny(kFocus)) {
    if (!AcceptsFocus())
      view->setFocusPolicy(Qt::NoFocus);
    else
      view->setFocusPolicy(BooleanProperty(Id("TabStop"), true) ? Qt::StrongFocus : Qt::ClickFocus);
  }
  if (changed.HasAny(kFont)) ApplyFont(*this, *view);
  ApplyOwnProperties(changed);
  if (changed.Has(Id("Visible"))) view->setVisible(BooleanProperty(Id("Visible"), true));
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

namespace {

// Told without making a font to compare with.
bool IsPlainSystemFont(const QFont& font) {
  return font.pixelSize() == kSystemPixelSize && !font.bold() && !font.italic() && !font.underline() &&
         font.family() == QLatin1String(kSystemFamily);
}

}  // namespace

void ApplyFont(const Component& settings, QWidget& view) {
  if (settings.PropertyValueOf(Id("TextFont")) == nullptr) return;
  const std::string_view family = settings.StringProperty(Id("TextFont"));
  const std::int32_t size = settings.IntegerProperty(Id("TextSize"));
  const bool bold = settings.BooleanProperty(Id("Bold")), italic = settings.BooleanProperty(Id("Italic")),
             underline = settings.BooleanProperty(Id("Underline"));
  // Most controls ask for the system font as it stands and inherit it already:
  // setting it again would only lay their text out once more.
  const bool plain = family == "System" && size <= 0 && !bold && !italic && !underline;
  if (plain && !view.testAttribute(Qt::WA_SetFont) && IsPlainSystemFont(view.font())) return;
  QFont font = SystemFont();
  // Any other name than "System" is asked for as it stands.
  if (family != "System") font.setFamily(ToQt(family));
  // Sizes are in pixels, as the layouts were drawn; 0 keeps the system font's size.
  if (size > 0) font.setPixelSize(size);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  if (font != view.font()) view.setFont(font);
}

}  // namespace kv
