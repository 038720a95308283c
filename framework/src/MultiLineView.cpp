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

constexpr qsizetype kLimit = MultiLineView::kPieceLength;

// The line breaks at which QTextCursor::insertText opens a block, a CR LF pair
// as one; a line separator is made a line feed before.
bool IsLineBreak(QChar c) { return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator; }

qsizetype LineBreakLength(QStringView text) { return text.startsWith(u"\r\n") ? 2 : 1; }

// The length of a long paragraph's next piece: up to a blank near the limit
// where there is one, so that the break looks like a wrap, and never inside a
// surrogate pair.
qsizetype CutLength(QStringView paragraph) {
  constexpr qsizetype kLookBack = 256;
  qsizetype length = kLimit;
  for (qsizetype end = kLimit; end > kLimit - kLookBack; --end)
    if (paragraph[end - 1] == u' ') {
      length = end;
      break;
    }
  if (paragraph[length - 1].isHighSurrogate()) --length;
  return length;
}

// The first line break of the text, or its size when it has none; a search
// for each kind of break is faster than a look at each character.
qsizetype FirstLineBreak(QStringView text) {
  qsizetype first = text.size();
  for (const QChar c : {QChar(u'\n'), QChar(u'\r'), QChar(QChar::ParagraphSeparator)})
    if (const qsizetype at = text.first(first).indexOf(c); at >= 0) first = at;
  return first;
}

// The length of the piece that starts at `at`: the rest of its paragraph, or
// a cut when that is longer than a piece.
qsizetype PieceAt(QStringView text, qsizetype at) {
  const QStringView ahead = text.sliced(at).first(std::min(text.size() - at, kLimit + 1));
  const qsizetype end = FirstLineBreak(ahead);
  return end <= kLimit ? end : CutLength(ahead);
}

// The start of the first paragraph longer than a piece at or after `from`,
// which starts a paragraph, or the text's end. It looks back for a line break
// from a piece's length on, so that among short lines most characters are
// never read.
qsizetype NextLongParagraph(QStringView text, qsizetype from) {
  while (text.size() - from > kLimit) {
    qsizetype at = from + kLimit;
    while (at >= from && !IsLineBreak(text[at])) --at;
    if (at < from) return from;
    from = at + 1;
  }
  return text.size();
}

// Where a part of a text goes in: where the cursor is, after a line break, or
// after the break between two pieces of one paragraph.
enum class Start { Here, Line, Continuation };

// Calls insert(part, start) for the parts of a text in order. The first part
// runs to the first line break, as it joins the block where the text goes in.
// A part after a line break takes the short paragraphs that follow along, up
// to the first piece of a long paragraph; each of that paragraph's other
// pieces is a part that continues the one before.
template <typename Insert>
void ForEachPart(QStringView text, Insert&& insert) {
  qsizetype from = 0, at = 0;
  for (Start start = Start::Here;; start = Start::Line) {
    if (start == Start::Line) at = NextLongParagraph(text, from);
    qsizetype end = at + PieceAt(text, at);
    insert(text.sliced(from, end - from), start);
    while (end < text.size() && !IsLineBreak(text[end])) {
      const qsizetype next = end + PieceAt(text, end);
      insert(text.sliced(end, next - end), Start::Continuation);
      end = next;
    }
    if (end == text.size()) return;
    from = end + LineBreakLength(text.sliced(end));
  }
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
  // The view's cursor waits at the start in an empty line of its own, which
  // goes once the text is in: a cursor pushed to the end by the text and
  // moved back would first lay out the last paragraph.
  setPlainText(QStringLiteral("\n"));
  QTextCursor cursor(document);
  cursor.beginEditBlock();
  cursor.movePosition(QTextCursor::End);
  Insert(cursor, text);
  cursor.setPosition(0);
  cursor.deleteChar();
  cursor.endEditBlock();
  document->setUndoRedoEnabled(true);
}

void MultiLineView::Insert(QTextCursor& cursor, const QString& text) {
  const QString lines = QString(text).replace(QChar::LineSeparator, u'\n');
  ForEachPart(lines, [&](QStringView part, Start start) {
    // A line break of the text opens a plain block, whatever the block before;
    // the blocks that insertText opens take the format of the one it is in.
    if (start != Start::Here)
      cursor.insertBlock(start == Start::Line ? QTextBlockFormat() : ContinuationFormat(),
                         cursor.charFormat());
    // No copy of the part: insertText copies it into the document.
    cursor.insertText(QString::fromRawData(part.data(), part.size()));
  });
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
