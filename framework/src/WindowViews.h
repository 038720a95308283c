#pragma once

#include <QCloseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>

namespace kv {

// The top-level frame: a close request goes to the owning window, which may refuse it.
class TopLevelView : public QWidget {
 public:
  explicit TopLevelView(std::function<bool()> closeRequested) : closeRequested_(std::move(closeRequested)) {}
  // The owning window is gone; the view only waits for its deletion.
  void Detach() {
    closeRequested_ = [] { return true; };
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (closeRequested_())
      event->accept();
    else
      event->ignore();
  }

 private:
  std::function<bool()> closeRequested_;
};

// The client area: back colour and backdrop picture; controls lie on it.
class ContentView : public QWidget {
 public:
  void Paint(std::function<void(QPainter&, const QRect&)> painter) {
    painter_ = std::move(painter);
    update();
  }
  void Detach() { painter_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!painter_) return;
    QPainter painter(this);
    painter_(painter, rect());
  }

 private:
  std::function<void(QPainter&, const QRect&)> painter_;
};

}  // namespace kv
