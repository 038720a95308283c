#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "kv/Export.h"
#include "kv/Object.h"

namespace kv {

class Application;

// The process entry hands its arguments over before anything else runs.
KV_EXPORT void RecordProcessArguments(int argc, char** argv);

// What the framework shows of its own, in the program's words.
struct ProgramWords {
  std::string name;      // the title of every message box
  std::string language;  // of Qt's own dialogs and buttons ("fr"); empty keeps Qt's English
  // The reports of an error that escaped a command (the loop goes on) and of
  // one that reached the start-up routine's catch-all (the program ends). The
  // error may be of any type, std::exception or not.
  std::function<std::string(std::exception_ptr error)> commandFailed;
  std::function<std::string(std::exception_ptr error)> unhandled;
  // The page that an HTMLViewer shows in place of a file that it cannot read.
  std::function<std::string(const std::string& fileName)> pageNotFound;
};
// The program hands its words over while it describes itself at start-up;
// until then the framework names errors in plain developer's terms.
KV_EXPORT void DescribeProgram(ProgramWords words);
KV_EXPORT const ProgramWords& DescribedProgram();

KV_EXPORT void RuntimeInit();
// Ends the framework; the result is the process's exit status.
KV_EXPORT int RuntimeExit();

// Class descriptions: each class is described before any object of it exists.
struct ClassDescription {
  std::string name;
  std::string superclass;
  friend bool operator==(const ClassDescription&, const ClassDescription&) = default;
};
KV_EXPORT void RegisterClass(ClassDescription description);
KV_EXPORT const std::vector<ClassDescription>& RegisteredClasses();
// Registers the framework's own classes.
KV_EXPORT void RegisterPlatformClasses();

// Initialises the framework and calls startup once while doing so.
KV_EXPORT void RunFrameworkInitialization_(const std::function<void()>& startup);
KV_EXPORT void RuntimeInitExternalClasses_();
KV_EXPORT void InitPluginEntrypoints_();
// Registers the application object; its Open event fires once, as soon as the
// event loop runs.
KV_EXPORT void RuntimeRegisterAppObject_(Ref<Application> app);
// The event loop: returns when the application quits. An error that escapes
// the application's Open event ends the loop and is raised again from here.
KV_EXPORT void RuntimeRun_();
// Ends the event loop (every nested loop too) with this exit code.
KV_EXPORT void Quit(int code = 0);
// The report of an error that nothing caught; the exit status becomes non-zero.
KV_EXPORT void UnhandledException_(std::exception_ptr error);
// Releases the framework's own globals: its windows and its class information.
KV_EXPORT void ReleaseFrameworkGlobals();

// The top-level object of the application.
class KV_EXPORT Application : public Object {
 public:
  virtual void Event_Open() {}
};

}  // namespace kv
