/*
 * Keeps a component's properties and answers typed reads of them. SetProperties_ decodes a list,
 * merges it into kept_ and then has ApplyProperties act on what the list brought. places_ maps a
 * property's id to its position in kept_ plus one, with 0 for a property never given. The
 * overloads that take a name look up its id and go the same way.
 */
#include "kv/Component.h"

#include "kv/Errors.h"

namespace kv {

static_assert(kPropertyCount < 255, "a kept place fits in one byte");

void Component::SetProperties_(const PropertyList& list) { SetProperties_(list.Bytes()); }

void Component::SetProperties_(std::span<const std::uint8_t> bytes) {
  // Decoded whole first, so that a malformed list changes nothing.
  std::vector<Property> properties = DecodePropertyList(bytes);
  PropertySet brought;
  if (kept_.empty() && properties.size() <= kPropertyCount) {
    // The first list is kept as it came; of a name given twice, the last counts.
    kept_.swap(properties);
    // For a list of Name, Left, Left the places become 1 and 3: the second entry stays in kept_,
    // but no read reaches it. The swap left properties empty, so the loop below has nothing to do.
    for (std::size_t at = 0; at < kept_.size(); ++at) {
      places_[static_cast<std::size_t>(kept_[at].id)] = static_cast<std::uint8_t>(at + 1);
      brought.Add(kept_[at].id);
    }
  }
  // A later list, or a first one that names a property many times over.
  for (Property& property : properties) {
    std::uint8_t& place = places_[static_cast<std::size_t>(property.id)];
    if (place == 0) {
      kept_.push_back(std::move(property));
      place = static_cast<std::uint8_t>(kept_.size());
    } else {
      kept_[place - 1].value = std::move(property.value);
    }
    brought.Add(property.id);
  }
  // The first time everything is applied, so that the fallbacks of properties not in the list take
  // effect too. If applying throws, applied_ stays false and the next list applies everything
  // again.
  ApplyProperties(applied_ ? brought : PropertySet::All());
  applied_ = true;
}

namespace {

template <class T>
constexpr PropertyKind kKindOf = std::is_same_v<T, std::int32_t> ? PropertyKind::Integer
                                 : std::is_same_v<T, bool>       ? PropertyKind::Boolean
                                 : std::is_same_v<T, Color>      ? PropertyKind::Color
                                                                 : PropertyKind::String;

}  // namespace

template <class T>
const T* Component::Kept(PropertyId id) const {
  // Checked before the place, so a read of the wrong kind throws even when the property was never
  // given.
  if (DeclarationOf(id).kind != kKindOf<T>)
    throw PropertyListException("property " + std::string(DeclarationOf(id).name) +
                                " read as a value of another kind");
  const std::uint8_t place = places_[static_cast<std::size_t>(id)];
  return place == 0 ? nullptr : std::get_if<T>(&kept_[place - 1].value);
}

const PropertyValue* Component::PropertyValueOf(PropertyId id) const {
  const std::uint8_t place = places_[static_cast<std::size_t>(id)];
  return place == 0 ? nullptr : &kept_[place - 1].value;
}

std::int32_t Component::IntegerProperty(PropertyId id, std::int32_t fallback) const {
  const auto* value = Kept<std::int32_t>(id);
  return value != nullptr ? *value : fallback;
}
bool Component::BooleanProperty(PropertyId id, bool fallback) const {
  const auto* value = Kept<bool>(id);
  return value != nullptr ? *value : fallback;
}
Color Component::ColorProperty(PropertyId id, Color fallback) const {
  const auto* value = Kept<Color>(id);
  return value != nullptr ? *value : fallback;
}
// The view points into kept_ and holds only until a later list changes it; the overload that takes
// a name returns a copy.
std::string_view Component::StringProperty(PropertyId id) const {
  const auto* value = Kept<std::string>(id);
  return value != nullptr ? std::string_view(*value) : std::string_view();
}

const PropertyValue* Component::PropertyValueOf(std::string_view name) const {
  return PropertyValueOf(IdOfProperty(name));
}
std::int32_t Component::IntegerProperty(std::string_view name, std::int32_t fallback) const {
  return IntegerProperty(IdOfProperty(name), fallback);
}
bool Component::BooleanProperty(std::string_view name, bool fallback) const {
  return BooleanProperty(IdOfProperty(name), fallback);
}
Color Component::ColorProperty(std::string_view name, Color fallback) const {
  return ColorProperty(IdOfProperty(name), fallback);
}
std::string Component::StringProperty(std::string_view name) const {
  return std::string(StringProperty(IdOfProperty(name)));
}

}  // namespace kv
