#pragma once

// The program's frame, from the framework's start to its end.
namespace quorvane {

// The whole run; the result is the process's exit status.
int percent_main();
void percent_initialize();
void Main_();
void Startup_();
void InitFileTypes_();
void NewAppInstance_();
void ApplicationAddMenuHandlers_();
void MakeDefaultView_();
void percent_finalize();

}  // namespace quorvane
