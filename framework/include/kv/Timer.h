#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "kv/Control.h"
#include "kv/Export.h"

namespace kv {

// A member of a window that fires "Action" Period milliseconds after it is
// set going: never with Mode 0, once with Mode 1 (Mode is 0 again when it
// fires), every Period with Mode 2. Setting Mode or Period starts the count
// anew. A timer stops when its window closes.
class KV_EXPORT Timer : public Control {
 public:
  Timer();
  ~Timer() override;

  // The standard construction: a timer has no view to make.
  void Constructor() {}

  std::int32_t Mode() const;
  void Mode(std::int32_t mode);
  std::int32_t Period() const;
  void Period(std::int32_t milliseconds);

 protected:
  void ApplyProperties(const PropertySet& changed) override;
  bool Fires(std::string_view event) const override;

 private:
  void Elapsed();

  struct Clock;
  std::unique_ptr<Clock> clock_;
};

}  // namespace kv
