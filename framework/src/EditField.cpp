#include <QLineEdit>
#include <QPalette>

#include "LineBreaks.h"
#include "MultiLineView.h"
#include "Native.h"
#include "kv/Controls.h"

namespace kv {
namespace {

void Colour(QWidget& view, Color text, Color back) {
  QPalette palette = view.palette();
  palette.setColor(QPalette::Text, QColor(text.red, text.green, text.blue));
  palette.setColor(QPalette::Base, QColor(back.red, back.green, back.blue));
  view.setPalette(palette);
}

}  // namespace

namespace {

// 0 is the framework's own limit, above Qt's default of 32,767 characters.
int MaxLengthFor(std::int32_t limitText) { return limitText > 0 ? limitText : EditField::kSingleLineLimit; }

// The length that a line edit counts for a UTF-8 text once its CR LF pairs
// are one line break: one unit per character, two past U+FFFF.
std::size_t LineEditLength(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
    if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return units;
}

}  // namespace

void EditField::CreateView() {
  auto* line = new QLineEdit(&ContentFor(*this));
  // Set while the field is still empty, where it costs nothing.
  line->setMaxLength(MaxLengthFor(0));
  Native_().view = line;
}

void EditField::ApplyOwnProperties() {
  QPointer<QWidget>& view = Native_().view;
  bool multiline = BooleanProperty("Multiline");
  // The kind of view follows Multiline; its text goes over to a new view.
  if (multiline != (dynamic_cast<MultiLineView*>(view.data()) != nullptr)) {
    QString text = ToQt(Text());
    QWidget* old = view;
    if (multiline) {
      auto* area = new MultiLineView(old->parentWidget());
      area->SetText(text);
      view = area;
    } else {
      auto* line = new QLineEdit(old->parentWidget());
      line->setMaxLength(MaxLengthFor(0));
      line->setText(WithCarriageReturns(text));
      view = line;
    }
    view->setObjectName(old->objectName());
    view->setGeometry(old->geometry());
    view->setFocusPolicy(old->focusPolicy());
    view->setFont(old->font());
    view->stackUnder(old);
    delete old;
  }
  Colour(*view, ColorProperty("TextColor"), ColorProperty("BackColor", Rgb(0xffffff)));
  if (auto* area = dynamic_cast<MultiLineView*>(view.data())) {
    area->setReadOnly(BooleanProperty("ReadOnly"));
    area->setTabChangesFocus(!BooleanProperty("AcceptTabs"));
    area->setFrameShape(BooleanProperty("Border") ? QFrame::StyledPanel : QFrame::NoFrame);
    area->setVerticalScrollBarPolicy(BooleanProperty("ScrollbarVertical") ? Qt::ScrollBarAsNeeded
                                                                          : Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(BooleanProperty("ScrollbarHorizontal") ? Qt::ScrollBarAsNeeded
                                                                              : Qt::ScrollBarAlwaysOff);
    area->setLineWrapMode(BooleanProperty("ScrollbarHorizontal") ? QPlainTextEdit::NoWrap
                                                                 : QPlainTextEdit::WidgetWidth);
  } else {
    auto& line = ViewAs<QLineEdit>(*this);
    line.setReadOnly(BooleanProperty("ReadOnly"));
    line.setFrame(BooleanProperty("Border"));
    line.setEchoMode(BooleanProperty("Password") ? QLineEdit::Password : QLineEdit::Normal);
    if (const int limit = MaxLengthFor(IntegerProperty("LimitText")); line.maxLength() != limit)
      line.setMaxLength(limit);
  }
  if (PropertyValueOf("Text") != nullptr) Text(StringProperty("Text"));
}

std::string EditField::Text() const {
  QWidget* view = Native_().view;
  if (auto* area = dynamic_cast<MultiLineView*>(view)) return FromQt(area->Text());
  return FromQt(WithCarriageReturns(ViewAs<QLineEdit>(*this).text()));
}

bool EditField::CanHold(std::string_view text) const {
  if (dynamic_cast<MultiLineView*>(Native_().view.data()) != nullptr) return true;
  return LineEditLength(text) <= static_cast<std::size_t>(ViewAs<QLineEdit>(*this).maxLength());
}

void EditField::Text(std::string_view text) {
  QWidget* view = Native_().view;
  if (auto* area = dynamic_cast<MultiLineView*>(view))
    area->SetText(ToQt(text));
  else
    ViewAs<QLineEdit>(*this).setText(WithCarriageReturns(ToQt(text)));
}

}  // namespace kv
