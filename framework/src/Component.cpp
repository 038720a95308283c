#include "kv/Component.h"

namespace kv {

void Component::SetProperties_(const PropertyList& list) { SetProperties_(list.Bytes()); }

void Component::SetProperties_(std::span<const std::uint8_t> bytes) {
  // Decoded whole first, so that a malformed list changes nothing.
  for (Property& property : DecodePropertyList(bytes))
    properties_.insert_or_assign(std::move(property.name), std::move(property.value));
  ApplyProperties();
}

const PropertyValue* Component::PropertyValueOf(std::string_view name) const {
  auto found = properties_.find(name);
  return found == properties_.end() ? nullptr : &found->second;
}

namespace {
template <class T>
T ValueOr(const PropertyValue* value, T fallback) {
  if (value == nullptr) return fallback;
  if (const T* typed = std::get_if<T>(value)) return *typed;
  return fallback;
}
}  // namespace

std::int32_t Component::IntegerProperty(std::string_view name, std::int32_t fallback) const {
  return ValueOr(PropertyValueOf(name), fallback);
}
bool Component::BooleanProperty(std::string_view name, bool fallback) const {
  return ValueOr(PropertyValueOf(name), fallback);
}
Color Component::ColorProperty(std::string_view name, Color fallback) const {
  return ValueOr(PropertyValueOf(name), fallback);
}
std::string Component::StringProperty(std::string_view name) const {
  return ValueOr(PropertyValueOf(name), std::string());
}

}  // namespace kv
