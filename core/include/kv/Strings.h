#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kv/Export.h"

// String functions of the framework. Strings are UTF-8; "characters" are code
// points, counted as the bytes that are not continuation bytes (0x80..0xBF), so
// malformed text never makes a function read past its end; a stray
// continuation byte stays with the character before it. Counts that reach the
// end give the whole string, other counts of zero or less the empty string.
namespace kv {

// 1-based byte position of the first occurrence of find in source, 0 when
// there is none; byte for byte, so letter case counts. An empty find occurs at
// position 1.
KV_EXPORT int64_t InStrB(std::string_view source, std::string_view find);

// The first count bytes of s.
KV_EXPORT std::string LeftB(std::string_view s, int64_t count);

// The first count characters of s.
KV_EXPORT std::string Left(std::string_view s, int64_t count);

// The last count characters of s.
KV_EXPORT std::string Right(std::string_view s, int64_t count);

// The number of characters of s.
KV_EXPORT int64_t Len(std::string_view s);

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF).
KV_EXPORT bool IsUtf8(std::string_view bytes);

// The text of bytes read from a file: well-formed UTF-8 as it stands, anything
// else read as Windows-1252, so that every byte becomes one character and none
// is replaced. The five bytes that Windows-1252 leaves unassigned stand for the
// control characters of the same number.
KV_EXPORT std::string TextFromBytes(std::string bytes);

}  // namespace kv
