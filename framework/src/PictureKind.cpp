#include "PictureKind.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace kv {
namespace {

using Bytes = std::span<const unsigned char>;

std::uint32_t BigEndian(Bytes bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = value << 8 | bytes[at + i];
  return value;
}

bool StartsWith(Bytes bytes, Bytes prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// Start-of-frame markers, which give the size: every 0xCn but the Huffman
// table (C4), the reserved C8 and the arithmetic conditioning (CC).
bool IsStartOfFrame(unsigned char code) {
  return (code & 0xF0) == 0xC0 && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// Markers that stand alone, without a length: TEM and the restarts RST0-7.
bool StandsAlone(unsigned char code) { return code == 0x01 || (code >= 0xD0 && code <= 0xD7); }

// The offset of the marker that ends the entropy-coded data starting at
// `at`; nullopt when the file ends first. Inside the data, FF 00 is a
// stuffed FF and the restarts RSTn belong to it.
std::optional<std::size_t> EndOfScan(Bytes bytes, std::size_t at) {
  for (;;) {
    const void* ff = std::memchr(bytes.data() + at, 0xFF, bytes.size() - at);
    if (ff == nullptr) return std::nullopt;
    at = static_cast<std::size_t>(static_cast<const unsigned char*>(ff) - bytes.data());
    if (at + 1 >= bytes.size()) return std::nullopt;
    const unsigned char next = bytes[at + 1];
    if (next != 0x00 && next != 0xFF && (next < 0xD0 || next > 0xD7)) return at;
    // A stuffed byte or a restart is skipped; a fill byte leads to the marker.
    at += next == 0xFF ? 1 : 2;
  }
}

bool WalkJpeg(Bytes bytes) {
  bool framed = false, scanned = false;
  std::size_t at = 2;  // after the start-of-image marker
  for (;;) {
    if (at >= bytes.size() || bytes[at] != 0xFF) return false;
    while (at < bytes.size() && bytes[at] == 0xFF) ++at;  // fill bytes
    if (at >= bytes.size()) return false;
    const unsigned char code = bytes[at++];
    if (code == 0xD9) return scanned;  // end of image
    if (StandsAlone(code)) continue;
    if (code == 0x00 || code == 0xD8 || bytes.size() - at < 2) return false;
    const std::size_t length = BigEndian(bytes, at, 2);
    if (length < 2 || bytes.size() - at < length) return false;
    if (IsStartOfFrame(code) && !framed) {
      // Precision, height, width: no size of 0, not even a height given later.
      if (length < 8 || BigEndian(bytes, at + 3, 2) == 0 || BigEndian(bytes, at + 5, 2) == 0) return false;
      framed = true;
    }
    at += length;
    if (code == 0xDA) {  // start of scan: its entropy-coded data follows
      const std::optional<std::size_t> end = EndOfScan(bytes, at);
      if (!framed || !end) return false;
      at = *end;
      scanned = true;
    }
  }
}

bool WalkPng(Bytes bytes) {
  constexpr std::size_t kLengthAndType = 8, kCrc = 4;
  constexpr std::uint32_t kLargest = 0x7FFFFFFF;  // chunk lengths, width and height
  bool headed = false, hasData = false;
  for (std::size_t at = 8; bytes.size() - at >= kLengthAndType + kCrc;) {
    const std::uint32_t length = BigEndian(bytes, at, 4);
    const Bytes type = bytes.subspan(at + 4, 4);
    if (length > kLargest || bytes.size() - at - kLengthAndType - kCrc < length) return false;
    const std::size_t data = at + kLengthAndType;
    auto is = [&](const char* name) { return std::equal(type.begin(), type.end(), name); };
    if (!headed) {
      // The header chunk comes first, with the width and the height.
      if (!is("IHDR") || length != 13) return false;
      const std::uint32_t width = BigEndian(bytes, data, 4), height = BigEndian(bytes, data + 4, 4);
      if (width == 0 || height == 0 || width > kLargest || height > kLargest) return false;
      headed = true;
    } else if (is("IDAT")) {
      hasData = true;
    } else if (is("IEND")) {
      return hasData;
    }
    at = data + length + kCrc;
  }
  return false;
}

}  // namespace

std::optional<PictureKind> WholePictureKind(Bytes bytes) {
  static constexpr std::array<unsigned char, 3> kJpeg = {0xFF, 0xD8, 0xFF};
  static constexpr std::array<unsigned char, 8> kPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (StartsWith(bytes, kJpeg) && WalkJpeg(bytes)) return PictureKind::Jpeg;
  if (StartsWith(bytes, kPng) && WalkPng(bytes)) return PictureKind::Png;
  return std::nullopt;
}

}  // namespace kv
