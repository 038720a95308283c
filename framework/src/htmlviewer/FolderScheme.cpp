#include "FolderScheme.h"

#include <unistd.h>

#include <QByteArray>
#include <QIODevice>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <algorithm>
#include <cerrno>
#include <string>

#include "FolderFiles.h"

namespace kv::html {
namespace {

constexpr char kHost[] = "folder";

// A regular file read from its descriptor, and no further than its size when
// it was opened: a file that grows meanwhile does not keep the engine reading.
// The engine reads it on a thread of its own.
class FileReader final : public QIODevice {
 public:
  FileReader(RegularFile file, QObject* parent) : QIODevice(parent), file_(std::move(file)) {
    open(ReadOnly | Unbuffered);
  }
  qint64 size() const override { return file_.size; }

 protected:
  qint64 readData(char* data, qint64 most) override {
    const qint64 wanted = std::min(most, size() - pos());
    if (wanted <= 0) return 0;
    ssize_t got;
    do {
      got = ::pread(file_.descriptor.Get(), data, static_cast<size_t>(wanted), pos());
    } while (got < 0 && errno == EINTR);
    // A file cut short while it is read fails the read instead of leaving the
    // engine waiting for the rest.
    return got > 0 ? got : -1;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  RegularFile file_;
};

// The path of the URL, as the bytes of a file name.
std::string RelativePathOf(const QUrl& url) {
  const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
  return path.startsWith('/') ? path.mid(1).toStdString() : path.toStdString();
}

}  // namespace

void RegisterFolderScheme() {
  QWebEngineUrlScheme scheme(kFolderScheme);
  // With a host, relative references resolve as in a folder ("./poisson.jpg").
  // No flag: the scheme is not local, so its pages cannot reach file: URLs.
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl FolderUrl(const QString& relative) {
  QUrl url;
  url.setScheme(QLatin1String(kFolderScheme));
  url.setHost(QLatin1String(kHost));
  url.setPath(QLatin1Char('/') + relative, QUrl::DecodedMode);
  return url;
}

bool IsFolderUrl(const QUrl& url) {
  return url.scheme() == QLatin1String(kFolderScheme) && url.host() == QLatin1String(kHost);
}

FolderSchemeHandler::FolderSchemeHandler(QObject* parent) : QWebEngineUrlSchemeHandler(parent) {}

FolderSchemeHandler::~FolderSchemeHandler() = default;

void FolderSchemeHandler::Serve(const QString& path) {
  folder_ = std::make_unique<Folder>(path.toStdString());
}

void FolderSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  const QUrl url = job->requestUrl();
  const std::string relative = RelativePathOf(url);
  if (!IsFolderUrl(url) || job->requestMethod() != "GET" || folder_ == nullptr ||
      relative.find('\0') != std::string::npos) {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  RegularFile file = folder_->OpenRegularFile(relative);
  if (!file.descriptor.IsOpen()) {
    job->fail(errno == ENOENT ? QWebEngineUrlRequestJob::UrlNotFound
                              : QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  const QString type =
      QMimeDatabase().mimeTypeForFile(QString::fromStdString(relative), QMimeDatabase::MatchExtension).name();
  job->reply(type.toUtf8(), new FileReader(std::move(file), job));
}

}  // namespace kv::html
