/*
 * Writes and reads the byte form of property lists, and maps property names to ids. A list is a
 * run of entries with no header or count: the name, a blank, then the value, whose length follows
 * from the kind declared for that name. The builders get space from Begin and fill it in;
 * DecodePropertyList walks the bytes with a Reader, which must take a name before its value, since
 * the name decides how the value is read. Both directions rest on the table of declared
 * properties, and names are looked up in a slot table built from it at compile time. Unknown names
 * and malformed bytes raise PropertyListException.
 */
#include "kv/PropertyList.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "kv/Errors.h"

namespace kv {
namespace {

// A name is found through a perfect hash of its length and three of its
// letters, whose multiplier is sought when the program is compiled: one
// multiplication, one slot and one comparison per name.
constexpr int kSlotBits = 10;
constexpr std::uint8_t kNoSlot = 0xff;
// Places are stored in one byte, and 0xff must stay free to mark an empty slot.
static_assert(kPropertyCount < kNoSlot);

// The name must have at least two letters, since name[1] is read. Each letter gets its own byte of
// the key and the length goes above them: "Left" gives 0x0474654C. The shift keeps the top
// kSlotBits bits of the product, so the slot is 0 to 1023 and always inside the table.
constexpr std::size_t SlotOf(std::string_view name, std::uint64_t multiplier) {
  const auto letter = [&](std::size_t at) { return std::uint64_t{static_cast<unsigned char>(name[at])}; };
  const std::uint64_t key =
      letter(0) | letter(1) << 8 | letter(name.size() - 1) << 16 | std::uint64_t{name.size()} << 24;
  return static_cast<std::size_t>((key * multiplier) >> (64 - kSlotBits));
}

struct NameSlots {
  std::uint64_t multiplier = 0;
  std::array<std::uint8_t, std::size_t{1} << kSlotBits> places{};
};

// Tries multipliers until one puts each declared name in a slot of its own. As this is a constant
// expression, reaching a throw stops the build: a new property that is too short, or that shares
// first two letters, last letter and length with another, shows up there and not at run time.
constexpr NameSlots kNameSlots = [] {
  for (const PropertyDeclaration& declared : kDeclaredProperties)
    if (declared.name.size() < 2) throw "the hash takes two letters of every name";
  for (std::uint64_t seed = 1; seed < 1000; ++seed) {
    NameSlots slots{0x9E3779B97F4A7C15 * seed | 1};
    slots.places.fill(kNoSlot);
    bool collides = false;
    for (std::size_t place = 0; place < kPropertyCount && !collides; ++place) {
      std::uint8_t& slot = slots.places[SlotOf(kDeclaredProperties[place].name, slots.multiplier)];
      collides = slot != kNoSlot;
      slot = static_cast<std::uint8_t>(place);
    }
    if (!collides) return slots;
  }
  throw "no multiplier gives every declared name a slot of its own";
}();

std::optional<PropertyId> FindId(std::string_view name) {
  if (name.size() < 2) return std::nullopt;
  const std::uint8_t place = kNameSlots.places[SlotOf(name, kNameSlots.multiplier)];
  // An undeclared name can also land on a taken slot, so the whole name is compared before the
  // place counts as its id.
  if (place == kNoSlot || kDeclaredProperties[place].name != name) return std::nullopt;
  return static_cast<PropertyId>(place);
}

// Writes four bytes, highest first, and returns the position after them, where String puts its
// text.
std::uint8_t* PutBigEndian(std::uint8_t* out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) *out++ = static_cast<std::uint8_t>(value >> shift);
  return out;
}

constexpr std::size_t kLongestName = std::ranges::max(kDeclaredProperties, {}, [](const auto& declared) {
                                       return declared.name.size();
                                     }).name.size();

// Reads the entries of a list; the texts of its errors are made only when one
// is raised.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool AtEnd() const { return position_ == bytes_.size(); }

  std::span<const std::uint8_t> Take(std::size_t count, const char* what, std::string_view name) {
    // Subtracting keeps the test from overflowing, as position_ never passes the end. A text
    // length of 0xFFFFFFFF with 10 bytes left is thus refused here, before a string is made from
    // it.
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

  // The entry's name runs to its blank, no further than the longest declared
  // name; the table then tells whether it is one.
  PropertyId Name() {
    const std::uint8_t* start = bytes_.data() + position_;
    // One more than the longest name leaves room for the blank after it; near the end of the list
    // only the bytes left are searched.
    const std::size_t room = std::min(bytes_.size() - position_, kLongestName + 1);
    const auto* blank = static_cast<const std::uint8_t*>(std::memchr(start, ' ', room));
    const std::string_view name(reinterpret_cast<const char*>(start),
                                blank != nullptr ? static_cast<std::size_t>(blank - start) : room);
    if (blank == nullptr)
      throw PropertyListException("malformed property list: no blank after " + std::string(name));
    if (name.empty()) throw PropertyListException("malformed property list: an entry has no name");
    position_ += name.size() + 1;
    return IdOfProperty(name);
  }

  // Reads the value of the property into place, which holds its kind.
  void Value(PropertyId id, PropertyValue& value) {
    const auto [name, kind] = DeclarationOf(id);
    switch (kind) {
      case PropertyKind::Integer:
        // The cast selects the signed integer kind and restores negative numbers: FF FF FF FF is
        // read as -1.
        value = static_cast<std::int32_t>(BigEndian("the value of ", name));
        return;
      case PropertyKind::Boolean: {
        std::uint8_t byte = Take(1, "the value of ", name)[0];
        if (byte > 1)
          throw PropertyListException("malformed property list: " + std::string(name) + " is no boolean");
        value = byte == 1;
        return;
      }
      case PropertyKind::Color: {
        auto rgb = Take(3, "the value of ", name);
        value = kv::Color{rgb[0], rgb[1], rgb[2]};
        return;
      }
      case PropertyKind::String: {
        std::uint32_t length = BigEndian("the length of ", name);
        auto text = Take(length, "the text of ", name);
        value.emplace<std::string>(reinterpret_cast<const char*>(text.data()), text.size());
        return;
      }
    }
    throw PropertyListException("unknown kind of property " + std::string(name));
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// A control's list is a few hundred bytes: reserved at once, most never grow.
constexpr std::size_t kTypicalListBytes = 512;
// The shortest entries, a short name and a boolean, take about this many bytes.
constexpr std::size_t kBytesPerEntry = 10;

}  // namespace

PropertyId IdOfProperty(std::string_view name) {
  if (std::optional<PropertyId> id = FindId(name)) return *id;
  throw PropertyListException("unknown property " + std::string(name));
}

// Appends the name and its blank, and returns where the caller must write exactly size value
// bytes. The kind is checked before the list grows, so a refused call adds nothing. The pointer
// holds only until the next append, which may move the bytes. A four-letter name with the integer
// 300 takes 4 + 1 + 4 = 9 bytes, the last four being 00 00 01 2C.
std::uint8_t* PropertyList::Begin(PropertyId id, PropertyKind kind, std::size_t size) {
  const auto [name, declared] = DeclarationOf(id);
  if (declared != kind)
    throw PropertyListException("property " + std::string(name) + " given a value of the wrong kind");
  if (bytes_.capacity() == 0) bytes_.reserve(kTypicalListBytes);
  const std::size_t at = bytes_.size();
  bytes_.resize(at + name.size() + 1 + size);
  std::uint8_t* out = bytes_.data() + at;
  std::memcpy(out, name.data(), name.size());
  out[name.size()] = ' ';
  return out + name.size() + 1;
}

PropertyList& PropertyList::Integer(PropertyId id, std::int32_t value) {
  PutBigEndian(Begin(id, PropertyKind::Integer, 4), static_cast<std::uint32_t>(value));
  return *this;
}

PropertyList& PropertyList::Boolean(PropertyId id, bool value) {
  *Begin(id, PropertyKind::Boolean, 1) = value ? 1 : 0;
  return *this;
}

PropertyList& PropertyList::Colour(PropertyId id, Color value) {
  std::uint8_t* out = Begin(id, PropertyKind::Color, 3);
  out[0] = value.red;
  out[1] = value.green;
  out[2] = value.blue;
  return *this;
}

PropertyList& PropertyList::String(PropertyId id, std::string_view value) {
  std::uint8_t* out = Begin(id, PropertyKind::String, 4 + value.size());
  std::memcpy(PutBigEndian(out, static_cast<std::uint32_t>(value.size())), value.data(), value.size());
  return *this;
}

PropertyList& PropertyList::Integer(std::string_view name, std::int32_t value) {
  return Integer(IdOfProperty(name), value);
}
PropertyList& PropertyList::Boolean(std::string_view name, bool value) {
  return Boolean(IdOfProperty(name), value);
}
PropertyList& PropertyList::Colour(std::string_view name, Color value) {
  return Colour(IdOfProperty(name), value);
}
PropertyList& PropertyList::String(std::string_view name, std::string_view value) {
  return String(IdOfProperty(name), value);
}

std::vector<Property> DecodePropertyList(std::span<const std::uint8_t> bytes) {
  Reader reader(bytes);
  std::vector<Property> properties;
  properties.reserve(bytes.size() / kBytesPerEntry + 1);
  while (!reader.AtEnd()) {
    const PropertyId id = reader.Name();
    // The entry is added first so that its value is read straight into place. Repeated names stay
    // as separate entries in list order, and an error part way discards all that was decoded.
    properties.push_back({id, {}});
    reader.Value(id, properties.back().value);
  }
  return properties;
}

}  // namespace kv
