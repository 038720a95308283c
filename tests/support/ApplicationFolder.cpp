/*
 * Lays out a throwaway application folder and points the framework's executable path at it for the
 * object's lifetime; the destructor points the path back at the built program before it deletes
 * the folder.
 */
#include "tests/support/ApplicationFolder.h"

#include <unistd.h>

#include <fstream>
#include <string>

#include "kv/testing/Seam.h"

namespace quorvane::testing {

namespace fs = std::filesystem;

fs::path BuiltExecutable() { return QUORVANE_BUILT_EXECUTABLE; }

fs::path ShippedPicture(std::string_view name) {
  // Up from bin/quorvane to the folder that holds both bin and Resources.
  return BuiltExecutable().parent_path().parent_path() / "Resources" / name;
}

ApplicationFolder::ApplicationFolder() {
  // The process id keeps tests running side by side apart; within one process a second folder
  // would wipe the first.
  root_ = fs::temp_directory_path() / ("quorvane-app-" + std::to_string(getpid()));
  fs::remove_all(root_);
  executable_ = root_ / "Quorvane" / "bin" / "quorvane";
  fs::create_directories(executable_.parent_path());
  fs::create_directories(Resources());
  kv::testing::SetExecutableFile(executable_.string());
}

ApplicationFolder::~ApplicationFolder() {
  kv::testing::SetExecutableFile(BuiltExecutable().string());
  fs::remove_all(root_);
}

fs::path ApplicationFolder::Resources() const { return root_ / "Quorvane" / "Resources"; }

void ApplicationFolder::PutShipped(std::string_view picture) const {
  fs::copy_file(ShippedPicture(picture), Resources() / picture, fs::copy_options::overwrite_existing);
}

void ApplicationFolder::Put(std::string_view name, std::string_view bytes) const {
  std::ofstream(Resources() / name, std::ios::binary) << bytes;
}

void ApplicationFolder::Remove(std::string_view name) const { fs::remove(Resources() / name); }

}  // namespace quorvane::testing
