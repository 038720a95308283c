#include "kv/ImplicitInstance.h"

#include <map>
#include <string>

namespace kv {
namespace {

std::map<std::string, Ref<Object>, std::less<>>& KeptObjects() {
  static std::map<std::string, Ref<Object>, std::less<>> kept;
  return kept;
}

}  // namespace

Ref<Object> GetImplicitObject_(std::string_view fullClassName) {
  auto found = KeptObjects().find(fullClassName);
  return found == KeptObjects().end() ? nullptr : found->second;
}

void KeepImplicitObject_(std::string_view fullClassName, Ref<Object> object) {
  KeptObjects().insert_or_assign(std::string(fullClassName), std::move(object));
}

void ReleaseImplicitInstance_(std::string_view fullClassName) {
  auto found = KeptObjects().find(fullClassName);
  if (found == KeptObjects().end()) return;
  // Out of the registry first: the object goes only once it is no longer listed.
  Ref<Object> released = std::move(found->second);
  KeptObjects().erase(found);
}

}  // namespace kv
