// The browser engine's module, libkvhtmlviewer.so: the framework opens it the
// first time an HTMLViewer is made, so that only a program that shows a page
// loads Qt WebEngine.
#include <QFileInfo>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include "../PageView.h"
#include "FolderScheme.h"

// Qt WebEngine's set-up of the OpenGL context that it shares with Qt, which
// programs usually have run before their application object exists. Here it
// runs when the first view is made, so that start-up creates no such context;
// Qt WebEngine's own Quick module calls it in the same way.
namespace QtWebEngineCore {
void initialize();
}

namespace kv::html {
namespace {

// The page's own text (setHtml) comes as a data: URL for the main frame.
bool IsOwnText(const QWebEngineUrlRequestInfo& request) {
  return request.requestUrl().scheme() == QLatin1String("data") &&
         request.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame &&
         request.navigationType() == QWebEngineUrlRequestInfo::NavigationTypeTyped;
}

// Nothing is fetched but the files of the served folder: no other scheme, no
// network, no local file.
class FolderRequestsOnly final : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& request) override {
    request.block(!IsFolderUrl(request.requestUrl()) && !IsOwnText(request));
  }
};

class FolderPage final : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
    // Only the program's own loads, which the engine reports as typed, change
    // the page: no link, form, refresh or step back in its history does.
    if (isMainFrame) return type == NavigationTypeTyped;
    // A frame shows the file of the folder that the page's markup names, and
    // a link inside the frame opens nothing either.
    return IsFolderUrl(url) && type == NavigationTypeOther;
  }
};

class WebPageView final : public PageView {
 public:
  explicit WebPageView(QWidget* parent)
      : PageView(parent),
        // Off the record: the engine keeps nothing on disk.
        profile_(new QWebEngineProfile(this)),
        folder_(new FolderSchemeHandler(profile_)) {
    profile_->installUrlSchemeHandler(kFolderScheme, folder_);
    profile_->setUrlRequestInterceptor(new FolderRequestsOnly(profile_));
    QWebEngineSettings* settings = profile_->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);

    view_ = new QWebEngineView(this);
    view_->setPage(new FolderPage(profile_, view_));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);
    QObject::connect(view_->page(), &QWebEnginePage::loadingChanged, this,
                     [this](const QWebEngineLoadingInfo& info) { LoadingChanged(info); });
  }

  // A page must go before its profile.
  ~WebPageView() override { delete view_; }

  void LoadFile(const QString& path, const QString& notFoundPage) override {
    const QFileInfo file(path);
    folder_->Serve(file.absolutePath());
    requested_ = FolderUrl(file.fileName());
    notFoundPage_ = notFoundPage;
    view_->load(requested_);
  }

  void LoadHtml(const QString& html, const QString& folder) override {
    folder_->Serve(folder);
    Show(html, FolderUrl());
  }

 private:
  void Show(const QString& html, const QUrl& base) {
    requested_.clear();
    view_->setHtml(html, base);
  }
  void ShowNotFound(const QString& page) { Show(page, QUrl()); }

  void LoadingChanged(const QWebEngineLoadingInfo& info) {
    if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && !requested_.isEmpty() &&
        info.url() == requested_) {
      // No regular file of its folder, or one that could not be read.
      ShowNotFound(notFoundPage_);
    } else if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus && loaded) {
      loaded();
    }
  }

  QWebEngineProfile* profile_;
  FolderSchemeHandler* folder_;
  QWebEngineView* view_ = nullptr;
  QUrl requested_;
  QString notFoundPage_;
};

}  // namespace
}  // namespace kv::html

extern "C" __attribute__((visibility("default"))) kv::html::PageView* kvMakePageView(QWidget* parent) {
  static const bool engineReady = (kv::html::RegisterFolderScheme(), QtWebEngineCore::initialize(), true);
  (void)engineReady;
  return new kv::html::WebPageView(parent);
}
