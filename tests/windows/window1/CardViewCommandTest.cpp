/*
 * Runs "Voir la fiche" through the cases in which it answers with a message instead of a viewer.
 * Each case is a row of data whose arrangement brings the main window into some state; one test
 * body then clicks and compares. The rows cover two refusals: no card created since the start or
 * the last clear, and an empty fish name after a card was written.
 */
#include <string>
#include <vector>

#include "kv/Window.h"
#include "tests/windows/window1/CommandFixture.h"
#include "windows/shared/Module1.h"

// "Voir la fiche" where it refuses: these never open the viewer, which the
// viewer window's own tests show.
namespace quorvane::testing {
namespace {

constexpr const char* kNotCreated = "Impossible d'afficher une fiche que vous n'avez pas créé!!";
constexpr const char* kNoName = "Désolé, mais je ne trouve aucune fiche à ce nom";
constexpr const char* kViewCard = "BevelButton4";

// Declared ahead because the case holds a function that takes the fixture, while the fixture is
// itself built on the case type.
class CardViewCommand;

struct RefusalCase {
  const char* label;
  void (*arrange)(CardViewCommand&);
  const char* message;
  const char* thename;
};

class CardViewCommand : public CommandFixture, public ::testing::WithParamInterface<RefusalCase> {
 public:
  void Type(const std::string& fishName) { Field("np").Text(fishName); }
  void Press(const char* button) { Click(button); }
  void CardFileFromAnEarlierRun() { WriteBytes(programFolder / "Titre de la fiche.html", "<html>\n"); }
};

TEST_P(CardViewCommand, RefusesAndStillSetsTheCardName) {
  const RefusalCase& c = GetParam();
  c.arrange(*this);
  // The arrangement may have raised messages of its own, such as the one for a written card; only
  // those after this count belong to the click.
  const std::size_t shown = dialogs.Messages().size();
  Click(kViewCard);
  EXPECT_EQ(MessagesSince(shown), Strings{c.message});
  EXPECT_EQ(Module1::thename, c.thename);
  EXPECT_TRUE(kv::GetImplicitWindow_("htmlshow.htmlshow").IsNil()) << "no viewer was opened";
}

// The labels become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    , CardViewCommand,
    ::testing::Values(RefusalCase{"RightAfterStartEvenWithACardFileThere",
                                  [](CardViewCommand& t) { t.CardFileFromAnEarlierRun(); }, kNotCreated,
                                  "Titre de la fiche.html"},
                      RefusalCase{"AfterClear",
                                  [](CardViewCommand& t) {
                                    // The card file is still there after the clear, yet viewing is
                                    // refused: what counts is the creation in this run, not the
                                    // file.
                                    t.Press(kWriteCard);
                                    t.Press(kClear);
                                    t.Type("Betta");
                                  },
                                  kNotCreated, "Betta.html"},
                      RefusalCase{"AfterStupideWasWrittenForAnEmptyName",
                                  [](CardViewCommand& t) {
                                    // The writer turns an empty name into stupide.html, but the
                                    // view command builds its name from the empty field and gets
                                    // ".html".
                                    t.Type("");
                                    t.Press(kWriteCard);
                                  },
                                  kNoName, ".html"},
                      RefusalCase{"AnEmptyNameBeforeAnyCard", [](CardViewCommand& t) { t.Type(""); },
                                  kNotCreated, ".html"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace quorvane::testing
