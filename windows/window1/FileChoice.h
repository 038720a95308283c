#pragma once

#include <string_view>

#include "kv/Files.h"

namespace quorvane {

// The file dialogs of the commands: each opens on the program's folder and
// filters nothing; a cancel is answered with "Aucun fichier sélectionné!" and
// gives nil.
kv::Ref<kv::FolderItem> ChooseFileToOpen(std::string_view title);
kv::Ref<kv::FolderItem> ChooseFileToSave(std::string_view title, std::string_view suggestedName);

}  // namespace quorvane
