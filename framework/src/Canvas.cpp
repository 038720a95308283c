/*
 * Shows an optional picture on a painted view, whose callback reads backdrop_ anew at each paint,
 * so a replaced picture needs only a repaint.
 */
#include <QPainter>

#include "Native.h"
#include "WindowViews.h"
#include "kv/Controls.h"

namespace kv {

Canvas::~Canvas() {
  // The view may outlive the canvas until its window's views go.
  if (auto* view = static_cast<PaintedView*>(Native_().view.data())) view->Detach();
}

void Canvas::CreateView() {
  auto* view = new PaintedView(&ContentFor(*this));
  view->Paint([this](QPainter& painter, const QRect&) {
    if (backdrop_) painter.drawImage(QPoint(0, 0), backdrop_->Native_().Image());
  });
  Native_().view = view;
}

void Canvas::Backdrop(Ref<Picture> picture) {
  backdrop_ = std::move(picture);
  // Without a view the picture is still kept, and a later paint finds it.
  if (QWidget* view = Native_().view) view->update();
}

bool Canvas::AcceptsFocus() const { return BooleanProperty(Id("AcceptFocus")); }

}  // namespace kv
