#include "kv/Runtime.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <memory>
#include <string>

#include "Native.h"
#include "OpenWindows.h"
#include "Style.h"
#include "kv/Dialogs.h"

namespace kv {
namespace {

std::string PlainReport(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return ErrorName(known) + ": " + known.what();
  } catch (...) {
    return "an error of unknown type";
  }
}

std::string PlainPageNotFound(const std::string& fileName) {
  return "<html><body><p>" + FromQt(ToQt(fileName).toHtmlEscaped()) + ": not found</p></body></html>";
}

struct RuntimeState {
  std::string programPath = "program";
  ProgramWords words{"", "", &PlainReport, &PlainReport, &PlainPageNotFound};
  // Owned by the Qt application, and gone with it.
  QPointer<QTranslator> translator;
  std::string translatedLanguage;
  std::unique_ptr<QApplication> application;
  std::vector<ClassDescription> classes;
  Ref<Application> appObject;
  std::exception_ptr openError;
  int exitCode = 0;
  bool quitRequested = false;
};

RuntimeState& State() {
  static RuntimeState state;
  return state;
}

// Qt's own texts (file dialogs, standard buttons) in the program's language.
void InstallTranslations() {
  RuntimeState& state = State();
  if (QCoreApplication::instance() == nullptr || state.words.language == state.translatedLanguage) return;
  if (state.translator) {
    QCoreApplication::removeTranslator(state.translator);
    delete state.translator;
  }
  state.translatedLanguage = state.words.language;
  if (state.words.language.empty()) return;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load("qtbase_" + ToQt(state.words.language),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  state.translator = translator;
}

// Qt keeps the argument count by reference for the application's whole life.
int qtArgumentCount = 1;
char* qtArguments[2] = {nullptr, nullptr};

}  // namespace

void RecordProcessArguments(int argc, char** argv) {
  if (argc > 0 && argv[0] != nullptr) State().programPath = argv[0];
}

void DescribeProgram(ProgramWords words) {
  ProgramWords& kept = State().words;
  kept.name = std::move(words.name);
  kept.language = std::move(words.language);
  if (words.commandFailed) kept.commandFailed = std::move(words.commandFailed);
  if (words.unhandled) kept.unhandled = std::move(words.unhandled);
  if (words.pageNotFound) kept.pageNotFound = std::move(words.pageNotFound);
  InstallTranslations();
}

const ProgramWords& DescribedProgram() { return State().words; }

void RuntimeInit() {
  RuntimeState& state = State();
  state.exitCode = 0;
  state.quitRequested = false;
  state.openError = nullptr;
  if (QApplication::instance() == nullptr) {
    // Only the program's path reaches Qt: no argument changes what the program does.
    qtArguments[0] = state.programPath.data();
    state.application = std::make_unique<QApplication>(qtArgumentCount, qtArguments);
    QApplication::setQuitOnLastWindowClosed(false);
    state.translatedLanguage.clear();
    InstallTranslations();
  }
  // Menus and message boxes in the controls' font, whoever made the
  // application object.
  if (QApplication::font() != SystemFont()) QApplication::setFont(SystemFont());
  if (dynamic_cast<Style*>(QApplication::style()) == nullptr) QApplication::setStyle(new Style());
}

int RuntimeExit() {
  RuntimeState& state = State();
  state.appObject.Release();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  state.application.reset();
  return state.exitCode;
}

void RegisterClass(ClassDescription description) { State().classes.push_back(std::move(description)); }

const std::vector<ClassDescription>& RegisteredClasses() { return State().classes; }

void RegisterPlatformClasses() {
  for (const char* name :
       {"Object",           "Application", "Window",       "Control",         "RectControl",  "Rectangle",
        "BevelButton",      "PushButton",  "RadioButton",  "EditField",       "StaticText",   "Canvas",
        "HTMLViewer",       "Timer",       "MenuItem",     "MenuBar",         "QuitMenuItem", "FolderItem",
        "FolderItemDialog", "OpenDialog",  "SaveAsDialog", "TextInputStream", "Picture",      "FileType"})
    RegisterClass({name, name == std::string("Object") ? "" : "Object"});
}

void RunFrameworkInitialization_(const std::function<void()>& startup) {
  if (QApplication::instance() == nullptr) RuntimeInit();
  startup();
}

// Every control of ours is built in: there are no external classes or plug-ins
// to load, so these two steps have nothing to do here.
void RuntimeInitExternalClasses_() {}
void InitPluginEntrypoints_() {}

void RuntimeRegisterAppObject_(Ref<Application> app) {
  RuntimeState& state = State();
  state.appObject = std::move(app);
  // Open fires once the loop runs. An error that escapes it belongs to start-up:
  // it ends the loop and is raised again by RuntimeRun_.
  QTimer::singleShot(0, [] {
    RuntimeState& s = State();
    // After a failed start-up the Open event has no window to open on.
    if (s.appObject.IsNil() || s.quitRequested) return;
    try {
      s.appObject->Event_Open();
    } catch (...) {
      s.openError = std::current_exception();
      QCoreApplication::exit(1);
    }
  });
}

void RuntimeRun_() {
  RuntimeState& state = State();
  if (!state.quitRequested) QApplication::exec();
  if (state.openError) std::rethrow_exception(std::exchange(state.openError, nullptr));
}

void Quit(int code) {
  RuntimeState& state = State();
  state.exitCode = code;
  state.quitRequested = true;
  QCoreApplication::exit(code);
}

void UnhandledException_(std::exception_ptr error) {
  State().exitCode = 1;
  State().quitRequested = true;
  MsgBox(State().words.unhandled(error));
}

void ReleaseFrameworkGlobals() {
  CloseAllWindows();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  State().classes.clear();
}

}  // namespace kv
