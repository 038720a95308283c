/*
 * Opens regular files beneath one folder for reading and refuses the rest with errno set. Folder
 * keeps both a descriptor and the real path of its folder, and OpenBeneath resolves a relative
 * path from one or the other, as the resolution asks. OpenRegularFile goes through it twice, first
 * to look and then to read, and compares the two results.
 */
#include "FolderFiles.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace kv::html {

namespace {

// realpath allocates its result with malloc, hence the deleter. An empty string means that the
// path could not be resolved.
std::string RealPath(const std::string& path) {
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : std::string();
}

bool SameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

RegularFile Refused(int error) {
  errno = error;
  return {};
}

int OpenByKernel(int folder, const std::string& relative, int flags) {
  open_how how{};
  how.flags = static_cast<__u64>(flags);
  // The first flag fails absolute paths and any step above the folder, by links too; the second
  // refuses the links of /proc that jump straight to an open file.
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  return static_cast<int>(::syscall(SYS_openat2, folder, relative.c_str(), &how, sizeof how));
}

// The kernel is asked once per process. Only ENOSYS selects the real path check; after any other
// failure the kernel's way stays in use.
Resolution BestResolution() {
  static const Resolution best = [] {
    const Descriptor probe(OpenByKernel(AT_FDCWD, ".", O_PATH | O_CLOEXEC));
    return !probe.IsOpen() && errno == ENOSYS ? Resolution::realPath : Resolution::kernel;
  }();
  return best;
}

}  // namespace

Folder::Folder(const std::string& path)
    : descriptor_(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)), realPath_(RealPath(path)) {}

int Folder::OpenBeneath(const std::string& relative, int flags, Resolution resolution) const {
  if (resolution == Resolution::kernel) return OpenByKernel(descriptor_.Get(), relative, flags);
  // The real path holds no link any more: opened without following one, it
  // is the file that was checked or none.
  const std::string real = RealPath(realPath_ + "/" + relative);
  if (real.empty()) return -1;
  // The slash at the end keeps out neighbours: for the folder /srv/doc, the file /srv/docs/a
  // starts with /srv/doc but not with /srv/doc/. The root folder already ends in one.
  const std::string inside = realPath_.ends_with('/') ? realPath_ : realPath_ + "/";
  if (realPath_.empty() || !real.starts_with(inside)) {
    errno = EXDEV;
    return -1;
  }
  return ::open(real.c_str(), flags | O_NOFOLLOW);
}

RegularFile Folder::OpenRegularFile(std::string_view relative) const {
  return OpenRegularFile(relative, BestResolution());
}

RegularFile Folder::OpenRegularFile(std::string_view relative, Resolution resolution) const {
  if (!descriptor_.IsOpen()) return Refused(ENOENT);
  if (relative.empty()) return Refused(EISDIR);
  const std::string path(relative);
  // Looked at first through a descriptor that reads nothing: opening a FIFO
  // or a device for reading could wait, or start the device.
  const Descriptor looked(OpenBeneath(path, O_PATH | O_CLOEXEC, resolution));
  struct stat before {};
  if (!looked.IsOpen() || ::fstat(looked.Get(), &before) != 0) return Refused(errno);
  if (S_ISDIR(before.st_mode)) return Refused(EISDIR);
  if (!S_ISREG(before.st_mode)) return Refused(EINVAL);
  if (before.st_size > kMaxFileBytes) return Refused(EFBIG);

  // Without waiting, in case another file has taken its place meanwhile.
  RegularFile file{Descriptor(OpenBeneath(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, resolution))};
  struct stat opened {};
  if (!file.descriptor.IsOpen() || ::fstat(file.descriptor.Get(), &opened) != 0) return Refused(errno);
  // The path was resolved twice, so the second descriptor may hold another file, or the same one
  // grown past the limit. EAGAIN tells the caller that a new try may succeed.
  if (!SameFile(before, opened) || !S_ISREG(opened.st_mode) || opened.st_size > kMaxFileBytes)
    return Refused(EAGAIN);
  file.size = opened.st_size;
  return file;
}

}  // namespace kv::html
