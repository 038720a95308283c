#include <QColor>
#include <QImage>
#include <QLabel>
#include <QTextLayout>
#include <cmath>
#include <string>
#include <vector>

#include "kv/testing/Native.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/TextFit.h"
#include "windows/shared/ResourcePictures.h"

namespace quorvane::testing {
namespace {

using EditorLooks = MainWindowFixture;

// The relative luminance of a colour, as the contrast ratios of WCAG reckon it.
double Luminance(QColor colour) {
  auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(QColor a, QColor b) {
  const double one = Luminance(a), other = Luminance(b);
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// The rectangles that the label's lines of text take, in the window's
// coordinates: each line as wide as its words, laid out as the label lays it.
std::vector<QRectF> LinesOf(const QLabel& label) {
  QString text = label.text();
  text.replace('\n', QChar::LineSeparator);
  QTextLayout layout(text, label.font());
  QTextOption option(label.alignment());
  option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout.setTextOption(option);
  std::vector<QRectF> lines;
  layout.beginLayout();
  qreal y = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(label.contentsRect().width());
    line.setPosition({0, y});
    y += line.height();
    lines.push_back(line.naturalTextRect().translated(label.geometry().topLeft()));
  }
  layout.endLayout();
  return lines;
}

TEST_F(EditorLooks, TheBackgroundIsFond1DrawnWholeBehindTheControls) {
  ASSERT_FALSE(fond1().IsNil()) << "the built program's fond1.jpg";
  EXPECT_EQ(window->Backdrop(), fond1());
  const QImage picture = kv::testing::ImageOf(*fond1());
  ASSERT_EQ(picture.size(), QSize(877, 626));
  const QImage shown = kv::testing::ContentOf(*window)->grab().toImage();
  // Points outside every control, and one inside the box of "Taille:" after its text.
  for (QPoint point : {QPoint(2, 2), QPoint(60, 80), QPoint(320, 300), QPoint(870, 620), QPoint(88, 248)})
    EXPECT_EQ(shown.pixelColor(point), picture.pixelColor(point)) << point.x() << "," << point.y();
}

TEST_F(EditorLooks, EveryLabelStaysReadableOnTheBackgroundInItsOwnColour) {
  ASSERT_FALSE(fond1().IsNil());
  const QImage picture = kv::testing::ImageOf(*fond1());
  int labels = 0;
  for (const kv::Ref<kv::Control>& control : window->Controls()) {
    auto* label = qobject_cast<QLabel*>(kv::testing::ViewOf(*control));
    if (label == nullptr) continue;
    ++labels;
    const kv::Color own = control->ColorProperty("TextColor");
    const QColor text(own.red, own.green, own.blue);
    double worst = 21;
    for (const QRectF& line : LinesOf(*label))
      for (int y = int(line.top()); y < int(std::ceil(line.bottom())); ++y)
        for (int x = int(line.left()); x < int(std::ceil(line.right())); ++x)
          worst = std::min(worst, Contrast(text, picture.pixelColor(x, y)));
    // What WCAG asks of small text.
    EXPECT_GE(worst, 4.5) << control->Name() << " \"" << label->text().toStdString() << "\"";
  }
  EXPECT_EQ(labels, 24);
}

TEST_F(EditorLooks, EveryLabelAndCaptionFitsWholeIntoItsBox) {
  EXPECT_EQ(TextsOutsideTheirBoxes(*window), std::vector<std::string>{});
}

}  // namespace
}  // namespace quorvane::testing
