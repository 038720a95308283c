#include "kv/FileType.h"

namespace kv {
namespace {

struct Registered {
  const FileType* type;
  FileTypeRegistration registration;
};

// Never destroyed: a file type held by a global of the program may go at exit
// after every static of the framework.
std::vector<Registered>& Registry() {
  static auto* registry = new std::vector<Registered>();
  return *registry;
}

}  // namespace

FileType::~FileType() {
  std::erase_if(Registry(), [this](const Registered& entry) { return entry.type == this; });
}

std::string FileType::Operator_Convert() {
  if (!registered_) {
    Registry().push_back({this, {name_, macCreator_, macType_, extensions_}});
    registered_ = true;
  }
  return name_;
}

std::vector<FileTypeRegistration> RegisteredFileTypes() {
  std::vector<FileTypeRegistration> registrations;
  for (const Registered& entry : Registry()) registrations.push_back(entry.registration);
  return registrations;
}

}  // namespace kv
