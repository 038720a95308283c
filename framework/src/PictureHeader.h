#pragma once

// Framework-internal: a picture file's kind and size, told from its bytes.

#include <optional>
#include <span>

namespace kv {

enum class PictureKind { Jpeg, Png };

struct PictureHeader {
  PictureKind kind;
  int width, height;
};

// The kind and size of a whole JPEG or PNG file; nullopt for any other bytes,
// a file cut short among them: the JPEG decoder fills a missing end with grey
// instead of failing, so every segment is walked here, up to the end marker.
std::optional<PictureHeader> ReadPictureHeader(std::span<const unsigned char> bytes);

}  // namespace kv
