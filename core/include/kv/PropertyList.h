#pragma once

#include <array>
#include <cstddef>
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

enum class PropertyKind : std::uint8_t { Integer, Boolean, Color, String };

struct PropertyDeclaration {
  std::string_view name;
  PropertyKind kind;
};

// Every property that windows, controls and timers take, with its kind: the
// one table by which lists are written, read, kept and applied.
inline constexpr auto kDeclaredProperties = [] {
  constexpr PropertyKind Integer = PropertyKind::Integer, Boolean = PropertyKind::Boolean,
                         Colour = PropertyKind::Color, String = PropertyKind::String;
  return std::to_array<PropertyDeclaration>({
      // Identity, place and state.
      {"Name", String},
      {"Index", Integer},
      {"Left", Integer},
      {"Top", Integer},
      {"Width", Integer},
      {"Height", Integer},
      {"LockLeft", Boolean},
      {"LockTop", Boolean},
      {"LockRight", Boolean},
      {"LockBottom", Boolean},
      {"TabPanelIndex", Integer},
      {"TabIndex", Integer},
      {"TabStop", Boolean},
      {"InitialParent", String},
      {"Visible", Boolean},
      {"HelpTag", String},
      {"AutoDeactivate", Boolean},
      {"Enabled", Boolean},
      // Rectangles.
      {"FillColor", Colour},
      {"BorderWidth", Integer},
      {"TopLeftColor", Colour},
      {"BottomRightColor", Colour},
      // Buttons.
      {"Caption", String},
      {"CaptionAlign", Integer},
      {"CaptionPlacement", Integer},
      {"CaptionDelta", Integer},
      {"IconAlign", Integer},
      {"IconDX", Integer},
      {"IconDY", Integer},
      {"Bevel", Integer},
      {"HasMenu", Integer},
      {"Value", Boolean},
      {"MenuValue", String},
      {"ButtonType", Integer},
      {"AcceptFocus", Boolean},
      {"Default", Boolean},
      {"Cancel", Boolean},
      // Text.
      {"TextFont", String},
      {"TextSize", Integer},
      {"Bold", Boolean},
      {"Italic", Boolean},
      {"Underline", Boolean},
      {"Text", String},
      {"TextAlign", Integer},
      {"TextColor", Colour},
      {"BackColor", Colour},
      {"Multiline", Boolean},
      {"DataSource", String},
      {"DataField", String},
      // Edit fields.
      {"Border", Boolean},
      {"ScrollbarHorizontal", Boolean},
      {"ScrollbarVertical", Boolean},
      {"Styled", Boolean},
      {"Password", Boolean},
      {"UseFocusRing", Boolean},
      {"Format", String},
      {"Mask", String},
      {"ReadOnly", Boolean},
      {"LimitText", Integer},
      {"AcceptTabs", Boolean},
      {"Alignment", Integer},
      // Canvases.
      {"EraseBackground", Boolean},
      // Windows.
      {"Placement", Integer},
      {"MinWidth", Integer},
      {"MinHeight", Integer},
      {"MaxWidth", Integer},
      {"MaxHeight", Integer},
      {"Frame", Integer},
      {"Composite", Boolean},
      {"HasBackColor", Boolean},
      {"Title", String},
      {"FullScreen", Boolean},
      {"MenuBarVisible", Boolean},
      {"CloseButton", Boolean},
      {"Resizeable", Boolean},
      {"LiveResize", Boolean},
      {"MaximizeButton", Boolean},
      {"MinimizeButton", Boolean},
      {"MacProcID", Integer},
      // Timers.
      {"Mode", Integer},
      {"Period", Integer},
  });
}();

inline constexpr std::size_t kPropertyCount = kDeclaredProperties.size();

// A declared property: its place in the table.
enum class PropertyId : std::uint8_t {};
static_assert(kPropertyCount <= 256, "a PropertyId holds the place in one byte");

constexpr const PropertyDeclaration& DeclarationOf(PropertyId id) {
  return kDeclaredProperties[static_cast<std::size_t>(id)];
}

// The id of a name written in the program: a name that the table does not
// hold stops the build here.
consteval PropertyId Id(std::string_view name) {
  for (std::size_t i = 0; i < kPropertyCount; ++i)
    if (kDeclaredProperties[i].name == name) return static_cast<PropertyId>(i);
  throw "no property of that name";
}

// The id of a name known only at run time; raises PropertyListException,
// naming it, for a name that no kind declares.
KV_EXPORT PropertyId IdOfProperty(std::string_view name);

// A set of declared properties: those that one list brought, or a group that
// takes effect together.
class PropertySet {
 public:
  constexpr PropertySet() = default;
  constexpr PropertySet(std::initializer_list<PropertyId> ids) {
    for (PropertyId id : ids) Add(id);
  }
  static constexpr PropertySet All() {
    PropertySet all;
    for (std::size_t i = 0; i < kPropertyCount; ++i) all.Add(static_cast<PropertyId>(i));
    return all;
  }

  constexpr void Add(PropertyId id) { words_[Word(id)] |= Bit(id); }
  constexpr void Remove(PropertyId id) { words_[Word(id)] &= ~Bit(id); }
  constexpr bool Has(PropertyId id) const { return (words_[Word(id)] & Bit(id)) != 0; }
  constexpr bool HasAny(const PropertySet& others) const {
    for (std::size_t i = 0; i < kWords; ++i)
      if ((words_[i] & others.words_[i]) != 0) return true;
    return false;
  }
  friend constexpr bool operator==(const PropertySet&, const PropertySet&) = default;

 private:
  static constexpr std::size_t kWords = (kPropertyCount + 63) / 64;
  static constexpr std::size_t Word(PropertyId id) { return static_cast<std::size_t>(id) / 64; }
  static constexpr std::uint64_t Bit(PropertyId id) {
    return std::uint64_t{1} << (static_cast<std::size_t>(id) % 64);
  }
  std::array<std::uint64_t, kWords> words_{};
};

using PropertyValue = std::variant<std::int32_t, bool, Color, std::string>;

struct Property {
  PropertyId id;
  PropertyValue value;
  std::string_view Name() const { return DeclarationOf(id).name; }
  friend bool operator==(const Property&, const Property&) = default;
};

// Builds the binary record handed to SetProperties_: entries of the property's
// name, one blank, then its value (4-byte big-endian integer, 1-byte boolean,
// 3-byte colour, or 4-byte big-endian length plus UTF-8 bytes).
// A name that no kind declares, or a value of another kind than the
// property's, raises PropertyListException; an id (Id("Left")) has its name
// checked when the program is compiled.
class KV_EXPORT PropertyList {
 public:
  PropertyList& Integer(std::string_view name, std::int32_t value);
  PropertyList& Boolean(std::string_view name, bool value);
  PropertyList& Colour(std::string_view name, Color value);
  PropertyList& String(std::string_view name, std::string_view value);
  PropertyList& Integer(PropertyId id, std::int32_t value);
  PropertyList& Boolean(PropertyId id, bool value);
  PropertyList& Colour(PropertyId id, Color value);
  PropertyList& String(PropertyId id, std::string_view value);

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  // Room for the name, its blank and a value of `size` bytes.
  std::uint8_t* Begin(PropertyId id, PropertyKind kind, std::size_t size);
  std::vector<std::uint8_t> bytes_;
};

// Decodes a whole record; raises PropertyListException for a truncated value,
// an unknown name or a value of the wrong form. Never reads past the end.
KV_EXPORT std::vector<Property> DecodePropertyList(std::span<const std::uint8_t> bytes);

}  // namespace kv
