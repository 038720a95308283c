#pragma once

// UTF-8 checked many bytes at a time, after Keiser and Lemire ("Validating
// UTF-8 in less than one instruction per byte"): each byte is classified
// together with the one before it by three table lookups, whose flags meet
// only where the pair is an error; the bytes that must be the third or fourth
// of a character are found from the two bytes before them. Reading a file must
// not cost much more than the read itself, and French texts have an accent
// every few bytes, so an ASCII fast path alone would not do.
//
// Included by one file per instruction set, each compiled for its own: all
// here has internal linkage, so that no function built for AVX2 is ever taken
// by code that runs without it. Lanes gives the operations on a vector of
// kWidth bytes.

#include <cstddef>
#include <cstdint>

namespace kv::utf8 {

// The ways of telling well-formed UTF-8, which IsUtf8 chooses among: one
// character at a time, and where the processor has SSSE3 or AVX2, 16 or 32
// bytes at a time, each defined in a file of its own.
bool IsUtf8ByCharacter(const char* bytes, std::size_t size);
bool IsUtf8By16(const char* bytes, std::size_t size);
bool IsUtf8By32(const char* bytes, std::size_t size);

namespace {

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

struct Table {
  alignas(16) std::uint8_t bytes[16];
};
// By the high nibble of the first byte of a pair.
constexpr Table kFirstHigh = {{kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong,
                               kTwoConts, kTwoConts, kTwoConts, kTwoConts, kTooShort | kOverlong2, kTooShort,
                               kTooShort | kOverlong3 | kSurrogate,
                               kTooShort | kTooLarge | kTooLarge1000 | kOverlong4}};
// By its low nibble.
constexpr Table kFirstLow = {{kCarry | kOverlong3 | kOverlong2 | kOverlong4, kCarry | kOverlong2, kCarry,
                              kCarry, kCarry | kTooLarge, kLarge, kLarge, kLarge, kLarge, kLarge, kLarge,
                              kLarge, kLarge, kLarge | kSurrogate, kLarge, kLarge}};
// By the high nibble of the second byte.
constexpr std::uint8_t kContinuation = kTooLong | kOverlong2 | kTwoConts;
constexpr Table kSecondHigh = {
    {kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort,
     kContinuation | kOverlong3 | kTooLarge1000 | kOverlong4, kContinuation | kOverlong3 | kTooLarge,
     kContinuation | kSurrogate | kTooLarge, kContinuation | kSurrogate | kTooLarge, kTooShort, kTooShort,
     kTooShort, kTooShort}};

template <class L>
struct Blocks {
  using Bytes = typename L::Bytes;
  Bytes errors = L::Zero();
  Bytes previous = L::Zero();

  void Check(Bytes input) {
    const Bytes prev1 = L::template Before<1>(input, previous);
    const Bytes pairs = L::And(L::And(L::Lookup(kFirstHigh, L::HighNibbles(prev1)),
                                      L::Lookup(kFirstLow, L::And(prev1, L::Splat(0x0F)))),
                               L::Lookup(kSecondHigh, L::HighNibbles(input)));
    // Only E0..FF two bytes back and F0..FF three bytes back reach 0x80 here.
    const Bytes third = L::SubtractSaturated(L::template Before<2>(input, previous), L::Splat(0x60));
    const Bytes fourth = L::SubtractSaturated(L::template Before<3>(input, previous), L::Splat(0x70));
    const Bytes mustContinue = L::And(L::Or(third, fourth), L::Splat(0x80));
    errors = L::Or(errors, L::Xor(mustContinue, pairs));
    previous = input;
  }

  bool Valid(const char* at, std::size_t size) {
    const char* const end = at + size;
    for (; end - at >= L::kWidth; at += L::kWidth) {
      const Bytes input = L::Load(at);
      // ASCII after ASCII can hold no error.
      if (!L::AnyHighBit(L::Or(input, previous))) continue;
      Check(input);
    }
    // The rest, padded with NULs: a character cut short at the end then shows
    // as one followed by ASCII.
    alignas(32) char last[L::kWidth] = {};
    __builtin_memcpy(last, at, static_cast<std::size_t>(end - at));
    Check(L::Load(last));
    return L::AllZero(errors);
  }
};

}  // namespace
}  // namespace kv::utf8
