#pragma once

// Framework-internal: the URL scheme through which a view reads the folder of
// the page it shows, and nothing else.

#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>
#include <memory>

namespace kv::html {

class Folder;

inline constexpr char kFolderScheme[] = "kvpage";

// Before the engine starts: a scheme is known to it only if registered then.
void RegisterFolderScheme();

// Where the file at relative inside the served folder is found; relative
// references resolve against these as against any folder's.
QUrl FolderUrl(const QString& relative = QString());
bool IsFolderUrl(const QUrl& url);

// Serves the regular files of one folder to a profile's pages.
class FolderSchemeHandler final : public QWebEngineUrlSchemeHandler {
 public:
  explicit FolderSchemeHandler(QObject* parent);
  ~FolderSchemeHandler() override;

  // From now on the folder at path is served, in place of the one before.
  void Serve(const QString& path);
  void requestStarted(QWebEngineUrlRequestJob* job) override;

 private:
  std::unique_ptr<Folder> folder_;
};

}  // namespace kv::html
