/*
 * Checks the command that writes the card as an HTML file into the program's folder. Tests fill
 * the main window's fields, click the write button, and then compare the file's bytes, the
 * folder's entries, the messages and the state kept in Module1. Whole cards are held against
 * golden files, while single lines are picked out by their index for the picture, the typed texts
 * and the difficulty row. The last tests give names or links that lead out of the folder and
 * expect a message and no card.
 */
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "kv/testing/Native.h"
#include "tests/support/TestCards.h"
#include "tests/windows/window1/CommandFixture.h"
#include "windows/shared/Module1.h"

namespace quorvane::testing {
namespace {

namespace fs = std::filesystem;

// Gives the lines that end in \n, without it; text after the last \n is left out. A \r does not
// end a line and stays inside its entry.
std::vector<std::string> Lines(const std::string& card) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = card.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(card.substr(start, end - start));
  return lines;
}

// The difficulty row for a selected button (1 to 5), or the default row (0).
std::string DifficultyRow(int selected) {
  std::vector<std::string> endings(5, ">");
  // Button 3 is written with a blank before ">" when it is not selected, unlike the others.
  endings[2] = " >";
  // With none selected, button 3 is still the one checked, but button 1 ends in " >". That blank
  // is what tells row 0 from row 3.
  if (selected == 0) {
    endings[0] = " >";
    endings[2] = " CHECKED>";
  } else {
    endings[selected - 1] = " CHECKED>";
  }
  std::string row;
  for (int digit = 1; digit <= 5; ++digit) {
    const std::string d = std::to_string(digit);
    row += R"(<INPUT TYPE="RADIO" NAME="vote_value" VALUE=")" + d + "\"" + endings[digit - 1] + "&nbsp;" + d +
           "&nbsp;";
  }
  return row;
}

using CardWriterCommand = CommandFixture;

// Declared ahead because the two types need each other: a case takes the fixture by reference, and
// the fixture has the case as its parameter type.
class CardWriterCommandGoldenCards;

struct GoldenCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* label;
  // A plain function pointer, so the lambdas given for it cannot capture anything.
  void (*arrange)(CardWriterCommandGoldenCards&);
  const char* golden;
  const char* cardName;
  // What the picture field holds after the run, which is not what was typed into it.
  const char* pictureReference;
};

class CardWriterCommandGoldenCards : public CardWriterCommand,
                                     public ::testing::WithParamInterface<GoldenCase> {
 public:
  // The arrangements act on the window as a user would.
  void SetFishName(const std::string& name) { Field("np").Text(name); }
  void SetPicture(const std::string& name) { Field("fliename").Text(name); }
  // ClickDifficulty counts from 0, so 2 is the third button.
  void ClickDifficultyThree() { ClickDifficulty(2); }
  void ClickClear() { Click(kClear); }
};

TEST_P(CardWriterCommandGoldenCards, AreWrittenByteForByteIntoTheProgramsFolder) {
  const GoldenCase& c = GetParam();
  c.arrange(*this);
  Click(kWriteCard);
  EXPECT_EQ(ReadBytes(programFolder / c.cardName), test::ReadFixture(c.golden));
  // Comparing the full set of entries also shows that no helper file is left beside the card.
  EXPECT_EQ(Entries(programFolder), std::set<std::string>{c.cardName});
  EXPECT_EQ(Module1::thename, c.cardName);
  EXPECT_TRUE(Module1::iscreated);
  // The command writes its reference back into the field: "mon betta.jpg" has become "./mon
  // betta.jpg".
  EXPECT_EQ(Field("fliename").Text(), c.pictureReference);
  EXPECT_EQ(dialogs.Messages(), Strings{kCardWritten});
  EXPECT_TRUE(dialogs.FileDialogs().empty());
}

// The first argument is left empty, so the suite has no prefix; the lambda at the end names each
// case by its label.
INSTANTIATE_TEST_SUITE_P(
    , CardWriterCommandGoldenCards,
    ::testing::Values(GoldenCase{"RightAfterStart", [](CardWriterCommandGoldenCards&) {},
                                 "cards/default-texts.html", "Titre de la fiche.html",
                                 "./imagedupoisson.jpg"},
                      GoldenCase{"NameWithBlanksAndAccentPictureWithBlankDifficultyThree",
                                 [](CardWriterCommandGoldenCards& g) {
                                   g.SetFishName("Betta splendens à queue");
                                   g.SetPicture("mon betta.jpg");
                                   g.ClickDifficultyThree();
                                 },
                                 "cards/betta-difficulty-3.html", "Betta splendens à queue.html",
                                 "./mon betta.jpg"},
                      GoldenCase{"ClearedGivesStupide",
                                 [](CardWriterCommandGoldenCards& g) {
                                   g.ClickClear();
                                   g.SetPicture("poisson.jpg");
                                 },
                                 "cards/cleared.html", "stupide.html", "./poisson.jpg"}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.label); });

TEST_F(CardWriterCommand, EveryRunPutsOneMoreDotSlashBeforeThePicture) {
  // The second run starts from the field as the first one left it, so "./imagedupoisson.jpg" gets
  // another "./".
  for (const char* reference : {"./imagedupoisson.jpg", "././imagedupoisson.jpg"}) {
    SCOPED_TRACE(reference);
    Click(kWriteCard);
    EXPECT_EQ(Field("fliename").Text(), reference);
    const std::vector<std::string> lines = Lines(ReadBytes(programFolder / "Titre de la fiche.html"));
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_NE(lines[7].find(std::string("<IMG SRC=") + reference + " WIDTH="), std::string::npos) << lines[7];
  }
}

TEST_F(CardWriterCommand, WritingAgainUnderOneNameLeavesOnlyTheSecondCard) {
  // An empty name gives "stupide.html", as a cleared window does, so both cards go to one file.
  // The first must be the longer one: if the file were not cut, its tail would remain after the
  // second.
  Field("np").Text("");
  Click(kWriteCard);  // every default text but the name: a longer card
  ASSERT_GT(ReadBytes(programFolder / "stupide.html").size(), test::ReadFixture("cards/cleared.html").size());
  Click(kClear);
  Field("fliename").Text("poisson.jpg");
  Click(kWriteCard);
  EXPECT_EQ(ReadBytes(programFolder / "stupide.html"), test::ReadFixture("cards/cleared.html"));
  EXPECT_EQ(Entries(programFolder), std::set<std::string>{"stupide.html"});
  EXPECT_EQ(dialogs.Messages(), (Strings{kCardWritten, kCardWritten}));
}

TEST_F(CardWriterCommand, TheFirstSelectedDifficultyPicksTheLastLinesRow) {
  Click(kWriteCard);
  // Reads the file anew on each call; index 28 is the last of the card's 29 lines.
  const auto lastLine = [this] { return Lines(ReadBytes(programFolder / "Titre de la fiche.html")).at(28); };
  EXPECT_TRUE(lastLine().starts_with(DifficultyRow(0))) << "none selected";
  // Each button takes 60 characters plus its ending, so row 3 has 5 * 60 + 4 * 1 + 9 = 313.
  ASSERT_EQ(DifficultyRow(3).size(), 313u);
  // The order goes up and down, because the first selected button wins: going from 1 to 5, a
  // button 1 that stayed selected would still give row 1.
  for (int selected : {3, 1, 5, 2, 4, 3}) {
    SCOPED_TRACE(selected);
    ClickDifficulty(selected - 1);
    Click(kWriteCard);
    EXPECT_TRUE(lastLine().starts_with(DifficultyRow(selected) + "</TD></TR></TABLE>")) << lastLine();
  }
}

TEST_F(CardWriterCommand, TypedTextGoesInVerbatimALineBreakInsideItsLine) {
  const std::string markup = R"(<b>Betta</b> & "co" &eacute;)";
  Field("ns").Text(markup);
  QWidget* zone = kv::testing::ViewOf(Field("zv"));
  Field("zv").Text("fond");
  QTest::keyClick(zone, Qt::Key_End, Qt::ControlModifier);
  // Return is typed into the native widget, and the control's Text() then gives the break as \r.
  QTest::keyClick(zone, Qt::Key_Return);
  QTest::keyClicks(zone, "surface");
  ASSERT_EQ(Field("zv").Text(), "fond\rsurface");
  Click(kWriteCard);
  const std::vector<std::string> lines = Lines(ReadBytes(programFolder / "Titre de la fiche.html"));
  ASSERT_EQ(lines.size(), 29u);
  EXPECT_TRUE(lines[9].starts_with(markup + "</I></SPAN>")) << lines[9];
  // Lines() does not split at \r, so the whole value is found in one entry.
  EXPECT_TRUE(lines[20].starts_with("fond\rsurface<I></I>")) << lines[20];
}

// A fish name may come from anyone's parameters file; it must not place the card
// outside the program's folder.
TEST_F(CardWriterCommand, RefusesFishNamesThatLeaveTheProgramsFolder) {
  // The last name is given its length, 5 + 1 + 9 = 15, because a string made from the literal
  // alone would stop at the zero byte.
  const std::vector<std::string> names = {"../evil", "a/b", "/tmp/quorvane-absolu", "sous/",
                                          std::string("Betta\0splendens", 15)};
  const std::set<std::string> parentBefore = Entries(programFolder.parent_path());
  for (const std::string& name : names) {
    // Trying both values tells a flag that is left alone from one that a refusal sets.
    for (bool iscreated : {false, true}) {
      SCOPED_TRACE(name + (iscreated ? " after a card" : " before any card"));
      Field("np").Text(name);
      ASSERT_EQ(Field("np").Text(), name);
      Field("fliename").Text("betta.jpg");
      Module1::iscreated = iscreated;
      // Messages pile up over the passes, so this count marks where those of the coming click
      // begin.
      const std::size_t shown = dialogs.Messages().size();
      Click(kWriteCard);

      const Strings messages = MessagesSince(shown);
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_TRUE(messages[0].starts_with("Impossible de créer la fiche «\u00A0" + name + ".html\u00A0»"))
          << messages[0];
      EXPECT_EQ(Module1::iscreated, iscreated);
      // The name and the picture reference are taken over even though the card is refused.
      EXPECT_EQ(Module1::thename, name + ".html");
      EXPECT_EQ(Field("fliename").Text(), "./betta.jpg");
      // The path follows the name: "../evil" looks in the parent folder, and an absolute name
      // replaces programFolder altogether.
      EXPECT_FALSE(fs::exists(programFolder / (name + ".html")));
      EXPECT_TRUE(Entries(programFolder).empty());
    }
  }
  // Other entries may come and go in the parent folder, so only a new one that ends in .html
  // counts as a failure.
  for (const std::string& entry : Entries(programFolder.parent_path()))
    EXPECT_TRUE(parentBefore.contains(entry) || !entry.ends_with(".html")) << entry;
}

// A link planted at the card's name would lead the card anywhere: it is
// refused and left as it is, and nothing is written where it leads, whether
// its target exists or not.
TEST_F(CardWriterCommand, RefusesToWriteThroughALinkAtTheCardsName) {
  const fs::path elsewhere = programFolder.parent_path() / "ailleurs";
  fs::create_directories(elsewhere);
  const fs::path target = elsewhere / "cible.html";
  const fs::path card = programFolder / "Betta.html";
  for (bool targetExists : {true, false}) {
    SCOPED_TRACE(targetExists ? "a link to a file" : "a dangling link");
    fs::remove(target);
    if (targetExists) WriteBytes(target, "à garder");
    // Takes away the link itself and not its target, and does nothing on the first pass. The name
    // must be free, or create_symlink would fail.
    fs::remove(card);
    fs::create_symlink(target, card);
    Field("np").Text("Betta");
    Module1::iscreated = false;
    const std::size_t shown = dialogs.Messages().size();
    Click(kWriteCard);

    EXPECT_EQ(MessagesSince(shown),
              Strings{CannotWriteMessage(card,
                                         "c'est un lien symbolique, et Quorvane n'écrit pas de fiche à "
                                         "travers un lien")});
    EXPECT_FALSE(Module1::iscreated);
    EXPECT_TRUE(fs::is_symlink(card));
    EXPECT_EQ(fs::read_symlink(card), target);
    // In the dangling case the target must still be missing, as writing through the link would
    // have created it.
    EXPECT_EQ(fs::exists(target), targetExists);
    if (targetExists) {
      EXPECT_EQ(ReadBytes(target), "à garder");
    }
    EXPECT_EQ(Entries(programFolder), std::set<std::string>{"Betta.html"});
  }
  fs::remove_all(elsewhere);
}

}  // namespace
}  // namespace quorvane::testing
