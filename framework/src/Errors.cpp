/*
 * Names an error: a RuntimeException by its own name, other exceptions as "RuntimeException".
 */
#include "kv/Errors.h"

#include "kv/Object.h"

namespace kv {

Object::~Object() = default;

std::string ErrorName(const std::exception& error) {
  if (auto* own = dynamic_cast<const RuntimeException*>(&error)) return own->Name();
  return "RuntimeException";
}

}  // namespace kv
