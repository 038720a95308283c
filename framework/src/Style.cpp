/*
 * Replaces one standard icon, the extension button's, by arrows drawn on demand; the base style
 * supplies the others. standardIcon picks the direction and passes it to an icon engine, which the
 * QIcon then owns and asks to paint or to fill a pixmap.
 */
#include "Style.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <algorithm>

namespace kv {
namespace {

// Two chevrons, pointing the way the menus overflow.
class OverflowArrows : public QIconEngine {
 public:
  explicit OverflowArrows(bool rightToLeft) : rightToLeft_(rightToLeft) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const QPalette palette;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(
        palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText),
        1.5));
    // The shape is measured in eighths of the shorter side, so it scales with the icon. At 16 by
    // 16 pixels a unit is 2: each chevron is 8 high, and the tips lie at the middle and 4 to the
    // right of it, or to the left when mirrored.
    const qreal unit = std::min(rect.width(), rect.height()) / 8.0;
    const QPointF middle = QRectF(rect).center();
    const qreal direction = rightToLeft_ ? -1 : 1;
    for (qreal offset : {-1.0, 1.0}) {
      QPainterPath chevron;
      chevron.moveTo(middle + QPointF(direction * (offset - 1) * unit, -2 * unit));
      chevron.lineTo(middle + QPointF(direction * (offset + 1) * unit, 0));
      chevron.lineTo(middle + QPointF(direction * (offset - 1) * unit, 2 * unit));
      painter->drawPath(chevron);
    }
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    // A new QPixmap has undefined contents, so it is cleared before the arrows go on it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }

  QIconEngine* clone() const override { return new OverflowArrows(rightToLeft_); }

 private:
  bool rightToLeft_;
};

}  // namespace

QIcon Style::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton) {
    // Without an option the application's layout direction decides.
    const bool rightToLeft =
        (option != nullptr ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
    return QIcon(new OverflowArrows(rightToLeft));
  }
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace kv
