/*
 * Takes the report name from the error's dynamic type, through a cast.
 */
#include "kv/Errors.h"

namespace kv {

std::string ErrorName(const std::exception& error) {
  if (auto* own = dynamic_cast<const RuntimeException*>(&error)) return own->Name();
  return "RuntimeException";
}

}  // namespace kv
