/*
 * Shows a control's text in a QLabel and reads it back from there. Line breaks enter the label as
 * line feeds and leave it as carriage returns: "a\r\nb" is shown as "a\nb" and returned as "a\rb".
 */
#include <QLabel>
#include <QPalette>

#include "LineBreaks.h"
#include "Native.h"
#include "kv/Controls.h"

namespace kv {
namespace {

// Any code other than 1 or 2 aligns left; the text starts at the top in each case.
Qt::Alignment AlignmentOf(std::int32_t code) {
  switch (code) {
    case 1:
      return Qt::AlignHCenter | Qt::AlignTop;
    case 2:
      return Qt::AlignRight | Qt::AlignTop;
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
  // By default QLabel guesses the format and would render text that looks like HTML as markup.
  label->setTextFormat(Qt::PlainText);
  Native_().view = label;
}

void StaticText::ApplyOwnProperties() {
  auto& label = ViewAs<QLabel>(*this);
  label.setText(WithLineFeeds(ToQt(StringProperty("Text"))));
  label.setWordWrap(BooleanProperty("Multiline"));
  label.setAlignment(AlignmentOf(IntegerProperty("TextAlign")));
  QPalette palette = label.palette();
  Color text = ColorProperty("TextColor");
  palette.setColor(QPalette::WindowText, QColor(text.red, text.green, text.blue));
  label.setPalette(palette);
}

std::string StaticText::Text() const { return FromQt(WithCarriageReturns(ViewAs<QLabel>(*this).text())); }

}  // namespace kv
