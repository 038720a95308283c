#include "kv/Files.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <utility>

#include "Native.h"
#include "Seam.h"

namespace kv {

namespace fs = std::filesystem;

FolderItem::FolderItem(fs::path path) : path_(std::move(path)) {}

std::string FolderItem::Name() const { return path_.filename().string(); }

Ref<FolderItem> FolderItem::Parent() const {
  if (!path_.has_parent_path() || path_.parent_path() == path_) return nullptr;
  return New<FolderItem>(path_.parent_path());
}

Ref<FolderItem> FolderItem::Child(std::string_view name) const { return New<FolderItem>(path_ / name); }

bool FolderItem::Exists() const {
  std::error_code ignored;
  return fs::exists(path_, ignored);
}

namespace {

// Taken right after the call that failed, while errno still tells why.
FileError FailureOf(const QFileDevice& file) { return {errno, FromQt(file.errorString())}; }

}  // namespace

std::optional<FileError> FolderItem::SaveText(std::string_view content) const {
  QSaveFile file(ToQt(path_.string()));
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) return FailureOf(file);
  // Flushed here: commit() renames even when its own final flush fails (a full
  // disk), which would replace the file with a truncated one.
  if (file.write(content.data(), static_cast<qint64>(content.size())) !=
          static_cast<qint64>(content.size()) ||
      !file.flush()) {
    FileError failure = FailureOf(file);
    file.cancelWriting();
    return failure;
  }
  if (!file.commit()) return FailureOf(file);
  return std::nullopt;
}

Ref<TextInputStream> FolderItem::OpenAsTextFile(FileError* error) const {
  QFile file(ToQt(path_.string()));
  std::error_code ignored;
  if (fs::is_directory(path_, ignored)) {
    if (error != nullptr) *error = {EISDIR, std::strerror(EISDIR)};
    return nullptr;
  }
  errno = 0;
  if (!file.open(QIODevice::ReadOnly)) {
    if (error != nullptr) *error = FailureOf(file);
    return nullptr;
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    if (error != nullptr) *error = FailureOf(file);
    return nullptr;
  }
  return New<TextInputStream>(bytes.toStdString());
}

std::string TextInputStream::ReadAll() { return std::exchange(content_, {}); }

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
  return New<FolderItem>(programFolder / path);
}

}  // namespace kv
