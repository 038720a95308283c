#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/support/MainWindowFixture.h"

namespace quorvane::testing {

inline constexpr const char* kCardWritten =
    "Votre nouvelle fiche se trouve dans le répertoire dans lequel vous avez placé le programme Quorvane";
inline constexpr const char* kNoFileChosen = "Aucun fichier sélectionné!";
inline constexpr const char* kReadDone = "Lecture des données terminées";
inline constexpr const char* kSave = "BevelButton5";
inline constexpr const char* kRead = "BevelButton6";
inline constexpr const char* kImport = "BevelButton7";
inline constexpr const char* kWriteCard = "BevelButton3";
inline constexpr const char* kClear = "BevelButton9";

// Why a file larger than the program reads is refused.
inline constexpr const char* kTooLargeToRead =
    "il fait plus de 32\u00A0Mo, la taille la plus grande que Quorvane lit";

// The messages of "Import".
extern const char* const kImportWarning;
extern const char* const kNotACard;
std::string NotWholeCardMessage(const std::filesystem::path& file);

using Strings = std::vector<std::string>;

// The main window with the file helpers that the card-file commands' tests share.
// Tmpfs mounts made here are undone before the program folder goes.
class CommandFixture : public MainWindowFixture {
 protected:
  void TearDown() override;

  // Mounts a fresh tmpfs on the folder (made if missing); false with the system's
  // reason when mounting is not permitted here.
  bool MountTmpfs(const std::filesystem::path& folder, const std::string& options, std::string* reason);
  bool RemountReadOnly(const std::filesystem::path& folder, std::string* reason);

  // Messages shown since the given count of messages.
  Strings MessagesSince(std::size_t count) const;

  // Clicks a difficulty button by its index, as a user would.
  void ClickDifficulty(int index) const;

 private:
  std::vector<std::filesystem::path> mounts_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& content);
// The names of the folder's entries; empty for a folder that does not exist.
std::set<std::string> Entries(const std::filesystem::path& folder);
// Fills the file system that holds the folder until no byte more fits.
void FillUp(const std::filesystem::path& folder);

// The messages of a write or read that the system refused.
std::string CannotWriteMessage(const std::filesystem::path& file, const std::string& reason);
std::string CannotReadMessage(const std::filesystem::path& file, const std::string& reason);
// The message of a file whose text for the field of that label is too long.
std::string TextTooLongMessage(const std::filesystem::path& file, const std::string& label);

}  // namespace quorvane::testing
