/*
 * Checks the command that loads a parameters file, a plain text with one line for each of the
 * twenty card texts. The tests write such files directly or through the save command, queue the
 * path as the dialog's answer, click, and compare messages and fields. They cover the rule for
 * file names, the split into lines, the encoding, round trips with the save command, and paths
 * that cannot be read. Fields are set to known texts before a read, so that both a change and the
 * lack of one can be seen.
 */
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTest>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kv/testing/Native.h"
#include "kv/testing/Seam.h"
#include "tests/support/TestCards.h"
#include "tests/windows/window1/CommandFixture.h"
#include "windows/shared/Module1.h"

namespace quorvane::testing {
namespace {

namespace fs = std::filesystem;
using Kind = kv::testing::DialogRequest::Kind;

constexpr const char* kNotAParamFile =
    "Etes -vous certains d'avoir cliqué sur le bon fichier? Quorvane est incapable d'utiliser des fichiers "
    "de "
    "sauvegarde autre que les siens (extension *.sav)! Merci de choisir un fichier Quorvane la prochaine "
    "fois. "
    "Ce dialogue va se fermer.";

// The last line gets its line feed too, and an empty list gives an empty content.
std::string LinesOf(const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) content += line + "\n";
  return content;
}

CardTexts TextsOf(std::vector<std::string> lines) {
  // Pads with empty texts or cuts to the number of fields, so the copy below fills the array
  // exactly. {"a", "b"} becomes a, b and eighteen empty texts.
  lines.resize(CardFields.size());
  CardTexts texts;
  std::copy(lines.begin(), lines.end(), texts.begin());
  return texts;
}

class ReadCommand : public CommandFixture {
 protected:
  void Read(const fs::path& file) {
    dialogs.AnswerNextFileDialog(file.string());
    Click(kRead);
  }
  // The chosen name may lack the extension: "carte" is written as "carte.sav".
  void SaveAs(const fs::path& chosen) {
    dialogs.AnswerNextFileDialog(chosen.string());
    Click(kSave);
  }
};

TEST_F(ReadCommand, TakesOnlyNamesThatHoldSav) {
  struct Case {
    const char* name;
    bool read;
  };
  // The name must hold ".sav" in lower case, at any place: "a.savings" and "x.sav.txt" pass,
  // "x.SAV" does not, and "x.SAV.sav" passes through its second ending.
  const std::vector<Case> cases = {
      {"quorvane", false}, {"poisson.sav", true}, {"a.savings", true}, {"b.sav.sav", true},
      {"x.sav.txt", true}, {"carte.save", true},  {"x.SAV", false},    {"x.SAV.sav", true},
  };
  const fs::path folder = programFolder / "ailleurs";
  fs::create_directories(folder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardTexts inFile = test::NumberedTexts();
    // The first text names the file, so texts left over from another case cannot pass for this
    // one's.
    inFile[0] = c.name;
    WriteBytes(folder / c.name, LinesOf({inFile.begin(), inFile.end()}));
    window->SetCardFieldTexts(test::DefaultTexts());
    const std::size_t shown = dialogs.Messages().size();
    Read(folder / c.name);
    EXPECT_EQ(MessagesSince(shown), Strings{c.read ? kReadDone : kNotAParamFile});
    EXPECT_EQ(window->CardFieldTexts(), c.read ? inFile : test::DefaultTexts());
  }
  // One dialog for each case: a refused name does not make the command ask again.
  ASSERT_EQ(dialogs.FileDialogs().size(), cases.size());
  for (const kv::testing::DialogRequest& request : dialogs.FileDialogs()) {
    EXPECT_EQ(request.kind, Kind::Open);
    EXPECT_EQ(request.text, "Chargez un fichier de sauvegarde Quorvane (*.sav)");
    // The dialog starts in the program's folder each time, although the files were picked from
    // another one.
    EXPECT_EQ(request.initialDirectory, programFolder.string());
  }
}

// A read sets the twenty texts and nothing else of the card.
TEST_F(ReadCommand, RestoresWhatSauverWroteAndLeavesTheRestOfTheCard) {
  CardTexts accented;
  for (std::size_t i = 0; i < accented.size(); ++i)
    accented[i] = "Éléphant à l'œil vif, Größe " + std::to_string(i) + " — ñ 金魚";
  CardTexts multiLine = test::NumberedTexts();
  // These fields are found by name, so the test does not depend on their places in CardFields.
  for (const char* field : {"zv", "desc", "comp", "dip"}) {
    const auto at = std::find(CardFields.begin(), CardFields.end(), std::string_view(field));
    multiLine[at - CardFields.begin()] = std::string(field) + "\rdeuxième ligne\r\rfin\r";
  }
  const std::vector<std::pair<const char*, CardTexts>> cases = {
      {"empty", CardTexts{}},
      {"defaults", test::DefaultTexts()},
      {"accented", accented},
      {"multi-line", multiLine},
  };
  // The picture, difficulty, name and flag are set once before the loop; a read in any of the
  // cases that changed one would show in the checks below.
  Field("fliename").Text("./betta.jpg");
  ClickDifficulty(3);
  Module1::thename = "Autre.html";
  Module1::iscreated = true;
  for (const auto& [label, texts] : cases) {
    SCOPED_TRACE(label);
    window->SetCardFieldTexts(texts);
    // Makes sure that the fields hold the texts unchanged before the save; otherwise a later
    // difference could not be blamed on the file.
    ASSERT_EQ(window->CardFieldTexts(), texts);
    SaveAs(programFolder / "carte");
    const std::string saved = ReadBytes(programFolder / "carte.sav");
    // Line breaks inside a text are carriage returns, so the file has twenty line feeds even for
    // the multi-line case.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 20);

    window->SetCardFieldTexts(test::NumberedTexts());
    const std::size_t shown = dialogs.Messages().size();
    Read(programFolder / "carte.sav");
    EXPECT_EQ(MessagesSince(shown), Strings{kReadDone});
    EXPECT_EQ(window->CardFieldTexts(), texts);
    EXPECT_EQ(Field("fliename").Text(), "./betta.jpg");
    for (int index = 0; index < 5; ++index) EXPECT_EQ(Difficulty(index).Value(), index == 3) << index;
    EXPECT_EQ(Module1::thename, "Autre.html");
    EXPECT_TRUE(Module1::iscreated);
  }
}

TEST_F(ReadCommand, ALineBreakTypedIntoAMultiLineFieldSurvivesTheRoundTrip) {
  QWidget* zone = kv::testing::ViewOf(Field("zv"));
  Field("zv").Text("fond");
  // Moves the cursor behind "fond", so that the break and the next word are typed at the end.
  QTest::keyClick(zone, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(zone, Qt::Key_Return);
  QTest::keyClicks(zone, "surface");
  const CardTexts typed = window->CardFieldTexts();
  // The Return key arrives in the field's text as a carriage return, the one break that can sit
  // inside a line of the file.
  ASSERT_EQ(Field("zv").Text(), "fond\rsurface");
  SaveAs(programFolder / "quorvane");
  window->SetCardFieldTexts(CardTexts{});
  Read(programFolder / "quorvane.sav");
  EXPECT_EQ(window->CardFieldTexts(), typed);
}

TEST_F(ReadCommand, ReadsExactlyTwentyLinesWhateverTheFileHolds) {
  std::vector<std::string> long25;
  for (int line = 1; line <= 25; ++line) long25.push_back("ligne " + std::to_string(line));
  const std::vector<std::string> first20(long25.begin(), long25.begin() + 20);
  struct Case {
    const char* label;
    std::string content;
    CardTexts expected;
  };
  // Missing lines give empty texts and lines after the twentieth are ignored. Just the line feed
  // ends a line: "x\ry\r\nz\n" gives "x\ry\r" and then "z", with the carriage return before the
  // line feed kept.
  const std::vector<Case> cases = {
      {"three lines", "a\nb\nc\n", TextsOf({"a", "b", "c"})},
      {"no final line feed", "a\nb", TextsOf({"a", "b"})},
      {"empty file", "", CardTexts{}},
      {"empty lines", "\n\n\nd\n", TextsOf({"", "", "", "d"})},
      {"twenty-five lines", LinesOf(long25), TextsOf(first20)},
      {"carriage returns stay inside a line", "x\ry\r\nz\n", TextsOf({"x\ry\r", "z"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes(programFolder / "donnees.sav", c.content);
    window->SetCardFieldTexts(test::DefaultTexts());
    const std::size_t shown = dialogs.Messages().size();
    Read(programFolder / "donnees.sav");
    EXPECT_EQ(MessagesSince(shown), Strings{kReadDone});
    EXPECT_EQ(window->CardFieldTexts(), c.expected);
  }
}

// A FIFO would block the program for good and a device would be read without
// end: only regular files are read.
TEST_F(ReadCommand, AFileThatCannotBeReadIsReportedAndChangesNoField) {
  fs::create_directories(programFolder / "x.sav");
  // A plain file, used below as if it were a folder, makes the system refuse the path itself.
  WriteBytes(programFolder / "fichier", "pas un dossier");
  ASSERT_EQ(mkfifo((programFolder / "tube.sav").c_str(), 0600), 0) << std::strerror(errno);
  // The link leads to a device without end, and making it needs no special rights, unlike making a
  // device file.
  fs::create_symlink("/dev/zero", programFolder / "zero.sav");
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = (programFolder / "prise.sav").string();
  // A socket address holds a short path of fixed size. The strict comparison also leaves room for
  // the closing zero, which the zeroed structure already supplies.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
  // Binding is what creates the socket's file in the folder.
  ASSERT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
  struct Case {
    fs::path file;
    std::string reason;
  };
  const std::string notRegular = "ce n'est pas un fichier ordinaire";
  const std::vector<Case> cases = {
      {programFolder / "x.sav", "c'est un dossier"},
      {programFolder / "fichier" / "x.sav", "un élément du chemin n'est pas un dossier"},
      {programFolder / "absent.sav", "fichier ou dossier introuvable"},
      {programFolder / "tube.sav", notRegular},
      {programFolder / "zero.sav", notRegular},
      {programFolder / "prise.sav", notRegular},
  };
  // Set once for all cases, since none of them may change the fields.
  window->SetCardFieldTexts(test::NumberedTexts());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    const std::size_t shown = dialogs.Messages().size();
    Read(c.file);
    EXPECT_EQ(MessagesSince(shown), Strings{CannotReadMessage(c.file, c.reason)});
    EXPECT_EQ(window->CardFieldTexts(), test::NumberedTexts());
  }
  close(socket);
}

// Lire then Sauver gives the file back byte for byte, whatever its texts hold.
TEST_F(ReadCommand, ReadingThenSavingChangesNoByte) {
  CardTexts texts = test::DefaultTexts();
  // One very long text shows that no buffer or field on the way cuts it.
  texts[0] = std::string(40000, 'n');
  // The no-break spaces, wide and narrow, must not come back as plain spaces.
  for (std::size_t field : {12u, 15u, 17u, 19u}) texts[field] = "24\u00A0°C, «\u00A0doux\u00A0»\r\u202Ffin";
  const std::string file = [&] {
    std::string content;
    for (const std::string& text : texts) content += text + "\n";
    return content;
  }();
  WriteBytes(programFolder / "avant.sav", file);
  Read(programFolder / "avant.sav");
  SaveAs(programFolder / "apres.sav");
  // Compared inside EXPECT_TRUE so that a failure does not print two texts of over 40000
  // characters.
  EXPECT_TRUE(ReadBytes(programFolder / "apres.sav") == file)
      << "a text changed on its way through the fields";
}

// A file written by another program in Latin-1 keeps every accented letter.
TEST_F(ReadCommand, AFileThatIsNotUtf8IsReadAsWindows1252) {
  // The byte E0 followed by a space is not valid UTF-8. The literal is split after \xB0 because
  // the letter C would otherwise be read as a further hex digit. The byte 80 tells the two
  // encodings apart: it is the euro sign in Windows-1252 and a control character in Latin-1.
  WriteBytes(programFolder / "latin1.sav",
             "Ombre \xE0 t\xEAte rouge\n24 \xB0"
             "C, \xAB doux \xBB\n\x80 9\n");
  Read(programFolder / "latin1.sav");
  CardTexts expected;
  expected[0] = "Ombre à tête rouge";
  expected[1] = "24 °C, « doux »";
  expected[2] = "€ 9";
  EXPECT_EQ(window->CardFieldTexts(), expected);
  EXPECT_EQ(dialogs.Messages(), Strings{kReadDone});
}

TEST_F(ReadCommand, AFileRemovedAfterTheDialogIsReportedAndChangesNoField) {
  const fs::path file = programFolder / "quorvane.sav";
  WriteBytes(file, LinesOf({"jamais", "lu"}));
  Strings messages;
  // The user picks the file; it is gone by the time the command opens it.
  kv::testing::SetDialogResponder(
      [&](const kv::testing::DialogRequest& request) -> std::optional<std::string> {
        if (request.kind == Kind::Message) {
          messages.push_back(request.text);
          return std::nullopt;
        }
        // Removed while the dialog is being answered, so a check made before the dialog opened
        // could not catch it.
        fs::remove(file);
        return file.string();
      });
  window->SetCardFieldTexts(test::NumberedTexts());
  Click(kRead);
  EXPECT_EQ(messages, Strings{CannotReadMessage(file, "fichier ou dossier introuvable")});
  EXPECT_EQ(window->CardFieldTexts(), test::NumberedTexts());
}

}  // namespace
}  // namespace quorvane::testing
