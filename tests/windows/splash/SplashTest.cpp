/*
 * Checks the splash window by what it draws and by what it holds on to: its picture or plain back
 * colour, its fixed frame, and the timer that points back at it. Only one splash is open at a
 * time, so a test must close one before it can get another. The fixture empties the picture caches
 * after each test, which makes the next one read the file anew.
 */
#include "windows/splash/Splash.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>

#include "kv/ImplicitInstance.h"
#include "kv/Runtime.h"
#include "kv/testing/Native.h"
#include "tests/support/ApplicationFolder.h"
#include "tests/support/DamagedPictures.h"
#include "windows/shared/ResourcePictures.h"

namespace quorvane::testing {
namespace {

class SplashTest : public ::testing::Test {
 protected:
  // Ends as the program's quit does, the pictures' caches with the rest.
  void TearDown() override {
    kv::ReleaseFrameworkGlobals();
    ReleaseResourcePictures();
  }
  // Window and picture both measure 200 by 200, so the point (100, 100) is the same spot in each
  // and the colours can be compared directly.
  static QColor CentreOf(const kv::Window& window) {
    return kv::testing::ContentOf(window)->grab().toImage().pixelColor(100, 100);
  }
  // The pixels of the content area that differ from the dark back colour.
  static int LighterPixels(const kv::Window& window) {
    const QImage shown = kv::testing::ContentOf(window)->grab().toImage();
    // Each comparison adds 1 for a pixel that differs and 0 for one that matches, so a total of 0
    // means that the back colour fills the whole area.
    int lighter = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) lighter += shown.pixelColor(x, y) != QColor(0x05, 0x05, 0x05);
    return lighter;
  }
};

// A picture file that is missing, cut short or that cannot be decoded leaves
// the dark back colour alone, with no grey block over it.
TEST_F(SplashTest, WithoutAWholePictureItShowsItsDarkBackColourAndTheNextOnePicksThePictureUp) {
  ApplicationFolder folder;
  // The empty optional stands for putting no file at all, unlike a file without content.
  for (const auto& [damage, bytes] : {std::pair{"missing", std::optional<std::string>()},
                                      {"cut after 700 bytes", CutAfter("zph-inv.jpg", 700)},
                                      {"undecodable", Undecodable("zph-inv.jpg")}}) {
    SCOPED_TRACE(damage);
    if (bytes) folder.Put("zph-inv.jpg", *bytes);
    kv::Ref<class Splash> bare = quorvane::Splash();
    // Grabbing makes the window draw, and an undecodable picture is only found out when it is
    // first shown.
    EXPECT_EQ(LighterPixels(*bare), 0);
    // While this splash is open, the next call would give it back instead of building one that
    // looks for the picture again.
    bare->Close();
    bare.Release();
  }

  folder.PutShipped("zph-inv.jpg");
  kv::Ref<class Splash> pictured = quorvane::Splash();
  ASSERT_FALSE(pictured->Backdrop().IsNil());
  EXPECT_EQ(pictured->Backdrop(), zphinv());
  EXPECT_EQ(CentreOf(*pictured), kv::testing::ImageOf(*zphinv()).pixelColor(100, 100));
}

TEST_F(SplashTest, IsAFixedSquareWithACloseBoxAndAnIdleTimerThatKnowsItsWindow) {
  kv::Ref<class Splash> splash = quorvane::Splash();
  EXPECT_EQ(quorvane::Splash(), splash) << "the second call gives the open splash";
  QWidget* content = kv::testing::ContentOf(*splash);
  QWidget* top = kv::testing::TopLevelOf(*splash);
  EXPECT_EQ(content->size(), QSize(200, 200));
  EXPECT_EQ(content->minimumSize(), content->maximumSize()) << "it cannot be resized";
  EXPECT_EQ(top->windowTitle(), QString("Quorvane"));
  EXPECT_TRUE(top->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(top->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(top->isVisible());
  EXPECT_EQ(splash->Backdrop(), zphinv());

  ASSERT_EQ(splash->Controls().size(), 1u);
  kv::Ref<Splash::Splashtimer> timer = splash->ControlNamed<Splash::Splashtimer>("Splashtimer");
  ASSERT_FALSE(timer.IsNil());
  EXPECT_EQ(timer->Mode(), 0) << "off until the application's Open event sets it going";
  EXPECT_EQ(timer->Period(), 2000);
  EXPECT_EQ(timer->Window(), kv::Ref<kv::Window>(splash));
  EXPECT_EQ(timer->Index_(), kv::kNoIndex);

  // A weak reference watches the window without keeping it alive. After Close and Release it must
  // have expired, although the test still holds the timer; a timer that kept its window would show
  // up here.
  std::weak_ptr<class Splash> ended = splash.Shared();
  splash->Close();
  EXPECT_TRUE(timer->Window().IsNil()) << "the timer lets its closed window go";
  splash.Release();
  EXPECT_TRUE(ended.expired());
}

}  // namespace
}  // namespace quorvane::testing
