// The baseline of the viewer: a plain Qt program that shows a local file in a
// QWebEngineView of the viewer window's size, without our framework.
// Usage: plain_webview <page.html>; prints what LoadReport.h says once loaded.
#include <unistd.h>

#include <QApplication>
#include <QUrl>
#include <QWebEngineView>
#include <QWidget>
#include <cstdio>

#include "LoadReport.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: plain_webview <page.html>\n");
    return 2;
  }
  // Chromium's sandbox refuses to start as root, as for the program.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(825, 652);
  auto* view = new QWebEngineView(&window);
  view->setGeometry(0, 2, 825, 620);
  QObject::connect(view, &QWebEngineView::loadFinished, [](bool) {
    ReportLoaded();
    QCoreApplication::exit(0);
  });
  view->load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
  window.show();
  return application.exec();
}
