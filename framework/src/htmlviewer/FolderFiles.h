#pragma once

// Framework-internal, without Qt: the regular files of one folder, opened so
// that no path, link or kind of file leads a reader anywhere else.

#include <sys/types.h>

#include <string>
#include <string_view>
#include <utility>

namespace kv::html {

// A file descriptor, closed with its owner.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  ~Descriptor();

  int Get() const { return descriptor_; }
  bool IsOpen() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
};

// A regular file open for reading, with its size when it was opened.
struct RegularFile {
  Descriptor descriptor;
  off_t size = 0;
};

// Who keeps a path inside the folder while it is resolved: the kernel
// (openat2, which refuses every step out of the folder), or, on a kernel
// without openat2, a check of the real path before the file is opened.
enum class Resolution { kernel, realPath };

// Larger files are refused: a read ends in a bounded time, whatever the file.
inline constexpr off_t kMaxFileBytes = off_t{256} << 20;

class Folder {
 public:
  // A folder that cannot be opened serves nothing.
  explicit Folder(const std::string& path);

  // The regular file at relative inside the folder, or in its subfolders, by
  // links that stay inside it; never a folder, a FIFO or a device, which are
  // refused before they are opened for reading. On refusal the descriptor is
  // closed and errno tells why.
  RegularFile OpenRegularFile(std::string_view relative) const;
  RegularFile OpenRegularFile(std::string_view relative, Resolution resolution) const;

 private:
  int OpenBeneath(const std::string& relative, int flags, Resolution resolution) const;

  Descriptor descriptor_;
  std::string realPath_;
};

}  // namespace kv::html
