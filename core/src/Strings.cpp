#include "kv/Strings.h"

#include <algorithm>

namespace kv {

namespace {

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// Byte offset at which the character of 0-based number index starts, or
// s.size() when s has no more than index characters. A stray continuation
// byte thus stays with the bytes before it.
std::size_t CharacterOffset(std::string_view s, int64_t index) {
  int64_t characters = 0;
  for (std::size_t offset = 0; offset < s.size(); ++offset) {
    if (!StartsCharacter(s[offset])) continue;
    if (characters == index) return offset;
    ++characters;
  }
  return s.size();
}

}  // namespace

int64_t InStrB(std::string_view source, std::string_view find) {
  const std::size_t found = source.find(find);
  return found == std::string_view::npos ? 0 : static_cast<int64_t>(found) + 1;
}

std::string LeftB(std::string_view s, int64_t count) {
  if (count <= 0) return {};
  return std::string(s.substr(0, static_cast<std::size_t>(std::min<int64_t>(count, s.size()))));
}

std::string Left(std::string_view s, int64_t count) {
  if (count <= 0) return {};
  return std::string(s.substr(0, CharacterOffset(s, count)));
}

std::string Right(std::string_view s, int64_t count) {
  // Before the test for no characters: a text of stray continuation bytes
  // alone has none, and they still belong to its end.
  const int64_t length = Len(s);
  if (count >= length) return std::string(s);
  if (count <= 0) return {};
  return std::string(s.substr(CharacterOffset(s, length - count)));
}

int64_t Len(std::string_view s) { return std::count_if(s.begin(), s.end(), StartsCharacter); }

}  // namespace kv
