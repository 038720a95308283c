#include "kv/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "Native.h"
#include "Seam.h"
#include "kv/Strings.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

FileError SystemError(int number) { return {FileError::Kind::System, number}; }

FileError Refusal(FileError::Kind kind) { return {kind, 0}; }

// Taken right after the call that failed, while errno still tells why.
FileError FailureNow() { return SystemError(errno); }

// The reasons that QSaveFile finds by itself and words without an errno.
std::optional<FileError> RefusalBeforeWriting(const fs::path& path, Links links) {
  struct stat info;
  if (links == Links::Refuse && ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
    return Refusal(FileError::Kind::Link);
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  if (S_ISDIR(info.st_mode)) return SystemError(EISDIR);
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return FailureNow();
  return std::nullopt;
}

// Reads grow by blocks of this size, each taken while it is in the cache.
constexpr std::size_t kBlock = 256 * 1024;
// Past a limit only whole pages are read: some files of /proc refuse reads of
// other sizes.
constexpr std::size_t kPage = 4096;

// The size of the next read when size bytes are read and limit allowed.
std::size_t NextRead(std::size_t size, std::size_t limit) {
  const std::size_t wanted = limit + 1 - std::min(size, limit);
  return std::min(kBlock, (wanted + kPage - 1) / kPage * kPage);
}

}  // namespace

FolderItem::FolderItem(fs::path path) : path_(std::move(path)) {}

std::string FolderItem::Name() const { return path_.filename().string(); }

Ref<FolderItem> FolderItem::Parent() const {
  // A bare name such as notes.txt has no parent path, and the root is its own parent; both give
  // null.
  if (!path_.has_parent_path() || path_.parent_path() == path_) return nullptr;
  return New<FolderItem>(path_.parent_path());
}

Ref<FolderItem> FolderItem::Child(std::string_view name) const { return New<FolderItem>(path_ / name); }

bool FolderItem::Exists() const {
  std::error_code ignored;
  return fs::exists(path_, ignored);
}

std::optional<FileError> FolderItem::SaveText(std::string_view content) const {
  return SaveText(std::span(&content, 1));
}

std::optional<FileError> FolderItem::SaveText(std::span<const std::string_view> pieces, Links links) const {
  if (auto refusal = RefusalBeforeWriting(path_, links)) return refusal;
  QSaveFile file(ToQt(path_.string()));
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) return FailureNow();
  const std::optional<testing::FileFault> fault = FileFaultFromTestSeam();
  const auto faultAt = [&](testing::FileFault::Step step) { return fault && fault->step == step; };
  std::size_t budget = faultAt(testing::FileFault::Step::Write) ? fault->afterBytes : SIZE_MAX;
  errno = 0;
  // Each piece as it is: the file is never built whole in memory first.
  bool written = true;
  for (std::string_view piece : pieces) {
    const std::size_t length = std::min(piece.size(), budget);
    budget -= length;
    written = file.write(piece.data(), static_cast<qint64>(length)) == static_cast<qint64>(length);
    if (!written) break;
  }
  // Flushed here: commit() renames even when its own final flush fails (a full
  // disk), which would replace the file with a truncated one.
  written = written && file.flush();
  std::optional<FileError> failure;
  if (!written)
    failure = FailureNow();
  else if (faultAt(testing::FileFault::Step::Write) || faultAt(testing::FileFault::Step::Flush) ||
           faultAt(testing::FileFault::Step::Rename))
    failure = SystemError(fault->number);
  if (failure) {
    // The temporary file goes; the target was never touched.
    file.cancelWriting();
    return failure;
  }
  errno = 0;
  if (!file.commit()) return FailureNow();
  return std::nullopt;
}

Ref<TextInputStream> FolderItem::OpenAsTextFile(FileError* error) const {
  const auto fail = [error](FileError reason) {
    if (error != nullptr) *error = reason;
    return Ref<TextInputStream>();
  };
  // Looked at before opening: opening a FIFO would wait for a writer, and a
  // device can be read without end.
  struct stat info;
  if (::stat(path_.c_str(), &info) != 0) return fail(FailureNow());
  if (S_ISDIR(info.st_mode)) return fail(SystemError(EISDIR));
  if (!S_ISREG(info.st_mode)) return fail(Refusal(FileError::Kind::NotARegularFile));
  const int descriptor = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return fail(FailureNow());
  // It may have been replaced since it was looked at.
  if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(descriptor);
    return fail(Refusal(FileError::Kind::NotARegularFile));
  }
  return New<TextInputStream>(descriptor);
}

FileText::FileText(std::unique_ptr<char[]> bytes, std::size_t size) : bytes_(std::move(bytes)), size_(size) {
  if (!IsUtf8(View())) {
    converted_ = TextFromBytes(std::string(View()));
    bytes_.reset();
  }
}

TextInputStream::TextInputStream(int descriptor) : descriptor_(descriptor) {}

TextInputStream::~TextInputStream() { Close(); }

void TextInputStream::Close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  // Marks the stream as closed, so that the destructor does not close the same number again after
  // it may have been reused.
  descriptor_ = -1;
}

void TextInputStream::Reserve(std::size_t room) {
  if (room <= capacity_) return;
  // new char[] leaves the bytes as they are: the read fills them.
  std::unique_ptr<char[]> bigger(new char[room]);
  if (size_ > 0) std::memcpy(bigger.get(), buffer_.get(), size_);
  buffer_ = std::move(bigger);
  capacity_ = room;
}

std::optional<std::size_t> TextInputStream::ReadMore(std::size_t count, FileError* error) {
  if (descriptor_ < 0) return 0;
  // Within the room reserved for what the file said it holds; past it, the
  // file grew, and the room grows by half.
  if (size_ < capacity_)
    count = std::min(count, capacity_ - size_);
  else
    Reserve(std::max(size_ + count, capacity_ + capacity_ / 2));
  for (;;) {
    const ssize_t got = ::read(descriptor_, buffer_.get() + size_, count);
    if (got >= 0) {
      size_ += static_cast<std::size_t>(got);
      return static_cast<std::size_t>(got);
    }
    if (errno == EINTR) continue;
    if (error != nullptr) *error = FailureNow();
    return std::nullopt;
  }
}

FileText TextInputStream::TakeText(std::size_t count) {
  if (count == size_) {
    capacity_ = size_ = 0;
    return FileText(std::move(buffer_), count);
  }
  std::unique_ptr<char[]> taken(new char[count]);
  std::memcpy(taken.get(), buffer_.get(), count);
  std::memmove(buffer_.get(), buffer_.get() + count, size_ - count);
  size_ -= count;
  return FileText(std::move(taken), count);
}

namespace {

std::nullopt_t TooLarge(FileError* error) {
  if (error != nullptr) *error = Refusal(FileError::Kind::TooLarge);
  return std::nullopt;
}

}  // namespace

std::optional<std::uintmax_t> TextInputStream::Unread() const {
  struct stat info;
  if (descriptor_ < 0 || ::fstat(descriptor_, &info) != 0 || info.st_size <= 0) return std::nullopt;
  const off_t at = ::lseek(descriptor_, 0, SEEK_CUR);
  return static_cast<std::uintmax_t>(std::max<off_t>(info.st_size - std::max<off_t>(at, 0), 0));
}

void TextInputStream::ReserveUpTo(std::size_t limit, std::optional<std::uintmax_t> unread) {
  // A file that tells nothing is read by blocks; for one that tells its size,
  // one more byte than it says tells whether it grew.
  if (!unread)
    Reserve(size_ + kBlock);
  else
    Reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size_ + *unread, limit)) + 1);
}

std::optional<FileText> TextInputStream::ReadAll(std::size_t limit, FileError* error) {
  // A file that says it is too large is not read at all (a sparse file may
  // say 8 GB); one that says nothing (/proc) is read up to the limit.
  const std::optional<std::uintmax_t> unread = Unread();
  if (size_ + unread.value_or(0) > limit) return TooLarge(error);
  ReserveUpTo(limit, unread);
  for (;;) {
    if (size_ > limit) return TooLarge(error);
    const std::optional<std::size_t> got = ReadMore(NextRead(size_, limit), error);
    if (!got) return std::nullopt;
    if (*got == 0) break;
  }
  return TakeText(size_);
}

std::optional<FileText> TextInputStream::ReadLines(std::size_t count, std::size_t limit, FileError* error) {
  ReserveUpTo(limit, Unread());
  std::size_t end = 0, lines = 0;
  for (;;) {
    for (const char* feed; lines < count && (feed = static_cast<const char*>(
                                                 std::memchr(buffer_.get() + end, '\n', size_ - end)));) {
      end = static_cast<std::size_t>(feed - buffer_.get()) + 1;
      ++lines;
    }
    if (lines == count) break;
    end = size_;
    if (end > limit) return TooLarge(error);
    const std::optional<std::size_t> got = ReadMore(NextRead(end, limit), error);
    if (!got) return std::nullopt;
    if (*got == 0) break;
  }
  if (end > limit) return TooLarge(error);
  return TakeText(end);
}

Ref<FolderItem> ExecutableFile_() {
  fs::path path;
  if (auto file = ExecutableFileFromTestSeam())
    path = *file;
  else
    path = FromQt(QCoreApplication::applicationFilePath());
  if (path.empty()) return nullptr;
  return New<FolderItem>(path);
}

Ref<FolderItem> GetApplicationBundleResources_() {
  // For /opt/app/bin/run this is /opt/app/Resources.
  return ExecutableFile_()->Parent()->Parent()->Child("Resources");
}

Ref<FolderItem> GetFolderItem(std::string_view path) {
  fs::path programFolder;
  if (auto folder = ProgramFolderFromTestSeam()) {
    programFolder = *folder;
  } else {
    // The executable's folder lies in the application's folder, which lies in
    // the folder in which the program was placed.
    programFolder = ExecutableFile_()->Parent()->Path().parent_path().parent_path();
  }
  if (path.empty()) return New<FolderItem>(programFolder);
  // The name must lead into that folder.
  const fs::path name = fs::path(path).lexically_normal();
  if (name.has_root_path() || (!name.empty() && *name.begin() == "..")) return nullptr;
  return New<FolderItem>(programFolder / path);
}

}  // namespace kv
