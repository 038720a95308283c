#include "kv/HTMLViewer.h"

#include <dlfcn.h>
#include <unistd.h>

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>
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

// Qt WebEngine warns when it is opened after the application object exists,
// and again as it then sets itself up: that lateness is the point of the
// module, so those two warnings are dropped while a view is made.
class LateEngineWarningsDropped {
 public:
  LateEngineWarningsDropped() { previous_ = qInstallMessageHandler(&Filter); }
  ~LateEngineWarningsDropped() { qInstallMessageHandler(previous_); }
  LateEngineWarningsDropped(const LateEngineWarningsDropped&) = delete;
  LateEngineWarningsDropped& operator=(const LateEngineWarningsDropped&) = delete;

 private:
  static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin")) ||
        message.startsWith(QLatin1String("Attribute Qt::AA_ShareOpenGLContexts must be set before")))
      return;
    previous_(type, context, message);
  }
  static inline QtMessageHandler previous_ = nullptr;
};

html::PageView& PageOf(const Control& viewer) {
  QWidget* view = viewer.Native_().view;
  if (view == nullptr) throw NilObjectException();
  // Made by the module, as a PageView, in CreateView.
  return *static_cast<html::PageView*>(view);
}

}  // namespace

void HTMLViewer::CreateView() {
  QWidget& content = ContentFor(*this);
  // The engine's view is drawn through its top-level window's GPU composition,
  // which a native child window in between would leave black: the content
  // area of a window with a viewer is an ordinary widget (it is not shown yet).
  content.setAttribute(Qt::WA_NativeWindow, false);
  html::PageView* view = nullptr;
  {
    LateEngineWarningsDropped dropped;
    view = EngineModule()(&content);
  }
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
  PageOf(*this).LoadHtml(ToQt(html), ToQt(base->Path().string()));
}

}  // namespace kv
