#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "kv/testing/Seam.h"

namespace kv {

// The installed test responder's answer, or nullopt when none is installed
// (the real dialog is shown then).
std::optional<std::optional<std::string>> AnswerFromTestSeam(const testing::DialogRequest& request);

// The program folder that a test put in place, if any.
std::optional<std::filesystem::path> ProgramFolderFromTestSeam();

// The file fault that a test put in place, if any.
std::optional<testing::FileFault> FileFaultFromTestSeam();
// The executable's file that a test put in place, if any.
std::optional<std::filesystem::path> ExecutableFileFromTestSeam();

}  // namespace kv
