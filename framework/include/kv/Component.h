#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kv/Export.h"
#include "kv/Object.h"
#include "kv/PropertyList.h"

namespace kv {

// An object configured by property lists: windows, controls and timers.
// Every property is kept, also those that mean nothing on this platform.
class KV_EXPORT Component : public Object {
 public:
  // Decodes the list and keeps each value, then applies what the list holds:
  // a later list changes only what it names, and leaves what the user did
  // since alone. The first list applies every setting, named or not.
  void SetProperties_(const PropertyList& list);
  void SetProperties_(std::span<const std::uint8_t> bytes);

  // The kept value, or nullptr (the fallback) when the property was never
  // set. A name that no kind declares, or a read of another kind than the
  // property's, raises PropertyListException.
  const PropertyValue* PropertyValueOf(std::string_view name) const;
  std::int32_t IntegerProperty(std::string_view name, std::int32_t fallback = 0) const;
  bool BooleanProperty(std::string_view name, bool fallback = false) const;
  Color ColorProperty(std::string_view name, Color fallback = {}) const;
  std::string StringProperty(std::string_view name) const;

  // The same reads by id (Id("Left")), which look no name up.
  const PropertyValue* PropertyValueOf(PropertyId id) const;
  std::int32_t IntegerProperty(PropertyId id, std::int32_t fallback = 0) const;
  bool BooleanProperty(PropertyId id, bool fallback = false) const;
  Color ColorProperty(PropertyId id, Color fallback = {}) const;
  std::string_view StringProperty(PropertyId id) const;

 protected:
  // Makes the kept values of these properties take effect.
  virtual void ApplyProperties(const PropertySet& changed) = 0;

 private:
  template <class T>
  const T* Kept(PropertyId id) const;

  // By id: 0 for a property never set, else one more than its place in kept_.
  std::array<std::uint8_t, kPropertyCount> places_{};
  std::vector<Property> kept_;
  bool applied_ = false;
};

}  // namespace kv
