/*
 * Shows an edit field as a QLineEdit or, when Multiline is set, as a MultiLineView. PrepareView
 * runs before the other settings are applied: it makes or swaps the view and returns the set of
 * properties that the view now needs. ApplyOwnProperties then sets what the present kind of view
 * supports, and the text last. Text and CanHold ask the view, so they follow what the user has
 * typed.
 */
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

// 0 is the framework's own limit, above Qt's default of 32,767 characters.
int MaxLengthFor(std::int32_t limitText) { return limitText > 0 ? limitText : EditField::kSingleLineLimit; }

// The length that a line edit counts for a UTF-8 text once its CR LF pairs
// are one line break: one unit per character, two past U+FFFF.
std::size_t LineEditLength(std::string_view text) {
  // Bytes of the form 10xxxxxx continue a character and are not counted; a lead byte from 0xF0 up
  // starts a character that takes two UTF-16 units. So "a", CR, LF, "b" counts 3, and a two-byte
  // letter counts 1.
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
    if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return units;
}

bool IsMultiLine(const QWidget* view) { return dynamic_cast<const MultiLineView*>(view) != nullptr; }

}  // namespace

PropertySet EditField::PrepareView(const PropertySet& changed) {
  QPointer<QWidget>& view = Native_().view;
  const bool multiline = BooleanProperty(Id("Multiline"));
  // A view of the right kind stays, even when the list names Multiline again.
  if (view != nullptr && (!changed.Has(Id("Multiline")) || multiline == IsMultiLine(view))) return changed;
  // The kind of view follows Multiline; the text goes over to the new view.
  QWidget* old = view;
  QWidget* parent = old != nullptr ? old->parentWidget() : &ContentFor(*this);
  // Read before view is assigned below, since Text() asks whatever view the field holds at the
  // time.
  const QString text = old != nullptr ? ToQt(Text()) : QString();
  if (multiline) {
    auto* area = new MultiLineView(parent);
    if (!text.isEmpty()) area->SetText(text);
    view = area;
  } else {
    auto* line = new QLineEdit(parent);
    // Set while the field is still empty, where it costs least.
    line->setMaxLength(MaxLengthFor(0));
    if (!text.isEmpty()) line->setText(WithCarriageReturns(text));
    view = line;
  }
  if (old == nullptr) return PropertySet::All();
  // The new view takes the old one's place in the stacking order, which needs both to have the
  // same parent. It is deleted through old because view already refers to the new widget.
  view->stackUnder(old);
  delete old;
  // The new view takes every setting but the text it already holds.
  PropertySet settings = PropertySet::All();
  // The kept Text property may be older than what the user typed, and applying it would undo the
  // typing. A Text in the list just brought still wins.
  if (!changed.Has(Id("Text"))) settings.Remove(Id("Text"));
  return settings;
}

void EditField::ApplyOwnProperties(const PropertySet& changed) {
  QWidget& view = *Native_().view;
  if (changed.HasAny({Id("TextColor"), Id("BackColor")}))
    Colour(view, ColorProperty(Id("TextColor")), ColorProperty(Id("BackColor"), Rgb(0xffffff)));
  if (auto* area = dynamic_cast<MultiLineView*>(&view)) {
    if (changed.Has(Id("ReadOnly"))) area->setReadOnly(BooleanProperty(Id("ReadOnly")));
    if (changed.Has(Id("AcceptTabs"))) area->setTabChangesFocus(!BooleanProperty(Id("AcceptTabs")));
    if (changed.Has(Id("Border")))
      area->setFrameShape(BooleanProperty(Id("Border")) ? QFrame::StyledPanel : QFrame::NoFrame);
    if (changed.Has(Id("ScrollbarVertical")))
      area->setVerticalScrollBarPolicy(BooleanProperty(Id("ScrollbarVertical")) ? Qt::ScrollBarAsNeeded
                                                                                : Qt::ScrollBarAlwaysOff);
    if (changed.Has(Id("ScrollbarHorizontal"))) {
      const bool scrolls = BooleanProperty(Id("ScrollbarHorizontal"));
      area->setHorizontalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
      // Lines wrap at the field's width unless it scrolls sideways.
      area->setLineWrapMode(scrolls ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    }
  } else {
    auto& line = ViewAs<QLineEdit>(*this);
    if (changed.Has(Id("ReadOnly"))) line.setReadOnly(BooleanProperty(Id("ReadOnly")));
    if (changed.Has(Id("Border"))) line.setFrame(BooleanProperty(Id("Border")));
    if (changed.Has(Id("Password")))
      line.setEchoMode(BooleanProperty(Id("Password")) ? QLineEdit::Password : QLineEdit::Normal);
    // Set before the text below, so that a new text meets the new limit; QLineEdit cuts off what
    // exceeds it.
    if (changed.Has(Id("LimitText")))
      if (const int limit = MaxLengthFor(IntegerProperty(Id("LimitText"))); line.maxLength() != limit)
        line.setMaxLength(limit);
  }
  // When everything is applied, Text is in the set even if no list gave one; the second test keeps
  // that from emptying the field.
  if (changed.Has(Id("Text")) && PropertyValueOf(Id("Text")) != nullptr) Text(StringProperty(Id("Text")));
}

std::string EditField::Text() const {
  QWidget* view = Native_().view;
  if (auto* area = dynamic_cast<MultiLineView*>(view)) return FromQt(area->Text());
  return FromQt(WithCarriageReturns(ViewAs<QLineEdit>(*this).text()));
}

// Lets a caller find out beforehand whether a single-line field would cut the text. A multi-line
// field takes any length.
bool EditField::CanHold(std::string_view text) const {
  if (IsMultiLine(Native_().view)) return true;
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
