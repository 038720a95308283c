#pragma once

#include <memory>

#include "kv/Export.h"
#include "kv/Object.h"

namespace kv {

// A picture, shown as a window's backdrop. Its file is decoded when it is
// first shown.
class KV_EXPORT Picture : public Object {
 public:
  struct Native;
  explicit Picture(std::unique_ptr<Native> native);
  ~Picture() override;
  // True once decoding has failed: the picture shows nothing, and its file is
  // worth reading again.
  bool Broken() const;
  Native& Native_() const { return *native_; }

 private:
  std::unique_ptr<Native> native_;
};

}  // namespace kv
