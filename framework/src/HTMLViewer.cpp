#include "kv/HTMLViewer.h"

#include <dlfcn.h>
#include <unistd.h>

#include <QByteArray>
#include <QFileInfo>
#include <cstdio>
#include <string>

#include "Native.h"
#include "PageView.h"
#include "kv/Files.h"
#include "kv/Runtime.h"

namespace kv {
namespace {

// Chromium's sandbox refuses to start as root; elsewhere it stays on.
void AllowTheEngineToRunAsRoot() {
  if (geteuid() != 0) return;
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  const std::string& name = DescribedProgram().name;
  std::fprintf(stderr, "%s: running as root: the HTML viewer's sandbox is disabled\n",
               name.empty() ? "kvframework" : name.c_str());
}

// The engine's module lies beside this library. Opened once and kept: a
// browser engine cannot be unloaded.
html::MakePageView EngineModule() {
  static const html::MakePageView make = [] {
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&EngineModule), &self) == 0 || self.dli_fname == nullptr)
      throw UnsupportedOperationException("the framework cannot find its own library");
    const QString path =
        QFileInfo(QString::fromLocal8Bit(self.dli_fname)).absolutePath() + "/" + html::kModuleFileName;
    AllowTheEngineToRunAsRoot();
    void* module = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr)
      throw UnsupportedOperationException("the HTML viewer's module cannot be loaded: " +
                                          std::string(dlerror()));
    auto* entry = reinterpret_cast<html::MakePageView>(dlsym(module, html::kMakePageView));
    if (entry == nullptr)
      throw UnsupportedOperationException("the HTML viewer's module has no entry point " +
                                          std::string(html::kMakePageView));
    return entry;
  }();
  return make;
}

html::PageView& PageOf(const Control& viewer) {
  QWidget* view = viewer.Native_().view;
  if (view == nullptr) throw NilObjectException();
  // Made by the module, as a PageView, in CreateView.
  return *static_cast<html::PageView*>(view);
}

}  // namespace

void HTMLViewer::CreateView() {
  html::PageView* view = EngineModule()(&ContentFor(*this));
  // The view may outlive the control until its window's deferred deletion.
  view->loaded = [control = weak_from_this()] {
    if (auto alive = std::static_pointer_cast<Control>(control.lock())) alive->Fire_("PageLoaded");
  };
  Native_().view = view;
}

bool HTMLViewer::Fires(std::string_view event) const { return event == "PageLoaded"; }

void HTMLViewer::LoadPage(Ref<FolderItem> location) {
  const FolderItem& file = *location;
  PageOf(*this).LoadFile(ToQt(file.Path().string()), ToQt(DescribedProgram().pageNotFound(file.Name())));
}

void HTMLViewer::LoadPage(std::string_view html, Ref<FolderItem> base) {
  const QUrl baseUrl = QUrl::fromLocalFile(ToQt(base->Path().string()) + "/");
  PageOf(*this).LoadHtml(ToQt(html), baseUrl);
}

}  // namespace kv
