// The edit fields beside plain Qt: a multi-line field takes, shows and types
// into a long text as fast as a plain QPlainTextEdit, and a single-line field
// paints and types as fast as a plain QLineEdit. Each iteration does the same
// work on the field and on a plain widget set up as the field's view is, in
// turn, so that both see the machine in the same state; the report ends with
// each figure beside its floor. The table's CPU column counts both.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kv/Controls.h"
#include "kv/Forms.h"
#include "kv/ImplicitInstance.h"
#include "kv/Runtime.h"
#include "kv/testing/Native.h"

namespace {

constexpr std::int64_t kMegabyte = 1 << 20;
constexpr std::size_t kLineLength = 80;
// The pieces in which a multi-line field holds a long paragraph.
constexpr std::size_t kPieceLength = 8192;

// The fields as in the main window's living zone and fish name, and the plain
// widgets at their places this much lower.
constexpr int kPlainBelow = 100;

class FieldWindow : public kv::Window {
 public:
  FieldWindow() : kv::Window("FieldWindow.FieldWindow") {}

 protected:
  void Layout() override {
    SetProperties_(kv::PropertiesOf(kv::WindowForm{.width = 877, .height = 2 * kPlainBelow}));
  }
  void CreateControls() override { kv::MakeControls(*this, std::span(kRows)); }

 private:
  static constexpr std::array<kv::ControlRow<FieldWindow>, 2> kRows = {{
      {kv::EditFieldForm{
          .name = "zv", .place = {104, 10, 750, 42}, .multiline = true, .scrollbarVertical = true}},
      {kv::EditFieldForm{.name = "np", .place = {104, 62, 245, 22}}},
  }};
};

// The field window with a plain widget below each field, set up as the
// field's view, in the same content area: both are drawn the same way.
struct Windows {
  Windows() {
    const auto& area = *qobject_cast<QPlainTextEdit*>(View("zv"));
    plainArea = Below<QPlainTextEdit>(area);
    plainArea->setLineWrapMode(area.lineWrapMode());
    plainArea->setFrameShape(area.frameShape());
    plainArea->setVerticalScrollBarPolicy(area.verticalScrollBarPolicy());
    plainArea->setHorizontalScrollBarPolicy(area.horizontalScrollBarPolicy());
    const auto& line = *qobject_cast<QLineEdit*>(View("np"));
    plainLine = Below<QLineEdit>(line);
    plainLine->setMaxLength(line.maxLength());
    plainLine->setFrame(line.hasFrame());
    QApplication::processEvents();
  }
  QWidget* View(const char* name) const { return kv::testing::ViewOf(Field(name)); }
  kv::EditField& Field(const char* name) const { return *fields->ControlNamed<kv::EditField>(name); }

  template <typename Plain>
  Plain* Below(const QWidget& view) {
    auto* made = new Plain(kv::testing::ContentOf(*fields));
    made->setGeometry(view.geometry().translated(0, kPlainBelow));
    made->setFont(view.font());
    made->setPalette(view.palette());
    made->show();
    return made;
  }

  kv::Ref<FieldWindow> fields = kv::ImplicitInstance<FieldWindow>("FieldWindow.FieldWindow");
  // Owned by the window's content area.
  QPlainTextEdit* plainArea = nullptr;
  QLineEdit* plainLine = nullptr;
};

std::optional<Windows> windows;

// A text of the given size, broken into lines of the given length.
std::string Text(std::size_t size, std::size_t lineLength) {
  std::string text(size, 'x');
  for (std::size_t at = lineLength; at < size; at += lineLength + 1) text[at] = '\r';
  return text;
}

// The same text with a line break after every `length` characters.
std::string Cut(const std::string& text, std::size_t length) {
  std::string cut;
  for (std::size_t at = 0; at < text.size(); at += length) {
    if (at > 0) cut += '\r';
    cut += text.substr(at, length);
  }
  return cut;
}

template <typename Work>
double Seconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One key typed at the end and the view shown again; the key is then taken
// back, untimed, so that every iteration starts from the same text.
double TypeAKey(QWidget* view) {
  const double seconds = Seconds([&] {
    QTest::keyClick(view, Qt::Key_A);
    QApplication::processEvents();
  });
  QTest::keyClick(view, Qt::Key_Backspace);
  QApplication::processEvents();
  return seconds;
}

void PutCursorAtTheEnd(QWidget* view) { QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier); }

// A view and the seconds that its work takes.
struct Side {
  QWidget* view;
  std::function<double()> work;
};

// The field's time is the benchmark's; plain Qt's and the ratio are counters,
// with the goal for the ratio where there is one. The view at work has the
// focus, as the user's field has it. Each iteration runs the field, plain Qt
// twice and the field again: of the two sides, the one that runs second takes
// less time (up to 8% at 10 MB), so each runs second as often.
void AgainstPlain(benchmark::State& state, const std::string& label, double goal, const Side& field,
                  const Side& plain) {
  const auto run = [](const Side& side) {
    side.view->setFocus();
    QApplication::processEvents();
    return side.work();
  };
  double fieldSeconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    double seconds = run(field);
    plainSeconds += run(plain) / 2;
    plainSeconds += run(plain) / 2;
    seconds = (seconds + run(field)) / 2;
    fieldSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["plain_ms"] = benchmark::Counter(plainSeconds * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = fieldSeconds / plainSeconds;
  if (goal > 0) state.counters["goal"] = goal;
  state.SetLabel(label);
}

std::string Megabytes(std::int64_t size) { return std::to_string(size / kMegabyte) + " MB"; }

std::string Kind(bool lines) { return lines ? " lines" : " one paragraph"; }

// The field's text set and shown once, against setPlainText of the same bytes.
// Plain Qt would lay a long paragraph out whole (29 s for 1 MB), so its text
// is cut where the field cuts it into pieces.
void BM_MultiLineSetAndShow(benchmark::State& state) {
  const bool lines = state.range(1) != 0;
  const std::string text = Text(state.range(0), lines ? kLineLength : state.range(0));
  const std::string plainText = lines ? text : Cut(text, kPieceLength);
  AgainstPlain(state, "multi-line set+show " + Megabytes(state.range(0)) + Kind(lines), lines ? 1.10 : 0,
               {windows->View("zv"),
                [&] {
                  return Seconds([&] {
                    windows->Field("zv").Text(text);
                    QApplication::processEvents();
                  });
                }},
               {windows->plainArea, [&] {
                  return Seconds([&] {
                    windows->plainArea->setPlainText(QString::fromUtf8(plainText));
                    QApplication::processEvents();
                  });
                }});
}

void BM_MultiLineTypeAKey(benchmark::State& state) {
  const bool lines = state.range(1) != 0;
  const std::string text = Text(state.range(0), lines ? kLineLength : state.range(0));
  QWidget* view = windows->View("zv");
  windows->Field("zv").Text(text);
  windows->plainArea->setPlainText(QString::fromUtf8(lines ? text : Cut(text, kPieceLength)));
  PutCursorAtTheEnd(view);
  PutCursorAtTheEnd(windows->plainArea);
  AgainstPlain(state, "multi-line key " + Megabytes(state.range(0)) + Kind(lines), 0,
               {view, [&] { return TypeAKey(view); }},
               {windows->plainArea, [&] { return TypeAKey(windows->plainArea); }});
}

void BM_SingleLinePaint(benchmark::State& state) {
  const QString text(state.range(0), u'x');
  QWidget* view = windows->View("np");
  windows->Field("np").Text(text.toStdString());
  windows->plainLine->setText(text);
  AgainstPlain(state, "single-line paint " + std::to_string(state.range(0)) + " characters", 0,
               {view, [&] { return Seconds([&] { view->repaint(); }); }},
               {windows->plainLine, [&] { return Seconds([&] { windows->plainLine->repaint(); }); }});
}

// The key makes the text as long as the benchmark's argument.
void BM_SingleLineTypeAKey(benchmark::State& state) {
  const QString text(state.range(0) - 1, u'x');
  QWidget* view = windows->View("np");
  windows->Field("np").Text(text.toStdString());
  windows->plainLine->setText(text);
  PutCursorAtTheEnd(view);
  PutCursorAtTheEnd(windows->plainLine);
  AgainstPlain(state, "single-line key " + std::to_string(state.range(0)) + " characters", 0,
               {view, [&] { return TypeAKey(view); }},
               {windows->plainLine, [&] { return TypeAKey(windows->plainLine); }});
}

BENCHMARK(BM_MultiLineSetAndShow)
    ->ArgsProduct({{kMegabyte, 5 * kMegabyte, 10 * kMegabyte}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiLineTypeAKey)
    ->ArgsProduct({{10 * kMegabyte}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleLinePaint)
    ->Arg(40000)
    ->Arg(kv::EditField::kSingleLineLimit)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleLineTypeAKey)
    ->Arg(40000)
    ->Arg(kv::EditField::kSingleLineLimit)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Google Benchmark's table, then one line for each figure beside its floor.
class Report : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) runs_.push_back(run);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n");
    for (const Run& run : runs_) {
      const double ratio = run.counters.at("ratio");
      std::printf("%s: %s ms, plain %s ms, %.2fx", run.report_label.c_str(),
                  Milliseconds(run.GetAdjustedRealTime()).c_str(),
                  Milliseconds(run.counters.at("plain_ms")).c_str(), ratio);
      if (const auto goal = run.counters.find("goal"); goal != run.counters.end())
        std::printf(" (%s %.2fx)", ratio <= goal->second ? "within" : "OVER", double(goal->second));
      std::printf("\n");
    }
  }

 private:
  static std::string Milliseconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, value >= 100 ? "%.0f" : value >= 10 ? "%.1f" : "%.2f", value);
    return text;
  }

  std::vector<Run> runs_;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  windows.emplace();
  Report report;
  benchmark::RunSpecifiedBenchmarks(&report);
  windows.reset();
  kv::ReleaseFrameworkGlobals();
  return 0;
}
