/*
 * Checks the main window as it stands right after opening, before any command or key: the default
 * texts, the empty picture name, the unselected difficulties and the placing of the controls. The
 * tests only read from the window, comparing texts as UTF-8 bytes and positions in the content
 * area's coordinates.
 */
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "card/CardTexts.h"
#include "kv/testing/Native.h"
#include "tests/support/MainWindowFixture.h"

namespace quorvane::testing {
namespace {

using EditorStart = MainWindowFixture;

TEST_F(EditorStart, FieldsShowTheirDefaultTextsByteForByte) {
  // One literal is split after \xA8 because the "ce" that follows would otherwise be read as more
  // hex digits of the same escape.
  struct Case {
    const char* field;
    std::string text;
  };
  // Accents as precomposed letters, spelled out so that an editor cannot recompose them.
  const std::vector<Case> cases = {
      {"np", "Titre de la fiche"},
      {"ns",
       "Genre et esp\xC3\xA8"
       "ce"},
      {"nd", "Falls bekannt"},
      {"orig", "Pays ou r\xC3\xA9gion(s) d'origine"},
      {"nourriture", "omnivore, carnivore, alguivore, sec, congel\xC3\xA9"},
      {"repro", "Facile, difficile, vivipare..."},
      {"zv", "Poisson de fond, de surface, aimant la v\xC3\xA9g\xC3\xA9tation ou la mangeant..."},
      {"dip",
       "Comment diff\xC3\xA9rencier m\xC3\xA2les et femelles...  D\xC3\xA9tails scabreux autoris\xC3\xA9s!"},
  };
  for (const Case& c : cases) EXPECT_EQ(Field(c.field).Text(), c.text) << c.field;
}

TEST_F(EditorStart, EveryCardFieldHoldsPlainTextOfItsOwn) {
  std::vector<std::string> seen;
  for (const char* name : CardFields) {
    SCOPED_TRACE(name);
    const std::string text = Field(name).Text();
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find("\xE2\x80\xA6"), std::string::npos) << "an ellipsis character";
    EXPECT_EQ(text.find("\xE2\x80\x99"), std::string::npos) << "a typographic apostrophe";
    // Combining accents (U+0300 to U+036F) start with the bytes CC or CD.
    EXPECT_EQ(text.find_first_of("\xCC\xCD"), std::string::npos) << "a decomposed accent";
    // The count comes before the text joins the list, or each text would match itself.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0) << "the same text as another field";
    seen.push_back(text);
  }
}

TEST_F(EditorStart, PictureNameIsEmptyAndNoDifficultyIsSelected) {
  EXPECT_EQ(Field("fliename").Text(), "");
  // No difficulty is preselected at the start, unlike after Clear, which selects 3.
  for (int index = 0; index < 5; ++index) EXPECT_FALSE(Difficulty(index).Value()) << index;
}

TEST_F(EditorStart, ContentIs877By626AndHoldsEveryControl) {
  QWidget* content = kv::testing::ContentOf(*window);
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->size(), QSize(877, 626));
  ASSERT_EQ(window->Controls().size(), 62u);
  for (const kv::Ref<kv::Control>& control : window->Controls()) {
    SCOPED_TRACE(control->Name() + " " + std::to_string(control->Index()));
    QWidget* view = kv::testing::ViewOf(*control);
    ASSERT_NE(view, nullptr);
    // Asserted before the mapping below, because mapTo requires the content widget to be an
    // ancestor of the view.
    ASSERT_TRUE(content->isAncestorOf(view));
    EXPECT_TRUE(view->isVisible());
    const QRect place(view->mapTo(content, QPoint(0, 0)), view->size());
    EXPECT_FALSE(place.isEmpty());
    // The whole rectangle must lie inside, not just its corner: a control 100 pixels wide may
    // start at x = 777 at the latest, as 777 + 100 = 877.
    EXPECT_TRUE(content->rect().contains(place))
        << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
  }
}

}  // namespace
}  // namespace quorvane::testing
