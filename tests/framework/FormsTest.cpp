/*
 * Checks how forms, structs that describe controls as data, become property lists and then live
 * controls. The first two tests decode the lists that kv::PropertiesOf makes and check the order
 * of the entries, the values given and the defaults. The last one builds FormWindow, whose
 * CreateControls hands a static table of rows to kv::MakeControls, then looks the controls up by
 * name and index, clicks on them and compares what their shared handler noted.
 */
#include "kv/Forms.h"

#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "kv/Controls.h"
#include "kv/Files.h"
#include "kv/ImplicitInstance.h"
#include "kv/Runtime.h"
#include "kv/Timer.h"
#include "kv/testing/Native.h"
#include "tests/support/ApplicationFolder.h"

namespace {

using Names = std::vector<std::string>;

// Goes through the encoded bytes and back, so the order it returns is the order in which the
// entries were written.
Names NamesOf(const kv::PropertyList& list) {
  Names names;
  for (const kv::Property& property : kv::DecodePropertyList(list.Bytes()))
    names.emplace_back(property.Name());
  return names;
}

// The eleven entries that open the list of each control with a place. A timer's list and a
// window's do not have them.
const Names kOpening = {"Name",     "Index",   "Left",      "Top",        "Width",        "Height",
                        "LockLeft", "LockTop", "LockRight", "LockBottom", "TabPanelIndex"};

// Works on a copy, so kOpening stays the same for each case. For HTMLViewer it gives 11 + 7 = 18
// names.
Names Opening(const Names& rest) {
  Names names = kOpening;
  names.insert(names.end(), rest.begin(), rest.end());
  return names;
}

struct KindCase {
  const char* kind;
  // Takes the form of each kind in turn, which lets one loop pass them all to PropertiesOf.
  kv::ControlForm form;
  Names entries;
};

// Each kind's list names its entries in that kind's one fixed order.
TEST(Forms, EachKindWritesItsEntriesInItsOwnOrder) {
  const std::vector<KindCase> cases = {
      {"Rectangle", kv::RectangleForm{.name = "r"},
       Opening({"Visible", "HelpTag", "AutoDeactivate", "Enabled", "FillColor", "BorderWidth", "TopLeftColor",
                "BottomRightColor", "InitialParent"})},
      {"BevelButton", kv::BevelButtonForm{.name = "b"},
       Opening({"TabIndex",       "TabStop",   "InitialParent", "Visible",      "HelpTag",
                "AutoDeactivate", "Enabled",   "Caption",       "CaptionAlign", "CaptionPlacement",
                "CaptionDelta",   "IconAlign", "IconDX",        "IconDY",       "Bevel",
                "HasMenu",        "Value",     "MenuValue",     "ButtonType",   "AcceptFocus",
                "TextFont",       "TextSize",  "Bold",          "Italic",       "Underline"})},
      {"PushButton", kv::PushButtonForm{.name = "p"},
       Opening({"TabIndex", "TabStop", "InitialParent", "Visible", "HelpTag", "AutoDeactivate", "Enabled",
                "Caption", "Default", "Cancel", "TextFont", "TextSize", "Bold", "Italic", "Underline"})},
      {"RadioButton", kv::RadioButtonForm{.name = "d"},
       Opening({"TabIndex", "TabStop", "Caption", "Enabled", "Visible", "HelpTag", "AutoDeactivate",
                "TextFont", "TextSize", "Bold", "Italic", "Underline", "Value", "InitialParent"})},
      {"EditField", kv::EditFieldForm{.name = "e"},
       Opening({"TabIndex",          "TabStop",   "Border",     "Multiline",    "ScrollbarHorizontal",
                "ScrollbarVertical", "Styled",    "Password",   "UseFocusRing", "TextColor",
                "BackColor",         "Enabled",   "Format",     "Visible",      "HelpTag",
                "AutoDeactivate",    "TextFont",  "TextSize",   "Bold",         "Italic",
                "Underline",         "Text",      "Mask",       "ReadOnly",     "LimitText",
                "AcceptTabs",        "Alignment", "DataSource", "DataField",    "InitialParent"})},
      {"StaticText", kv::StaticTextForm{.name = "s"},
       Opening({"TabIndex", "Text", "TextAlign", "TextColor", "Multiline", "Enabled", "Visible", "HelpTag",
                "AutoDeactivate", "TextFont", "TextSize", "Bold", "Italic", "Underline", "DataSource",
                "DataField", "InitialParent"})},
      {"Canvas", kv::CanvasForm{.name = "c"},
       Opening({"TabIndex", "TabStop", "InitialParent", "Visible", "HelpTag", "AutoDeactivate", "Enabled",
                "UseFocusRing", "AcceptFocus", "AcceptTabs", "EraseBackground"})},
      {"Timer", kv::TimerForm{.name = "t"}, {"Mode", "Period"}},
      {"HTMLViewer", kv::HTMLViewerForm{.name = "h"},
       Opening({"TabIndex", "TabStop", "InitialParent", "Visible", "HelpTag", "AutoDeactivate", "Enabled"})},
  };
  // Comparing the vectors checks length and order together: an entry that is missing, added or
  // moved fails the case.
  for (const KindCase& c : cases) EXPECT_EQ(NamesOf(kv::PropertiesOf(c.form)), c.entries) << c.kind;
  EXPECT_EQ(
      NamesOf(kv::PropertiesOf(kv::WindowForm{})),
      (Names{"Placement",      "Width",          "Height",         "MinWidth",     "MinHeight",  "MaxWidth",
             "MaxHeight",      "Frame",          "Composite",      "HasBackColor", "BackColor",  "Title",
             "Visible",        "FullScreen",     "MenuBarVisible", "CloseButton",  "Resizeable", "LiveResize",
             "MaximizeButton", "MinimizeButton", "MacProcID"}));
}

TEST(Forms, AFormCarriesWhatItNamesAndTheKindsDefaultsForTheRest) {
  const std::vector<kv::Property> properties = kv::DecodePropertyList(
      kv::PropertiesOf(kv::EditFieldForm{.name = "np", .place = {1, 2, 3, 4}, .text = "Titre", .tabIndex = 7})
          .Bytes());
  // The name, the four numbers of the place, the tab index and the text come from the form above:
  // {1, 2, 3, 4} becomes Left, Top, Width and Height. The other entries were not named there and
  // must hold the defaults.
  const std::vector<kv::Property> expected = {
      {kv::Id("Name"), "np"},
      {kv::Id("Index"), kv::kNoIndex},
      {kv::Id("Left"), 1},
      {kv::Id("Top"), 2},
      {kv::Id("Width"), 3},
      {kv::Id("Height"), 4},
      {kv::Id("TabIndex"), 7},
      {kv::Id("Border"), true},
      {kv::Id("TextColor"), kv::kBlack},
      {kv::Id("BackColor"), kv::kWhite},
      {kv::Id("Enabled"), true},
      {kv::Id("Visible"), true},
      {kv::Id("TextFont"), std::string("System")},
      {kv::Id("TextSize"), 0},
      {kv::Id("Text"), std::string("Titre")},
      {kv::Id("ReadOnly"), false},
      {kv::Id("LimitText"), 0},
      {kv::Id("InitialParent"), std::string()},
  };
  // Entries are found by id, so their order plays no part here, and entries of the list that are
  // not expected above go unchecked.
  for (const kv::Property& want : expected) {
    auto found = std::find_if(properties.begin(), properties.end(),
                              [&](const kv::Property& p) { return p.id == want.id; });
    // Has to end the test when the entry is missing, since found is dereferenced next.
    ASSERT_NE(found, properties.end()) << want.Name();
    EXPECT_EQ(found->value, want.value) << want.Name();
  }
}

// A window declared as data: a rectangle holding a button, and two members of
// a control array made by classes of the window's own.
class FormWindow : public kv::Window {
 public:
  FormWindow() : kv::Window("FormWindow.FormWindow") {}

  // Notes whether its backdrop was in place when its property list came.
  class Framed : public kv::Canvas {
   public:
    bool backdropBeforeList = false;

   protected:
    // Runs when the property list is applied, and looks at the backdrop at that moment. The flag
    // therefore tells the order of the two steps, which the finished canvas no longer shows.
    void ApplyOwnProperties(const kv::PropertySet&) override { backdropBeforeList = !Backdrop().IsNil(); }
  };

  // Takes its index and leaves setting it to the framework.
  class Numbered : public kv::RadioButton {
   public:
    // An ordinary method, not the C++ constructor. It keeps the index it was given apart from the
    // one that Index() already returns, so the test can tell that the framework had set it by
    // then. It then carries on with the construction of RectControl.
    void Constructor(std::int32_t index) {
      constructedWith = index;
      indexWhenConstructed = Index();
      RectControl::Constructor();
    }
    // Neither value can be mistaken for the index 3 of its row, so a Constructor that did not run
    // is noticed.
    std::int32_t constructedWith = -1, indexWhenConstructed = -1;
  };

  // A class of the window's own with the standard construction only.
  class Plain : public kv::RadioButton {};

  // Takes the common base kv::Control, so that rows of different kinds can name the same handler.
  // It notes name and index: the member with index 3 gives "choice/3", a control outside an array
  // gives its name with kNoIndex.
  void Clicked(kv::Control& me) { clicked.push_back(me.Name() + "/" + std::to_string(me.Index())); }
  std::vector<std::string> clicked;

 protected:
  void Layout() override { SetProperties_(kv::PropertiesOf(kv::WindowForm{.width = 200, .height = 100})); }
  // Passes the window itself, whose type the rows are written for: their handlers are member
  // functions of FormWindow.
  void CreateControls() override { kv::MakeControls(*this, std::span(kRows)); }

 private:
  // Only declared here. The definition comes after the class and after APicture, whose address one
  // of the rows takes.
  static const std::array<kv::ControlRow<FormWindow>, 7> kRows;
};

kv::Ref<kv::Picture> APicture() {
  // Loaded on the first call and kept, so each call returns a reference to the same picture, and
  // the test can compare it with the canvas's backdrop. The row holds this function rather than a
  // picture, so building the static table loads no file.
  static kv::Ref<kv::Picture> picture =
      kv::New<kv::FolderItem>(quorvane::testing::ShippedPicture("help.jpg"))->OpenAsPicture();
  return picture;
}

// A row is a form, then where needed a handler, then where needed the function that makes the
// control. nullptr fills the handler's place when only a maker is given. The two "choice" rows
// share a name and are told apart by their index, 3 or 4. Box comes before Go, which names it as
// its parent.
const std::array<kv::ControlRow<FormWindow>, 7> FormWindow::kRows = {{
    {kv::RectangleForm{.name = "Box", .place = {0, 0, 200, 50}}},
    {kv::BevelButtonForm{.name = "Go", .place = {10, 10, 60, 22}, .caption = "Aller", .parent = "Box"},
     &FormWindow::Clicked},
    {kv::RadioButtonForm{.name = "choice", .index = 3, .place = {10, 60, 60, 20}, .caption = "4"},
     &FormWindow::Clicked, &kv::Make<FormWindow::Numbered>},
    {kv::RadioButtonForm{.name = "choice", .index = 4, .place = {70, 60, 30, 20}, .caption = "5"}, nullptr,
     &kv::Make<FormWindow::Plain>},
    {kv::PushButtonForm{.name = "Close", .place = {100, 60, 60, 26}, .caption = "fermer"},
     &FormWindow::Clicked},
    {kv::CanvasForm{.name = "Picture", .place = {0, 50, 136, 81}, .backdrop = &APicture}, nullptr,
     &kv::Make<FormWindow::Framed>},
    {kv::TimerForm{.name = "Tick", .mode = 0, .period = 2000}, &FormWindow::Clicked},
}};

TEST(Forms, MakeControlsRegistersAppliesAndBindsEachRow) {
  kv::Ref<FormWindow> window = kv::ImplicitInstance<FormWindow>("FormWindow.FormWindow");
  // The lookups below rely on the rows having been made, so a wrong count ends the test. The timer
  // counts as a control although it has no view.
  ASSERT_EQ(window->Controls().size(), 7u);
  EXPECT_EQ(window->ControlNamed<kv::BevelButton>("Go")->Caption(), "Aller");
  EXPECT_EQ(window->ControlNamed("Go")->StringProperty("InitialParent"), "Box");
  kv::Ref<FormWindow::Numbered> member = window->ControlNamed<FormWindow::Numbered>("choice", 3);
  // The members of the control are read next, so a nil reference has to stop the test here.
  ASSERT_FALSE(member.IsNil()) << "made by the window's own class under its name and index";
  EXPECT_EQ(member->constructedWith, 3);
  EXPECT_EQ(member->indexWhenConstructed, 3) << "the index is set before the Constructor runs";
  EXPECT_FALSE(window->ControlNamed<FormWindow::Plain>("choice", 4).IsNil())
      << "a class without a Constructor of its own is found under its index too";
  EXPECT_TRUE(window->ControlNamed("choice").IsNil()) << "a member of an array is found with its index only";

  // mouseClick delivers press and release straight to the widget before it returns, so the
  // handler's notes are complete after the third click, in the order of the clicks.
  QTest::mouseClick(kv::testing::ViewOf(*window->ControlNamed("Go")), Qt::LeftButton);
  QTest::mouseClick(kv::testing::ViewOf(*member), Qt::LeftButton);
  QTest::mouseClick(kv::testing::ViewOf(*window->ControlNamed("Close")), Qt::LeftButton);
  const std::string none = std::to_string(kv::kNoIndex);
  // The timer's row names the same handler, but no "Tick" entry is expected. The other "choice"
  // has no handler and is not clicked.
  EXPECT_EQ(window->clicked, (std::vector<std::string>{"Go/" + none, "choice/3", "Close/" + none}));
  EXPECT_EQ(window->ControlNamed<kv::PushButton>("Close")->Caption(), "fermer");
  EXPECT_EQ(kv::testing::ViewOf(*window->ControlNamed("Close"))->focusPolicy(), Qt::StrongFocus)
      << "a push button that is a tab stop takes the focus";

  kv::Ref<FormWindow::Framed> canvas = window->ControlNamed<FormWindow::Framed>("Picture");
  ASSERT_FALSE(canvas.IsNil());
  // APicture returns the same picture as it did for the row.
  EXPECT_EQ(canvas->Backdrop(), APicture());
  EXPECT_TRUE(canvas->backdropBeforeList) << "the backdrop comes between registration and property list";
  kv::Ref<kv::Timer> timer = window->ControlNamed<kv::Timer>("Tick");
  ASSERT_FALSE(timer.IsNil()) << "a timer row makes the framework's timer";
  EXPECT_EQ(timer->Mode(), 0);
  EXPECT_EQ(timer->Period(), 2000);
  EXPECT_EQ(kv::testing::ViewOf(*timer), nullptr) << "a timer has no view";
  // The window is closed while the framework's globals still exist. They are released after it.
  window->Close();
  kv::ReleaseFrameworkGlobals();
}

}  // namespace
