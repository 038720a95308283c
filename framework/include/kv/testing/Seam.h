#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "kv/Export.h"

// The one test seam of the framework: while a responder is installed, message
// boxes and file dialogs are not shown but answered by it. Only tests install one.
namespace kv::testing {

struct DialogRequest {
  enum class Kind { Message, Open, Save };
  Kind kind = Kind::Message;
  std::string text;  // the message, or the dialog's title
  std::string initialDirectory;
  std::string suggestedFileName;
};

// For a file dialog, the chosen path or nullopt for cancel; ignored for messages.
using DialogResponder = std::function<std::optional<std::string>(const DialogRequest&)>;

// An empty responder restores the real dialogs.
KV_EXPORT void SetDialogResponder(DialogResponder responder);

// Tests run from the build tree: this stands in for the folder in which the
// program was placed (GetFolderItem("")); an empty path restores the real one.
KV_EXPORT void SetProgramFolder(std::string path);

// A failure that every following file replacement meets, as a full disk, a
// failing device or a refused rename would cause it: the write of the
// temporary file stops after afterBytes bytes, or its flush fails, or renaming
// it over the target fails; the system's error is number. nullopt ends it.
struct FileFault {
  enum class Step { Write, Flush, Rename };
  Step step = Step::Write;
  std::size_t afterBytes = 0;
  int number = 0;
};
KV_EXPORT void SetFileFault(std::optional<FileFault> fault);

// Tests run from the build tree: this stands in for the executable's file,
// from which the application's Resources folder is found; an empty path
// restores the real one.
KV_EXPORT void SetExecutableFile(std::string path);

}  // namespace kv::testing
