/*
 * Drives the import command through the main window and checks which card files it takes back into
 * the fields. The tests let the program write a real card, use it whole or damage a copy, then
 * answer the file dialog with the path and click the button. Messages pile up over a whole test,
 * so a case compares just those added since its own start. An accepted card sets the field texts
 * and leaves the other card state alone; a refused one leaves the fields as they were.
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

// The search resumes after the inserted text, so turning "\n" into "\r\n" does not find the line
// feed it has just put in. The text to find must not be empty, or the loop would never end.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

class ImportCommand : public CommandFixture {
 protected:
  void Import(const fs::path& file) {
    // The answer is queued before the click, because the click itself runs the dialog.
    dialogs.AnswerNextFileDialog(file.string());
    Click(kImport);
  }
  // Writes the card of the texts now in the fields; its file.
  fs::path WriteCard() {
    Click(kWriteCard);
    // The click leaves the file's name in Module1::thename, so the path has to be built before a
    // test overwrites that name.
    return programFolder / Module1::thename;
  }
  // Imports the file into fields that hold other texts: the messages shown.
  Strings ImportOver(const fs::path& file, const CardTexts& before) {
    window->SetCardFieldTexts(before);
    // Counted just before the import, which leaves out the messages of WriteCard and of earlier
    // cases.
    const std::size_t shown = dialogs.Messages().size();
    Import(file);
    return MessagesSince(shown);
  }
};

TEST_F(ImportCommand, WarnsThenAsksForACardFromTheProgramsFolder) {
  // An empty answer stands for a cancelled dialog. The whole message list is compared, so the
  // warning must also come first.
  dialogs.AnswerNextFileDialog(std::nullopt);
  Click(kImport);
  EXPECT_EQ(dialogs.Messages(), (Strings{kImportWarning, kNoFileChosen}));
  ASSERT_EQ(dialogs.FileDialogs().size(), 1u);
  const kv::testing::DialogRequest dialog = dialogs.FileDialogs()[0];
  EXPECT_EQ(dialog.kind, Kind::Open);
  EXPECT_EQ(dialog.text,
            "Récupérer les données d'une fiche poisson Quorvane, disponible sous forme de fichier HTML");
  EXPECT_EQ(dialog.initialDirectory, programFolder.string());
  EXPECT_EQ(window->CardFieldTexts(), test::DefaultTexts());
}

// Every text comes back as it was typed; the picture, the difficulty and the
// current card stay as they are.
TEST_F(ImportCommand, GivesBackTheTextsThatTheCardWriterWrote) {
  CardTexts typed = test::NumberedTexts();
  typed[0] = "Betta splendens à queue";
  // Markup and entities have to come back literally: "&eacute;" is eight typed characters here,
  // not one accented letter.
  typed[1] = "Genre & espèce <b>en gras</b> &eacute;";
  typed[2] = "Nom commun (D.) Nom Poisson";
  // A real no-break space and the typed characters "&nbsp;" stand in one text, and reading must
  // keep them apart.
  typed[10] = "6,5\u00a0à\u00a07 &nbsp;";
  typed[12] = "Longueur</I> fond\rsurface\r\rfin";
  typed[15] = "Description Reproduction Dimorphisme";
  typed[19] = "mâle : nageoires plus longues\r";
  const std::vector<std::pair<const char*, CardTexts>> cases = {
      {"defaults", test::DefaultTexts()}, {"typed", typed}, {"empty", CardTexts{}}};
  ClickDifficulty(3);
  for (const auto& [label, texts] : cases) {
    SCOPED_TRACE(label);
    window->SetCardFieldTexts(texts);
    const fs::path card = WriteCard();
    const std::string picture = Field("fliename").Text();
    // The write has just set the name to the card's own, so another value is put there to show
    // whether the import touches it.
    Module1::thename = "Autre.html";
    Module1::iscreated = false;
    EXPECT_EQ(ImportOver(card, test::NumberedTexts()), (Strings{kImportWarning, kReadDone}));
    EXPECT_EQ(window->CardFieldTexts(), texts);
    EXPECT_EQ(Field("fliename").Text(), picture);
    for (int index = 0; index < 5; ++index) EXPECT_EQ(Difficulty(index).Value(), index == 3) << index;
    EXPECT_EQ(Module1::thename, "Autre.html");
    EXPECT_FALSE(Module1::iscreated);
  }
}

TEST_F(ImportCommand, RefusesAFileThatIsNoCardOfTheProgramsAndChangesNoField) {
  const std::string card = ReadBytes(WriteCard());
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"a card with CR LF line ends", Replaced(card, "\n", "\r\n")},
      {"the name in lower case", Replaced(card, "Created by Quorvane", "Created by quorvane")},
      {"a parameters file", "Titre de la fiche\nGenre et espèce\n"},
      {"another page", "<html><head><title>Quorvane</title></head><body>Quorvane</body></html>"},
      {"an empty file", ""},
  };
  for (const auto& [label, content] : cases) {
    SCOPED_TRACE(label);
    WriteBytes(programFolder / "autre.html", content);
    EXPECT_EQ(ImportOver(programFolder / "autre.html", test::NumberedTexts()),
              (Strings{kImportWarning, kNotACard}));
    EXPECT_EQ(window->CardFieldTexts(), test::NumberedTexts());
  }
}

// The signature alone does not make a card: fragments never replace the texts.
TEST_F(ImportCommand, ACardThatIsNotWholeChangesNoField) {
  const std::string card = ReadBytes(WriteCard());
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"Quorvane at 118 in any text", std::string(117, '.') + "Quorvane, et rien d'une fiche\n"},
      {"a card cut short", card.substr(0, card.size() / 2)},
      {"a label changed by hand", Replaced(card, "Nourriture", "Aliments")},
  };
  for (const auto& [label, content] : cases) {
    SCOPED_TRACE(label);
    const fs::path file = programFolder / "abimee.html";
    WriteBytes(file, content);
    EXPECT_EQ(ImportOver(file, test::NumberedTexts()), (Strings{kImportWarning, NotWholeCardMessage(file)}));
    EXPECT_EQ(window->CardFieldTexts(), test::NumberedTexts());
  }
}

TEST_F(ImportCommand, AFileThatCannotBeReadIsReportedAndChangesNoField) {
  // A folder with a card's extension can be given as the dialog's answer like a file, and must end
  // in a message.
  fs::create_directories(programFolder / "dossier.html");
  struct Case {
    fs::path file;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {programFolder / "dossier.html", "c'est un dossier"},
      {programFolder / "absente.html", "fichier ou dossier introuvable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    EXPECT_EQ(ImportOver(c.file, test::NumberedTexts()),
              (Strings{kImportWarning, CannotReadMessage(c.file, c.reason)}));
    EXPECT_EQ(window->CardFieldTexts(), test::NumberedTexts());
  }
}

}  // namespace
}  // namespace quorvane::testing
