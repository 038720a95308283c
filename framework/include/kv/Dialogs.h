#pragma once

#include <string>
#include <string_view>

#include "kv/Export.h"
#include "kv/Files.h"
#include "kv/Object.h"

namespace kv {

// Shows the text in a modal message box; returns once it is dismissed.
KV_EXPORT void MsgBox(std::string_view text);

// A modal file dialog; no dialog filters by file type.
class KV_EXPORT FolderItemDialog : public Object {
 public:
  void InitialDirectory(Ref<FolderItem> folder) { initialDirectory_ = std::move(folder); }
  void Title(std::string_view title) { title_ = title; }
  void SuggestedFileName(std::string_view name) { suggestedFileName_ = name; }
  // The chosen item, or nil when the user cancels.
  virtual Ref<FolderItem> ShowModal() = 0;

 protected:
  Ref<FolderItem> initialDirectory_;
  std::string title_;
  std::string suggestedFileName_;
};

class KV_EXPORT OpenDialog : public FolderItemDialog {
 public:
  Ref<FolderItem> ShowModal() override;
};

// Replaces an existing file without asking: the command decides the final name.
class KV_EXPORT SaveAsDialog : public FolderItemDialog {
 public:
  Ref<FolderItem> ShowModal() override;
};

}  // namespace kv
