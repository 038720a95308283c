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

// A view that its owner paints: a window's client area (back colour and
// backdrop picture, under the controls) or a canvas.
class PaintedView : public QWidget {
 public:
  using QWidget::QWidget;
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
