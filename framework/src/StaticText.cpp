/*
 * Shows a text in a QLabel that ignores the mouse. CreateView makes the label, ApplyOwnProperties
 * passes on only the properties that changed, and Text reads the text back from the label itself,
 * converting the line ends that were converted on the way in.
 */
#include <QLabel>
#include <QPalette>

#include "LineBreaks.h"
#include "Native.h"
#include "kv/Controls.h"

namespace kv {
namespace {

Qt::Alignment AlignmentOf(std::int32_t code) {
  switch (code) {
    case 1:
      return Qt::AlignHCenter | Qt::AlignTop;
    case 2:
      return Qt::AlignRight | Qt::AlignTop;
    // Any other code, 0 included, aligns to the left.
    default:
      return Qt::AlignLeft | Qt::AlignTop;
  }
}

}  // namespace

void StaticText::CreateView() {
  auto* label = new QLabel(&ContentFor(*this));
  // No background of its own, and clicks reach whatever lies below.
  label->setAutoFillBackground(false);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  // By default QLabel guesses the format and could render a text that contains tags as rich text.
  label->setTextFormat(Qt::PlainText);
  Native_().view = label;
}

void StaticText::ApplyOwnProperties(const PropertySet& changed) {
  auto& label = ViewAs<QLabel>(*this);
  if (changed.Has(Id("Text"))) label.setText(WithLineFeeds(ToQt(StringProperty(Id("Text")))));
  if (changed.Has(Id("Multiline"))) label.setWordWrap(BooleanProperty(Id("Multiline")));
  if (changed.Has(Id("TextAlign"))) label.setAlignment(AlignmentOf(IntegerProperty(Id("TextAlign"))));
  if (changed.Has(Id("TextColor"))) {
    // Starting from the label's own palette changes the text colour and leaves the other colours
    // alone.
    QPalette palette = label.palette();
    Color text = ColorProperty(Id("TextColor"));
    palette.setColor(QPalette::WindowText, QColor(text.red, text.green, text.blue));
    label.setPalette(palette);
  }
}

std::string StaticText::Text() const { return FromQt(WithCarriageReturns(ViewAs<QLabel>(*this).text())); }

}  // namespace kv
