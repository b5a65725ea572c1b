#pragma once
// Handle on an engine object: reads as null once the object is destroyed and throws
// MissingReferenceException if dereferenced then. Never keep a raw pointer to an engine object
// across frames.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class MissingReferenceException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object), alive_(object ? object->AliveFlag() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.ptr_), alive_(other.alive_) {}

  // The object, or null when empty or destroyed.
  T* Get() const { return (ptr_ && alive_ && *alive_) ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }

  // True when the handle was set and its object has been destroyed since.
  bool IsDestroyed() const { return ptr_ && alive_ && !*alive_; }
  void Reset() {
    ptr_ = nullptr;
    alive_.reset();
  }

  // Engine equality: a destroyed object equals null.
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  template <class U>
  friend bool operator==(const Ref& a, const Ref<U>& b) {
    return a.Get() == b.Get();
  }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

  // Casts to a derived type when the object is one (engine `as`).
  template <class U>
  Ref<U> As() const {
    Ref<U> r;
    if (U* p = dynamic_cast<U*>(Get())) r = Ref<U>(p);
    return r;
  }

 private:
  T* Checked() const {
    T* p = Get();
    if (!p) {
      throw MissingReferenceException(ptr_ ? "The object has been destroyed but you are still trying to access it."
                                           : "The object reference is not set.");
    }
    return p;
  }
  template <class U>
  friend class Ref;

  T* ptr_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace engine
