#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kv/Export.h"
#include "kv/Object.h"
#include "kv/PropertyList.h"

namespace kv {

// An object configured by a property list: windows, controls and timers.
// Every property is kept, also those that mean nothing on this platform.
class KV_EXPORT Component : public Object {
 public:
  // Decodes the list, keeps each value, then applies them all.
  void SetProperties_(const PropertyList& list);
  void SetProperties_(std::span<const std::uint8_t> bytes);

  // The kept value, or nullptr when the property was never set.
  const PropertyValue* PropertyValueOf(std::string_view name) const;
  std::int32_t IntegerProperty(std::string_view name, std::int32_t fallback = 0) const;
  bool BooleanProperty(std::string_view name, bool fallback = false) const;
  Color ColorProperty(std::string_view name, Color fallback = {}) const;
  std::string StringProperty(std::string_view name) const;

 protected:
  // Makes the kept values take effect.
  virtual void ApplyProperties() = 0;

 private:
  // Sorted by name; the names are those of the framework's table of
  // properties, so a kept property copies none.
  std::vector<std::pair<std::string_view, PropertyValue>> properties_;
};

}  // namespace kv
