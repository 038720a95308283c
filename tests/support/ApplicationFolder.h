#pragma once

#include <filesystem>
#include <string_view>

namespace quorvane::testing {

// The built program's executable: the widget tests run the windows as it
// does, with the pictures of its application folder.
std::filesystem::path BuiltExecutable();
// The picture of that name in the built program's Resources folder.
std::filesystem::path ShippedPicture(std::string_view name);

// An application folder of the test's own (Quorvane/bin/quorvane beside an
// empty Quorvane/Resources) that stands in for the built program's while it
// lives.
class ApplicationFolder {
 public:
  ApplicationFolder();
  ~ApplicationFolder();
  ApplicationFolder(const ApplicationFolder&) = delete;
  ApplicationFolder& operator=(const ApplicationFolder&) = delete;

  const std::filesystem::path& Executable() const { return executable_; }
  std::filesystem::path Resources() const;
  // Puts the built program's picture of that name into Resources.
  void PutShipped(std::string_view picture) const;
  void Put(std::string_view name, std::string_view bytes) const;
  void Remove(std::string_view name) const;

 private:
  std::filesystem::path root_, executable_;
};

}  // namespace quorvane::testing
