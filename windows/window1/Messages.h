#pragma once

#include <string>

#include "kv/Files.h"

namespace quorvane {

// Why the system refused a file, in the user's words.
std::string ReasonOf(const kv::FileError& error);

// The failure to write or read a file, named with its reason.
std::string CannotWrite(const kv::FolderItem& file, const kv::FileError& error);
std::string CannotRead(const kv::FolderItem& file, const kv::FileError& error);

}  // namespace quorvane
