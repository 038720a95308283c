// The smallest Qt Widgets program with a window like quorvane's main one: the
// baseline that quorvane's start-up time and memory are measured against.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Outil de génération de fiches poisson"));
  window.setFixedSize(877, 626);
  window.show();
  return application.exec();
}
