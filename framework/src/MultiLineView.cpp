#include "MultiLineView.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

#include "LineBreaks.h"

namespace kv {
namespace {

// Set on a block that continues the piece before it instead of opening a line.
constexpr int kContinuesPiece = QTextFormat::UserProperty + 1;

bool Continues(const QTextBlock& block) { return block.blockFormat().boolProperty(kContinuesPiece); }

QTextBlockFormat ContinuationFormat() {
  QTextBlockFormat format;
  format.setProperty(kContinuesPiece, true);
  return format;
}

// The length of the next piece of a paragraph: up to a blank near the limit
// where there is one, so that the break looks like a wrap, and never inside a
// surrogate pair.
qsizetype PieceLength(QStringView paragraph) {
  constexpr qsizetype kLimit = MultiLineView::kPieceLength, kLookBack = 256;
  if (paragraph.size() <= kLimit) return paragraph.size();
  qsizetype length = kLimit;
  for (qsizetype end = kLimit; end > kLimit - kLookBack; --end)
    if (paragraph[end - 1] == u' ') {
      length = end;
      break;
    }
  if (paragraph[length - 1].isHighSurrogate()) --length;
  return length;
}

}  // namespace

MultiLineView::MultiLineView(QWidget* parent) : QPlainTextEdit(parent) {}

QString MultiLineView::Text() const {
  return TextBetween(0, document()->characterCount() - 1).replace('\n', '\r');
}

void MultiLineView::SetText(const QString& text) {
  QTextDocument* document = this->document();
  // A new text is no step to undo.
  document->setUndoRedoEnabled(false);
  setPlainText(QString());
  QTextCursor cursor(document);
  cursor.beginEditBlock();
  Insert(cursor, text);
  cursor.endEditBlock();
  document->setUndoRedoEnabled(true);
  moveCursor(QTextCursor::Start);
}

void MultiLineView::Insert(QTextCursor& cursor, const QString& text) {
  const QString lines = WithLineFeeds(text);
  QStringView rest(lines);
  bool first = true;
  for (;;) {
    const qsizetype feed = rest.indexOf(u'\n');
    QStringView paragraph = feed < 0 ? rest : rest.first(feed);
    // A line break of the text opens a plain block, whatever the block before.
    if (!first) cursor.insertBlock(QTextBlockFormat(), cursor.charFormat());
    first = false;
    for (bool firstPiece = true; firstPiece || !paragraph.isEmpty(); firstPiece = false) {
      if (!firstPiece) cursor.insertBlock(ContinuationFormat(), cursor.charFormat());
      const qsizetype length = PieceLength(paragraph);
      cursor.insertText(paragraph.first(length).toString());
      paragraph = paragraph.sliced(length);
    }
    if (feed < 0) break;
    rest = rest.sliced(feed + 1);
  }
}

QString MultiLineView::TextBetween(int start, int end) const {
  QString text;
  text.reserve(end - start);
  const QTextDocument* document = this->document();
  for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() <= end;
       block = block.next()) {
    if (block.position() > start && !Continues(block)) text += u'\n';
    const int from = std::max(start, block.position()) - block.position();
    const int to = std::min(end, block.position() + block.length() - 1) - block.position();
    text += QStringView(block.text()).sliced(from, to - from);
  }
  return WithLineFeeds(text);
}

bool MultiLineView::ContinuesAt(int position) const {
  const QTextBlock block = document()->findBlock(position);
  return block.position() == position && Continues(block);
}

void MultiLineView::keyPressEvent(QKeyEvent* event) {
  if (isReadOnly()) return QPlainTextEdit::keyPressEvent(event);
  QTextCursor cursor = textCursor();
  if (event->matches(QKeySequence::InsertParagraphSeparator)) {
    cursor.insertBlock(QTextBlockFormat(), cursor.charFormat());
    setTextCursor(cursor);
    ensureCursorVisible();
    return;
  }
  // Backspace and Delete step over the breaks between pieces, which are no
  // part of the text, and take the character beyond.
  const bool back = event->key() == Qt::Key_Backspace &&
                    (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
  const bool forward = event->matches(QKeySequence::Delete);
  if (!cursor.hasSelection() && (back || forward)) {
    int position = cursor.position();
    while (back && position > 0 && ContinuesAt(position)) --position;
    while (forward && position < document()->characterCount() - 1 && ContinuesAt(position + 1)) ++position;
    cursor.setPosition(position);
    if (back)
      cursor.deletePreviousChar();
    else
      cursor.deleteChar();
    setTextCursor(cursor);
    return;
  }
  const int before = cursor.position();
  QPlainTextEdit::keyPressEvent(event);
  // A step by one character that only crossed such a break takes one more.
  const bool select =
      event->matches(QKeySequence::SelectNextChar) || event->matches(QKeySequence::SelectPreviousChar);
  if (!select && !event->matches(QKeySequence::MoveToNextChar) &&
      !event->matches(QKeySequence::MoveToPreviousChar))
    return;
  const int after = textCursor().position();
  if (std::abs(after - before) == 1 && ContinuesAt(std::max(before, after))) {
    QTextCursor moved = textCursor();
    moved.movePosition(after > before ? QTextCursor::NextCharacter : QTextCursor::PreviousCharacter,
                       select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(moved);
  }
}

QMimeData* MultiLineView::createMimeDataFromSelection() const {
  const QTextCursor cursor = textCursor();
  auto* data = new QMimeData();
  data->setText(TextBetween(cursor.selectionStart(), cursor.selectionEnd()));
  return data;
}

bool MultiLineView::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void MultiLineView::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly() || !source->hasText()) return;
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  Insert(cursor, source->text());
  cursor.endEditBlock();
  setTextCursor(cursor);
  ensureCursorVisible();
}

}  // namespace kv
