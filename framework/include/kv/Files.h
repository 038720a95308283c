#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "kv/Export.h"
#include "kv/Object.h"

namespace kv {

class Picture;
class TextInputStream;

// A place in the file system, which may or may not exist.
class KV_EXPORT FolderItem : public Object {
 public:
  explicit FolderItem(std::filesystem::path path);

  // The name alone, without its folder.
  std::string Name() const;
  Ref<FolderItem> Parent() const;
  Ref<FolderItem> Child(std::string_view name) const;
  bool Exists() const;
  const std::filesystem::path& Path() const { return path_; }

  // Replaces the file with these bytes, all or nothing: an existing file is
  // only ever replaced by a complete one. Gives the system's reason on failure.
  std::optional<std::string> SaveText(std::string_view content) const;
  // The whole file, read at once; nil when it cannot be read (reason set).
  Ref<TextInputStream> OpenAsTextFile(std::string* reason = nullptr) const;
  // The picture in the file, or nil when it is missing or no readable picture.
  Ref<Picture> OpenAsPicture() const;

 private:
  std::filesystem::path path_;
};

// Lines of a text file; only the line feed ends a line.
class KV_EXPORT TextInputStream : public Object {
 public:
  explicit TextInputStream(std::string content) : content_(std::move(content)) {}
  // The next line without its terminator; the empty text past the end.
  std::string ReadLine();
  std::string ReadAll();
  bool EndOfFile() const { return position_ >= content_.size(); }
  void Close() {}

 private:
  std::string content_;
  std::size_t position_ = 0;
};

// "" is the folder in which the program was placed (the one that holds the
// application folder Quorvane/); any other path is an item of that folder.
KV_EXPORT Ref<FolderItem> GetFolderItem(std::string_view path);
// The folder that holds the running executable.
KV_EXPORT Ref<FolderItem> ExecutableFolder_();

}  // namespace kv
