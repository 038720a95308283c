/*
 * Keeps a component's settings as name and value pairs sorted by name, and hands them out by type.
 * SetProperties_ decodes a byte list, merges it into what is kept and then calls ApplyProperties
 * once for the whole list. Settings that a later list leaves out keep their earlier values.
 */
#include "kv/Component.h"

#include <algorithm>

namespace kv {

void Component::SetProperties_(const PropertyList& list) { SetProperties_(list.Bytes()); }

namespace {

template <class Properties>
auto Find(Properties& properties, std::string_view name) {
  return std::lower_bound(properties.begin(), properties.end(), name,
                          [](const auto& kept, std::string_view wanted) { return kept.first < wanted; });
}

}  // namespace

void Component::SetProperties_(std::span<const std::uint8_t> bytes) {
  // Decoded whole first, so that a malformed list changes nothing.
  for (Property& property : DecodePropertyList(bytes)) {
    const std::string_view name = property.name;
    auto at = Find(properties_, name);
    // The place found is the name itself or the first greater one, so inserting there keeps the
    // order that the search needs: with Left and Width kept, Top goes in before Width.
    if (at != properties_.end() && at->first == name)
      at->second = std::move(property.value);
    else
      properties_.emplace(at, name, std::move(property.value));
  }
  ApplyProperties();
}

const PropertyValue* Component::PropertyValueOf(std::string_view name) const {
  auto found = Find(properties_, name);
  return found != properties_.end() && found->first == name ? &found->second : nullptr;
}

namespace {
template <class T>
T ValueOr(const PropertyValue* value, T fallback) {
  if (value == nullptr) return fallback;
  // A value kept under another type counts as absent: an integer asked for as a Boolean gives the
  // fallback.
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
