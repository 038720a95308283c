// Thirty-two bytes at a time: compiled with AVX2, called only where it is.
#include <immintrin.h>

#include "Utf8Checks.h"

namespace kv::utf8 {
namespace {

struct Lanes32 {
  using Bytes = __m256i;
  static constexpr int kWidth = 32;
  static Bytes Zero() { return _mm256_setzero_si256(); }
  static Bytes Load(const char* at) { return _mm256_loadu_si256(reinterpret_cast<const Bytes*>(at)); }
  static Bytes Splat(std::uint8_t byte) { return _mm256_set1_epi8(static_cast<char>(byte)); }
  static Bytes Lookup(const Table& table, Bytes nibbles) {
    const __m128i half = _mm_load_si128(reinterpret_cast<const __m128i*>(table.bytes));
    return _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(half), nibbles);
  }
  static Bytes HighNibbles(Bytes v) { return _mm256_and_si256(_mm256_srli_epi16(v, 4), Splat(0x0F)); }
  // The bytes moved on by N, the first N taken from the end of previous;
  // alignr works within each half, whose predecessor is the half before it.
  template <int N>
  static Bytes Before(Bytes input, Bytes previous) {
    return _mm256_alignr_epi8(input, _mm256_permute2x128_si256(previous, input, 0x21), 16 - N);
  }
  static Bytes And(Bytes a, Bytes b) { return _mm256_and_si256(a, b); }
  static Bytes Or(Bytes a, Bytes b) { return _mm256_or_si256(a, b); }
  static Bytes Xor(Bytes a, Bytes b) { return _mm256_xor_si256(a, b); }
  static Bytes SubtractSaturated(Bytes a, Bytes b) { return _mm256_subs_epu8(a, b); }
  static bool AnyHighBit(Bytes v) { return _mm256_movemask_epi8(v) != 0; }
  static bool AllZero(Bytes v) { return _mm256_testz_si256(v, v) != 0; }
};

}  // namespace

bool IsUtf8By32(const char* bytes, std::size_t size) { return Blocks<Lanes32>().Valid(bytes, size); }

}  // namespace kv::utf8
