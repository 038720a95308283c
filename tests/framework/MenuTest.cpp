/*
 * Checks how menu items are found by name, how the quit item ends the event loop, and how the
 * style draws the overflow arrow. The tests that need the event loop or the application's style
 * call RuntimeInit first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

#include "kv/Menu.h"
#include "kv/Runtime.h"

namespace {

kv::Ref<kv::MenuItem> Item(std::string_view name, std::string_view text) {
  auto item = kv::New<kv::MenuItem>();
  item->Name(name);
  item->Text(text);
  return item;
}

TEST(Menu, ChildFindsDirectChildrenAndLookupSearchesTheWholeTree) {
  auto bar = kv::New<kv::MenuBar>();
  auto file = Item("FileMenu", "&File");
  bar->Append(file);
  file->Append(Item("FileQuit", "Quit"));
  EXPECT_EQ(bar->Child("FileMenu"), file);
  EXPECT_TRUE(bar->Child("FileQuit").IsNil());
  EXPECT_EQ(bar->Lookup_("FileQuit")->Text(), "Quit");
  EXPECT_TRUE(bar->Lookup_("EditMenu").IsNil());
}

TEST(Menu, TheQuitItemsStandardActionEndsTheEventLoopAsQuitDoes) {
  kv::RuntimeInit();
  auto quit = kv::New<kv::QuitMenuItem>();
  // Fires only once RuntimeRun_ handles events, so the action meets a running loop.
  QTimer::singleShot(0, [&] { quit->StandardAction(); });
  QTimer guard;
  guard.setSingleShot(true);
  // Should the quit item fail, this ends the loop after five seconds with 3, so the test fails
  // instead of hanging.
  QObject::connect(&guard, &QTimer::timeout, [] { kv::Quit(3); });
  guard.start(5000);
  kv::RuntimeRun_();
  EXPECT_EQ(kv::RuntimeExit(), 0) << "the loop ended without the quit item";
}

// Every menu bar asks for its overflow button's icon when it is made: the
// framework's style draws it, with no file to read before the window shows,
// pointing the way the menus overflow.
TEST(Menu, TheOverflowButtonOfAMenuBarShowsItsArrows) {
  kv::RuntimeInit();
  const auto arrows = [](Qt::LayoutDirection direction) {
    QStyleOption option;
    option.direction = direction;
    const QIcon icon =
        QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
    return icon.pixmap(16, 16).toImage();
  };
  const QImage leftToRight = arrows(Qt::LeftToRight);
  // Counts pixels more than about half opaque; a null image has height 0 and leaves the count at
  // 0.
  int drawn = 0;
  for (int y = 0; y < leftToRight.height(); ++y)
    for (int x = 0; x < leftToRight.width(); ++x) drawn += qAlpha(leftToRight.pixel(x, y)) > 128 ? 1 : 0;
  EXPECT_GT(drawn, 10);
  // Flipped left to right only: in a 16-pixel row, pixel 0 lands at 15.
  EXPECT_EQ(arrows(Qt::RightToLeft), leftToRight.mirrored(true, false));
}

}  // namespace
