// Draws the four pictures that Quorvane shows and writes them as JPEG files
// into the folder given as argument. Run by make-pictures.sh.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <tuple>

namespace {

constexpr const char* kFamily = "Liberation Sans";

QFont Bold(int pixels) {
  QFont font(kFamily);
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

// A fish facing right: its body from (x, y) to (x + length, y), tail included.
QPainterPath Fish(double x, double y, double length) {
  const double body = length * 0.75, height = length * 0.42;
  QPainterPath fish;
  fish.moveTo(x + length, y);
  fish.cubicTo(x + length - body * 0.25, y - height * 0.62, x + length - body * 0.8, y - height * 0.6,
               x + length - body, y - height * 0.08);
  fish.lineTo(x, y - height * 0.45);
  fish.lineTo(x + length * 0.08, y);
  fish.lineTo(x, y + height * 0.45);
  fish.lineTo(x + length - body, y + height * 0.08);
  fish.cubicTo(x + length - body * 0.8, y + height * 0.6, x + length - body * 0.25, y + height * 0.62,
               x + length, y);
  return fish;
}

// A fish of that colour with its eye.
void ColouredFish(QPainter& painter, const QBrush& colour, double x, double y, double length) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPath(Fish(x, y, length));
  painter.setBrush(QColor(0x20, 0x20, 0x20));
  painter.drawEllipse(QPointF(x + length * 0.83, y - length * 0.045), length / 29, length / 29);
}

void Bubble(QPainter& painter, QPointF centre, double radius, int alpha) {
  painter.setBrush(QColor(190, 235, 255, alpha / 4));
  painter.setPen(QPen(QColor(200, 240, 255, alpha), 1));
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, alpha));
  painter.drawEllipse(centre + QPointF(-radius * 0.35, -radius * 0.35), radius * 0.25, radius * 0.25);
}

// A plant rising from the ground at x: a stem of long leaves that sway.
void Plant(QPainter& painter, std::mt19937& random, double x, double ground, double height, QColor colour) {
  std::uniform_real_distribution<double> sway(-18, 18);
  for (int leaf = 0; leaf < 5; ++leaf) {
    const double top = ground - height * (0.55 + 0.09 * leaf);
    const double lean = sway(random) + (leaf - 2) * 9;
    QPainterPath path;
    path.moveTo(x, ground);
    path.cubicTo(x + lean * 0.2 - 5, ground - height * 0.3, x + lean - 6, top + height * 0.2, x + lean, top);
    path.cubicTo(x + lean + 6, top + height * 0.2, x + lean * 0.2 + 5, ground - height * 0.3, x + 3, ground);
    painter.setBrush(colour.darker(100 + leaf * 12));
    painter.drawPath(path);
  }
}

// The main window's background, 877 x 626. The window's labels lie on it in
// fixed colours: a pale surface behind the blue banner at the top, a pale
// pane behind the black labels on the right, deep water behind the white
// labels and the yellow one.
QImage MainBackground() {
  constexpr int kWidth = 877, kHeight = 626;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  std::mt19937 random(1997);

  QLinearGradient water(0, 0, 0, kHeight);
  water.setColorAt(0, QColor(0x0f, 0x4c, 0x70));
  water.setColorAt(0.55, QColor(0x08, 0x2e, 0x4a));
  water.setColorAt(1, QColor(0x03, 0x14, 0x22));
  painter.fillRect(image.rect(), water);

  // Light falling from the surface, faint enough for white text.
  for (int ray = 0; ray < 6; ++ray) {
    const double x = 40 + ray * 150;
    QPolygonF beam({{x, 60}, {x + 38, 60}, {x + 190, kHeight}, {x + 110, kHeight}});
    QLinearGradient fade(0, 60, 0, kHeight);
    fade.setColorAt(0, QColor(150, 210, 235, 22));
    fade.setColorAt(1, QColor(150, 210, 235, 0));
    painter.setBrush(fade);
    painter.drawPolygon(beam);
  }

  // Fish far away, darker than the water.
  std::uniform_real_distribution<double> across(0, kWidth), down(330, 540), size(18, 34);
  painter.setBrush(QColor(0x05, 0x1c, 0x2e));
  for (int fish = 0; fish < 14; ++fish) painter.drawPath(Fish(across(random), down(random), size(random)));

  // The ground: dark gravel.
  QLinearGradient ground(0, 566, 0, kHeight);
  ground.setColorAt(0, QColor(0x1c, 0x1a, 0x15));
  ground.setColorAt(1, QColor(0x0c, 0x0b, 0x08));
  QPainterPath bed;
  bed.moveTo(0, 576);
  for (int x = 0; x <= kWidth; x += 20) bed.lineTo(x, 572 + 5 * std::sin(x / 47.0));
  bed.lineTo(kWidth, kHeight);
  bed.lineTo(0, kHeight);
  painter.setBrush(ground);
  painter.drawPath(bed);
  std::uniform_real_distribution<double> pebbleX(0, kWidth), pebbleY(580, kHeight), pebble(1.5, 4.5);
  std::uniform_int_distribution<int> grey(22, 44);
  for (int i = 0; i < 420; ++i) {
    const int g = grey(random);
    painter.setBrush(QColor(g, g - 3, g - 8));
    painter.drawEllipse(QPointF(pebbleX(random), pebbleY(random)), pebble(random), pebble(random) * 0.7);
  }

  // Plants at both edges, dark green.
  for (double x : {6.0, 24.0, 44.0, 866.0}) Plant(painter, random, x, 600, 230, QColor(0x16, 0x55, 0x34));
  Plant(painter, random, 300, 600, 120, QColor(0x14, 0x4d, 0x30));

  // Bubbles up the right edge, beside the fields.
  std::uniform_real_distribution<double> wobble(-3, 3), radius(2, 5);
  for (double y = 560; y > 300; y -= 22) Bubble(painter, {869 + wobble(random), y}, radius(random), 150);

  // A pale pane behind the black labels, right of x 431 from the first row of
  // fields down to the row of "Dureté:".
  QLinearGradient pane(0, 97, 0, 291);
  pane.setColorAt(0, QColor(0xe6, 0xf2, 0xf5));
  pane.setColorAt(1, QColor(0xcd, 0xe3, 0xea));
  painter.setBrush(pane);
  painter.setPen(QPen(QColor(0x8c, 0xb9, 0xc9), 2));
  painter.drawRoundedRect(QRectF(432, 97, 436, 194), 10, 10);
  painter.setPen(Qt::NoPen);

  // The surface, pale, behind the banner: down to y 70 under its two lines of
  // text, up to y 56 right of x 345, above the label "Fichier image:".
  QPainterPath surface;
  surface.moveTo(0, 0);
  surface.lineTo(0, 71);
  for (int x = 0; x <= kWidth; x += 5) {
    const double rise = std::clamp((x - 315) / 30.0, 0.0, 1.0);
    const double edge = 71 - 14 * (0.5 - 0.5 * std::cos(rise * M_PI)) + 1.5 * std::sin(x / 23.0);
    surface.lineTo(x, edge);
  }
  surface.lineTo(kWidth, 0);
  surface.closeSubpath();
  QLinearGradient sky(0, 0, 0, 72);
  sky.setColorAt(0, QColor(0xee, 0xf9, 0xfc));
  sky.setColorAt(1, QColor(0xbf, 0xe4, 0xf0));
  painter.setBrush(sky);
  painter.drawPath(surface);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 255, 200), 2));
  painter.drawPath(surface);
  // Ripples of light on the surface.
  painter.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
  for (int ripple = 0; ripple < 9; ++ripple) {
    const double x = 20 + ripple * 97, y = 8 + (ripple % 3) * 14;
    QPainterPath wave;
    wave.moveTo(x, y);
    wave.cubicTo(x + 12, y - 4, x + 24, y + 4, x + 36, y);
    painter.drawPath(wave);
  }
  // A goldfish at the surface, left of the banner.
  QLinearGradient gold(30, 30, 96, 50);
  gold.setColorAt(0, QColor(0xf0, 0x8a, 0x24));
  gold.setColorAt(1, QColor(0xd9, 0x5b, 0x12));
  ColouredFish(painter, gold, 24, 40, 72);
  return image;
}

// The splash, 200 x 200 on near black: a white zebra fish, its stripes black.
QImage Splash() {
  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(QColor(0x05, 0x05, 0x05));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  QRadialGradient glow(100, 86, 92);
  glow.setColorAt(0, QColor(0x12, 0x3a, 0x52));
  glow.setColorAt(1, QColor(0x05, 0x05, 0x05));
  painter.setBrush(glow);
  painter.drawEllipse(QPointF(100, 86), 92, 92);

  const QPainterPath fish = Fish(28, 88, 146);
  painter.setBrush(QColor(0xf2, 0xf4, 0xf5));
  painter.drawPath(fish);
  painter.save();
  painter.setClipPath(fish);
  painter.setBrush(QColor(0x05, 0x05, 0x05));
  for (int stripe = 0; stripe < 6; ++stripe) {
    const double x = 60 + stripe * 17;
    painter.drawPolygon(QPolygonF({{x, 40}, {x + 7, 40}, {x + 1, 140}, {x - 6, 140}}));
  }
  painter.restore();
  painter.setBrush(QColor(0x05, 0x05, 0x05));
  painter.drawEllipse(QPointF(156, 82), 4, 4);
  for (auto [x, y, r] : {std::tuple{178.0, 60.0, 4.0}, {186.0, 42.0, 3.0}, {181.0, 27.0, 2.0}})
    Bubble(painter, {x, y}, r, 200);

  painter.setPen(QColor(0x9f, 0xe3, 0xff));
  painter.setFont(Bold(26));
  painter.drawText(QRect(0, 138, 200, 32), Qt::AlignCenter, QStringLiteral("Quorvane"));
  painter.setPen(QColor(0x8a, 0x9a, 0xa4));
  QFont small(kFamily);
  small.setPixelSize(12);
  painter.setFont(small);
  painter.drawText(QRect(0, 170, 200, 18), Qt::AlignCenter, QString::fromUtf8("fiches poisson"));
  return image;
}

// Above the help text, 136 x 81: a question mark in a bubble and a fish.
QImage Help() {
  QImage image(136, 81, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient water(0, 0, 0, 81);
  water.setColorAt(0, QColor(0xdf, 0xf3, 0xfa));
  water.setColorAt(1, QColor(0x8e, 0xc9, 0xe0));
  painter.fillRect(image.rect(), water);
  painter.setPen(QPen(QColor(0x5d, 0x8f, 0xa6), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(1, 1, 134, 79));

  painter.setPen(QPen(QColor(0xff, 0xff, 0xff), 2));
  painter.setBrush(QColor(0x22, 0x5f, 0xc4));
  painter.drawEllipse(QPointF(40, 40), 27, 27);
  painter.setPen(QColor(0xff, 0xff, 0xff));
  painter.setFont(Bold(36));
  painter.drawText(QRectF(13, 13, 54, 54), Qt::AlignCenter, QStringLiteral("?"));

  ColouredFish(painter, QColor(0xe8, 0x7a, 0x1e), 76, 50, 50);
  Bubble(painter, {128, 30}, 3.5, 230);
  Bubble(painter, {122, 16}, 2.5, 230);
  painter.setPen(QColor(0x16, 0x3c, 0x7a));
  painter.setFont(Bold(15));
  painter.drawText(QRectF(72, 8, 50, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Aide"));
  return image;
}

// Over the information text, 114 x 126: the program's emblem on deep blue.
QImage Emblem() {
  QImage image(114, 126, QImage::Format_RGB32);
  image.fill(QColor(0x3d, 0x0c, 0xcd));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QRadialGradient disc(57, 50, 46);
  disc.setColorAt(0, QColor(0x6f, 0xc8, 0xf0));
  disc.setColorAt(1, QColor(0x1a, 0x4f, 0x9e));
  painter.setPen(QPen(QColor(0xff, 0xff, 0xff), 3));
  painter.setBrush(disc);
  painter.drawEllipse(QPointF(57, 50), 44, 44);
  ColouredFish(painter, QColor(0xf5, 0x9a, 0x2a), 20, 52, 74);
  Bubble(painter, {92, 26}, 4, 230);
  Bubble(painter, {84, 16}, 2.5, 230);
  painter.setPen(QColor(0xff, 0xff, 0xff));
  painter.setFont(Bold(17));
  painter.drawText(QRect(0, 98, 114, 24), Qt::AlignCenter, QStringLiteral("Quorvane"));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_pictures <folder>\n");
    return 2;
  }
  QGuiApplication application(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]) + '/';
  const struct {
    const char* name;
    QImage image;
  } pictures[] = {
      {"fond1.jpg", MainBackground()},
      {"zph-inv.jpg", Splash()},
      {"help.jpg", Help()},
      {"wmk2.jpg", Emblem()},
  };
  for (const auto& picture : pictures) {
    if (!picture.image.save(folder + picture.name, "JPEG", 92)) {
      std::fprintf(stderr, "make_pictures: cannot write %s\n", picture.name);
      return 1;
    }
  }
  return 0;
}
