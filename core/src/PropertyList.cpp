/*
 * Encodes and decodes the binary property record, with one table of names and kinds ruling both
 * directions. PropertyList's setters pass through Begin, which checks the name and kind before
 * writing, then append the value's bytes. DecodePropertyList drives a Reader over the bytes: Name
 * finds the table entry, and its kind tells ReadValue how to read what follows, since the record
 * itself stores no kind. A name missing from the table is therefore an error on both sides, as its
 * value could not be measured.
 */
#include "kv/PropertyList.h"

#include <algorithm>
#include <array>
#include <utility>

#include "kv/Errors.h"

namespace kv {
namespace {

struct KindEntry {
  // Views a string literal, so it outlives any record; decoded properties keep this view rather
  // than one into the input.
  std::string_view name;
  PropertyKind kind;
};

// Short forms for the table and for ReadValue. In PropertyList's members these names mean the
// setters, so the setters spell out PropertyKind.
constexpr PropertyKind Integer = PropertyKind::Integer, Boolean = PropertyKind::Boolean,
                       Colour = PropertyKind::Color, String = PropertyKind::String;

// Every property that windows, controls and timers take, with its kind.
constexpr std::array kKinds = std::to_array<KindEntry>({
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

// ASCII letters only, so the blank after a name ends it; a property name with a digit could not be
// decoded.
bool IsNameCharacter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  // Shifts of 24, 16, 8 and 0 put the high byte first: 258 gives 0, 0, 1, 2.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The table sorted by name, so that a name is found in a few steps.
constexpr auto kSortedKinds = [] {
  auto sorted = kKinds;
  // Done at compile time, so kKinds can stay grouped by subject; FindKind's binary search needs
  // this order.
  std::ranges::sort(sorted, {}, &KindEntry::name);
  return sorted;
}();

const KindEntry* FindKind(std::string_view name) {
  // lower_bound gives the first name not less than the one sought, which may be a different name
  // or the end, so both are tested.
  auto found = std::ranges::lower_bound(kSortedKinds, name, {}, &KindEntry::name);
  return found != kSortedKinds.end() && found->name == name ? &*found : nullptr;
}

// Reads the entries of a list; the texts of its errors are made only when one
// is raised.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool AtEnd() const { return position_ == bytes_.size(); }

  std::span<const std::uint8_t> Take(std::size_t count, const char* what, std::string_view name) {
    // position_ never passes the size, so the subtraction cannot wrap, whereas position_ + count
    // could for a huge stored length where size_t has 32 bits.
    if (bytes_.size() - position_ < count)
      throw PropertyListException("truncated property list: " + std::string(what) + std::string(name) +
                                  " runs past the end");
    auto taken = bytes_.subspan(position_, count);
    position_ += count;
    return taken;
  }

  std::uint32_t BigEndian(const char* what, std::string_view name) {
    std::uint32_t value = 0;
    for (std::uint8_t byte : Take(4, what, name)) value = (value << 8) | byte;
    return value;
  }

  // The entry's name, as the table of kinds holds it.
  const KindEntry& Name() {
    std::size_t start = position_;
    while (position_ < bytes_.size() && IsNameCharacter(bytes_[position_])) ++position_;
    if (position_ == start) throw PropertyListException("malformed property list: an entry has no name");
    const std::string_view name(reinterpret_cast<const char*>(bytes_.data()) + start, position_ - start);
    // Take also consumes the blank, leaving position_ at the value's first byte; a name at the
    // very end raises the truncation error.
    if (Take(1, "the blank after ", name)[0] != ' ')
      throw PropertyListException("malformed property list: no blank after " + std::string(name));
    const KindEntry* kind = FindKind(name);
    if (kind == nullptr) throw PropertyListException("unknown property " + std::string(name));
    return *kind;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

PropertyValue ReadValue(Reader& reader, const KindEntry& entry) {
  const std::string_view name = entry.name;
  switch (entry.kind) {
    case Integer:
      // The conversion keeps the bit pattern, so four bytes of 255 give -1.
      return static_cast<std::int32_t>(reader.BigEndian("the value of ", name));
    case Boolean: {
      std::uint8_t byte = reader.Take(1, "the value of ", name)[0];
      if (byte > 1)
        throw PropertyListException("malformed property list: " + std::string(name) + " is no boolean");
      return byte == 1;
    }
    case Colour: {
      auto rgb = reader.Take(3, "the value of ", name);
      return kv::Color{rgb[0], rgb[1], rgb[2]};
    }
    case String: {
      std::uint32_t length = reader.BigEndian("the length of ", name);
      // The length counts bytes; Take checks it against what is left before the string is built,
      // so a length that is too large raises an error without a large allocation.
      auto text = reader.Take(length, "the text of ", name);
      return std::string(text.begin(), text.end());
    }
  }
  // Reached only for a kind outside the four cases, each of which returns or throws.
  throw PropertyListException("unknown kind of property " + std::string(name));
}

}  // namespace

PropertyKind KindOfProperty(std::string_view name) {
  const KindEntry* kind = FindKind(name);
  if (kind == nullptr) throw PropertyListException("unknown property " + std::string(name));
  return kind->kind;
}

void PropertyList::Begin(std::string_view name, PropertyKind kind) {
  // Checking first leaves bytes_ untouched on failure: Integer("Visible", 1) throws because
  // Visible is a boolean.
  if (KindOfProperty(name) != kind)
    throw PropertyListException("property " + std::string(name) + " given a value of the wrong kind");
  bytes_.insert(bytes_.end(), name.begin(), name.end());
  bytes_.push_back(' ');
}

PropertyList& PropertyList::Integer(std::string_view name, std::int32_t value) {
  // Integer("Left", 5) appends the four letters, a blank and 0, 0, 0, 5: nine bytes.
  Begin(name, PropertyKind::Integer);
  PutBigEndian(bytes_, static_cast<std::uint32_t>(value));
  return *this;
}

PropertyList& PropertyList::Boolean(std::string_view name, bool value) {
  Begin(name, PropertyKind::Boolean);
  bytes_.push_back(value ? 1 : 0);
  return *this;
}

PropertyList& PropertyList::Colour(std::string_view name, Color value) {
  Begin(name, PropertyKind::Color);
  bytes_.insert(bytes_.end(), {value.red, value.green, value.blue});
  return *this;
}

PropertyList& PropertyList::String(std::string_view name, std::string_view value) {
  Begin(name, PropertyKind::String);
  PutBigEndian(bytes_, static_cast<std::uint32_t>(value.size()));
  bytes_.insert(bytes_.end(), value.begin(), value.end());
  return *this;
}

// An empty record gives an empty list. Repeated names are kept in record order, and an error
// part-way discards the properties already decoded.
std::vector<Property> DecodePropertyList(std::span<const std::uint8_t> bytes) {
  Reader reader(bytes);
  std::vector<Property> properties;
  while (!reader.AtEnd()) {
    const KindEntry& entry = reader.Name();
    PropertyValue value = ReadValue(reader, entry);
    properties.push_back({entry.name, std::move(value)});
  }
  return properties;
}

}  // namespace kv
