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

// Qt WebEngine's set-up of the OpenGL context that it shares with Qt, which
// programs usually have run before their application object exists. Here it
// runs when the first view is made, so that start-up creates no such context;
// Qt WebEngine's own Quick module calls it in the same way.
namespace QtWebEngineCore {
void initialize();
}

namespace kv::html {
namespace {

// Pages are the program's local files or its own texts: nothing else is fetched.
bool IsLocal(const QUrl& url) { return url.isLocalFile() || url.scheme() == QLatin1String("data"); }

class LocalRequestsOnly final : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& request) override {
    if (!IsLocal(request.requestUrl())) request.block(true);
  }
};

// A link that leads away from local files is not followed: the card stays.
class LocalPage final : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override { return IsLocal(url); }
};

class WebPageView final : public PageView {
 public:
  explicit WebPageView(QWidget* parent) : PageView(parent), profile_(new QWebEngineProfile(this)) {
    // Off the record: the engine keeps nothing on disk.
    profile_->setUrlRequestInterceptor(new LocalRequestsOnly(profile_));
    QWebEngineSettings* settings = profile_->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);

    view_ = new QWebEngineView(this);
    view_->setPage(new LocalPage(profile_, view_));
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
    if (!file.isFile() || !file.isReadable()) {
      ShowNotFound(notFoundPage);
      return;
    }
    requested_ = QUrl::fromLocalFile(file.absoluteFilePath());
    notFoundPage_ = notFoundPage;
    view_->load(requested_);
  }

  void LoadHtml(const QString& html, const QUrl& base) override {
    requested_.clear();
    view_->setHtml(html, base);
  }

 private:
  void ShowNotFound(const QString& page) { LoadHtml(page, QUrl()); }

  void LoadingChanged(const QWebEngineLoadingInfo& info) {
    if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && !requested_.isEmpty() &&
        info.url() == requested_) {
      // The file went, or could not be read, after it was looked at.
      ShowNotFound(notFoundPage_);
    } else if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus && loaded) {
      loaded();
    }
  }

  QWebEngineProfile* profile_;
  QWebEngineView* view_ = nullptr;
  QUrl requested_;
  QString notFoundPage_;
};

}  // namespace
}  // namespace kv::html

extern "C" __attribute__((visibility("default"))) kv::html::PageView* kvMakePageView(QWidget* parent) {
  static const bool engineReady = (QtWebEngineCore::initialize(), true);
  (void)engineReady;
  return new kv::html::WebPageView(parent);
}
