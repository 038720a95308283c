#pragma once

// Framework-internal: what the framework asks of the browser engine's module,
// which it opens the first time an HTMLViewer is made.

#include <QString>
#include <QWidget>
#include <functional>

namespace kv::html {

// The module's file, beside the framework's own library.
inline constexpr char kModuleFileName[] = "libkvhtmlviewer.so";

// A view that shows one page at a time, made by the module.
class PageView : public QWidget {
 public:
  using QWidget::QWidget;

  // Shows the local file, or notFoundPage when it is no file that can be read.
  // The page then reads the regular files of the file's folder, and no other.
  virtual void LoadFile(const QString& path, const QString& notFoundPage) = 0;
  // Shows the page's text, which reads the regular files of folder, and no other.
  virtual void LoadHtml(const QString& html, const QString& folder) = 0;

  // Called each time a page has finished loading.
  std::function<void()> loaded;
};

// The module's one entry point, found by the name kMakePageView.
using MakePageView = PageView* (*)(QWidget* parent);
inline constexpr char kMakePageView[] = "kvMakePageView";

}  // namespace kv::html
