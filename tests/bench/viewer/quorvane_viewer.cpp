// The program's viewer window showing a card, as "Voir la fiche" opens it:
// the framework, its browser module opened on first use, the window's form.
// Usage: quorvane_viewer <card.html>; prints what LoadReport.h says once loaded.
#include <cstdio>
#include <filesystem>

#include "app/Words.h"
#include "kv/HTMLViewer.h"
#include "kv/Runtime.h"
#include "kv/testing/Seam.h"
#include "windows/htmlshow/htmlshow.h"
#include "windows/shared/Module1.h"

#include "LoadReport.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quorvane_viewer <card.html>\n");
    return 2;
  }
  kv::RecordProcessArguments(argc, argv);
  kv::RuntimeInit();
  kv::DescribeProgram(quorvane::Words());
  const std::filesystem::path card = std::filesystem::absolute(argv[1]);
  // The card lies where the program would have written it.
  kv::testing::SetProgramFolder(card.parent_path().string());
  quorvane::Module1::thename = card.filename().string();
  kv::Ref<class quorvane::htmlshow> viewer = quorvane::htmlshow();
  kv::InstallInstanceEventHandler_(*viewer->ControlNamed("HTMLViewer1"), "PageLoaded", [](kv::Control&) {
    ReportLoaded();
    kv::Quit(0);
  });
  viewer->Show();
  kv::RuntimeRun_();
  viewer.Release();
  kv::ReleaseFrameworkGlobals();
  return kv::RuntimeExit();
}
