/*
 * Checks how menu items are found in a tree and that the standard action of the quit item ends the
 * running event loop with status 0.
 */
#include <gtest/gtest.h>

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
  // Queued beforehand, because RuntimeRun_ does not return until the loop ends.
  QTimer::singleShot(0, [&] { quit->StandardAction(); });
  // If the quit item fails to end the loop, this does so after five seconds with code 3, and the
  // test fails instead of hanging.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { kv::Quit(3); });
  guard.start(5000);
  kv::RuntimeRun_();
  EXPECT_EQ(kv::RuntimeExit(), 0) << "the loop ended without the quit item";
}

}  // namespace
