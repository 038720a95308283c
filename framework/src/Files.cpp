/*
 * Wraps paths as FolderItem, and reads and writes text files with errors that carry the system's
 * number where there is one. SaveText writes through QSaveFile, which renames a temporary file
 * over the target once the content has been flushed. OpenAsTextFile hands a descriptor to a
 * TextInputStream, whose Fill appends blocks to the buffer that ReadAll and ReadLines take their
 * results from. The functions at the end find the program's own files from the place of the
 * executable.
 */
#include "kv/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "Native.h"
#include "Seam.h"
#include "kv/Strings.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

FileError SystemError(int number) { return {FileError::Kind::System, number, std::strerror(number)}; }

FileError NotARegularFile() { return {FileError::Kind::NotARegularFile, 0, "not a regular file"}; }

// Taken right after the call that failed, while errno still tells why.
FileError FailureOf(const QFileDevice& file) {
  const int number = errno;
  // This relies on the callers setting errno to 0 before the calls they check, or an older error
  // would be reported.
  if (number != 0) return SystemError(number);
  return {FileError::Kind::System, 0, FromQt(file.errorString())};
}

// The reasons that QSaveFile finds by itself and words without an errno.
std::optional<FileError> RefusalBeforeWriting(const fs::path& path) {
  struct stat info;
  // A path that cannot be looked at, such as a file yet to be made, is left for QSaveFile to
  // judge.
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  if (S_ISDIR(info.st_mode)) return SystemError(EISDIR);
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return SystemError(errno);
  return std::nullopt;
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
  if (auto refusal = RefusalBeforeWriting(path_)) return refusal;
  QSaveFile file(ToQt(path_.string()));
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) return FailureOf(file);
  const std::optional<testing::FileFault> fault = FileFaultFromTestSeam();
  const auto faultAt = [&](testing::FileFault::Step step) { return fault && fault->step == step; };
  std::size_t length = content.size();
  // A write fault cuts the content short: with afterBytes 3, ten bytes become three, which are
  // written and flushed before the fault's number is reported as the failure.
  if (faultAt(testing::FileFault::Step::Write)) length = std::min(length, fault->afterBytes);
  errno = 0;
  // Flushed here: commit() renames even when its own final flush fails (a full
  // disk), which would replace the file with a truncated one.
  bool written =
      file.write(content.data(), static_cast<qint64>(length)) == static_cast<qint64>(length) && file.flush();
  std::optional<FileError> failure;
  if (!written)
    failure = FailureOf(file);
  else if (faultAt(testing::FileFault::Step::Write) || faultAt(testing::FileFault::Step::Flush) ||
           faultAt(testing::FileFault::Step::Rename))
    failure = SystemError(fault->number);
  if (failure) {
    // The temporary file goes; the target was never touched.
    file.cancelWriting();
    return failure;
  }
  errno = 0;
  if (!file.commit()) return FailureOf(file);
  return std::nullopt;
}

Ref<TextInputStream> FolderItem::OpenAsTextFile(FileError* error) const {
  const auto fail = [error](FileError reason) {
    if (error != nullptr) *error = std::move(reason);
    return Ref<TextInputStream>();
  };
  // Looked at before opening: opening a FIFO would wait for a writer, and a
  // device can be read without end.
  struct stat info;
  if (::stat(path_.c_str(), &info) != 0) return fail(SystemError(errno));
  if (S_ISDIR(info.st_mode)) return fail(SystemError(EISDIR));
  if (!S_ISREG(info.st_mode)) return fail(NotARegularFile());
  // Non-blocking, so that a FIFO put in the file's place since the check cannot hold up the open.
  const int descriptor = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return fail(SystemError(errno));
  // It may have been replaced since it was looked at.
  if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(descriptor);
    return fail(NotARegularFile());
  }
  return New<TextInputStream>(descriptor);
}

TextInputStream::TextInputStream(int descriptor) : descriptor_(descriptor) {}

TextInputStream::~TextInputStream() { Close(); }

void TextInputStream::Close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  // Marks the stream as closed, so that the destructor does not close the same number again after
  // it may have been reused.
  descriptor_ = -1;
}

bool TextInputStream::Fill(FileError* error, bool& failed) {
  // A closed stream looks like one at its end: failed stays false.
  if (descriptor_ < 0) return false;
  char block[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(descriptor_, block, sizeof block);
    if (count > 0) {
      buffer_.append(block, static_cast<std::size_t>(count));
      return true;
    }
    if (count == 0) return false;
    if (errno == EINTR) continue;
    failed = true;
    if (error != nullptr) *error = SystemError(errno);
    return false;
  }
}

std::optional<std::string> TextInputStream::ReadAll(FileError* error) {
  struct stat info;
  if (descriptor_ >= 0 && ::fstat(descriptor_, &info) == 0)
    buffer_.reserve(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)));
  bool failed = false;
  // Adds to what an earlier ReadLines left in the buffer, so the result starts where that one
  // stopped.
  while (Fill(error, failed)) {
  }
  if (failed) return std::nullopt;
  return TextFromBytes(std::exchange(buffer_, {}));
}

std::optional<std::string> TextInputStream::ReadLines(std::size_t count, FileError* error) {
  std::size_t end = 0, lines = 0;
  bool failed = false;
  for (;;) {
    // Feeds are looked for from end onwards, so searched bytes are not searched again. With
    // "a\nb\nc" in the buffer and count 2, end moves to 2 and then 4: the two lines go out with
    // their feeds and "c" stays for the next call.
    for (std::size_t feed; lines < count && (feed = buffer_.find('\n', end)) != std::string::npos;) {
      end = feed + 1;
      ++lines;
    }
    if (lines == count) break;
    end = buffer_.size();
    if (!Fill(error, failed)) break;
  }
  if (failed) return std::nullopt;
  std::string bytes;
  // Also reached when the file ends before count lines: the rest goes out, including a last line
  // without a feed.
  if (end == buffer_.size()) {
    bytes = std::exchange(buffer_, {});
  } else {
    bytes = buffer_.substr(0, end);
    buffer_.erase(0, end);
  }
  return TextFromBytes(std::move(bytes));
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
  // Joining an empty path would add a trailing slash and leave the item without a name.
  if (path.empty()) return New<FolderItem>(programFolder);
  // An absolute path replaces the program's folder in the join and is used as it stands.
  return New<FolderItem>(programFolder / path);
}

}  // namespace kv
