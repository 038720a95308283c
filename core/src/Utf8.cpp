#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "kv/Strings.h"
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace kv {
namespace {

// One character at a time, where the processor has no SSSE3.
bool IsUtf8ByCharacter(std::string_view bytes) {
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
    if (bytes.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

#if defined(__x86_64__)
// Sixteen bytes at a time, after Keiser and Lemire ("Validating UTF-8 in less
// than one instruction per byte"): each byte is classified together with the
// one before it by three table lookups, whose flags meet only where the pair
// is an error; the bytes that must be the third or fourth of a character are
// found from the two bytes before them. Reading a file must not cost much more
// than the read itself, and French texts have an accent every few bytes, so an
// ASCII fast path alone would not do.
constexpr std::uint8_t kTooShort = 1 << 0;   // a lead byte or ASCII followed by a lead byte or ASCII
constexpr std::uint8_t kTooLong = 1 << 1;    // ASCII followed by a continuation
constexpr std::uint8_t kOverlong3 = 1 << 2;  // E0 followed by 80..9F
constexpr std::uint8_t kTooLarge = 1 << 3;   // past U+10FFFF
constexpr std::uint8_t kSurrogate = 1 << 4;  // ED followed by A0..BF
constexpr std::uint8_t kOverlong2 = 1 << 5;  // C0 or C1
constexpr std::uint8_t kTooLarge1000 = 1 << 6, kOverlong4 = 1 << 6;  // F5..FF or F0 80..8F
constexpr std::uint8_t kTwoConts = 1 << 7;  // two continuations, unless the lead allows it
constexpr std::uint8_t kCarry = kTooShort | kTooLong | kTwoConts;
constexpr std::uint8_t kLarge = kCarry | kTooLarge | kTooLarge1000;

using Table = std::array<std::uint8_t, 16>;
// By the high nibble of the first byte of a pair.
constexpr Table kFirstHigh = {kTooLong,
                              kTooLong,
                              kTooLong,
                              kTooLong,
                              kTooLong,
                              kTooLong,
                              kTooLong,
                              kTooLong,
                              kTwoConts,
                              kTwoConts,
                              kTwoConts,
                              kTwoConts,
                              kTooShort | kOverlong2,
                              kTooShort,
                              kTooShort | kOverlong3 | kSurrogate,
                              kTooShort | kTooLarge | kTooLarge1000 | kOverlong4};
// By its low nibble.
constexpr Table kFirstLow = {kCarry | kOverlong3 | kOverlong2 | kOverlong4,
                             kCarry | kOverlong2,
                             kCarry,
                             kCarry,
                             kCarry | kTooLarge,
                             kLarge,
                             kLarge,
                             kLarge,
                             kLarge,
                             kLarge,
                             kLarge,
                             kLarge,
                             kLarge,
                             kLarge | kSurrogate,
                             kLarge,
                             kLarge};
// By the high nibble of the second byte.
constexpr std::uint8_t kContinuation = kTooLong | kOverlong2 | kTwoConts;
constexpr Table kSecondHigh = {kTooShort,
                               kTooShort,
                               kTooShort,
                               kTooShort,
                               kTooShort,
                               kTooShort,
                               kTooShort,
                               kTooShort,
                               kContinuation | kOverlong3 | kTooLarge1000 | kOverlong4,
                               kContinuation | kOverlong3 | kTooLarge,
                               kContinuation | kSurrogate | kTooLarge,
                               kContinuation | kSurrogate | kTooLarge,
                               kTooShort,
                               kTooShort,
                               kTooShort,
                               kTooShort};

struct Blocks {
  __m128i errors = _mm_setzero_si128();
  __m128i previous = _mm_setzero_si128();
};

__attribute__((target("ssse3"))) inline __m128i Lookup(const Table& table, __m128i nibbles) {
  return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(table.data())), nibbles);
}

__attribute__((target("ssse3"))) inline __m128i HighNibbles(__m128i bytes) {
  return _mm_and_si128(_mm_srli_epi16(bytes, 4), _mm_set1_epi8(0x0F));
}

__attribute__((target("ssse3"))) inline void Check(Blocks& blocks, __m128i input) {
  const __m128i prev1 = _mm_alignr_epi8(input, blocks.previous, 15);
  const __m128i pairs =
      _mm_and_si128(_mm_and_si128(Lookup(kFirstHigh, HighNibbles(prev1)),
                                  Lookup(kFirstLow, _mm_and_si128(prev1, _mm_set1_epi8(0x0F)))),
                    Lookup(kSecondHigh, HighNibbles(input)));
  // Only E0..FF two bytes back and F0..FF three bytes back reach 0x80 here.
  const __m128i third = _mm_subs_epu8(_mm_alignr_epi8(input, blocks.previous, 14), _mm_set1_epi8(0x60));
  const __m128i fourth = _mm_subs_epu8(_mm_alignr_epi8(input, blocks.previous, 13), _mm_set1_epi8(0x70));
  const __m128i mustContinue = _mm_and_si128(_mm_or_si128(third, fourth), _mm_set1_epi8(char(0x80)));
  blocks.errors = _mm_or_si128(blocks.errors, _mm_xor_si128(mustContinue, pairs));
  blocks.previous = input;
}

__attribute__((target("ssse3"))) bool IsUtf8By16(std::string_view bytes) {
  Blocks blocks;
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  for (; end - at >= 16; at += 16) {
    const __m128i input = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    // ASCII after ASCII can hold no error.
    if ((_mm_movemask_epi8(input) | _mm_movemask_epi8(blocks.previous)) == 0) continue;
    Check(blocks, input);
  }
  // The rest, padded with NULs: a character cut short at the end then shows
  // as one followed by ASCII.
  alignas(16) char last[16] = {};
  std::memcpy(last, at, static_cast<std::size_t>(end - at));
  Check(blocks, _mm_load_si128(reinterpret_cast<const __m128i*>(last)));
  return _mm_movemask_epi8(_mm_cmpeq_epi8(blocks.errors, _mm_setzero_si128())) == 0xFFFF;
}
#endif

}  // namespace

bool IsUtf8(std::string_view bytes) {
#if defined(__x86_64__)
  static const bool by16 = __builtin_cpu_supports("ssse3");
  if (by16) return IsUtf8By16(bytes);
#endif
  return IsUtf8ByCharacter(bytes);
}

}  // namespace kv
