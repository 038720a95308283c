#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "kv/Errors.h"
#include "kv/Export.h"

namespace kv {

// Every framework object is reference counted and goes with its last reference.
class KV_EXPORT Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();
};

// A counted reference that may be nil. Using a nil reference raises
// NilObjectException: this is the one place where that check is made.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::shared_ptr<T> object) : object_(std::move(object)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : object_(other.Shared()) {}

  T& Use() const {
    if (!object_) throw NilObjectException();
    return *object_;
  }
  T* operator->() const { return &Use(); }
  T& operator*() const { return Use(); }

  bool IsNil() const { return object_ == nullptr; }
  explicit operator bool() const { return object_ != nullptr; }
  T* Get() const { return object_.get(); }
  const std::shared_ptr<T>& Shared() const { return object_; }
  void Release() { object_.reset(); }

  // The same object seen as a U, or nil when it is no U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(std::dynamic_pointer_cast<U>(object_));
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.object_ == b.object_; }

 private:
  std::shared_ptr<T> object_;
};

template <class T, class... Args>
Ref<T> New(Args&&... args) {
  return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// A counted reference to an object that the caller already holds.
template <class T>
Ref<T> RefTo(T& object) {
  return Ref<T>(std::static_pointer_cast<T>(object.shared_from_this()));
}

}  // namespace kv
