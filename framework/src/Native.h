#pragma once

// Framework-internal: the Qt side of windows and controls.

#include <QButtonGroup>
#include <QByteArray>
#include <QEventLoop>
#include <QFont>
#include <QImage>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "kv/Control.h"
#include "kv/Picture.h"
#include "kv/Window.h"

namespace kv {

// A picture is decoded on its first use, so that a window built before it is
// shown does not wait for its background: its file's bytes are kept until then.
// A picture whose decoding fails is broken and shows nothing.
struct Picture::Native {
  QByteArray encoded;
  const char* format = nullptr;  // the decoder's name for its kind
  QImage image;
  bool broken = false;
  const QImage& Image();
};

struct Window::Native {
  QPointer<QWidget> topLevel;
  QPointer<QWidget> content;
  QPointer<QMenuBar> menuBar;
  QEventLoop* modalLoop = nullptr;
  bool open = false;
  // One exclusive radio group per parent: the window ("") or a rectangle's name.
  std::map<std::string, QPointer<QButtonGroup>, std::less<>> radioGroups;
};

struct Control::Native {
  std::weak_ptr<kv::Window> window;
  QPointer<QWidget> view;
};

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string FromQt(const QString& text) { return text.toStdString(); }

// Runs the body as one event of the loop: an error that escapes it is reported
// once to the user, and the loop goes on.
void RunAsEvent(const std::function<void()>& body);

// The content area of the window that holds the control; raises
// NilObjectException when the control has no window.
QWidget& ContentFor(const Control& control);

// The control's view as a V; raises NilObjectException when it has none.
template <class V>
V& ViewAs(const Control& control) {
  auto* view = dynamic_cast<V*>(control.Native_().view.data());
  if (view == nullptr) throw NilObjectException();
  return *view;
}

// The font that "System" at size 0 stands for; the application's font too.
QFont SystemFont();

// Applies TextFont, TextSize, Bold, Italic and Underline to a view.
void ApplyFont(const Component& settings, QWidget& view);

}  // namespace kv
