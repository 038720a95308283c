#pragma once

#include <concepts>
#include <string_view>

#include "kv/Export.h"
#include "kv/Object.h"
#include "kv/Window.h"

namespace kv {

// The instance kept under a class's full name for an object that is no window
// (a menu bar), or nil.
KV_EXPORT Ref<Object> GetImplicitObject_(std::string_view fullClassName);
KV_EXPORT void KeepImplicitObject_(std::string_view fullClassName, Ref<Object> object);
// Drops the kept instance; it goes with its last reference.
KV_EXPORT void ReleaseImplicitInstance_(std::string_view fullClassName);

// The body of every accessor of a class with one instance. A window: the open
// window of that class, or a new one after its construction events. Any other
// class: the kept instance, or a new one, constructed and then kept until it
// is released.
template <class T>
Ref<T> ImplicitInstance(std::string_view fullClassName) {
  if constexpr (std::derived_from<T, Window>) {
    if (Ref<T> open = GetImplicitWindow_(fullClassName).template As<T>()) return open;
    Ref<T> window = New<T>();
    window->Constructor();
    return window;
  } else {
    if (Ref<T> kept = GetImplicitObject_(fullClassName).template As<T>()) return kept;
    Ref<T> object = New<T>();
    object->Constructor();
    KeepImplicitObject_(fullClassName, object);
    return object;
  }
}

}  // namespace kv
