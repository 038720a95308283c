#include "kv/PropertyList.h"

#include <algorithm>
#include <array>
#include <optional>

#include "kv/Errors.h"

namespace kv {
namespace {

// A name is found through a perfect hash of its length and three of its
// letters, whose multiplier is sought when the program is compiled: one
// multiplication, one slot and one comparison per name.
constexpr int kSlotBits = 10;
constexpr std::uint8_t kNoSlot = 0xff;
static_assert(kPropertyCount < kNoSlot);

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
  if (place == kNoSlot || kDeclaredProperties[place].name != name) return std::nullopt;
  return static_cast<PropertyId>(place);
}

bool IsNameCharacter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::uint8_t* PutBigEndian(std::uint8_t* out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) *out++ = static_cast<std::uint8_t>(value >> shift);
  return out;
}

// Reads the entries of a list; the texts of its errors are made only when one
// is raised.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool AtEnd() const { return position_ == bytes_.size(); }

  std::span<const std::uint8_t> Take(std::size_t count, const char* what, std::string_view name) {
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

  PropertyId Name() {
    std::size_t start = position_;
    while (position_ < bytes_.size() && IsNameCharacter(bytes_[position_])) ++position_;
    if (position_ == start) throw PropertyListException("malformed property list: an entry has no name");
    const std::string_view name(reinterpret_cast<const char*>(bytes_.data()) + start, position_ - start);
    if (Take(1, "the blank after ", name)[0] != ' ')
      throw PropertyListException("malformed property list: no blank after " + std::string(name));
    return IdOfProperty(name);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

PropertyValue ReadValue(Reader& reader, PropertyId id) {
  const auto [name, kind] = DeclarationOf(id);
  switch (kind) {
    case PropertyKind::Integer:
      return static_cast<std::int32_t>(reader.BigEndian("the value of ", name));
    case PropertyKind::Boolean: {
      std::uint8_t byte = reader.Take(1, "the value of ", name)[0];
      if (byte > 1)
        throw PropertyListException("malformed property list: " + std::string(name) + " is no boolean");
      return byte == 1;
    }
    case PropertyKind::Color: {
      auto rgb = reader.Take(3, "the value of ", name);
      return kv::Color{rgb[0], rgb[1], rgb[2]};
    }
    case PropertyKind::String: {
      std::uint32_t length = reader.BigEndian("the length of ", name);
      auto text = reader.Take(length, "the text of ", name);
      return std::string(reinterpret_cast<const char*>(text.data()), text.size());
    }
  }
  throw PropertyListException("unknown kind of property " + std::string(name));
}

// A control's list is a few hundred bytes: reserved at once, most never grow.
constexpr std::size_t kTypicalListBytes = 512;
// The shortest entries, a short name and a boolean, take about this many bytes.
constexpr std::size_t kBytesPerEntry = 10;

}  // namespace

PropertyId IdOfProperty(std::string_view name) {
  if (std::optional<PropertyId> id = FindId(name)) return *id;
  throw PropertyListException("unknown property " + std::string(name));
}

std::uint8_t* PropertyList::Begin(std::string_view name, PropertyKind kind, std::size_t size) {
  if (DeclarationOf(IdOfProperty(name)).kind != kind)
    throw PropertyListException("property " + std::string(name) + " given a value of the wrong kind");
  if (bytes_.capacity() == 0) bytes_.reserve(kTypicalListBytes);
  const std::size_t at = bytes_.size();
  bytes_.resize(at + name.size() + 1 + size);
  std::uint8_t* out = std::copy(name.begin(), name.end(), bytes_.data() + at);
  *out = ' ';
  return out + 1;
}

PropertyList& PropertyList::Integer(std::string_view name, std::int32_t value) {
  PutBigEndian(Begin(name, PropertyKind::Integer, 4), static_cast<std::uint32_t>(value));
  return *this;
}

PropertyList& PropertyList::Boolean(std::string_view name, bool value) {
  *Begin(name, PropertyKind::Boolean, 1) = value ? 1 : 0;
  return *this;
}

PropertyList& PropertyList::Colour(std::string_view name, Color value) {
  std::uint8_t* out = Begin(name, PropertyKind::Color, 3);
  out[0] = value.red;
  out[1] = value.green;
  out[2] = value.blue;
  return *this;
}

PropertyList& PropertyList::String(std::string_view name, std::string_view value) {
  std::uint8_t* out = Begin(name, PropertyKind::String, 4 + value.size());
  std::copy(value.begin(), value.end(), PutBigEndian(out, static_cast<std::uint32_t>(value.size())));
  return *this;
}

std::vector<Property> DecodePropertyList(std::span<const std::uint8_t> bytes) {
  Reader reader(bytes);
  std::vector<Property> properties;
  properties.reserve(bytes.size() / kBytesPerEntry + 1);
  while (!reader.AtEnd()) {
    const PropertyId id = reader.Name();
    properties.push_back({id, ReadValue(reader, id)});
  }
  return properties;
}

}  // namespace kv
