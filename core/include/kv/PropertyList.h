#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kv/Export.h"

namespace kv {

struct Color {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

// A colour written as six hexadecimal digits, red, green, blue: Rgb(0xb8adad).
constexpr Color Rgb(std::uint32_t hex) {
  return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
          static_cast<std::uint8_t>(hex)};
}

enum class PropertyKind { Integer, Boolean, Color, String };

using PropertyValue = std::variant<std::int32_t, bool, Color, std::string>;

struct Property {
  std::string_view name;  // decoded: the framework's own name, valid for the whole run
  PropertyValue value;
  friend bool operator==(const Property&, const Property&) = default;
};

// The kind of value that a property of this name carries; raises
// PropertyListException for a name the framework does not know.
KV_EXPORT PropertyKind KindOfProperty(std::string_view name);

// Builds the binary record handed to SetProperties_: entries of the property's
// name, one blank, then its value (4-byte big-endian integer, 1-byte boolean,
// 3-byte colour, or 4-byte big-endian length plus UTF-8 bytes).
class KV_EXPORT PropertyList {
 public:
  PropertyList& Integer(std::string_view name, std::int32_t value);
  PropertyList& Boolean(std::string_view name, bool value);
  PropertyList& Colour(std::string_view name, Color value);
  PropertyList& String(std::string_view name, std::string_view value);

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  void Begin(std::string_view name, PropertyKind kind);
  std::vector<std::uint8_t> bytes_;
};

// Decodes a whole record; raises PropertyListException for a truncated value,
// an unknown name or a value of the wrong form. Never reads past the end.
KV_EXPORT std::vector<Property> DecodePropertyList(std::span<const std::uint8_t> bytes);

}  // namespace kv
