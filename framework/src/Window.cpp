/*
 * Ties a window object to its Qt widgets, a top-level frame around a painted content area.
 * Constructor enters the window in a shared list, builds its controls and runs Event_Open; Close
 * takes it off the list, cuts its members loose and leaves the frame to be deleted later.
 * native_->open is true between the two, and Show, ShowModal and Close do nothing outside that
 * time. ApplyProperties carries property changes to the widgets.
 */
#include "kv/Window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "MenuBarView.h"
#include "Native.h"
#include "OpenWindows.h"
#include "WindowViews.h"
#include "kv/Control.h"
#include "kv/Menu.h"
#include "kv/Picture.h"
#include "kv/Timer.h"

namespace kv {
namespace {

// Windows in the order they were opened. The references keep a window alive until Close removes
// it, even if nobody else holds one.
std::vector<Ref<Window>>& OpenWindows() {
  static std::vector<Ref<Window>> windows;
  return windows;
}

constexpr std::int32_t kPlacementCentred = 2;

}  // namespace

void CloseAllWindows() {
  // Closing changes the list: work on a copy.
  std::vector<Ref<Window>> windows = OpenWindows();
  for (Ref<Window>& window : windows) window->Close();
}

// When several open windows share the class name, the one opened first is returned; nil when there
// is none. No window is made here.
Ref<Window> GetImplicitWindow_(std::string_view fullClassName) {
  for (const Ref<Window>& window : OpenWindows())
    if (window->FullClassName() == fullClassName) return window;
  return nullptr;
}

Window::Window(std::string fullClassName)
    : fullClassName_(std::move(fullClassName)), native_(std::make_unique<Native>()) {
  // The frame calls this on a close request: false refuses it while CloseButton is off, true
  // accepts it after Close has run.
  auto* topLevel = new TopLevelView([this] {
    if (!BooleanProperty(Id("CloseButton"))) return false;
    Close();
    return true;
  });
  auto* layout = new QVBoxLayout(topLevel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* content = new PaintedView();
  content->setObjectName("content");
  // A native child: the content area is a window of its own for the system,
  // so its size can be checked from outside.
  content->setAttribute(Qt::WA_NativeWindow);
  layout->addWidget(content);
  native_->topLevel = topLevel;
  native_->content = content;
  content->Paint([this](QPainter& painter, const QRect& area) {
    if (BooleanProperty(Id("HasBackColor"))) {
      Color back = ColorProperty(Id("BackColor"));
      painter.fillRect(area, QColor(back.red, back.green, back.blue));
    }
    // At its own size from the top left corner, under the controls.
    if (backdrop_) painter.drawImage(QPoint(0, 0), backdrop_->Native_().Image());
  });
}

// The widgets can outlive the window, since deleteLater waits for the event loop, and both hold
// functions that capture this. Detaching them first keeps a late paint or close request from
// reaching a destroyed window.
Window::~Window() {
  if (native_->content) static_cast<PaintedView*>(native_->content.data())->Detach();
  if (native_->topLevel) {
    static_cast<TopLevelView*>(native_->topLevel.data())->Detach();
    native_->topLevel->deleteLater();
  }
}

// The window is listed and marked open first, because Close does nothing for a window that is not
// open and must clean up if a later step throws. self holds the window while Close drops the
// list's reference. If Event_Open has closed the window, the Show at the end has no effect.
void Window::Constructor() {
  Ref<Window> self = RefTo(*this);
  OpenWindows().push_back(self);
  native_->open = true;
  try {
    Layout();
    CreateControls();
    ArrangeTabOrder();
    Event_Open();
  } catch (...) {
    Close();
    throw;
  }
  if (BooleanProperty(Id("Visible"))) Show();
}

bool Window::IsOpen() const { return native_->open; }

void Window::Show() {
  if (!native_->open) return;
  QWidget& top = *native_->topLevel;
  // A visible window stays where the user put it; a hidden one is centred each time it is shown.
  // The size is settled first, because the centre is worked out from the frame's geometry.
  if (!top.isVisible() && IntegerProperty(Id("Placement")) == kPlacementCentred) {
    top.adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect frame = top.frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      top.move(frame.topLeft());
    }
  }
  top.show();
  top.raise();
  top.activateWindow();
}

// Blocks the caller in a nested event loop until Close quits it. keepAlive holds the window
// meanwhile, as Close drops the list's reference.
void Window::ShowModal() {
  if (!native_->open) return;
  Ref<Window> keepAlive = RefTo(*this);
  QWidget& top = *native_->topLevel;
  // Qt ignores a change of modality on a visible window until it is hidden and shown again.
  if (top.isVisible()) top.hide();
  top.setWindowModality(Qt::ApplicationModal);
  Show();
  QEventLoop loop;
  native_->modalLoop = &loop;
  loop.exec();
  native_->modalLoop = nullptr;
}

void Window::Close() {
  if (!native_->open) return;
  // The list may hold the last reference, so without this one the erase below could destroy the
  // window in the middle of this method.
  Ref<Window> keepAlive = RefTo(*this);
  // Cleared before the rest, so that a second Close from a handler returns at once.
  native_->open = false;
  auto& windows = OpenWindows();
  windows.erase(std::remove(windows.begin(), windows.end(), keepAlive), windows.end());
  // No Action reaches an ended window, and no member keeps it alive.
  for (const Ref<Control>& control : controls_) {
    if (Ref<Timer> timer = control.As<Timer>()) timer->Mode(0);
    if (auto* member = dynamic_cast<PaneChild_*>(control.Get())) member->SetWindow_(nullptr);
  }
  if (native_->modalLoop != nullptr) native_->modalLoop->quit();
  if (native_->topLevel) {
    native_->topLevel->hide();
    // Later: a handler of one of the window's own controls may be running.
    native_->topLevel->deleteLater();
  }
}

void Window::Backdrop(Ref<Picture> picture) {
  backdrop_ = std::move(picture);
  if (native_->content) native_->content->update();
}

void Window::MenuBar(Ref<kv::MenuBar> bar) {
  menuBar_ = std::move(bar);
  if (native_->menuBar) native_->menuBar->deleteLater();
  // A nil bar takes the menu bar out of the layout.
  native_->menuBar = menuBar_ ? BuildMenuBarView(*menuBar_) : nullptr;
  if (auto* layout = native_->topLevel->layout()) layout->setMenuBar(native_->menuBar);
}

void Window::ApplyProperties(const PropertySet& changed) {
  static constexpr PropertySet kButtons = {Id("CloseButton"), Id("MinimizeButton"), Id("MaximizeButton")};
  static constexpr PropertySet kSize = {Id("Width"),    Id("Height"),    Id("MinWidth"),  Id("MinHeight"),
                                        Id("MaxWidth"), Id("MaxHeight"), Id("Resizeable")};
  QWidget& top = *native_->topLevel;
  QWidget& content = *native_->content;
  if (changed.Has(Id("Title"))) top.setWindowTitle(ToQt(StringProperty(Id("Title"))));
  // Qt takes the flags as one set, so a change of one button rebuilds them all from the current
  // properties.
  if (changed.HasAny(kButtons)) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (BooleanProperty(Id("CloseButton"))) flags |= Qt::WindowCloseButtonHint;
    if (BooleanProperty(Id("MinimizeButton"))) flags |= Qt::WindowMinimizeButtonHint;
    if (BooleanProperty(Id("MaximizeButton"))) flags |= Qt::WindowMaximizeButtonHint;
    // New flags hide a shown window.
    bool wasVisible = top.isVisible();
    top.setWindowFlags(flags);
    if (wasVisible) top.show();
  }
  if (changed.HasAny(kSize)) {
    QSize size(IntegerProperty(Id("Width"), 100), IntegerProperty(Id("Height"), 100));
    if (BooleanProperty(Id("Resizeable"))) {
      content.setMinimumSize(IntegerProperty(Id("MinWidth"), 64), IntegerProperty(Id("MinHeight"), 64));
      content.setMaximumSize(IntegerProperty(Id("MaxWidth"), 32000), IntegerProperty(Id("MaxHeight"), 32000));
      content.resize(size);
      // Lifts the constraint set in the constructor, which would hold the frame to the layout's
      // size hint.
      top.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    } else {
      content.setFixedSize(size);
    }
  }
  if (changed.HasAny({Id("HasBackColor"), Id("BackColor")})) content.update();
}

void Window::Attach_(Control& control) { control.AttachTo_(*this); }

// The window and its PaneChild_ members refer to each other from here on; Close breaks that circle
// by setting the members' window to nil.
void Window::AddControl_(std::string_view name, Ref<Control> control) {
  control->Rename_(name);
  if (auto* member = dynamic_cast<PaneChild_*>(control.Get())) {
    member->SetWindow_(RefTo(*this));
    member->SetIndex_(control->Index());
  }
  controls_.push_back(std::move(control));
}

Ref<Control> Window::ControlNamed(std::string_view name) const { return ControlNamed(name, kNoIndex); }

Ref<Control> Window::ControlNamed(std::string_view name, std::int32_t index) const {
  for (const Ref<Control>& control : controls_)
    if (control->Name() == name && control->Index() == index) return control;
  return nullptr;
}

void Window::ArrangeTabOrder() {
  std::vector<std::pair<std::int32_t, QWidget*>> order;
  for (const Ref<Control>& control : controls_) {
    QWidget* view = control->Native_().view;
    // Controls without a view, and views that take no focus, have no place in the tab chain.
    if (view == nullptr || view->focusPolicy() == Qt::NoFocus) continue;
    order.emplace_back(control->IntegerProperty(Id("TabIndex")), view);
  }
  // Equal tab indexes keep the order in which the controls were made.
  std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
  // Qt links views in pairs. With tab indexes 2, 0 and 1 for a, b and c, the sorted order is b, c,
  // a, and the calls link b to c and c to a. With fewer than two views nothing is linked.
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1].second, order[i].second);
}

}  // namespace kv
