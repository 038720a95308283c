#pragma once

#include <memory>

#include "kv/Export.h"
#include "kv/Object.h"

namespace kv {

// A picture, shown as a window's backdrop.
class KV_EXPORT Picture : public Object {
 public:
  struct Native;
  explicit Picture(std::unique_ptr<Native> native);
  ~Picture() override;
  Native& Native_() const { return *native_; }

 private:
  std::unique_ptr<Native> native_;
};

}  // namespace kv
