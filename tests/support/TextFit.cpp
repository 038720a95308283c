/*
 * Measures the text of each label and button of a window in its widget's own font and reports
 * those that need more room than their box gives; other controls are passed over.
 */
#include "tests/support/TextFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <limits>

#include "kv/Control.h"
#include "kv/testing/Native.h"

namespace quorvane::testing {
namespace {

// What the style leaves of a button for its text.
QRect TextAreaOf(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.rect = button.rect();
  // A radio button loses room to its round mark, so the style has a separate contents element for
  // it; other buttons are measured as push buttons.
  const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
  return button.style()->subElementRect(
      radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, &button);
}

}  // namespace

std::vector<std::string> TextsOutsideTheirBoxes(const kv::Window& window) {
  std::vector<std::string> outside;
  for (const kv::Ref<kv::Control>& control : window.Controls()) {
    QWidget* view = kv::testing::ViewOf(*control);
    QRect box;
    QSize needed;
    // A control without a view gets default metrics just to have some; both casts below then give
    // null and it is skipped.
    const QFontMetrics metrics(view == nullptr ? QFont() : view->font());
    if (auto* label = qobject_cast<QLabel*>(view)) {
      box = label->contentsRect();
      const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
      // The near-endless height lets wrapped text grow: two lines of 15 pixels in a box 20 high
      // come out as 30 and are reported.
      needed = metrics
                   .boundingRect(QRect(0, 0, box.width(), std::numeric_limits<int>::max() / 2),
                                 flags | label->alignment(), label->text())
                   .size();
    } else if (auto* button = qobject_cast<QAbstractButton*>(view)) {
      box = TextAreaOf(*button);
      needed = QSize(metrics.horizontalAdvance(button->text()), metrics.height());
    } else {
      continue;
    }
    if (needed.width() > box.width() || needed.height() > box.height())
      outside.push_back(control->Name() + ": needs " + std::to_string(needed.width()) + "x" +
                        std::to_string(needed.height()) + ", has " + std::to_string(box.width()) + "x" +
                        std::to_string(box.height()));
  }
  return outside;
}

}  // namespace quorvane::testing
