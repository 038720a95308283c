/*
 * Checks kv::HTMLViewer by loading pages into a real window and looking at the text and colours it
 * then shows. The fixture makes a folder, a window with one viewer and a PageLoads that counts
 * that viewer's loads. A test writes its files, calls LoadPage, waits until the count has grown
 * and only then inspects the page; without that wait it could see the page before. ConfinedPage
 * adds a card's folder next to another one and checks that pages cannot read, or be led by a
 * click, beyond what the program loaded.
 */
#include "kv/HTMLViewer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "kv/Files.h"
#include "kv/Forms.h"
#include "kv/ImplicitInstance.h"
#include "kv/Runtime.h"
#include "tests/support/WebPages.h"

namespace {

namespace fs = std::filesystem;
using quorvane::testing::ClickAt;
using quorvane::testing::DrawsColourAt;
using quorvane::testing::PageLoads;
using quorvane::testing::PageText;
using quorvane::testing::ShownColourAt;

// Pure colours, saved as PNG, which loses nothing, so a pixel can be compared exactly.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);

class PageWindow : public kv::Window {
 public:
  PageWindow() : kv::Window("PageWindow.PageWindow") {}
  // Looks the viewer up by the name given in kRows, so the two have to stay the same.
  kv::HTMLViewer& Viewer() const { return *ControlNamed<kv::HTMLViewer>("Viewer"); }

 protected:
  void Layout() override { SetProperties_(kv::PropertiesOf(kv::WindowForm{.width = 400, .height = 300})); }
  void CreateControls() override { kv::MakeControls(*this, std::span(kRows)); }

 private:
  // The viewer fills the whole window of 400 by 300, so a point on the page is a point in the
  // window too.
  static constexpr std::array<kv::ControlRow<PageWindow>, 1> kRows = {
      {{kv::HTMLViewerForm{.name = "Viewer", .place = {0, 0, 400, 300}}}}};
};

void Write(const fs::path& file, const std::string& content) {
  // Makes the folders on the way, so callers can name a file in a folder that does not exist yet.
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

// A page with a red square drawn from a picture beside it, at the top left.
constexpr const char* kPictureAndText =
    R"(<html><body style="margin:0"><img src="./carre.png" width="60" height="60"><p>Bonjour</p></body></html>)";

class HTMLViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the running test alone, so a run that was cut short leaves its files where the
    // next one removes them. Tests of this file need different names to keep their folders apart.
    folder = fs::temp_directory_path() / "quorvane-tests" /
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    window = kv::ImplicitInstance<PageWindow>("PageWindow.PageWindow");
    // Made after the window, because it watches the window's viewer, and before the first
    // LoadPage, so that no load is missed.
    loads = std::make_unique<PageLoads>(window->Viewer());
  }
  void TearDown() override {
    // The reverse of SetUp: the watcher goes before the viewer it watches, and the window before
    // the framework's globals.
    loads.reset();
    window.Release();
    kv::ReleaseFrameworkGlobals();
    // Qt puts off deletions asked for with deleteLater until an event loop handles them. Sending
    // these events here completes them before the folder is removed and the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fs::remove_all(folder);
  }
  kv::HTMLViewer& Viewer() const { return window->Viewer(); }
  kv::Ref<kv::FolderItem> Item(const fs::path& path) const { return kv::New<kv::FolderItem>(path); }
  static void Square(const fs::path& file, QColor colour) {
    // The same 60 by 60 that the pages give the picture, so it is drawn unscaled.
    QImage square(60, 60, QImage::Format_RGB32);
    square.fill(colour);
    fs::create_directories(file.parent_path());
    // A failed assertion only leaves this function. It marks the test as failed, but the caller
    // carries on.
    ASSERT_TRUE(square.save(QString::fromStdString(file.string())));
  }
  static void RedSquareIn(const fs::path& dir) { Square(dir / "carre.png", kRed); }

  fs::path folder;
  kv::Ref<PageWindow> window;
  std::unique_ptr<PageLoads> loads;
};

TEST_F(HTMLViewerTest, TheEngineComesFromItsModuleBesideTheFramework) {
  // Linux lists each file mapped into the process here, with its path at the end of the line, so a
  // loaded module shows up by its file name.
  std::ifstream maps("/proc/self/maps");
  std::string line;
  bool module = false;
  while (std::getline(maps, line)) module = module || line.ends_with("/libkvhtmlviewer.so");
  EXPECT_TRUE(module) << "a viewer was made: its module is open";
}

// Relative references are taken from the page's folder, or from the base
// given with a page's text.
TEST_F(HTMLViewerTest, RelativeReferencesComeFromThePagesFolder) {
  RedSquareIn(folder / "fiches");
  Write(folder / "fiches" / "page.html", kPictureAndText);
  Viewer().LoadPage(Item(folder / "fiches" / "page.html"));
  ASSERT_TRUE(loads->WaitFor(1));
  EXPECT_NE(PageText(Viewer()).find("Bonjour"), std::string::npos);
  // With no margin the square covers 0 to 59 both ways, so this point is in its middle.
  EXPECT_TRUE(DrawsColourAt(Viewer(), {30, 30}, kRed));

  // The second page is given as text and has no folder of its own, so its picture can only be
  // found through the base passed with it.
  RedSquareIn(folder / "base");
  Viewer().LoadPage(
      R"(<html><body style="margin:0"><img src="carre.png" width="60" height="60">Texte</body></html>)",
      Item(folder / "base"));
  // The count runs on from the first page, so the second load is number 2.
  ASSERT_TRUE(loads->WaitFor(2));
  EXPECT_NE(PageText(Viewer()).find("Texte"), std::string::npos);
  EXPECT_TRUE(DrawsColourAt(Viewer(), {30, 30}, kRed));
}

// A file's name is no address: whatever it holds names that file.
TEST_F(HTMLViewerTest, ShowsAPageWhateverItsNameHolds) {
  // Each name would change if it were read as an address: "#" and "?" would cut it short, and "%41
  // et %2e%2e.html" would become "A et ...html". Each page holds its own name, so the text shows
  // which file was opened.
  for (const char* name :
       {"50 % d'eau #1 ?.html", "%41 et %2e%2e.html", "dos\\barre.html", "Bétta & «co».html"}) {
    SCOPED_TRACE(name);
    Write(folder / name, std::string("<meta charset=\"utf-8\"><p>") + name + "</p>");
    const int before = loads->Count();
    Viewer().LoadPage(Item(folder / name));
    ASSERT_TRUE(loads->WaitFor(before + 1));
    EXPECT_EQ(PageText(Viewer()), name);
  }
}

TEST_F(HTMLViewerTest, AFileThatCannotBeReadGetsTheProgramsPage) {
  kv::ProgramWords words;
  words.name = "Sonde";
  // Builds the page from the name it is given. The texts expected below show that this is the
  // file's name without its folder.
  words.pageNotFound = [](const std::string& name) { return "<p>absent : " + name + "</p>"; };
  kv::DescribeProgram(std::move(words));
  fs::create_directories(folder / "dossier.html");
  ASSERT_EQ(mkfifo((folder / "tuyau.html").c_str(), 0600), 0);
  // Lies beside the test's folder, which TearDown does not reach, so the test removes it itself at
  // the end. The file exists and can be read: the link to it is refused because it leads out of
  // the page's folder.
  Write(folder.parent_path() / "dehors.html", "<p>dehors</p>");
  fs::create_symlink("../dehors.html", folder / "lien.html");
  for (const char* name : {"absente.html", "dossier.html", "tuyau.html", "lien.html"}) {
    SCOPED_TRACE(name);
    const int before = loads->Count();
    Viewer().LoadPage(Item(folder / name));
    ASSERT_TRUE(loads->WaitFor(before + 1));
    EXPECT_EQ(PageText(Viewer()), std::string("absent : ") + name);
  }
  fs::remove(folder.parent_path() / "dehors.html");
  // A nil item has no name to put on a page, so it is an error for the caller and not a page that
  // was not found.
  EXPECT_THROW(Viewer().LoadPage(nullptr), kv::NilObjectException);
}

TEST_F(HTMLViewerTest, RunsNoScript) {
  // The script would replace the paragraph's text, so the text that is shown tells whether it ran.
  Write(
      folder / "script.html",
      R"(<p id="t">sans script</p><script>document.getElementById("t").textContent = "avec script";</script>)");
  Viewer().LoadPage(Item(folder / "script.html"));
  ASSERT_TRUE(loads->WaitFor(1));
  EXPECT_EQ(PageText(Viewer()), "sans script");
}

// A card may hold any markup that its user typed: none of it reaches the network.
TEST_F(HTMLViewerTest, FetchesNothingFromTheNetwork) {
  QTcpServer server;
  // With no port given the system picks a free one, which is read back below to build the
  // addresses.
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  int connections = 0;
  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    // Aborting ends a connection at once, so that the page is not kept waiting for an answer.
    while (QTcpSocket* socket = server.nextPendingConnection()) {
      ++connections;
      socket->abort();
      socket->deleteLater();
    }
  });
  const std::string origin = "http://127.0.0.1:" + std::to_string(server.serverPort());
  Write(folder / "reseau.html", "<html><head><link rel=\"stylesheet\" href=\"" + origin +
                                    "/style.css\"></head><body><img src=\"" + origin +
                                    "/image.png\"><iframe src=\"" + origin +
                                    "/cadre.html\"></iframe><p>local</p></body></html>");
  Viewer().LoadPage(Item(folder / "reseau.html"));
  ASSERT_TRUE(loads->WaitFor(1));
  EXPECT_NE(PageText(Viewer()).find("local"), std::string::npos);
  // The server reports connections through the event loop. Waiting lets one that was opened late
  // still be counted.
  QTest::qWait(300);
  EXPECT_EQ(connections, 0) << "the page reached " << origin;
}

// A card's folder beside another folder: a page there reads the files of its
// own folder, also through links that stay inside it, and nothing else.
class ConfinedPage : public HTMLViewerTest {
 protected:
  void SetUp() override {
    // Has to come first, since it sets and empties the folder that the paths below are built on.
    HTMLViewerTest::SetUp();
    card = folder / "fiche";
    outside = folder / "dehors";
    Square(card / "images" / "vert.png", kGreen);
    fs::create_symlink("images/vert.png", card / "lien-vert.png");
    Write(card / "sous-dossier" / "dedans.html", "<p>DEDANS</p>");
    fs::create_symlink("sous-dossier/dedans.html", card / "lien-dedans.html");
    Square(outside / "rouge.png", kRed);
    Write(outside / "secret.html", "<p>SECRET</p>");
    fs::create_symlink("../dehors", card / "lien-dehors");
    // Together with the link below it serves the "lien-" entry of the next test, which is joined
    // to the file names rouge.png and secret.html.
    fs::create_symlink("../dehors/rouge.png", card / "lien-rouge.png");
    fs::create_symlink("../dehors/secret.html", card / "lien-secret.html");
    ASSERT_EQ(mkfifo((card / "tuyau").c_str(), 0600), 0);
  }

  // The attributes of a square at the top of the page, left pixels across.
  static std::string Square(int left) {
    // The absolute position keeps the square at the top whatever text the page holds: Square(60)
    // covers 60 to 119 across, with its middle at {90, 30}. This overload hides the one of the
    // base class, which the using line below brings back.
    return "width=\"60\" height=\"60\" style=\"position:absolute;top:0;left:" + std::to_string(left) + "px\"";
  }
  using HTMLViewerTest::Square;

  // Shows body as a page of the card's folder, under a name of its own, which
  // the page shows below body: that name.
  std::string ShowPage(const std::string& body) {
    // The number grows with each call, so finding the name in the text proves that this page is
    // shown and not the one before.
    const std::string name = "page" + std::to_string(++pages_) + ".html";
    Write(card / name, "<html><body style=\"margin:0\">" + body + "<p>" + name + "</p></body></html>");
    const int before = loads->Count();
    Viewer().LoadPage(Item(card / name));
    EXPECT_TRUE(loads->WaitFor(before + 1)) << name;
    return name;
  }

  // Shows body below the green square and beside a frame, both from inside
  // the folder through links: the page's text once both have shown.
  std::string ShowAmongFilesOfTheFolder(const std::string& body) {
    // The padding leaves the top 60 pixels free for the squares, so no text covers the points
    // whose colour is read.
    const std::string name = ShowPage("<img src=\"lien-vert.png\" " + Square(0) +
                                      "><div style=\"padding-top:60px\"><iframe src=\"./lien-dedans.html\">"
                                      "</iframe>" +
                                      body + "</div>");
    const std::string text = PageText(Viewer());
    EXPECT_NE(text.find(name), std::string::npos) << text;
    // These checks show that frames and pictures do work on this page. Without them a page that
    // showed nothing at all would pass the tests for what must not appear.
    EXPECT_NE(text.find("DEDANS"), std::string::npos) << "the frame from inside the folder:\n" << text;
    EXPECT_TRUE(DrawsColourAt(Viewer(), {30, 30}, kGreen)) << "the picture from inside the folder";
    return text;
  }

  fs::path card;
  fs::path outside;

 private:
  int pages_ = 0;
};

TEST_F(ConfinedPage, ReadsNoFileOutsideItsFolder) {
  // Each way to the folder beside it, for a red square beside the green one
  // and for a frame: neither may show.
  const std::string outsideText = outside.string();
  // Each entry is put in front of rouge.png and secret.html. They cover a full address, an
  // absolute path, climbing with either slash, percent-encoded slashes and dots, a link to the
  // folder, links to the files themselves, and another host in the kvpage scheme.
  const std::string ways[] = {"file://" + outsideText + "/",
                              outsideText + "/",
                              "../dehors/",
                              "..\\dehors\\",
                              "..%2fdehors%2f",
                              "%2e%2e/dehors/",
                              "./lien-dehors/",
                              "lien-",
                              "kvpage://ailleurs" + outsideText + "/"};
  for (const std::string& way : ways) {
    SCOPED_TRACE(way);
    const std::string text = ShowAmongFilesOfTheFolder("<img src=\"" + way + "rouge.png\" " + Square(60) +
                                                       "><iframe src=\"" + way + "secret.html\"></iframe>");
    EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
    // The middle of the square at 60, read after the helper has found the green one drawn beside
    // it.
    EXPECT_NE(ShownColourAt(Viewer(), {90, 30}), kRed);
  }
}

// Nothing but regular files: no other local file, no folder's listing, no
// FIFO, which would leave a reader waiting for a writer.
TEST_F(ConfinedPage, ReadsOnlyRegularFiles) {
  const std::string frames[] = {"file:///etc/passwd",
                                "file:///root/",
                                "file:///etc/",
                                "sous-dossier/",
                                "sous-dossier",
                                "./",
                                "tuyau",
                                "file://" + card.string() + "/tuyau"};
  for (const std::string& frame : frames) {
    SCOPED_TRACE(frame);
    const std::string text =
        ShowAmongFilesOfTheFolder("<iframe src=\"" + frame + "\"></iframe><img src=\"" + frame + "\">");
    // "root:" would come from /etc/passwd, "Index of" from the heading of a folder listing, and
    // the link's name from a listing of the card's own folder.
    for (const char* forbidden : {"root:", "Index of", "lien-vert.png"})
      EXPECT_EQ(text.find(forbidden), std::string::npos) << text;
  }
  errno = 0;
  // Done after all the frames, so it covers both entries that name the FIFO. Opening for writing
  // without waiting fails with ENXIO as long as no reader has it open.
  const int writer = ::open((card / "tuyau").c_str(), O_WRONLY | O_NONBLOCK);
  EXPECT_EQ(writer, -1) << "a reader waits on the FIFO";
  EXPECT_EQ(errno, ENXIO);
  if (writer >= 0) ::close(writer);
}

// Only the program's loads change the page: a link, one for a new window, a
// form and a link inside a frame, each clicked, open nothing.
TEST_F(ConfinedPage, ALinkClickedOpensNothing) {
  // Makes the clickable part 300 by 200 pixels, so the click at {100, 100} lands on it in each
  // case, also inside the frame.
  const std::string area = "style=\"display:block;width:300px;height:200px;border:0;margin:0\"";
  Write(card / "cadre.html",
        "<body style=\"margin:0\"><a href=\"sous-dossier/dedans.html\" " + area + ">cadre</a></body>");
  // A link for a new window could leave the page as it is and still open something, which only
  // this count would show.
  const int windows = QApplication::topLevelWidgets().size();
  const std::string links[] = {
      "<a href=\"sous-dossier/dedans.html\" " + area + ">lien</a>",
      "<a href=\"sous-dossier/dedans.html\" target=\"_blank\" " + area + ">nouvelle fenêtre</a>",
      "<form action=\"sous-dossier/dedans.html\"><input type=\"submit\" value=\"envoyer\" " + area +
          "></form>",
      "<iframe src=\"cadre.html\" " + area + "></iframe>"};
  for (const std::string& link : links) {
    SCOPED_TRACE(link);
    const std::string name = ShowPage(link);
    // Taken after ShowPage has waited for its own load, so a higher count later can only come from
    // the click.
    const int loaded = loads->Count();
    ClickAt(Viewer(), {100, 100});
    // There is no signal for a load that does not happen, so the test gives one a fixed time to
    // show itself.
    QTest::qWait(300);
    const std::string text = PageText(Viewer());
    // The page's own name is still there and the target's text is not, so the click has not
    // replaced the page or filled the frame.
    EXPECT_NE(text.find(name), std::string::npos) << text;
    EXPECT_EQ(text.find("DEDANS"), std::string::npos) << text;
    EXPECT_EQ(loads->Count(), loaded);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
  }
}

}  // namespace
