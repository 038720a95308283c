/*
 * Checks the information window: that it opens without its picture and finds it later, and that
 * its text is worded and drawn as intended. The drawing is judged from a grabbed image of the
 * content, because the label is disabled and its properties alone would not tell the colour on
 * screen. Kept pictures are dropped after each test, so that the first window of a test really
 * looks for its file.
 */
#include "windows/quorvaneinfo/Quorvaneinfo.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFontInfo>
#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

#include "kv/Controls.h"
#include "kv/Runtime.h"
#include "kv/testing/Native.h"
#include "tests/support/ApplicationFolder.h"
#include "tests/support/TextFit.h"
#include "windows/shared/ResourcePictures.h"

namespace quorvane::testing {
namespace {

class QuorvaneinfoTest : public ::testing::Test {
 protected:
  // Ends as the program's quit does, the pictures' caches with the rest.
  void TearDown() override {
    kv::ReleaseFrameworkGlobals();
    ReleaseResourcePictures();
  }
};

TEST_F(QuorvaneinfoTest, WithoutItsPictureItOpensAllTheSameAndTheNextOnePicksThePictureUp) {
  ApplicationFolder folder;
  kv::Ref<class Quorvaneinfo> bare = quorvane::Quorvaneinfo();
  EXPECT_TRUE(bare->ControlNamed<kv::Canvas>("Canvas1")->Backdrop().IsNil());
  EXPECT_EQ(bare->Controls().size(), 3u);
  bare->Close();
  bare.Release();
  folder.PutShipped("wmk2.jpg");
  EXPECT_FALSE(quorvane::Quorvaneinfo()->ControlNamed<kv::Canvas>("Canvas1")->Backdrop().IsNil());
}

TEST_F(QuorvaneinfoTest, ShowsItsPictureAndItsEightLinesInWhiteOnDeepBlue) {
  kv::Ref<class Quorvaneinfo> window = quorvane::Quorvaneinfo();
  QWidget* content = kv::testing::ContentOf(*window);
  EXPECT_EQ(content->size(), QSize(299, 339));
  EXPECT_EQ(content->minimumSize(), content->maximumSize());
  EXPECT_EQ(kv::testing::TopLevelOf(*window)->windowTitle(), QString("Informations sur Quorvane"));
  EXPECT_EQ(window->ControlNamed<kv::Canvas>("Canvas1")->Backdrop(), wmk2());
  EXPECT_EQ(window->ControlNamed<kv::PushButton>("PushButton1")->Caption(), "fermer");
  EXPECT_EQ(TextsOutsideTheirBoxes(*window), std::vector<std::string>{});

  kv::Ref<kv::StaticText> label = window->ControlNamed<kv::StaticText>("StaticText1");
  const std::string text = label->Text();
  std::vector<std::string> lines;
  // Moves from one \r to the next and keeps empty lines: "a\r\rb" gives "a", "" and "b". On the
  // last line find gives npos, substr cuts the oversized count to what is left, and the loop ends.
  for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, (end = text.find('\r', start)) - start));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "Quorvane version 0.97");
  EXPECT_EQ(lines[3], "Ecrit en Korvelith(TM) ");
  EXPECT_EQ(lines[5], "G\xC3\xA9n\xC3\xA9rateur de fiche poisson en html.");
  for (std::size_t empty : {1u, 4u, 6u}) EXPECT_EQ(lines[empty], "") << empty;
  // The wording of these two lines is left open; they only have to say something.
  for (std::size_t worded : {2u, 7u}) EXPECT_FALSE(lines[worded].empty()) << worded;

  // Disabled, yet drawn in its own white on the window's deep blue.
  QWidget* view = kv::testing::ViewOf(*label);
  EXPECT_FALSE(view->isEnabled());
  EXPECT_EQ(view->font().family(), QString("arial"));
  EXPECT_EQ(view->font().pixelSize(), 12);
  const QImage shown = content->grab().toImage();
  EXPECT_EQ(shown.pixelColor(4, 4), QColor(0x3d, 0x0c, 0xcd));
  // Smoothed letters have many shades, so only the brightest pixel counts. The back colour has a
  // qGray of (61*11 + 12*16 + 205*5) / 32 = 59, far below the 240 asked for, so only near-white
  // text can reach it.
  int brightest = 0;
  for (int y = view->y(); y < view->y() + view->height(); ++y)
    for (int x = view->x(); x < view->x() + view->width(); ++x)
      brightest = std::max(brightest, qGray(shown.pixel(x, y)));
  EXPECT_GE(brightest, 0xf0);
}

}  // namespace
}  // namespace quorvane::testing
