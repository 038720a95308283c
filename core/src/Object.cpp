#include "kv/Object.h"

namespace kv {

Object::~Object() = default;

}  // namespace kv
