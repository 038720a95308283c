/*
 * Holds the overrides that tests put in place and hands them to the framework on request. Each one
 * sits in a function-local static, created on first use, and lasts until it is set again, so it
 * carries over from one test to the next unless reset.
 */
#include "Seam.h"

namespace kv {
namespace {

testing::DialogResponder& Responder() {
  static testing::DialogResponder responder;
  return responder;
}

std::string& ProgramFolder() {
  static std::string folder;
  return folder;
}

std::optional<testing::FileFault>& Fault() {
  static std::optional<testing::FileFault> fault;
  return fault;
}

std::string& ExecutableFile() {
  static std::string file;
  return file;
}

}  // namespace

void testing::SetFileFault(std::optional<FileFault> fault) { Fault() = fault; }

std::optional<testing::FileFault> FileFaultFromTestSeam() { return Fault(); }

void testing::SetDialogResponder(DialogResponder responder) { Responder() = std::move(responder); }

void testing::SetProgramFolder(std::string path) { ProgramFolder() = std::move(path); }

void testing::SetExecutableFile(std::string path) { ExecutableFile() = std::move(path); }

// The outer optional is empty when no responder is set; an empty inner one is an answer that the
// responder itself gave.
std::optional<std::optional<std::string>> AnswerFromTestSeam(const testing::DialogRequest& request) {
  if (!Responder()) return std::nullopt;
  return Responder()(request);
}

std::optional<std::filesystem::path> ProgramFolderFromTestSeam() {
  // An empty path counts as none, so setting one removes the override.
  if (ProgramFolder().empty()) return std::nullopt;
  return std::filesystem::path(ProgramFolder());
}

std::optional<std::filesystem::path> ExecutableFileFromTestSeam() {
  if (ExecutableFile().empty()) return std::nullopt;
  return std::filesystem::path(ExecutableFile());
}

}  // namespace kv
