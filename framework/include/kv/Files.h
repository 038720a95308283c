#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kv/Export.h"
#include "kv/Object.h"

namespace kv {

class Picture;
class TextInputStream;

// Why a file could not be read or written. Only regular files are read: a
// device, a FIFO or a socket is refused before it is opened.
struct FileError {
  enum class Kind {
    System,           // the system refused: number tells why (0 when it did not say)
    NotARegularFile,  // a device, a FIFO, a socket
    TooLarge,         // more bytes than the reader allows
    Link,             // a symbolic link where links are refused
  };
  Kind kind = Kind::System;
  int number = 0;
};

// Whether a file is written through a symbolic link at its place.
enum class Links { Follow, Refuse };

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

  // Replaces the file with the pieces, one after the other, all or nothing:
  // an existing file is only ever replaced by a complete one. With
  // Links::Refuse a symbolic link at the file's place is left as it is and
  // refused, so that nothing is written where it leads. Gives the reason on
  // failure.
  std::optional<FileError> SaveText(std::span<const std::string_view> pieces,
                                    Links links = Links::Follow) const;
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

// Text read from a file: its bytes as they came when they are well-formed
// UTF-8, else their reading as Windows-1252. The bytes stay in the buffer that
// they were read into, which nothing fills before the file does.
class KV_EXPORT FileText {
 public:
  std::string_view View() const {
    return converted_ ? std::string_view(*converted_) : std::string_view(bytes_.get(), size_);
  }

 private:
  friend class TextInputStream;
  FileText(std::unique_ptr<char[]> bytes, std::size_t size);

  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
  std::optional<std::string> converted_;
};

// The text of an open file, read no further than asked and never past a
// limit, whatever the file is.
class KV_EXPORT TextInputStream : public Object {
 public:
  explicit TextInputStream(int descriptor);
  ~TextInputStream() override;

  // The rest of the file; nullopt when reading fails, or (TooLarge) when the
  // file holds more than limit bytes, of which no more than a page past the
  // limit are read.
  std::optional<FileText> ReadAll(std::size_t limit, FileError* error = nullptr);
  // The next count lines, each with its line feed (the last one may lack it),
  // or less at the end of the file; nothing after them is read from the file.
  // TooLarge when they hold more than limit bytes.
  std::optional<FileText> ReadLines(std::size_t count, std::size_t limit, FileError* error = nullptr);
  void Close();

 private:
  // Reads up to count more bytes onto the end of the buffer: how many, 0 at
  // the end of the file, nullopt on failure (error set).
  std::optional<std::size_t> ReadMore(std::size_t count, FileError* error);
  // The buffer's first count bytes as text; the rest stays for the next read.
  FileText TakeText(std::size_t count);
  // The bytes of the file after the present position, as the system tells
  // its size; nothing for a file whose size it does not tell (/proc).
  std::optional<std::uintmax_t> Unread() const;
  // At least room bytes of room in the buffer.
  void Reserve(std::size_t room);
  // Room for the unread rest of the file, or for limit bytes of it.
  void ReserveUpTo(std::size_t limit, std::optional<std::uintmax_t> unread);

  int descriptor_;
  // Bytes read and not yet taken: size_ of them in capacity_.
  std::unique_ptr<char[]> buffer_;
  std::size_t size_ = 0, capacity_ = 0;
};

// "" is the folder in which the program was placed: the one that holds the
// application's folder, which in turn holds the executable's folder. Any other
// path is an item of that folder, or nil for one that is absolute or climbs
// out of it.
KV_EXPORT Ref<FolderItem> GetFolderItem(std::string_view path);
// The running executable's own file; nil when the system does not tell.
KV_EXPORT Ref<FolderItem> ExecutableFile_();
// The application's "Resources" folder: the child of that name of the folder
// that holds the executable's folder. Raises NilObjectException when the
// executable or one of those folders cannot be named.
KV_EXPORT Ref<FolderItem> GetApplicationBundleResources_();

}  // namespace kv
