#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kv/Export.h"
#include "kv/Object.h"

namespace kv {

// A kind of file: its name, its extensions (each with its leading dot, joined
// by ";") and its four-character type and creator codes. The system keeps no
// registry of such codes, so the framework keeps its own: the first
// conversion to a string registers the type there, and the registration ends
// with the object.
class KV_EXPORT FileType : public Object {
 public:
  ~FileType() override;

  void Name(std::string_view name) { name_ = name; }
  const std::string& Name() const { return name_; }
  void Extensions(std::string_view extensions) { extensions_ = extensions; }
  const std::string& Extensions() const { return extensions_; }
  void MacType(std::string_view code) { macType_ = code; }
  const std::string& MacType() const { return macType_; }
  void MacCreator(std::string_view code) { macCreator_ = code; }
  const std::string& MacCreator() const { return macCreator_; }

  // The type's name; the first conversion registers the type as it is then.
  std::string Operator_Convert();

 private:
  std::string name_, extensions_, macType_, macCreator_;
  bool registered_ = false;
};

// One entry of the framework's registry of file types.
struct FileTypeRegistration {
  std::string name, macCreator, macType, extensions;
  friend bool operator==(const FileTypeRegistration&, const FileTypeRegistration&) = default;
};

// The registered types, in the order of their registration.
KV_EXPORT std::vector<FileTypeRegistration> RegisteredFileTypes();

}  // namespace kv
