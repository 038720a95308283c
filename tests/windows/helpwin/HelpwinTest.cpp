/*
 * Checks the help window through its named controls and the native widgets behind them: how it
 * finds its picture, its fixed layout and the paragraphs of its text. A picture once read is kept
 * from one window to the next, so the fixture drops the caches after each test, or one test would
 * see what another had loaded.
 */
#include "windows/helpwin/helpwin.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QLabel>
#include <QWidget>
#include <string>
#include <vector>

#include "kv/Controls.h"
#include "kv/Runtime.h"
#include "kv/Strings.h"
#include "kv/testing/Native.h"
#include "tests/support/ApplicationFolder.h"
#include "tests/support/TextFit.h"
#include "windows/shared/ResourcePictures.h"

namespace quorvane::testing {
namespace {

// Cuts the text at each whole separator from left to right and keeps empty parts. There is one
// part more than there are separators, so a text without any comes back as a single part.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

class Helpwin : public ::testing::Test {
 protected:
  // Ends as the program's quit does, the pictures' caches with the rest.
  void TearDown() override {
    kv::ReleaseFrameworkGlobals();
    ReleaseResourcePictures();
  }
};

TEST_F(Helpwin, WithoutItsPictureItOpensAllTheSameAndTheNextOnePicksThePictureUp) {
  ApplicationFolder folder;
  kv::Ref<class helpwin> bare = quorvane::helpwin();
  EXPECT_TRUE(bare->ControlNamed<kv::Canvas>("Canvas1")->Backdrop().IsNil());
  EXPECT_EQ(bare->Controls().size(), 3u) << "text and button are there";
  bare->Close();
  bare.Release();

  folder.PutShipped("help.jpg");
  kv::Ref<class helpwin> pictured = quorvane::helpwin();
  kv::Ref<kv::Picture> picture = pictured->ControlNamed<kv::Canvas>("Canvas1")->Backdrop();
  ASSERT_FALSE(picture.IsNil());
  pictured->Close();
  // With the file gone, the picture can only come from the cache, so the comparison below also
  // shows that no file was read.
  folder.Remove("help.jpg");
  EXPECT_EQ(quorvane::helpwin()->ControlNamed<kv::Canvas>("Canvas1")->Backdrop(), picture)
      << "a new help window takes the kept picture";
}

TEST_F(Helpwin, IsAFixedLightGreyWindowWithItsPictureAboveTheTextAndTheButton) {
  kv::Ref<class helpwin> window = quorvane::helpwin();
  QWidget* content = kv::testing::ContentOf(*window);
  QWidget* top = kv::testing::TopLevelOf(*window);
  EXPECT_EQ(content->size(), QSize(484, 504));
  // Equal minimum and maximum sizes leave Qt no room to resize the content.
  EXPECT_EQ(content->minimumSize(), content->maximumSize());
  EXPECT_EQ(top->windowTitle(), QString("Aide"));
  EXPECT_TRUE(top->windowFlags() & Qt::WindowCloseButtonHint);
  // The point (4, 4) lies left of and above the canvas, which starts at (174, 8), so it shows the
  // window's own back colour.
  EXPECT_EQ(content->grab().toImage().pixelColor(4, 4), QColor(0xd4, 0xd4, 0xd4));

  kv::Ref<kv::Canvas> canvas = window->ControlNamed<kv::Canvas>("Canvas1");
  ASSERT_FALSE(canvas.IsNil());
  EXPECT_EQ(canvas->Backdrop(), help());
  EXPECT_EQ(kv::testing::ViewOf(*canvas)->geometry(), QRect(174, 8, 136, 81));
  EXPECT_EQ(window->ControlNamed<kv::PushButton>("PushButton1")->Caption(), "fermer");
  EXPECT_TRUE(kv::testing::ViewOf(*window->ControlNamed("StaticText1"))->font().bold());
  EXPECT_EQ(TextsOutsideTheirBoxes(*window), std::vector<std::string>{});
}

TEST_F(Helpwin, ItsTextIsEightParagraphsWithAnEmptyLineBetweenEachTwo) {
  kv::Ref<class helpwin> window = quorvane::helpwin();
  const std::string text = window->ControlNamed<kv::StaticText>("StaticText1")->Text();
  // Len counts characters and size() counts bytes: 1179 - 1151 = 28 letters that take a second
  // byte.
  EXPECT_EQ(kv::Len(text), 1151);
  EXPECT_EQ(text.size(), 1179u) << "UTF-8, its accented letters two bytes each";
  EXPECT_EQ(text.find('\n'), std::string::npos);
  const std::vector<std::string> paragraphs = Split(text, "\r\r");
  ASSERT_EQ(paragraphs.size(), 8u);
  // A third \r in a row would be left over at the start of a paragraph, so this proves that each
  // break is exactly two.
  for (const std::string& paragraph : paragraphs) EXPECT_EQ(paragraph.find('\r'), std::string::npos);
  EXPECT_EQ(paragraphs.front(), "Aide pour Quorvane. ");
  // The literals are split because a hex escape takes in every hex digit after it, and the "e"
  // that follows would be read as one.
  EXPECT_EQ(paragraphs[4],
            "Le bouton \"Cr\xC3\xA9"
            "er la fiche\" g\xC3\xA9n\xC3\xA8re une fiche html.");
  EXPECT_EQ(kv::Right(paragraphs.back(), 15), "jeter la fiche!");

  // Shown as paragraphs: an empty line between each two.
  auto* label = qobject_cast<QLabel*>(kv::testing::ViewOf(*window->ControlNamed("StaticText1")));
  // The split below looks for \n where the control's own text has \r, because the native label is
  // given line feeds.
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text().split(QStringLiteral("\n\n")).size(), 8);
  EXPECT_TRUE(label->wordWrap());
}

}  // namespace
}  // namespace quorvane::testing
