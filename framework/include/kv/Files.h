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

// Why a file could not be read or written: the system's error number (0 when
// the system gave none) and the system's own wording of it.
struct FileError {
  int number = 0;
  std::string text;
};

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
  // only ever replaced by a complete one. Gives the reason on failure.
  std::optional<FileError> SaveText(std::string_view content) const;
  // The whole file, read at once; nil when it cannot be read (error set).
  Ref<TextInputStream> OpenAsTextFile(FileError* error = nullptr) const;
  // The picture that the file holds (JPEG, PNG...); nil when the file is
  // missing or holds no picture that can be read.
  Ref<Picture> OpenAsPicture() const;

 private:
  std::filesystem::path path_;
};

// The text of a file, read whole when it was opened.
class KV_EXPORT TextInputStream : public Object {
 public:
  explicit TextInputStream(std::string content) : content_(std::move(content)) {}
  std::string ReadAll();
  void Close() {}

 private:
  std::string content_;
};

// "" is the folder in which the program was placed: the one that holds the
// application's folder, which in turn holds the executable's folder. Any other
// path is an item of that folder.
KV_EXPORT Ref<FolderItem> GetFolderItem(std::string_view path);
// The running executable's own file; nil when the system does not tell.
KV_EXPORT Ref<FolderItem> ExecutableFile_();
// The application's "Resources" folder: the child of that name of the folder
// that holds the executable's folder. Raises NilObjectException when the
// executable or one of those folders cannot be named.
KV_EXPORT Ref<FolderItem> GetApplicationBundleResources_();

}  // namespace kv
