#pragma once

#include <cstddef>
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
// the system gave none) and the system's own wording of it. Only regular files
// are read: a device, a FIFO or a socket is refused before it is opened.
struct FileError {
  enum class Kind { System, NotARegularFile };
  Kind kind = Kind::System;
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
  // A stream on the file, read as it is asked for; nil when the file is no
  // regular file or cannot be opened (error set).
  Ref<TextInputStream> OpenAsTextFile(FileError* error = nullptr) const;
  // The picture that the file holds, a JPEG or a PNG told by its content; nil
  // at once when the file is missing, no regular file, larger than 64 MiB, or
  // no whole picture of those kinds. Decoded when it is first shown.
  Ref<Picture> OpenAsPicture() const;

 private:
  std::filesystem::path path_;
};

// The text of an open file, read no further than asked. The bytes read are
// taken as UTF-8 when they are well-formed and as Windows-1252 otherwise.
class KV_EXPORT TextInputStream : public Object {
 public:
  explicit TextInputStream(int descriptor);
  ~TextInputStream() override;

  // The rest of the file; nullopt when reading fails (error set).
  std::optional<std::string> ReadAll(FileError* error = nullptr);
  // The next count lines, each with its line feed (the last one may lack it),
  // or less at the end of the file; nothing after them is read from the file.
  std::optional<std::string> ReadLines(std::size_t count, FileError* error = nullptr);
  void Close();

 private:
  // Reads one more block into buffer_; false at the end of the file or on failure.
  bool Fill(FileError* error, bool& failed);

  int descriptor_;
  std::string buffer_;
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
