/*
 * Checks the splash window with and without its picture, its fixed frame and the timer it carries.
 * A call of quorvane::Splash() gives the open splash as long as there is one, so a test must close
 * it to get a new one. The picture is kept for the process once read, which is why the test
 * without it may skip itself.
 */
#include "windows/splash/Splash.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>

#include "kv/ImplicitInstance.h"
#include "kv/Runtime.h"
#include "kv/testing/Native.h"
#include "tests/support/ApplicationFolder.h"
#include "windows/shared/ResourcePictures.h"

namespace quorvane::testing {
namespace {

class SplashTest : public ::testing::Test {
 protected:
  void TearDown() override { kv::ReleaseFrameworkGlobals(); }
  // The point (100, 100) is the middle of the 200 by 200 content.
  static QColor CentreOf(const kv::Window& window) {
    return kv::testing::ContentOf(window)->grab().toImage().pixelColor(100, 100);
  }
};

TEST_F(SplashTest, WithoutItsPictureItShowsItsDarkBackColourAndTheNextOnePicksThePictureUp) {
  ApplicationFolder folder;
  if (zphinv()) GTEST_SKIP() << "zph-inv.jpg was read earlier in this process; ctest runs each test alone";
  // A function named Splash hides the class of that name, so the type needs the word class in
  // front.
  kv::Ref<class Splash> bare = quorvane::Splash();
  EXPECT_TRUE(bare->Backdrop().IsNil());
  EXPECT_EQ(CentreOf(*bare), QColor(0x05, 0x05, 0x05));
  // Without this the call below would give the bare splash again, and the picture would not be
  // asked for.
  bare->Close();
  bare.Release();

  folder.PutShipped("zph-inv.jpg");
  kv::Ref<class Splash> pictured = quorvane::Splash();
  ASSERT_FALSE(pictured->Backdrop().IsNil());
  EXPECT_EQ(pictured->Backdrop(), zphinv());
  // Picture and window are both 200 by 200, so the same point in each must have the same colour.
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

  // A weak pointer watches the window without keeping it alive. The test goes on holding the
  // timer, so the window can only end if the timer does not hold it in turn.
  std::weak_ptr<class Splash> ended = splash.Shared();
  splash->Close();
  EXPECT_TRUE(timer->Window().IsNil()) << "the timer lets its closed window go";
  splash.Release();
  EXPECT_TRUE(ended.expired());
}

}  // namespace
}  // namespace quorvane::testing
