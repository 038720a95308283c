// Any bytes: the decoder takes a whole list or refuses it, never reads past
// the end, and what it takes builds again into the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <variant>

#include "kv/Errors.h"
#include "kv/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  std::vector<kv::Property> properties;
  try {
    properties = kv::DecodePropertyList(bytes);
  } catch (const kv::PropertyListException&) {
    return 0;
  }
  kv::PropertyList rebuilt;
  for (const kv::Property& property : properties) {
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::int32_t>)
            rebuilt.Integer(property.Name(), value);
          else if constexpr (std::is_same_v<T, bool>)
            rebuilt.Boolean(property.Name(), value);
          else if constexpr (std::is_same_v<T, kv::Color>)
            rebuilt.Colour(property.Name(), value);
          else
            rebuilt.String(property.Name(), value);
        },
        property.value);
  }
  if (!std::equal(rebuilt.Bytes().begin(), rebuilt.Bytes().end(), bytes.begin(), bytes.end())) std::abort();
  return 0;
}
