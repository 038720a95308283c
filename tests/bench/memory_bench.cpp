// The peak memory of "Lire" and "Import" in the real main window, for the
// largest files that they take and for files that they refuse (10 MB per
// field, an endless file of /proc, a card followed by an 8 GB hole). Whatever
// the file, the process must stay under 600 MB. Beside each file taken, its
// floor: plain Qt reading the same file whole and setting the same texts into
// plain line edits and text edits.
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "card/FileSize.h"
#include "card/HtmlCard.h"
#include "card/HtmlCardImport.h"
#include "card/ParamFile.h"
#include "kv/Runtime.h"
#include "kv/testing/Seam.h"
#include "tests/support/OwnedTexts.h"
#include "windows/window1/Window1.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

constexpr double kLimitMb = 600;

// What /proc says of this process, in MB.
double StatusMb(const char* key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(key)) return std::stod(line.substr(line.find(':') + 1)) / 1024;
  return 0;
}

// From here on, the peak is measured anew.
void ResetPeak() {
  const int fd = ::open("/proc/self/clear_refs", O_WRONLY);
  if (fd < 0 || ::write(fd, "5", 1) != 1) std::perror("clear_refs");
  if (fd >= 0) ::close(fd);
}

struct Peak {
  double before, peak;
};

Peak Measure(const std::function<void()>& work) {
  QApplication::processEvents();
  // What was freed goes back to the system, so that the rest is the rest.
  ::malloc_trim(0);
  ResetPeak();
  const double before = StatusMb("VmRSS");
  work();
  QApplication::processEvents();
  return {before, StatusMb("VmHWM")};
}

// The living zone, the description, the behaviour and the dimorphism.
constexpr std::array<std::size_t, 4> kMultiLineFields = {12, 15, 17, 19};

bool IsMultiLine(std::size_t field) {
  return std::find(kMultiLineFields.begin(), kMultiLineFields.end(), field) != kMultiLineFields.end();
}

// The twenty texts, each field as long as the program takes: the single-line
// ones at their limit, the multi-line ones sharing what is left of the file.
CardTexts LargestTexts(std::size_t room) {
  CardTexts texts;
  std::size_t used = 0;
  for (std::size_t field = 0; field < texts.size(); ++field) {
    if (IsMultiLine(field)) continue;
    texts[field] = std::string(kv::EditField::kSingleLineLimit, 'a');
    used += texts[field].size();
  }
  for (std::size_t field : kMultiLineFields) {
    texts[field] = std::string((room - used) / 4, 'z');
    for (std::size_t at = 80; at < texts[field].size(); at += 81) texts[field][at] = '\r';
  }
  return texts;
}

// Plain Qt doing what "Lire" and "Import" do with a file that they take.
class PlainWindow {
 public:
  PlainWindow() {
    auto* layout = new QVBoxLayout(&window_);
    for (std::size_t field = 0; field < kCardTextCount; ++field) {
      const bool multiLine = IsMultiLine(field);
      QWidget* view = multiLine ? static_cast<QWidget*>(new QPlainTextEdit) : new QLineEdit;
      layout->addWidget(view);
      views_.push_back(view);
      if (auto* line = qobject_cast<QLineEdit*>(view)) line->setMaxLength(kv::EditField::kSingleLineLimit);
    }
    window_.resize(877, 626);
    window_.show();
  }
  void Set(const CardTexts& texts) {
    for (std::size_t field = 0; field < kCardTextCount; ++field) {
      const QString text = QString::fromStdString(texts[field]);
      if (auto* line = qobject_cast<QLineEdit*>(views_[field]))
        line->setText(text);
      else
        static_cast<QPlainTextEdit*>(views_[field])->setPlainText(text);
    }
  }

 private:
  QWidget window_;
  std::vector<QWidget*> views_;
};

std::string ReadWhole(const fs::path& file) {
  QFile in(QString::fromStdString(file.string()));
  in.open(QIODevice::ReadOnly);
  return in.readAll().toStdString();
}

struct Case {
  const char* label;
  const char* button;  // BevelButton6 is "Lire", BevelButton7 "Import"
  std::function<void(const fs::path&)> make;
  // What plain Qt takes from the file, for a file that the program takes.
  std::function<CardTexts(const std::string&)> plain;
};

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
  using namespace quorvane;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  kv::RecordProcessArguments(argc, argv);
  kv::RuntimeInit();
  const fs::path folder = fs::temp_directory_path() / ("quorvane-memory-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  kv::testing::SetProgramFolder(folder.string());
  kv::testing::SetExecutableFile(QUORVANE_BUILT_EXECUTABLE);
  std::optional<std::string> answer;
  std::string lastMessage;
  kv::testing::SetDialogResponder(
      [&](const kv::testing::DialogRequest& request) -> std::optional<std::string> {
        if (request.kind == kv::testing::DialogRequest::Kind::Message) lastMessage = request.text;
        return answer;
      });
  percent_initialize();
  kv::Ref<class Window1> window = quorvane::Window1();
  // Each file is made when its turn comes, so that none is held meanwhile.
  const auto largest = [] { return LargestTexts(kLargestFile - 8192); };
  const auto tenMb = [] {
    CardTexts texts;
    texts.fill(std::string(10 << 20, 'x'));
    return texts;
  };
  const auto sav = [](std::function<CardTexts()> texts) {
    return
        [texts](const fs::path& file) { std::ofstream(file, std::ios::binary) << ParamFileContent(texts()); };
  };
  const auto card = [](std::function<CardTexts()> texts) {
    return [texts](const fs::path& file) {
      std::ofstream(file, std::ios::binary) << HtmlCard(texts(), "./p.jpg", 2);
    };
  };
  const auto linkTo = [](const char* target) {
    return [target](const fs::path& file) { fs::create_symlink(target, file); };
  };
  const auto fromSav = [](const std::string& bytes) { return test::Owned(ParseParamFile(bytes)); };
  const auto fromCard = [](const std::string& bytes) { return *test::Owned(ReadHtmlCardTexts(bytes)); };
  const std::vector<Case> cases = {
      {"Lire, the largest .sav", "BevelButton6", sav(largest), fromSav},
      {"Import, the largest card", "BevelButton7", card(largest), fromCard},
      {"Lire, 10 MB per field (refused)", "BevelButton6", sav(tenMb), nullptr},
      {"Import, 10 MB per field (refused)", "BevelButton7", card(tenMb), nullptr},
      {"Lire, /proc/self/pagemap (refused)", "BevelButton6", linkTo("/proc/self/pagemap"), nullptr},
      {"Import, /proc/self/pagemap (refused)", "BevelButton7", linkTo("/proc/self/pagemap"), nullptr},
      {"Import, a card then 8 GB of hole (refused)", "BevelButton7",
       [&](const fs::path& file) {
         card(largest)(file);
         fs::resize_file(file, std::uintmax_t{8} << 30);
       },
       nullptr},
  };
  auto plainWindow = std::make_unique<PlainWindow>();
  PlainWindow& plain = *plainWindow;
  // The ratio is of what each takes above its state at rest.
  std::printf("%-44s %9s %9s %9s %14s %8s\n", "", "at rest", "peak", "rise", "plain Qt rise", "ratio");
  bool within = true;
  for (const Case& c : cases) {
    const fs::path file = folder / (std::string(c.button) == "BevelButton6" ? "lu.sav" : "lue.html");
    fs::remove(file);
    c.make(file);
    answer = file.string();
    window->SetCardFieldTexts(CardTexts{});
    const Peak program = Measure([&] { window->ControlNamed(c.button)->Fire_("Action"); });
    const bool taken = lastMessage == "Lecture des données terminées";
    within = within && program.peak < kLimitMb;
    const double rise = program.peak - program.before;
    if (c.plain) {
      window->SetCardFieldTexts(CardTexts{});
      const Peak floor = Measure([&] { plain.Set(c.plain(ReadWhole(file))); });
      const double floorRise = floor.peak - floor.before;
      std::printf("%-44s %6.0f MB %6.0f MB %6.0f MB %11.0f MB %7.2fx%s\n", c.label, program.before,
                  program.peak, rise, floorRise, rise / floorRise, taken ? "" : " NOT TAKEN");
      plain.Set(CardTexts{});
    } else {
      std::printf("%-44s %6.0f MB %6.0f MB %6.0f MB%s\n", c.label, program.before, program.peak, rise,
                  taken ? " TAKEN" : "");
    }
  }
  std::printf("peak under %.0f MB for every file: %s\n", kLimitMb, within ? "yes" : "NO");
  plainWindow.reset();
  window.Release();
  percent_finalize();
  kv::RuntimeExit();
  fs::remove_all(folder);
  return within ? 0 : 1;
}
