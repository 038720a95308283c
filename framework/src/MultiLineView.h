#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace kv {

// The view of a multi-line edit field. Qt lays out a paragraph whole, and the
// time grows faster than its length, so a long paragraph is held as pieces of
// at most kPieceLength characters. The breaks between the pieces are marked
// on the blocks that they open: they show as line ends but are no part of the
// text, and the editing keys step over them.
class MultiLineView : public QPlainTextEdit {
 public:
  static constexpr int kPieceLength = 8192;

  explicit MultiLineView(QWidget* parent);

  // Every line break as one carriage return; the marked breaks leave nothing.
  QString Text() const;
  void SetText(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // Inserts plain text at the cursor: each line break a paragraph of its own,
  // a long paragraph as marked pieces. Short lines go in by whole runs, as
  // setPlainText takes them, for it is the call per line that costs.
  void Insert(QTextCursor& cursor, const QString& text);
  // The text between two positions, line breaks as line feeds.
  QString TextBetween(int start, int end) const;
  // Whether the position is the start of a block that only continues a piece.
  bool ContinuesAt(int position) const;
};

}  // namespace kv
