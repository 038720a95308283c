#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>

#include "kv/testing/Seam.h"
#include "tests/support/TestCards.h"
#include "tests/windows/window1/CommandFixture.h"
#include "windows/shared/Module1.h"

namespace quorvane::testing {
namespace {

namespace fs = std::filesystem;

// Both commands that write a file: the card into the program's folder, the
// parameters file into the folder chosen in the save dialog.
enum class Command { Card, Save };

// Places where the system refuses the write, even to root; the last three
// through the file layer's fault seam, so that they run on every machine.
enum class Place {
  // NameOf uses these values as indexes, so a new place needs its name at the same position in
  // that list.
  NameTooLong,
  FolderGone,
  FolderThroughFile,
  DirectoryOfThatName,
  ReadOnlyMountNewFile,
  ReadOnlyMount,
  FullDisk,
  // This place and the next two get their error from SetFileFault and need no mount.
  WriteStopsHalfway,
  FlushFails,
  RenameFails,
  ReadOnlyFile
};

const char* NameOf(Command command) { return command == Command::Card ? "Card" : "Save"; }

const char* NameOf(Place place) {
  static constexpr const char* kNames[] = {
      "NameTooLong",          "FolderGone",    "FolderThroughFile", "DirectoryOfThatName",
      "ReadOnlyMountNewFile", "ReadOnlyMount", "FullDisk",          "WriteStopsHalfway",
      "FlushFails",           "RenameFails",   "ReadOnlyFile"};
  return kNames[static_cast<int>(place)];
}

void PrintTo(Command command, std::ostream* out) { *out << NameOf(command); }
void PrintTo(Place place, std::ostream* out) { *out << NameOf(place); }

struct Arrangement {
  fs::path folder;
  // The file's name without its extension, which Target adds for the command: "Betta.html" or
  // "Betta.sav".
  std::string stem = "Betta";
  // The reason as the user reads it.
  std::string reason;
  // The file that a successful write put there before the failure set in.
  std::optional<std::string> earlier;
  // Written as a user without root's rights, who cannot write a read-only file.
  bool unprivileged = false;
};

// While it lives, the process acts as the user "nobody" when it runs as root;
// root's rights come back from the saved user id.
class Unprivileged {
 public:
  Unprivileged() {
    // The group changes first, because without root's user id that call would be refused. The
    // third argument keeps 0 as the saved id, which is what allows the way back.
    if (geteuid() == 0) acting_ = setresgid(65534, 65534, 0) == 0 && setresuid(65534, 65534, 0) == 0;
  }
  ~Unprivileged() {
    if (acting_) {
      // The user id returns first, so that the group call runs with root's rights again.
      EXPECT_EQ(setresuid(0, 0, 0), 0);
      EXPECT_EQ(setresgid(0, 0, 0), 0);
    }
  }
  // A copy would give root's rights back when it ended, while the first object still counted on
  // being without them.
  Unprivileged(const Unprivileged&) = delete;
  Unprivileged& operator=(const Unprivileged&) = delete;

 private:
  bool acting_ = false;
};

class FileCommandWriteFailures : public CommandFixture,
                                 public ::testing::WithParamInterface<std::tuple<Command, Place>> {
 protected:
  void TearDown() override {
    // The fault belongs to the process and not to this object, so it would otherwise reach the
    // tests that follow.
    kv::testing::SetFileFault(std::nullopt);
    CommandFixture::TearDown();
  }
  Command command() const { return std::get<0>(GetParam()); }

  fs::path Target(const Arrangement& a) const {
    return a.folder / (a.stem + (command() == Command::Card ? ".html" : ".sav"));
  }

  void Write(const Arrangement& a) {
    if (command() == Command::Card) {
      // A card goes to the program's folder with no dialog, so that folder itself is moved to the
      // failing place.
      kv::testing::SetProgramFolder(a.folder.string());
      // The name typed in this field becomes the card's file name.
      Field("np").Text(a.stem);
      Click(kWriteCard);
    } else {
      dialogs.AnswerNextFileDialog((a.folder / a.stem).string());
      Click("BevelButton5");
    }
  }

  // A first write that works, so that a file exists before the place fails.
  void WriteEarlier(Arrangement& a) {
    const std::size_t shown = dialogs.Messages().size();
    Write(a);
    // A card that is written is confirmed by a message, while a saved parameters file is not.
    EXPECT_EQ(MessagesSince(shown), command() == Command::Card ? Strings{kCardWritten} : Strings{});
    a.earlier = ReadBytes(Target(a));
    ASSERT_FALSE(a.earlier->empty());
  }

  void MountOrSkip(const fs::path& folder, const std::string& options) {
    std::string refusal;
    // Skipping returns from this helper alone, so callers with more to do must ask IsSkipped()
    // themselves.
    if (!MountTmpfs(folder, options, &refusal)) GTEST_SKIP() << "cannot mount a tmpfs here: " << refusal;
  }

  void FailAfterAnEarlierWrite(Arrangement& a, kv::testing::FileFault fault) {
    // The first write has to come before the fault is set, or it would fail as well.
    WriteEarlier(a);
    kv::testing::SetFileFault(fault);
  }

  // Leaves the place refusing writes; skips where this system cannot make it.
  void Arrange(Place place, Arrangement& a) {
    using Step = kv::testing::FileFault::Step;
    a.folder = programFolder;
    switch (place) {
      case Place::NameTooLong:
        a.stem = std::string(300, 'n');
        a.reason = "le nom est trop long";
        break;
      case Place::FolderGone:
        fs::remove_all(programFolder);
        a.reason = "fichier ou dossier introuvable";
        break;
      case Place::FolderThroughFile:
        WriteBytes(programFolder / "fichier", "pas un dossier");
        a.folder = programFolder / "fichier" / "dossier";
        a.reason = "un élément du chemin n'est pas un dossier";
        break;
      case Place::DirectoryOfThatName:
        fs::create_directories(Target(a));
        WriteBytes(Target(a) / "dedans", "garde");
        a.reason = "c'est un dossier";
        break;
      case Place::ReadOnlyMountNewFile:
        a.folder = programFolder / "lecture-seule";
        MountOrSkip(a.folder, "ro,size=1m");
        a.reason = "le système de fichiers est en lecture seule";
        break;
      case Place::ReadOnlyMount: {
        a.folder = programFolder / "lecture-seule";
        MountOrSkip(a.folder, "size=1m");
        if (IsSkipped()) break;
        WriteEarlier(a);
        std::string refusal;
        if (!RemountReadOnly(a.folder, &refusal)) GTEST_SKIP() << "cannot remount read-only: " << refusal;
        a.reason = "le système de fichiers est en lecture seule";
        break;
      }
      case Place::FullDisk:
        a.folder = programFolder / "plein";
        MountOrSkip(a.folder, "size=16k");
        if (IsSkipped()) break;
        WriteEarlier(a);
        FillUp(a.folder);
        a.reason = "il n'y a plus de place sur le disque";
        break;
      case Place::WriteStopsHalfway:
        FailAfterAnEarlierWrite(a, {Step::Write, 100, ENOSPC});
        a.reason = "il n'y a plus de place sur le disque";
        break;
      case Place::FlushFails:
        // A number that the program does not word still gets French.
        FailAfterAnEarlierWrite(a, {Step::Flush, 0, 200});
        a.reason = "le système a refusé (erreur n°\u00A0200)";
        break;
      case Place::RenameFails:
        FailAfterAnEarlierWrite(a, {Step::Rename, 0, EACCES});
        a.reason = "permission refusée";
        break;
      case Place::ReadOnlyFile:
        WriteEarlier(a);
        // The folder may be written, the earlier file not.
        fs::permissions(a.folder, fs::perms::all);
        fs::permissions(Target(a), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        a.unprivileged = true;
        a.reason = "permission refusée";
        break;
    }
  }
};

TEST_P(FileCommandWriteFailures, AreReportedWithTheFileAndReasonAndChangeNothing) {
  Arrangement a;
  Arrange(std::get<1>(GetParam()), a);
  // A skip or a fatal failure inside Arrange leaves just the helper, so the test has to stop here
  // itself.
  if (IsSkipped() || HasFatalFailure()) return;
  CardTexts texts = test::DefaultTexts();
  // Write puts the stem into a field for a card, and the expected texts must already agree with
  // that.
  texts[0] = a.stem;
  texts[1] = "Betta splendens, jamais écrit";
  window->SetCardFieldTexts(texts);
  // Listed after the place is arranged, so the earlier file counts as present and anything new
  // stands out.
  const std::set<std::string> entries = Entries(a.folder);

  // Both values are tried: a failure must neither set the flag nor clear it.
  for (bool iscreated : {false, true}) {
    SCOPED_TRACE(iscreated ? "after a card" : "before any card");
    Module1::iscreated = iscreated;
    const std::size_t shown = dialogs.Messages().size();
    {
      // Ends with this block, so that root's rights are back before the checks read files.
      std::optional<Unprivileged> acting;
      if (a.unprivileged) acting.emplace();
      Write(a);
    }
    const Strings messages = MessagesSince(shown);
    // Fatal, because the next line reads the first message.
    ASSERT_EQ(messages.size(), 1u) << "the failure alone, and no success";
    EXPECT_EQ(messages[0], CannotWriteMessage(Target(a), a.reason));
    EXPECT_EQ(Module1::iscreated, iscreated);
    EXPECT_EQ(window->CardFieldTexts(), texts);
    if (command() == Command::Card) {
      // The card's name is taken over even though the write fails; the flag above is what stays
      // unchanged.
      EXPECT_EQ(Module1::thename, a.stem + ".html");
    }
    // Places that allow no first write have no earlier content to compare.
    if (a.earlier) {
      EXPECT_EQ(ReadBytes(Target(a)), *a.earlier);
    }
    EXPECT_EQ(Entries(a.folder), entries) << "a partial or temporary file was left behind";
  }
  if (std::get<1>(GetParam()) == Place::DirectoryOfThatName) {
    EXPECT_TRUE(fs::is_directory(Target(a)));
    EXPECT_EQ(ReadBytes(Target(a) / "dedans"), "garde");
  }
}

std::string Name(const ::testing::TestParamInfo<std::tuple<Command, Place>>& info) {
  return std::string(NameOf(std::get<0>(info.param))) + NameOf(std::get<1>(info.param));
}

// Two commands times eleven places give 22 tests. The prefix is left empty, and Name joins both
// parts, as in "CardNameTooLong".
INSTANTIATE_TEST_SUITE_P(
    , FileCommandWriteFailures,
    ::testing::Combine(::testing::Values(Command::Card, Command::Save),
                       ::testing::Values(Place::NameTooLong, Place::FolderGone, Place::FolderThroughFile,
                                         Place::DirectoryOfThatName, Place::ReadOnlyMountNewFile,
                                         Place::ReadOnlyMount, Place::FullDisk, Place::WriteStopsHalfway,
                                         Place::FlushFails, Place::RenameFails, Place::ReadOnlyFile)),
    Name);

// Whatever the program writes, it reads back: a card or a parameters file
// larger than "Import" and "Lire" take is refused before anything is written,
// and one just within that size is written and read back whole.
using LargestFile = CommandFixture;

TEST_F(LargestFile, IsWrittenAndReadBackAndNothingLargerIsWritten) {
  const std::size_t largest = 32 << 20;
  CardTexts texts = test::DefaultTexts();
  texts[0] = "Betta";
  const std::size_t quarter = largest / 4;
  for (std::size_t field : {12u, 15u, 17u}) texts[field] = std::string(quarter, 'z');
  // Room left for the other texts, the template and a little more.
  texts[19] = std::string(quarter - 8000, 'd');
  const fs::path card = programFolder / "Betta.html", sav = programFolder / "Betta.sav";

  for (std::size_t extra : {std::size_t{10000}, std::size_t{0}}) {
    SCOPED_TRACE(extra > 0 ? "too large" : "just within");
    CardTexts written = texts;
    written[19] += std::string(extra, 'd');
    window->SetCardFieldTexts(written);
    const std::size_t shown = dialogs.Messages().size();
    Click(kWriteCard);
    dialogs.AnswerNextFileDialog(sav.string());
    Click(kSave);
    const Strings messages = MessagesSince(shown);
    if (extra > 0) {
      const std::string refusal =
          "Impossible d'écrire le fichier «\u00A0%s\u00A0»\u00A0: il ferait plus de "
          "32\u00A0Mo, la taille la plus grande que Quorvane relit. Raccourcissez les "
          "textes les plus longs. Aucun fichier n'a été modifié.";
      const auto named = [&](const fs::path& file) {
        std::string message = refusal;
        return message.replace(message.find("%s"), 2, file.string());
      };
      EXPECT_EQ(messages, (Strings{named(card), named(sav)}));
      EXPECT_TRUE(Entries(programFolder).empty());
      EXPECT_FALSE(Module1::iscreated);
      EXPECT_EQ(window->CardFieldTexts(), written);
      continue;
    }
    EXPECT_EQ(messages, Strings{kCardWritten});
    window->SetCardFieldTexts(test::NumberedTexts());
    dialogs.AnswerNextFileDialog(card.string());
    Click(kImport);
    EXPECT_EQ(MessagesSince(shown).back(), kReadDone);
    EXPECT_EQ(window->CardFieldTexts(), written);
    window->SetCardFieldTexts(test::NumberedTexts());
    dialogs.AnswerNextFileDialog(sav.string());
    Click(kRead);
    EXPECT_EQ(MessagesSince(shown).back(), kReadDone);
    EXPECT_EQ(window->CardFieldTexts(), written);
  }
}

}  // namespace
}  // namespace quorvane::testing
