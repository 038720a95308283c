/*
 * Checks the command that saves the card's texts to a parameters file, and what both file commands
 * do when their dialog is cancelled. Each save queues a path, clicks the button and compares the
 * bytes on disk with what ParamFileOf builds from the texts. The folder listings matter as much as
 * the content: they show that no file appears under another name or in another place. A save that
 * works shows no message.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestCards.h"
#include "tests/windows/window1/CommandFixture.h"
#include "windows/shared/Module1.h"

namespace quorvane::testing {
namespace {

namespace fs = std::filesystem;
using Kind = kv::testing::DialogRequest::Kind;

// Twenty lines, each ended by a line feed.
std::string ParamFileOf(const CardTexts& texts) {
  std::string content;
  for (const std::string& text : texts) content += text + "\n";
  return content;
}

using SaveCommand = CommandFixture;

TEST_F(SaveCommand, WritesIntoTheChosenFolderUnderTheNameCutAfterItsFirstSav) {
  struct Case {
    const char* chosen;
    const char* written;
  };
  // The name is cut right after its first lower-case ".sav", or gets one appended: "b.sav.sav"
  // becomes "b.sav", while "x.SAV" has none and becomes "x.SAV.sav".
  const std::vector<Case> cases = {
      {"quorvane", "quorvane.sav"}, {"poisson.sav", "poisson.sav"}, {"a.savings", "a.sav"},
      {"b.sav.sav", "b.sav"},       {"x.sav.txt", "x.sav"},         {"carte.save", "carte.sav"},
      {"x.SAV", "x.SAV.sav"},       {"x.SAV.sav", "x.SAV.sav"},
  };
  const fs::path chosenFolder = programFolder / "ailleurs";
  fs::create_directories(chosenFolder);
  // A set, because the last two cases write the same file: eight cases leave seven names.
  std::set<std::string> written;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    CardTexts texts = test::NumberedTexts();
    // Makes the content differ by case, so the second write to "x.SAV.sav" has to replace the
    // first.
    texts[0] = c.chosen;
    window->SetCardFieldTexts(texts);
    dialogs.AnswerNextFileDialog((chosenFolder / c.chosen).string());
    Click(kSave);
    EXPECT_EQ(ReadBytes(chosenFolder / c.written), ParamFileOf(texts));
    EXPECT_EQ(window->CardFieldTexts(), texts);
    written.insert(c.written);
  }
  EXPECT_EQ(Entries(chosenFolder), written);
  EXPECT_EQ(Entries(programFolder), std::set<std::string>{"ailleurs"});
  EXPECT_TRUE(dialogs.Messages().empty());
  ASSERT_EQ(dialogs.FileDialogs().size(), cases.size());
  for (const kv::testing::DialogRequest& request : dialogs.FileDialogs()) {
    EXPECT_EQ(request.kind, Kind::Save);
    EXPECT_EQ(request.initialDirectory, programFolder.string());
    EXPECT_EQ(request.suggestedFileName, "quorvane");
  }
}

TEST_F(SaveCommand, ReplacesAnExistingFileWithoutAsking) {
  std::string old;
  // The old file is much longer than the new one, so a write that did not cut it would leave a
  // tail.
  for (int line = 0; line < 40; ++line) old += "ancienne ligne, bien plus longue que les nouvelles\n";
  WriteBytes(programFolder / "quorvane.sav", old);
  window->SetCardFieldTexts(CardTexts{});
  dialogs.AnswerNextFileDialog((programFolder / "quorvane").string());
  Click(kSave);
  // Twenty empty texts give twenty line feeds and nothing else.
  EXPECT_EQ(ReadBytes(programFolder / "quorvane.sav"), std::string(20, '\n'));
  EXPECT_EQ(Entries(programFolder), std::set<std::string>{"quorvane.sav"});
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(SaveCommand, ACancelledDialogOfEitherCommandSaysSoAndChangesNothing) {
  for (const char* button : {kSave, kRead}) {
    SCOPED_TRACE(button);
    window->SetCardFieldTexts(test::NumberedTexts());
    // Values that a command could overwrite, set anew for each button, show that cancelling leaves
    // the current card alone.
    Module1::thename = "Betta.html";
    Module1::iscreated = true;
    const std::size_t shown = dialogs.Messages().size();
    dialogs.AnswerNextFileDialog(std::nullopt);
    Click(button);
    EXPECT_EQ(MessagesSince(shown), Strings{kNoFileChosen});
    EXPECT_EQ(window->CardFieldTexts(), test::NumberedTexts());
    EXPECT_EQ(Module1::thename, "Betta.html");
    EXPECT_TRUE(Module1::iscreated);
    EXPECT_TRUE(Entries(programFolder).empty());
  }
}

}  // namespace
}  // namespace quorvane::testing
