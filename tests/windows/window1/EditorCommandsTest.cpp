/*
 * Drives the main window's commands with real mouse clicks and checks what each one changes and
 * what it leaves alone. A test first puts known values into the card fields, the picture name and
 * the shared Module1 state, then clicks, then compares. File dialogs and messages go through the
 * dialogs object, which takes an answer before the click that opens a dialog and keeps the
 * requests for checking afterwards. The last test runs the application's event loop itself,
 * because quitting has an effect only inside a running loop.
 */
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "kv/Files.h"
#include "kv/Runtime.h"
#include "kv/testing/Native.h"
#include "tests/support/MainWindowFixture.h"
#include "windows/shared/Module1.h"

namespace quorvane::testing {
namespace {

using Kind = kv::testing::DialogRequest::Kind;

class EditorCommands : public MainWindowFixture {
 protected:
  // Looks the button up by its caption, so a test does not depend on the order of the five. An
  // unknown caption records a failure but lets the test go on, with no click made.
  void ClickDifficulty(const std::string& caption) const {
    for (int index = 0; index < 5; ++index)
      if (Difficulty(index).Caption() == caption) {
        QTest::mouseClick(kv::testing::ViewOf(Difficulty(index)), Qt::LeftButton);
        return;
      }
    ADD_FAILURE() << "no difficulty button " << caption;
  }
  // The captions of the selected difficulty buttons.
  std::vector<std::string> SelectedDifficulties() const {
    // Collecting all selected captions, rather than stopping at the first, lets one comparison
    // catch both a missing and a second selection.
    std::vector<std::string> selected;
    for (int index = 0; index < 5; ++index)
      if (Difficulty(index).Value()) selected.push_back(Difficulty(index).Caption());
    return selected;
  }
  // Every card text is told apart from the defaults and from the others.
  void FillCard() {
    CardTexts texts;
    // The texts run "saisi 0", "saisi 1" and so on, so a value moved into another field would show
    // up as well as a lost one.
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = "saisi " + std::to_string(i);
    window->SetCardFieldTexts(texts);
  }
};

using Strings = std::vector<std::string>;

TEST_F(EditorCommands, ThreeThenFiveLeavesOnlyFiveSelected) {
  ClickDifficulty("3");
  ClickDifficulty("5");
  EXPECT_EQ(SelectedDifficulties(), Strings{"5"});
}

TEST_F(EditorCommands, EachDifficultyClickSelectsOnlyThatButtonAndTouchesNothingElse) {
  FillCard();
  Field("fliename").Text("./betta.jpg");
  Module1::iscreated = true;
  const CardTexts card = window->CardFieldTexts();
  // The repeated 4 and 3 check that a second click on a selected button keeps it selected instead
  // of switching it off.
  for (const char* caption : {"1", "4", "4", "2", "5", "3", "3"}) {
    ClickDifficulty(caption);
    EXPECT_EQ(SelectedDifficulties(), Strings{caption}) << "after a click on " << caption;
  }
  EXPECT_EQ(window->CardFieldTexts(), card);
  EXPECT_EQ(Field("fliename").Text(), "./betta.jpg");
  EXPECT_TRUE(Module1::iscreated);
  EXPECT_TRUE(dialogs.Requests().empty());

  Click("BevelButton9");
  EXPECT_EQ(SelectedDifficulties(), Strings{"3"}) << "after Clear";
}

TEST_F(EditorCommands, ClearEmptiesTheCardFieldsSelectsThreeAndForgetsTheWrittenCard) {
  FillCard();
  Field("fliename").Text("./old.jpg");
  // Both values are set beforehand because Clear must treat them differently: the flag drops to
  // false while the name stays.
  Module1::iscreated = true;
  Module1::thename = "Betta.html";
  Click("BevelButton9");
  EXPECT_EQ(window->CardFieldTexts(), CardTexts{});
  EXPECT_EQ(Field("fliename").Text(), "./old.jpg");
  EXPECT_EQ(SelectedDifficulties(), Strings{"3"});
  EXPECT_FALSE(Module1::iscreated);
  EXPECT_EQ(Module1::thename, "Betta.html");
  EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(EditorCommands, ACancelledPictureChoiceSaysSoAndKeepsThePictureName) {
  Field("fliename").Text("./old.jpg");
  // An answer of nullopt stands for a cancelled dialog. It must be queued before the click, since
  // the dialog is opened while the click is handled.
  dialogs.AnswerNextFileDialog(std::nullopt);
  Click("BevelButton2");
  EXPECT_EQ(dialogs.Messages(), Strings{"Aucun fichier s\xC3\xA9lectionn\xC3\xA9!"});
  EXPECT_EQ(Field("fliename").Text(), "./old.jpg");
}

TEST_F(EditorCommands, AChosenPictureReplacesThePictureNameWithItsBareName) {
  // The accented literals are split after \xA9 because a hex escape takes in every hex digit that
  // follows, and the "c" of "crevisse" is one.
  struct Case {
    std::filesystem::path chosen;
    std::string name;
  };
  // Any file serves: none of these exists.
  const std::vector<Case> cases = {
      {programFolder / "betta.jpg", "betta.jpg"},
      {programFolder / "images" / "Betta splendens.jpeg", "Betta splendens.jpeg"},
      {"/ailleurs/\xC3\xA9"
       "crevisse.png",
       "\xC3\xA9"
       "crevisse.png"},
      {programFolder / "photo", "photo"},
  };
  Field("fliename").Text("./old.jpg");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen.string());
    dialogs.AnswerNextFileDialog(c.chosen.string());
    Click("BevelButton2");
    EXPECT_EQ(Field("fliename").Text(), c.name);
  }
  EXPECT_TRUE(dialogs.Messages().empty());
  // Four cases must have opened exactly four dialogs; otherwise the loop below could pass on an
  // empty list.
  ASSERT_EQ(dialogs.FileDialogs().size(), cases.size());
  for (const kv::testing::DialogRequest& request : dialogs.FileDialogs()) {
    EXPECT_EQ(request.kind, Kind::Open);
    EXPECT_EQ(request.text, "Chargez un fichier image");
    EXPECT_EQ(request.initialDirectory, kv::GetFolderItem("")->Path().string());
    EXPECT_EQ(request.initialDirectory, programFolder.string());
  }
}

TEST_F(EditorCommands, QuitterEndsTheEventLoopWithCodeZeroAndSavesNothing) {
  Field("np").Text("Betta jamais sauv\xC3\xA9");
  kv::RuntimeInit();
  bool stillRunning = false;
  QTimer guard;
  guard.setSingleShot(true);
  // Stops the loop after five seconds if the button did not, so a broken command fails the test
  // instead of hanging it.
  QObject::connect(&guard, &QTimer::timeout, [&] {
    stillRunning = true;
    QCoreApplication::exit(1);
  });
  guard.start(5000);
  // The zero timer fires only once the loop runs. A direct click here would come too early, as Qt
  // ignores an exit requested before the loop starts.
  QTimer::singleShot(0, &guard, [this] { Click("BevelButton10"); });
  kv::RuntimeRun_();
  EXPECT_FALSE(stillRunning) << "Quitter did not end the event loop";
  EXPECT_EQ(kv::RuntimeExit(), 0);
  EXPECT_TRUE(dialogs.Requests().empty());
  EXPECT_TRUE(std::filesystem::is_empty(programFolder));

  // The ended loop leaves no quit behind: the application runs a loop again.
  QEventLoop next;
  // A quit still pending would end this loop with a code other than 7.
  QTimer::singleShot(0, &next, [&] { next.exit(7); });
  EXPECT_EQ(next.exec(), 7);
}

}  // namespace
}  // namespace quorvane::testing
