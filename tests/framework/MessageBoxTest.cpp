/*
 * Checks that kv::MsgBox shows markup in its text as literal characters, by reading the open box
 * from inside its own event loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "kv/Dialogs.h"

namespace {

// What the real message box showed, read while it is open.
struct Shown {
  Qt::TextFormat format = Qt::AutoText;
  QString text;
};

TEST(MessageBox, ShowsItsTextAsPlainTextNeverAsMarkup) {
  Shown shown;
  // Queued first because MsgBox blocks until the box is closed; accept below is what lets it
  // return.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr) << "no message box is open";
    shown = {box->textFormat(), box->findChild<QLabel*>("qt_msgbox_label")->text()};
    box->accept();
  });
  kv::MsgBox("Impossible de créer la fiche « <i>a/b.html » : <b>non</b>");
  EXPECT_EQ(shown.format, Qt::PlainText);
  EXPECT_EQ(shown.text, QString::fromUtf8("Impossible de créer la fiche « <i>a/b.html » : <b>non</b>"));
}

}  // namespace
