#pragma once

#include <cstddef>
#include <string>

#include "kv/Files.h"

// The program's own messages about files, in French with its typography.
namespace quorvane {

// Why the system refused a file, in the user's words.
std::string ReasonOf(const kv::FileError& error);

// The failure to write or read a file, named with its reason.
std::string CannotWrite(const kv::FolderItem& file, const kv::FileError& error);
std::string CannotRead(const kv::FolderItem& file, const kv::FileError& error);
// A file that would be larger than the program reads back.
std::string TooLargeToWrite(const kv::FolderItem& file);
// A file whose text for a field (0 to 19) is longer than that field holds.
std::string TextTooLong(const kv::FolderItem& file, std::size_t field);
// A card with the program's signature whose twenty texts are not all there.
std::string NotWholeCard(const kv::FolderItem& file);
// A fish name that cannot name a card in the program's folder.
std::string UnacceptableCardName(const std::string& cardName);

}  // namespace quorvane
