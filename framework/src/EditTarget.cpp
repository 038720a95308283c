/*
 * Follows the keyboard focus so that a field can still be found once the menus have taken the
 * focus from it. FollowEditFocus puts one EditFocus on the application, which remembers the field
 * that loses the focus to a menu. EditTarget answers with the focused field, and falls back on the
 * remembered one while a menu or popup is up.
 */
#include "EditTarget.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>

namespace kv {
namespace {

bool IsEditField(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

bool IsMenu(const QWidget* widget) {
  return qobject_cast<const QMenuBar*>(widget) != nullptr || qobject_cast<const QMenu*>(widget) != nullptr;
}

class EditFocus : public QObject {
 public:
  explicit EditFocus(QApplication& application) : QObject(&application) {
    application.installEventFilter(this);
    connect(&application, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
      // A move from one menu to another leaves the remembered field alone; the focus going
      // anywhere else forgets it.
      if (IsMenu(now)) {
        if (IsEditField(old)) beforeMenus_ = old;
      } else {
        beforeMenus_ = nullptr;
      }
    });
  }

  QWidget* BeforeMenus() const { return beforeMenus_; }

 protected:
  // A line edit drops its selection when the menu bar takes the keyboard, and
  // the Edit menu would find nothing to cut: it is told of a popup instead.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusOut ||
        static_cast<QFocusEvent*>(event)->reason() != Qt::MenuBarFocusReason)
      return false;
    auto* line = qobject_cast<QLineEdit*>(watched);
    if (line == nullptr) return false;
    QFocusEvent asForAPopup(QEvent::FocusOut, Qt::PopupFocusReason);
    // This event passes through the filter again, which lets it by because its reason is another
    // one.
    QCoreApplication::sendEvent(line, &asForAPopup);
    return true;
  }

 private:
  QPointer<QWidget> beforeMenus_;
};

// The follower goes with the application that owns it; the QPointer then reads null, so a later
// application can get its own.
QPointer<EditFocus>& Follower() {
  static QPointer<EditFocus> follower;
  return follower;
}

}  // namespace

void FollowEditFocus() {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (Follower() || application == nullptr) return;
  Follower() = new EditFocus(*application);
}

QWidget* EditTarget() {
  QWidget* focused = QApplication::focusWidget();
  if (IsEditField(focused)) return focused;
  if ((IsMenu(focused) || QApplication::activePopupWidget() != nullptr) && Follower())
    return Follower()->BeforeMenus();
  return nullptr;
}

}  // namespace kv
