#include "kv/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "Native.h"
#include "kv/Files.h"

namespace kv {

Picture::Picture(std::unique_ptr<Native> native) : native_(std::move(native)) {}
Picture::~Picture() = default;

namespace {

// Known by its content, whatever its file's name says.
void ReadByContent(QImageReader& reader) { reader.setDecideFormatFromContent(true); }

}  // namespace

const QImage& Picture::Native::Image() {
  if (image.isNull() && !encoded.isEmpty()) {
    QBuffer buffer(&encoded);
    QImageReader reader(&buffer);
    ReadByContent(reader);
    image = reader.read();
    encoded.clear();
  }
  return image;
}

Ref<Picture> FolderItem::OpenAsPicture() const {
  QFile file(ToQt(path_.string()));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  auto native = std::make_unique<Picture::Native>();
  native->encoded = file.readAll();
  // Only its header is read now: a file whose kind and size cannot be told
  // holds no picture.
  QBuffer buffer(&native->encoded);
  QImageReader reader(&buffer);
  ReadByContent(reader);
  if (!reader.canRead() || !reader.size().isValid()) return nullptr;
  return New<Picture>(std::move(native));
}

}  // namespace kv
