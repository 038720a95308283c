#pragma once

#include <string_view>

#include "kv/Control.h"
#include "kv/Export.h"
#include "kv/Object.h"

namespace kv {

class FolderItem;

// Shows web pages. The browser engine behind it is a module of its own, opened
// the first time a viewer is made, so that a program pays for it only once it
// shows a page. A page reads the regular files of its folder and nothing else:
// no other local file, no network, no scripts, and a link clicked in it opens
// nothing. Fires "PageLoaded" each time a page has finished loading.
class KV_EXPORT HTMLViewer : public RectControl {
 public:
  // Shows the file at location; relative references inside it are taken from
  // its folder. For a location that is no regular file it can read, the viewer
  // shows the program's page for a missing file, naming it.
  void LoadPage(Ref<FolderItem> location);
  // Shows the page given as text; its relative references are taken from base.
  void LoadPage(std::string_view html, Ref<FolderItem> base);

 protected:
  void CreateView() override;
  bool Fires(std::string_view event) const override;
  bool AcceptsFocus() const override { return true; }
};

}  // namespace kv
