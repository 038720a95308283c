#pragma once

// Framework-internal, without Qt: the regular files of one folder, opened so
// that no path, link or kind of file leads a reader anywhere else.

#include <sys/types.h>

#include <string>
#include <string_view>

#include "../Descriptor.h"

namespace kv::html {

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
