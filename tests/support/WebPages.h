#pragma once

#include <QColor>
#include <QPoint>
#include <memory>
#include <string>

#include "kv/HTMLViewer.h"

// For the tests that show web pages: what the browser engine shows.
namespace quorvane::testing {

// Counts the pages that a viewer has finished loading since it was made.
class PageLoads {
 public:
  explicit PageLoads(kv::HTMLViewer& viewer);
  // Waits until that many pages have loaded; false when they do not in time.
  bool WaitFor(int count = 1) const;
  int Count() const { return *count_; }

 private:
  std::shared_ptr<int> count_ = std::make_shared<int>(0);
};

// The text of the page that the viewer shows, as the engine lays it out.
std::string PageText(const kv::HTMLViewer& viewer);

// Waits until the viewer has drawn this colour at this point of its area;
// false when it does not in time.
bool DrawsColourAt(const kv::HTMLViewer& viewer, QPoint point, QColor colour);
// The colour that the window shows now at this point of the viewer's area.
QColor ShownColourAt(const kv::HTMLViewer& viewer, QPoint point);

// Clicks the page at this point of the viewer's area, as the mouse would.
void ClickAt(const kv::HTMLViewer& viewer, QPoint point);

}  // namespace quorvane::testing
