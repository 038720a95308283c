#pragma once

// Framework-internal: a picture file's kind, told from its bytes.

#include <optional>
#include <span>

namespace kv {

enum class PictureKind { Jpeg, Png };

// The kind of a whole JPEG or PNG file whose header gives a width and a
// height; nullopt for any other bytes, a file cut short among them: the JPEG
// decoder fills a missing end with grey instead of failing, so every segment
// is walked here, up to the end marker.
std::optional<PictureKind> WholePictureKind(std::span<const unsigned char> bytes);

}  // namespace kv
