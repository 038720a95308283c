/*
 * Draws a filled rectangle with a border in two colours. CreateView makes a view that lets clicks
 * through, and ApplyOwnProperties gives it a new painter when a style property changes; the view
 * then calls that painter with its whole area on each repaint.
 */
#include <QPainter>
#include <QWidget>

#include "Native.h"
#include "WindowViews.h"
#include "kv/Controls.h"

namespace kv {
namespace {

QColor ToQColor(Color c) { return QColor(c.red, c.green, c.blue); }

void PaintRectangle(QPainter& painter, const QRect& r, QColor fill, int border, QColor topLeft,
                    QColor bottomRight) {
  painter.fillRect(r, fill);
  // Each pass draws a ring one pixel further in, so the border stays inside r: with r 10 wide from
  // x 0 and a border of 2, the left lines are at 0 and 1, the right ones at 9 and 8. The second
  // colour is drawn last and takes the two corners where both meet. A border of 0 leaves just the
  // fill.
  for (int i = 0; i < border; ++i) {
    painter.setPen(topLeft);
    painter.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
    painter.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
    painter.setPen(bottomRight);
    painter.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
    painter.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
  }
}

}  // namespace

void Rectangle::CreateView() {
  auto* view = new PaintedView(&ContentFor(*this));
  // Clicks go to whatever lies inside the rectangle.
  view->setAttribute(Qt::WA_TransparentForMouseEvents);
  Native_().view = view;
}

void Rectangle::ApplyOwnProperties(const PropertySet& changed) {
  static constexpr PropertySet kStyle = {Id("FillColor"), Id("BorderWidth"), Id("TopLeftColor"),
                                         Id("BottomRightColor")};
  // The painter captures all four values, so a change of one replaces it whole.
  if (!changed.HasAny(kStyle)) return;
  // The painter holds the colours themselves, not the rectangle, which its view may outlive.
  ViewAs<PaintedView>(*this).Paint(
      [fill = ToQColor(ColorProperty(Id("FillColor"), Rgb(0xffffff))),
       border = IntegerProperty(Id("BorderWidth")), topLeft = ToQColor(ColorProperty(Id("TopLeftColor"))),
       bottomRight = ToQColor(ColorProperty(Id("BottomRightColor")))](QPainter& painter, const QRect& area) {
        PaintRectangle(painter, area, fill, border, topLeft, bottomRight);
      });
}

}  // namespace kv
