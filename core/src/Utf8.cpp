/*
 * Tells whether bytes are well-formed UTF-8, picking at run time the widest check the processor
 * supports and otherwise decoding one character after another.
 */
#include <cstdint>
#include <string_view>

#include "Utf8Checks.h"
#include "kv/Strings.h"

namespace kv {

// Where the processor has neither AVX2 nor SSSE3.
bool utf8::IsUtf8ByCharacter(const char* data, std::size_t size) {
  const std::string_view bytes(data, size);
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<std::uint8_t>(bytes[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length;
    char32_t c, least;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, c = lead & 0x07, least = 0x10000;
    } else {
      return false;
    }
    // Tested before the loop below reads ahead, so a character cut short at the end is refused
    // without reading past it.
    if (bytes.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    // Refuses what the lead byte alone lets through: E0 80 80 decodes to 0, below 0x800; ED A0 80
    // to the surrogate 0xD800; F4 90 80 80 to 0x110000.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

bool IsUtf8(std::string_view bytes) {
#if defined(KV_UTF8_IN_BLOCKS)
  // Static, so the processor is asked only on the first call.
  static const bool by32 = __builtin_cpu_supports("avx2"), by16 = __builtin_cpu_supports("ssse3");
  if (by32) return utf8::IsUtf8By32(bytes.data(), bytes.size());
  if (by16) return utf8::IsUtf8By16(bytes.data(), bytes.size());
#endif
  return utf8::IsUtf8ByCharacter(bytes.data(), bytes.size());
}

}  // namespace kv
