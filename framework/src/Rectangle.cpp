#include <QPainter>
#include <QWidget>

#include "Native.h"
#include "kv/Controls.h"

namespace kv {
namespace {

QColor ToQColor(Color c) { return QColor(c.red, c.green, c.blue); }

class RectangleView : public QWidget {
 public:
  using QWidget::QWidget;
  void Style(QColor fill, int border, QColor topLeft, QColor bottomRight) {
    fill_ = fill;
    border_ = border;
    topLeft_ = topLeft;
    bottomRight_ = bottomRight;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    QRect r = rect();
    for (int i = 0; i < border_; ++i) {
      painter.setPen(topLeft_);
      painter.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
      painter.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
      painter.setPen(bottomRight_);
      painter.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
      painter.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
    }
  }

 private:
  QColor fill_, topLeft_, bottomRight_;
  int border_ = 0;
};

}  // namespace

void Rectangle::CreateView() {
  auto* view = new RectangleView(&ContentFor(*this));
  // Clicks go to whatever lies inside the rectangle.
  view->setAttribute(Qt::WA_TransparentForMouseEvents);
  Native_().view = view;
}

void Rectangle::ApplyOwnProperties(const PropertySet& changed) {
  static constexpr PropertySet kStyle = {Id("FillColor"), Id("BorderWidth"), Id("TopLeftColor"),
                                         Id("BottomRightColor")};
  if (!changed.HasAny(kStyle)) return;
  ViewAs<RectangleView>(*this).Style(
      ToQColor(ColorProperty(Id("FillColor"), Rgb(0xffffff))), IntegerProperty(Id("BorderWidth")),
      ToQColor(ColorProperty(Id("TopLeftColor"))), ToQColor(ColorProperty(Id("BottomRightColor"))));
}

}  // namespace kv
