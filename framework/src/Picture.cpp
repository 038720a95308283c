#include "kv/Picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "Descriptor.h"
#include "Native.h"
#include "PictureKind.h"
#include "kv/Files.h"

namespace kv {

Picture::Picture(std::unique_ptr<Native> native) : native_(std::move(native)) {}
Picture::~Picture() = default;

bool Picture::Broken() const { return native_->broken; }

namespace {

// Larger files are refused unread. The largest picture that the decoder agrees
// to hold (256 MB of pixels by default, 8192 x 8192) makes a JPEG of a few MB;
// 64 MiB leaves room for a PNG of it and reads in a fraction of a second.
constexpr off_t kLargestPictureFile = off_t{64} << 20;

// The bytes of a regular file no larger than the limit; nullopt for anything
// else. Opened without blocking, so that a FIFO without a writer is refused at
// once, like a device; a file of /proc, whose size reads as 0, gives nothing.
std::optional<QByteArray> ReadRegularFile(const std::filesystem::path& path) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat status {};
  if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_size > kLargestPictureFile)
    return std::nullopt;
  QByteArray bytes(static_cast<qsizetype>(status.st_size), Qt::Uninitialized);
  qsizetype filled = 0;
  while (filled < bytes.size()) {
    const ssize_t count =
        ::read(file.Get(), bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) break;  // shorter than it was a moment ago
    filled += count;
  }
  bytes.truncate(filled);
  return bytes;
}

}  // namespace

const QImage& Picture::Native::Image() {
  if (!encoded.isEmpty()) {
    image = QImage::fromData(encoded, format);
    broken = image.isNull();
    // Three bytes a pixel instead of four: an opaque picture loses nothing.
    if (image.format() == QImage::Format_RGB32) image.convertTo(QImage::Format_RGB888);
    encoded = QByteArray();
  }
  return image;
}

Ref<Picture> FolderItem::OpenAsPicture() const {
  std::optional<QByteArray> bytes = ReadRegularFile(path_);
  if (!bytes) return nullptr;
  const std::optional<PictureKind> kind = WholePictureKind(std::span(
      reinterpret_cast<const unsigned char*>(bytes->constData()), static_cast<std::size_t>(bytes->size())));
  if (!kind) return nullptr;
  auto native = std::make_unique<Picture::Native>();
  native->encoded = *std::move(bytes);
  native->format = *kind == PictureKind::Jpeg ? "JPEG" : "PNG";
  return New<Picture>(std::move(native));
}

}  // namespace kv
