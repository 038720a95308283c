/*
 * Loads pages into a kv::HTMLViewer inside a window and checks the text and colours it shows, the
 * page given for an unreadable file, and that scripts and network references have no effect.
 * LoadPage does not wait for the page, so each test that loads one waits on PageLoads before it
 * looks at the viewer. WaitFor takes the total number of loads since the fixture was set up, not
 * the number still to come. Every test gets its own folder and window from the fixture.
 */
#include "kv/HTMLViewer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <array>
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
using quorvane::testing::DrawsColourAt;
using quorvane::testing::PageLoads;
using quorvane::testing::PageText;

const QColor kRed(255, 0, 0);

class PageWindow : public kv::Window {
 public:
  PageWindow() : kv::Window("PageWindow.PageWindow") {}
  // The reference is good only while the window holds the control. If there is no such control,
  // using the nil reference raises NilObjectException.
  kv::HTMLViewer& Viewer() const { return *ControlNamed<kv::HTMLViewer>("Viewer"); }

 protected:
  void Layout() override { SetProperties_(kv::PropertiesOf(kv::WindowForm{.width = 400, .height = 300})); }
  void CreateControls() override { kv::MakeControls(*this, std::span(kRows)); }

 private:
  static constexpr std::array<kv::ControlRow<PageWindow>, 1> kRows = {
      {{kv::HTMLViewerForm{.name = "Viewer", .place = {0, 0, 400, 300}}}}};
};

// Makes the missing folders first, since opening an ofstream does not create them.
void Write(const fs::path& file, const std::string& content) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

// A page with a red square drawn from a picture beside it, at the top left.
constexpr const char* kPictureAndText =
    R"(<html><body style="margin:0"><img src="./carre.png" width="60" height="60"><p>Bonjour</p></body></html>)";

class HTMLViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / "quorvane-tests" /
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The folder is named after the test, so one left by an interrupted run would be found again
    // with its old files.
    fs::remove_all(folder);
    fs::create_directories(folder);
    window = kv::ImplicitInstance<PageWindow>("PageWindow.PageWindow");
    // Attached before any test calls LoadPage, so the count starts at zero and the first load is
    // number 1.
    loads = std::make_unique<PageLoads>(window->Viewer());
  }
  void TearDown() override {
    // The order matters: the load counter was made from the viewer and goes before the window
    // does. No event loop runs here, so objects waiting for deleteLater are deleted by sending
    // their events by hand, and the files go last.
    loads.reset();
    window.Release();
    kv::ReleaseFrameworkGlobals();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fs::remove_all(folder);
  }
  kv::HTMLViewer& Viewer() const { return window->Viewer(); }
  kv::Ref<kv::FolderItem> Item(const fs::path& path) const { return kv::New<kv::FolderItem>(path); }
  void RedSquareIn(const fs::path& dir) const {
    // As large as the img element of the pages. With no body margin the picture covers 0 to 59 in
    // both directions, so the point {30, 30} lies inside it.
    QImage square(60, 60, QImage::Format_RGB32);
    square.fill(kRed);
    fs::create_directories(dir);
    ASSERT_TRUE(square.save(QString::fromStdString((dir / "carre.png").string())));
  }

  fs::path folder;
  kv::Ref<PageWindow> window;
  std::unique_ptr<PageLoads> loads;
};

TEST_F(HTMLViewerTest, TheEngineComesFromItsModuleBesideTheFramework) {
  // Linux lists here the files mapped into the running process, a loaded shared library among
  // them. SetUp has already made a viewer, so the module must be present by now.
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
  EXPECT_TRUE(DrawsColourAt(Viewer(), {30, 30}, kRed));

  RedSquareIn(folder / "base");
  // This overload takes the markup itself, which has no folder of its own; the item passed with it
  // is the base for "carre.png".
  Viewer().LoadPage(
      R"(<html><body style="margin:0"><img src="carre.png" width="60" height="60">Texte</body></html>)",
      Item(folder / "base"));
  ASSERT_TRUE(loads->WaitFor(2));
  EXPECT_NE(PageText(Viewer()).find("Texte"), std::string::npos);
  EXPECT_TRUE(DrawsColourAt(Viewer(), {30, 30}, kRed));
}

TEST_F(HTMLViewerTest, AFileThatCannotBeReadGetsTheProgramsPage) {
  kv::ProgramWords words;
  words.name = "Sonde";
  // Gets the bare file name, not the path: for the first case the page reads "absent :
  // absente.html".
  words.pageNotFound = [](const std::string& name) { return "<p>absent : " + name + "</p>"; };
  kv::DescribeProgram(std::move(words));
  // A folder with a page's name exists but cannot be read as a file, which makes it a different
  // case from the missing one.
  fs::create_directories(folder / "dossier.html");
  for (const char* name : {"absente.html", "dossier.html"}) {
    SCOPED_TRACE(name);
    // Taken afresh in each round, so that the wait cannot be satisfied by the load of the round
    // before.
    const int before = loads->Count();
    Viewer().LoadPage(Item(folder / name));
    ASSERT_TRUE(loads->WaitFor(before + 1));
    EXPECT_EQ(PageText(Viewer()), std::string("absent : ") + name);
  }
  EXPECT_THROW(Viewer().LoadPage(nullptr), kv::NilObjectException);
}

TEST_F(HTMLViewerTest, RunsNoScript) {
  // The script stands after the paragraph it changes, so it would find the element and replace the
  // text if it ran.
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
  // No port is given, so the system picks a free one; it is read back below to build the addresses
  // in the page.
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  int connections = 0;
  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    // Takes connections until none is pending, as several may have arrived by the time this runs.
    // Aborting ends each at once, so a page that did connect would not hang waiting for an answer.
    while (QTcpSocket* socket = server.nextPendingConnection()) {
      ++connections;
      socket->abort();
      socket->deleteLater();
    }
  });
  const std::string origin = "http://127.0.0.1:" + std::to_string(server.serverPort());
  // A style sheet, a picture and a frame are fetched in different ways, so the page tries all
  // three. The paragraph shows that the rest of it still loads.
  Write(folder / "reseau.html", "<html><head><link rel=\"stylesheet\" href=\"" + origin +
                                    "/style.css\"></head><body><img src=\"" + origin +
                                    "/image.png\"><iframe src=\"" + origin +
                                    "/cadre.html\"></iframe><p>local</p></body></html>");
  Viewer().LoadPage(Item(folder / "reseau.html"));
  ASSERT_TRUE(loads->WaitFor(1));
  EXPECT_NE(PageText(Viewer()).find("local"), std::string::npos);
  // A request could still arrive after the load is reported. The wait keeps the event loop
  // running, so the server would count it.
  QTest::qWait(300);
  EXPECT_EQ(connections, 0) << "the page reached " << origin;
}

}  // namespace
