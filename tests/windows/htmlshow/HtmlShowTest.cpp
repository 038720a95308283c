/*
 * Checks the window that shows a written card as a web page, driven from the main window as a user
 * would do it. A test writes a card, then asks for the viewer; View() keeps that window together
 * with a counter of its finished pages. The engine loads in its own time, so a test waits on the
 * counter before it reads text or colours from the page.
 */
#include "windows/htmlshow/htmlshow.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kv/Controls.h"
#include "kv/HTMLViewer.h"
#include "kv/testing/Native.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/WebPages.h"
#include "windows/shared/Module1.h"

namespace quorvane::testing {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

constexpr const char* kCardWritten =
    "Votre nouvelle fiche se trouve dans le répertoire dans lequel vous avez placé le programme Quorvane";
constexpr const char* kUnreliable =
    "L'outil de rendu HTML de korVelith n'est pas très fiable. Si votre fiche s'affice bizarement, vérifiez "
    "avec un vrai navigateur avant de la jetter !!";
// A PNG keeps this colour exactly, so the drawn pixel can be compared for equality.
const QColor kRed(255, 0, 0);

// "Voir la fiche" after "Créer la fiche html", with the viewer window it shows.
class ViewerWindow : public MainWindowFixture {
 protected:
  // The counter and the viewer are let go before the base fixture cleans up, so no reference held
  // here outlives the main window's tests.
  void TearDown() override {
    loads.reset();
    viewer.Release();
    MainWindowFixture::TearDown();
  }

  // The card's file takes its name from the fish name: "Betta" gives "Betta.html".
  void WriteCard(const std::string& fishName) {
    Field("np").Text(fishName);
    Click("BevelButton3");
  }
  // Clicks "Voir la fiche"; the viewer window it showed, its loads counted
  // from its making on.
  kv::Ref<class htmlshow> View() {
    Click("BevelButton4");
    // The lookup gives nil when no viewer is open, as it does after Fermer; it does not make one.
    kv::Ref<class htmlshow> shown = kv::GetImplicitWindow_("htmlshow.htmlshow").As<class htmlshow>();
    // Only a window not seen before gets a new counter. When the open viewer merely comes forward,
    // the old counter stays, so a test can tell that nothing was loaded again.
    if (shown && shown != viewer) {
      viewer = shown;
      loads = std::make_unique<PageLoads>(Page());
    }
    return shown;
  }
  // Needs a View() that succeeded, since it goes through viewer without a check.
  kv::HTMLViewer& Page() const { return *viewer->ControlNamed<kv::HTMLViewer>("HTMLViewer1"); }
  std::string Shown() const { return PageText(Page()); }
  QWidget* ViewerView(std::string_view name) const {
    return kv::testing::ViewOf(*viewer->ControlNamed(name));
  }
  void ClickFermer() const { QTest::mouseClick(ViewerView("PushButton1"), Qt::LeftButton); }

  kv::Ref<class htmlshow> viewer;
  std::unique_ptr<PageLoads> loads;
};

// The card as a real browser engine draws it: both columns of every row, and
// the picture that lies beside the card.
TEST_F(ViewerWindow, ShowsTheWrittenCardWithItsPicture) {
  QImage picture(396, 300, QImage::Format_RGB32);
  picture.fill(kRed);
  ASSERT_TRUE(picture.save(QString::fromStdString((programFolder / "betta.png").string()), "PNG"));
  Field("fliename").Text("betta.png");
  WriteCard("Betta splendens");
  ASSERT_TRUE(View());
  EXPECT_EQ(dialogs.Messages(), (Strings{kCardWritten, kUnreliable}));
  EXPECT_TRUE(kv::testing::TopLevelOf(*viewer)->isVisible());
  EXPECT_EQ(viewer->ControlNamed<kv::EditField>("cheeck")->Text(), "Betta splendens.html");

  ASSERT_TRUE(loads->WaitFor(1));
  const std::string text = Shown();
  // The engine's plain text puts a tab between two cells of a table row, so a match across the tab
  // proves that label and value share a row.
  for (const char* shown : {"Poisson : Betta splendens", "Nom scientifique\tGenre et espèce",
                            "Dimorphisme\tComment différencier mâles et femelles"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << " in:\n" << text;
  // Drawing can lag behind the load, so this waits for the colour instead of reading it once.
  EXPECT_TRUE(DrawsColourAt(Page(), {200, 180}, kRed)) << "the picture beside the card";
}

TEST_F(ViewerWindow, ASecondViewBringsTheOpenViewerForwardWithItsFirstCard) {
  WriteCard("Betta");
  kv::Ref<class htmlshow> first = View();
  ASSERT_TRUE(first);
  ASSERT_TRUE(loads->WaitFor(1));
  WriteCard("Guppy");
  EXPECT_EQ(View(), first);
  EXPECT_EQ(Module1::thename, "Guppy.html");
  EXPECT_EQ(first->ControlNamed<kv::EditField>("cheeck")->Text(), "Betta.html");
  // A load that must not happen cannot be waited for, so an unwanted one gets 200 ms to turn up
  // before the count is read.
  QTest::qWait(200);
  EXPECT_EQ(loads->Count(), 1) << "the page is not loaded again";
  EXPECT_NE(Shown().find("Poisson : Betta"), std::string::npos);
  EXPECT_EQ(dialogs.Messages(), (Strings{kCardWritten, kUnreliable, kCardWritten, kUnreliable}));
}

TEST_F(ViewerWindow, FermerEndsTheViewerAndTheNextViewLoadsTheCardAgain) {
  WriteCard("Betta");
  // Holding this reference keeps the closed window's object alive, so the later comparison with
  // the second window cannot be misled by a reused address.
  kv::Ref<class htmlshow> first = View();
  ASSERT_TRUE(first);
  ASSERT_TRUE(loads->WaitFor(1));
  ClickFermer();
  EXPECT_FALSE(first->IsOpen());
  EXPECT_TRUE(kv::GetImplicitWindow_("htmlshow.htmlshow").IsNil());

  Field("ns").Text("Betta imbellis");
  // The fish name is still "Betta", so this writes Betta.html again, now with the new scientific
  // name.
  Click("BevelButton3");
  kv::Ref<class htmlshow> second = View();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  // The second window has a counter of its own, so its first page is number 1 again.
  ASSERT_TRUE(loads->WaitFor(1));
  EXPECT_NE(Shown().find("Nom scientifique\tBetta imbellis"), std::string::npos);
}

TEST_F(ViewerWindow, IsAFixedMinimisableWindowThatOnlyFermerCloses) {
  WriteCard("Betta");
  ASSERT_TRUE(View());
  QWidget* top = kv::testing::TopLevelOf(*viewer);
  EXPECT_EQ(top->windowTitle(), QString("HTML Viewer"));
  EXPECT_EQ(kv::testing::ContentOf(*viewer)->size(), QSize(825, 652));
  EXPECT_EQ(kv::testing::ContentOf(*viewer)->minimumSize(), kv::testing::ContentOf(*viewer)->maximumSize());
  EXPECT_TRUE(top->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(top->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(top->windowFlags() & Qt::WindowCloseButtonHint);
  top->close();
  EXPECT_TRUE(viewer->IsOpen()) << "no close box: a close request is refused";

  struct Place {
    const char* name;
    QRect geometry;
  };
  // The page ends at y = 2 + 620 = 622, four pixels above the row of controls at 626.
  for (const Place& place :
       {Place{"HTMLViewer1", {0, 2, 825, 620}}, Place{"PushButton1", {656, 626, 149, 26}},
        Place{"cheeck", {109, 626, 328, 21}}, Place{"StaticText1", {18, 626, 91, 21}}})
    EXPECT_EQ(ViewerView(place.name)->geometry(), place.geometry) << place.name;
  EXPECT_EQ(qobject_cast<QPushButton*>(ViewerView("PushButton1"))->text(), QString("Fermer"));
  EXPECT_EQ(viewer->ControlNamed<kv::StaticText>("StaticText1")->Text(), "Fiche poisson:");
  EXPECT_TRUE(ViewerView("StaticText1")->font().bold() && ViewerView("StaticText1")->font().italic());
  EXPECT_EQ(ViewerView("cheeck")->palette().color(QPalette::Text), QColor(0xf3, 0x0e, 0x34));
}

// The name field shows the card's name; what is typed there is never read.
TEST_F(ViewerWindow, TheNameFieldIsNeitherTabbedIntoNorRead) {
  WriteCard("Betta");
  ASSERT_TRUE(View());
  ASSERT_TRUE(loads->WaitFor(1));
  QWidget* top = kv::testing::TopLevelOf(*viewer);
  top->activateWindow();
  // Without an active window, focusWidget() would be null and the key presses below would have no
  // target.
  ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  ViewerView("PushButton1")->setFocus();
  // Each Tab goes to the widget that has the focus at that moment, so the presses walk along the
  // tab order.
  for (int press = 0; press < 4; ++press) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), ViewerView("cheeck")) << "after " << press + 1 << " Tab";
  }
  // The click lands in the middle of the field, to the right of the short name, so the caret goes
  // to the end and "Autre" is appended.
  QTest::mouseClick(ViewerView("cheeck"), Qt::LeftButton);
  QTest::keyClicks(ViewerView("cheeck"), "Autre");
  EXPECT_EQ(viewer->ControlNamed<kv::EditField>("cheeck")->Text(), "Betta.htmlAutre");
  EXPECT_EQ(Module1::thename, "Betta.html");
  EXPECT_EQ(loads->Count(), 1);
  ClickFermer();
  ASSERT_TRUE(View());
  EXPECT_EQ(viewer->ControlNamed<kv::EditField>("cheeck")->Text(), "Betta.html");
}

// A name that names no readable card of the program's folder gets our page;
// one that leads elsewhere opens nothing there.
TEST_F(ViewerWindow, ANameWithoutACardGetsThePageThatSaysSo) {
  WriteCard("Betta");
  // A folder that bears a card's name: the path exists, yet there is no file to read.
  fs::create_directories(programFolder / "Dossier.html");
  // A card beside the program's folder, which no name may reach.
  const std::string elsewhere = programFolder.filename().string() + ".ailleurs";
  fs::create_directories(programFolder.parent_path() / elsewhere);
  std::ofstream(programFolder.parent_path() / elsewhere / "secret.html") << "<p>SECRET</p>";
  // In turn: a missing file, a folder, a path that climbs out, an absolute path, and a name with
  // markup characters.
  for (const std::string& fishName :
       {std::string("Absent"), std::string("Dossier"), "../" + elsewhere + "/secret",
        (programFolder.parent_path() / elsewhere / "secret").string(), std::string("<i>Betta</i> & co")}) {
    SCOPED_TRACE(fishName);
    // No card is written for these names, so the viewer goes by what the field holds at the click.
    Field("np").Text(fishName);
    ASSERT_TRUE(View());
    EXPECT_EQ(viewer->ControlNamed<kv::EditField>("cheeck")->Text(), fishName + ".html");
    ASSERT_TRUE(loads->WaitFor(1));
    // Comparing the whole text shows that nothing of the other folder's page appears, and that
    // "<i>Betta</i> & co" is shown as typed instead of being taken as markup.
    EXPECT_EQ(Shown(), "Fiche introuvable\n\nLe fichier «\u00A0" + fishName +
                           ".html\u00A0» est introuvable dans le dossier du programme Quorvane.");
    // An open viewer would only come forward with its first page, so it is closed for the next
    // name to get a new window.
    ClickFermer();
  }
  fs::remove_all(programFolder.parent_path() / elsewhere);
}

}  // namespace
}  // namespace quorvane::testing
