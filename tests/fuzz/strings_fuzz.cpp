// Any bytes, any counts: the string functions never read past the text, Left
// and Right together always give the whole text back, and every way of telling
// UTF-8 that the processor has agrees with the one of one character at a time.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/src/Utf8Checks.h"
#include "kv/Strings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first byte is a count, the second where the text is cut for a search.
  const int64_t count = static_cast<int8_t>(data[0]);
  const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::string_view text = rest.substr(0, rest.size() / 2 + data[1] % 2);
  const std::string_view find = rest.substr(text.size());

  const int64_t length = kv::Len(text);
  if (length < 0 || length > static_cast<int64_t>(text.size())) std::abort();
  for (int64_t k : {count, length - count, int64_t{0}, length}) {
    if (kv::Left(text, k) + kv::Right(text, length - k) != text) std::abort();
    if (kv::Len(kv::Left(text, k)) != std::clamp<int64_t>(k, 0, length)) std::abort();
    if (kv::LeftB(text, k).size() != static_cast<std::size_t>(std::clamp<int64_t>(k, 0, text.size())))
      std::abort();
  }
  const bool wellFormed = kv::utf8::IsUtf8ByCharacter(rest.data(), rest.size());
  if (kv::IsUtf8(rest) != wellFormed) std::abort();
#if defined(__x86_64__)
  if (__builtin_cpu_supports("ssse3") && kv::utf8::IsUtf8By16(rest.data(), rest.size()) != wellFormed)
    std::abort();
#endif
  const int64_t at = kv::InStrB(text, find);
  if (at != 0 && text.substr(at - 1, find.size()) != find) std::abort();
  if (at == 0 && text.find(find) != std::string_view::npos) std::abort();
  return 0;
}
