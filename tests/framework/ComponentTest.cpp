/*
 * Checks that a property list given to an existing control or window changes only what it names.
 * The fixture makes a fresh KindsWindow for each test, with controls built from the rows of kRows.
 * Tests then change state as a user would, through key and mouse events on the Qt widgets, apply a
 * short list with SetProperties_, and compare both the widget and the framework's own getters with
 * what was there before. The numbers and texts in the rows are therefore the expected values of
 * many checks below.
 */
#include "kv/Component.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "kv/Controls.h"
#include "kv/Errors.h"
#include "kv/Forms.h"
#include "kv/ImplicitInstance.h"
#include "kv/Runtime.h"
#include "kv/Timer.h"
#include "kv/testing/Native.h"

namespace {

constexpr const char* kKindsWindow = "KindsWindow.KindsWindow";
// Red is used by no form, so finding it on a widget shows that a later list was applied.
constexpr kv::Color kRed = kv::Rgb(0xff0000), kBrown = kv::Rgb(0x170d0d), kGrey = kv::Rgb(0xb8adad);

// One control of each kind, made from forms as the program's windows make theirs.
class KindsWindow : public kv::Window {
 public:
  KindsWindow() : kv::Window(kKindsWindow) {}
  void Ticked(kv::Control&) { ++ticks; }
  // Counts the calls of the timer's handler, the only sign of a tick that the tests read.
  int ticks = 0;

 protected:
  void Layout() override {
    SetProperties_(kv::PropertiesOf(kv::WindowForm{.width = 400, .height = 300, .title = "Sortes"}));
  }
  void CreateControls() override { kv::MakeControls(*this, std::span(kRows)); }

 private:
  // The size must follow the rows: with too few, std::array would fill the rest with empty rows;
  // with too many, the definition does not compile.
  static const std::array<kv::ControlRow<KindsWindow>, 10> kRows;
};

// Several starting values matter to the tests: "one" begins selected, so that a choice of "two"
// can be seen to last, and "tick" begins in mode 0 with a long period, so that it stays quiet
// until a test changes both.
const std::array<kv::ControlRow<KindsWindow>, 10> KindsWindow::kRows = {{
    {kv::RectangleForm{.name = "box", .place = {0, 0, 400, 60}, .fillColor = kGrey}},
    {kv::BevelButtonForm{.name = "bevel", .place = {10, 10, 80, 22}, .caption = "Sauver", .parent = "box"}},
    {kv::PushButtonForm{.name = "push", .place = {100, 10, 80, 22}, .caption = "fermer"}},
    {kv::RadioButtonForm{.name = "one", .place = {10, 70, 40, 20}, .caption = "1", .value = true}},
    {kv::RadioButtonForm{.name = "two", .place = {60, 70, 40, 20}, .caption = "2"}},
    {kv::EditFieldForm{
        .name = "np", .place = {10, 100, 245, 22}, .text = "Titre de la fiche", .textColor = kBrown}},
    {kv::EditFieldForm{.name = "desc",
                       .place = {10, 130, 300, 42},
                       .text = "A quoi ressemble ce poisson?",
                       .textColor = kBrown,
                       .multiline = true,
                       .scrollbarVertical = true}},
    {kv::StaticTextForm{.name = "label", .place = {10, 180, 120, 20}, .text = "Nom du poisson:"}},
    {kv::CanvasForm{.name = "picture", .place = {200, 180, 50, 50}}},
    {kv::TimerForm{.name = "tick", .mode = 0, .period = 2000}, &KindsWindow::Ticked},
}};

class PartialLists : public ::testing::Test {
 protected:
  void SetUp() override { window = kv::ImplicitInstance<KindsWindow>(kKindsWindow); }
  // The fixture gives up its reference to the window first, and only then are the framework's
  // globals released.
  void TearDown() override {
    window.Release();
    kv::ReleaseFrameworkGlobals();
  }

  // The name must be one of those in kRows, since the result is dereferenced at once.
  kv::Control& Named(const char* name) { return *window->ControlNamed(name); }
  // Asks for the widget anew on each call. A pointer kept from before a switch of Multiline would
  // refer to the replaced view.
  QWidget* View(const char* name) { return kv::testing::ViewOf(Named(name)); }
  std::string Text(const char* field) { return window->ControlNamed<kv::EditField>(field)->Text(); }
  // Replaces the field's text as the user does: select all, then type.
  void Type(const char* field, const char* text) {
    QWidget* view = View(field);
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(view, text);
  }
  static QColor Shown(kv::Color colour) { return QColor(colour.red, colour.green, colour.blue); }
  // Qt timers fire only while an event loop runs, so a plain sleep would show no ticks at all. The
  // single shot ends the loop after the given time.
  static void RunLoopFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
  }

  kv::Ref<KindsWindow> window;
};

// Meant for the views of edit fields alone: whatever is not a QLineEdit is taken to be a
// QPlainTextEdit.
bool IsReadOnly(QWidget* view) {
  if (auto* line = qobject_cast<QLineEdit*>(view)) return line->isReadOnly();
  return qobject_cast<QPlainTextEdit*>(view)->isReadOnly();
}

TEST_F(PartialLists, AFieldMadeReadOnlyKeepsWhatTheUserTyped) {
  for (const auto& [field, formText] :
       {std::pair("np", "Titre de la fiche"), std::pair("desc", "A quoi ressemble ce poisson?")}) {
    SCOPED_TRACE(field);
    Type(field, "Betta splendens");
    // Kept from before the change, to tell whether the same widget is still in use afterwards.
    QWidget* view = View(field);
    Named(field).SetProperties_(kv::PropertyList().Boolean("ReadOnly", true));
    EXPECT_EQ(Text(field), "Betta splendens");
    EXPECT_EQ(View(field), view) << "a list without Multiline keeps the view";
    EXPECT_TRUE(IsReadOnly(view));
    // These keys must have no effect: the read-only state has to reach the widget, not just the
    // stored property.
    QTest::keyClicks(view, "x");
    EXPECT_EQ(Text(field), "Betta splendens");
    // Typing changes what Text() returns but not the stored property, which still holds the form's
    // text. Applying the stored value again along with ReadOnly would wipe out "Betta splendens".
    EXPECT_EQ(Named(field).StringProperty("Text"), formText) << "the kept value stays readable";
  }
}

TEST_F(PartialLists, AColourChangeKeepsTheTextAndThePlace) {
  for (const char* field : {"np", "desc"}) {
    SCOPED_TRACE(field);
    Type(field, "Betta splendens");
    // Taken before the list is applied, so that the comparison does not depend on the form's
    // numbers.
    const QRect place = View(field)->geometry();
    Named(field).SetProperties_(kv::PropertyList().Colour("TextColor", kRed));
    EXPECT_EQ(Text(field), "Betta splendens");
    EXPECT_EQ(View(field)->geometry(), place);
    EXPECT_EQ(View(field)->palette().color(QPalette::Text), Shown(kRed));
    EXPECT_EQ(View(field)->palette().color(QPalette::Base), Shown(kv::kWhite)) << "the other colour stays";
  }
}

// Switching Multiline replaces the view: the new one holds the typed text and
// every earlier setting.
TEST_F(PartialLists, SwitchingMultilineKeepsTheTextAndTheSettings) {
  // Typing comes before ReadOnly, because a read-only field would refuse the keys.
  Type("np", "Betta splendens");
  Named("np").SetProperties_(kv::PropertyList().Boolean("ReadOnly", true));
  // The field begins as single-line, so the two turns go there and back, and the second also shows
  // that nothing was lost in the first.
  for (bool multiline : {true, false}) {
    SCOPED_TRACE(multiline ? "to multi-line" : "back to single-line");
    Named("np").SetProperties_(kv::PropertyList().Boolean("Multiline", multiline));
    QWidget* view = View("np");
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(view) != nullptr, multiline);
    EXPECT_EQ(Text("np"), "Betta splendens");
    EXPECT_EQ(view->geometry(), QRect(10, 100, 245, 22));
    EXPECT_TRUE(IsReadOnly(view));
    EXPECT_EQ(view->palette().color(QPalette::Text), Shown(kBrown));
    // Qt leaves a child widget hidden when it is created under a parent already on screen, so the
    // new view has to be shown explicitly.
    EXPECT_TRUE(view->isVisible());
  }
}

TEST_F(PartialLists, AReadOfANameThatNoKindDeclaresFailsLoudly) {
  const kv::Control& field = Named("np");
  // Near misses of real names: swapped letters, a small first letter, another spelling, a missing
  // letter and a trailing space. Names must match exactly, and even a fallback, as given for
  // "visible", does not silence the error.
  const std::vector<std::pair<std::string, std::function<void()>>> reads = {
      {"Widht", [&] { field.IntegerProperty("Widht"); }},
      {"visible", [&] { field.BooleanProperty("visible", true); }},
      {"TextColour", [&] { field.ColorProperty("TextColour"); }},
      {"Txt", [&] { field.StringProperty("Txt"); }},
      {"Caption ", [&] { field.PropertyValueOf("Caption "); }},
  };
  for (const auto& [name, read] : reads) {
    SCOPED_TRACE(name);
    try {
      read();
      // Reached only when the read returned instead of throwing.
      ADD_FAILURE() << "no error";
    } catch (const kv::PropertyListException& error) {
      // The message has to quote the name as it was asked for, so that the misspelling can be
      // found.
      EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(field.IntegerProperty("Text"), kv::PropertyListException) << "a string read as an integer";
  // Declared but never set on this control: the fallback.
  EXPECT_EQ(field.IntegerProperty("Period", 7), 7);
  // Title is a window's property. Some kind declares it, so asking an edit field for it is no
  // error and gives a null pointer.
  EXPECT_EQ(field.PropertyValueOf("Title"), nullptr);
  EXPECT_EQ(field.StringProperty("Text"), "Titre de la fiche");
}

// Each kind applies what a list names and leaves the rest as it was.
TEST_F(PartialLists, EachKindTakesAPartialList) {
  struct Case {
    const char* control;  // nullptr for the window
    kv::PropertyList list;
    std::function<void()> check;
  };
  QWidget* top = kv::testing::TopLevelOf(*window);
  QWidget* content = kv::testing::ContentOf(*window);
  // Moves the choice away from "one", which the form had selected. If a later list for "one"
  // applied its stored value again, the choice would jump back.
  QTest::mouseClick(View("two"), Qt::LeftButton);
  // The cases share one window and run in this order, so changes pile up: the second expects the
  // title "Autre" that the first has set.
  const std::vector<Case> cases = {
      {nullptr, kv::PropertyList().String("Title", "Autre"),
       [&] {
         EXPECT_EQ(top->windowTitle(), QString("Autre"));
         EXPECT_EQ(content->size(), QSize(400, 300));
         EXPECT_TRUE(top->isVisible());
       }},
      {nullptr, kv::PropertyList().Integer("Width", 420),
       [&] {
         // Only the width moves, from 400 to 420; the height stays at the form's 300.
         EXPECT_EQ(content->size(), QSize(420, 300));
         EXPECT_EQ(top->windowTitle(), QString("Autre"));
       }},
      {"box", kv::PropertyList().Colour("FillColor", kRed),
       [&] {
         // Reads a painted pixel rather than a palette. (200, 30) is the middle of the 400 by 60
         // box, clear of the bevel button, which ends at x = 90.
         EXPECT_EQ(View("box")->grab().toImage().pixelColor(200, 30), Shown(kRed));
         EXPECT_EQ(View("box")->geometry(), QRect(0, 0, 400, 60));
       }},
      {"bevel", kv::PropertyList().String("Caption", "Lire"),
       [&] {
         EXPECT_EQ(window->ControlNamed<kv::BevelButton>("bevel")->Caption(), "Lire");
         EXPECT_EQ(View("bevel")->geometry(), QRect(10, 10, 80, 22));
       }},
      {"push", kv::PropertyList().Integer("Left", 150),
       [&] {
         // Left alone changes x from 100 to 150, while the other three numbers of the place
         // remain.
         EXPECT_EQ(View("push")->geometry(), QRect(150, 10, 80, 22));
         EXPECT_EQ(window->ControlNamed<kv::PushButton>("push")->Caption(), "fermer");
       }},
      {"one", kv::PropertyList().String("Caption", "un"),
       [&] {
         EXPECT_EQ(window->ControlNamed<kv::RadioButton>("one")->Caption(), "un");
         EXPECT_TRUE(window->ControlNamed<kv::RadioButton>("two")->Value()) << "the user's choice stays";
       }},
      {"np", kv::PropertyList().Boolean("Password", true),
       [&] {
         // Password changes how the text is displayed, not what the field returns.
         EXPECT_EQ(qobject_cast<QLineEdit*>(View("np"))->echoMode(), QLineEdit::Password);
         EXPECT_EQ(Text("np"), "Titre de la fiche");
       }},
      {"desc", kv::PropertyList().Boolean("ScrollbarVertical", false),
       [&] {
         EXPECT_EQ(qobject_cast<QPlainTextEdit*>(View("desc"))->verticalScrollBarPolicy(),
                   Qt::ScrollBarAlwaysOff);
         EXPECT_EQ(Text("desc"), "A quoi ressemble ce poisson?");
       }},
      {"label", kv::PropertyList().Colour("TextColor", kRed),
       [&] {
         // A label draws its text in the WindowText role, where the edit fields above use Text.
         EXPECT_EQ(View("label")->palette().color(QPalette::WindowText), Shown(kRed));
         EXPECT_EQ(qobject_cast<QLabel*>(View("label"))->text(), QString("Nom du poisson:"));
       }},
      {"picture", kv::PropertyList().Integer("Top", 200),
       [&] { EXPECT_EQ(View("picture")->geometry(), QRect(200, 200, 50, 50)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control != nullptr ? c.control : "window");
    // Windows and controls take lists through their common base, so one loop serves both.
    kv::Component& target = c.control != nullptr ? static_cast<kv::Component&>(Named(c.control)) : *window;
    target.SetProperties_(c.list);
    // Runs before the next list is applied, since later cases change the same window.
    c.check();
  }
}

// Of a property named more than once, the last value counts, in a control's
// first list as in a later one.
TEST_F(PartialLists, TheLastOfANameGivenTwiceCounts) {
  // Tries the rule on a short list and on a very long one: with 300 turns the first list holds 600
  // entries under two names.
  for (int times : {2, 300}) {
    SCOPED_TRACE(times);
    // Made by hand instead of from a row, so that the list below is the first one that the control
    // receives.
    kv::Ref<kv::StaticText> label = window->New_<kv::StaticText>();
    label->Constructor();
    // The number keeps the names apart, "extra2" and "extra300", as both controls live in the same
    // window.
    const std::string name = "extra" + std::to_string(times);
    window->AddControl_(name, label);
    kv::PropertyList first, later;
    for (int i = 1; i <= times; ++i) {
      first.String("Text", "texte " + std::to_string(i)).Integer("Left", i);
      later.String("Text", "autre " + std::to_string(i));
    }
    label->SetProperties_(first);
    EXPECT_EQ(label->Text(), "texte " + std::to_string(times));
    EXPECT_EQ(label->IntegerProperty("Left"), times);
    label->SetProperties_(later);
    EXPECT_EQ(label->Text(), "autre " + std::to_string(times));
    // The stored property must agree with the text shown, so both are compared with the last
    // value.
    EXPECT_EQ(label->StringProperty("Text"), "autre " + std::to_string(times));
  }
}

// A timer's list may hold its period or its mode alone; the other stays.
TEST_F(PartialLists, ATimerKeepsWhatAListDoesNotName) {
  kv::Timer& timer = *window->ControlNamed<kv::Timer>("tick");
  // Shortens the period from 2000 to 30 ms without naming the mode. Had this list started the
  // timer, the 90 ms that follow would leave room for ticks.
  timer.SetProperties_(kv::PropertyList().Integer("Period", 30));
  RunLoopFor(90);
  EXPECT_EQ(window->ticks, 0) << "still mode 0";
  timer.SetProperties_(kv::PropertyList().Integer("Mode", 1));
  EXPECT_EQ(timer.Period(), 30);
  // Ten periods pass but one tick is expected, so mode 1 fires once. With the form's 2000 ms still
  // in force there would be none.
  RunLoopFor(300);
  EXPECT_EQ(window->ticks, 1);
}

}  // namespace
