// Sixteen bytes at a time: compiled with SSSE3, called only where it is.
#include <immintrin.h>

#include "Utf8Checks.h"

namespace kv::utf8 {
namespace {

struct Lanes16 {
  using Bytes = __m128i;
  static constexpr int kWidth = 16;
  static Bytes Zero() { return _mm_setzero_si128(); }
  static Bytes Load(const char* at) { return _mm_loadu_si128(reinterpret_cast<const Bytes*>(at)); }
  static Bytes Splat(std::uint8_t byte) { return _mm_set1_epi8(static_cast<char>(byte)); }
  static Bytes Lookup(const Table& table, Bytes nibbles) {
    return _mm_shuffle_epi8(_mm_load_si128(reinterpret_cast<const Bytes*>(table.bytes)), nibbles);
  }
  static Bytes HighNibbles(Bytes v) { return _mm_and_si128(_mm_srli_epi16(v, 4), Splat(0x0F)); }
  // The bytes moved on by N, the first N taken from the end of previous.
  template <int N>
  static Bytes Before(Bytes input, Bytes previous) {
    return _mm_alignr_epi8(input, previous, 16 - N);
  }
  static Bytes And(Bytes a, Bytes b) { return _mm_and_si128(a, b); }
  static Bytes Or(Bytes a, Bytes b) { return _mm_or_si128(a, b); }
  static Bytes Xor(Bytes a, Bytes b) { return _mm_xor_si128(a, b); }
  static Bytes SubtractSaturated(Bytes a, Bytes b) { return _mm_subs_epu8(a, b); }
  static bool AnyHighBit(Bytes v) { return _mm_movemask_epi8(v) != 0; }
  static bool AllZero(Bytes v) { return _mm_movemask_epi8(_mm_cmpeq_epi8(v, Zero())) == 0xFFFF; }
};

}  // namespace

bool IsUtf8By16(const char* bytes, std::size_t size) { return Blocks<Lanes16>().Valid(bytes, size); }

}  // namespace kv::utf8
