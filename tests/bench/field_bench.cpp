// A multi-line field must take and show a long text in time linear in its
// length, whether the text is one paragraph or many short lines, and typing in
// it must stay fluid.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <array>
#include <span>
#include <string>

#include "kv/Controls.h"
#include "kv/Forms.h"
#include "kv/ImplicitInstance.h"
#include "kv/Runtime.h"
#include "kv/testing/Native.h"

namespace {

class FieldWindow : public kv::Window {
 public:
  FieldWindow() : kv::Window("FieldWindow.FieldWindow") {}

 protected:
  void Layout() override { SetProperties_(kv::PropertiesOf(kv::WindowForm{.width = 877, .height = 100})); }
  void CreateControls() override { kv::MakeControls(*this, std::span(kRows)); }

 private:
  // As the main window's living zone.
  static constexpr std::array<kv::ControlRow<FieldWindow>, 1> kRows = {{
      {kv::EditFieldForm{
          .name = "zv", .place = {104, 10, 750, 42}, .multiline = true, .scrollbarVertical = true}},
  }};
};

// A text of the given size: one paragraph, or lines of 80 characters.
std::string Text(std::size_t size, bool lines) {
  std::string text(size, 'x');
  if (lines)
    for (std::size_t at = 80; at < size; at += 81) text[at] = '\r';
  return text;
}

kv::EditField& Field() {
  static kv::Ref<FieldWindow> window = kv::ImplicitInstance<FieldWindow>("FieldWindow.FieldWindow");
  return *window->ControlNamed<kv::EditField>("zv");
}

// Setting the text and showing it once.
void BM_SetAndShow(benchmark::State& state) {
  const std::string text = Text(state.range(0), state.range(1) != 0);
  for (auto _ : state) {
    Field().Text(text);
    QApplication::processEvents();
  }
  state.SetBytesProcessed(int64_t(state.iterations() * text.size()));
  state.SetLabel(state.range(1) ? "80-character lines" : "one paragraph");
}

// One key typed at the end of the text, and the field shown again.
void BM_TypeAKey(benchmark::State& state) {
  Field().Text(Text(state.range(0), state.range(1) != 0));
  QWidget* view = kv::testing::ViewOf(Field());
  view->setFocus();
  QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
  for (auto _ : state) {
    QTest::keyClick(view, Qt::Key_A);
    QApplication::processEvents();
  }
  state.SetLabel(state.range(1) ? "80-character lines" : "one paragraph");
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  for (int lines : {0, 1})
    for (int size : {1 << 20, 4 << 20, 10 << 20}) benchmark->Args({size, lines});
  benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_SetAndShow)->Apply(Sizes);
BENCHMARK(BM_TypeAKey)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  kv::ReleaseFrameworkGlobals();
  return 0;
}
