#include "kv/Picture.h"

#include <QImageReader>

#include "Native.h"
#include "kv/Files.h"

namespace kv {

Picture::Picture(std::unique_ptr<Native> native) : native_(std::move(native)) {}
Picture::~Picture() = default;

Ref<Picture> FolderItem::OpenAsPicture() const {
  QImageReader reader(ToQt(path_.string()));
  // Known by its content, whatever its name says.
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  if (image.isNull()) return nullptr;
  auto native = std::make_unique<Picture::Native>();
  native->image = std::move(image);
  return New<Picture>(std::move(native));
}

}  // namespace kv
