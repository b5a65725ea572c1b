#pragma once
// The one handle on an object that may go before its users: an engine object, or any object that
// holds a Liveness (a scope service, an observable value). Reads as null once the object is
// destroyed (or disposed) and throws MissingReferenceException if dereferenced then. Never keep a
// raw pointer to an engine object across frames, and guard late callbacks with a Ref to their owner.
// A Ref to an interface finds the Liveness of the object behind it; an object without one is
// refused (std::invalid_argument), so no handle is silently unguarded.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Liveness.h"
#include "engine/core/Object.h"

namespace engine {

class MissingReferenceException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  MissingReferenceException(const MissingReferenceException&) = default;
  MissingReferenceException(MissingReferenceException&&) = default;
  MissingReferenceException& operator=(const MissingReferenceException&) = default;
  MissingReferenceException& operator=(MissingReferenceException&&) = default;
  ~MissingReferenceException() override;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object), alive_(FlagOf(object)) {}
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
  static std::shared_ptr<bool> FlagOf(T* object) {
    if (!object) return nullptr;
    if constexpr (std::is_base_of_v<Liveness, T>) {
      return object->AliveFlag();
    } else {
      static_assert(std::is_polymorphic_v<T>, "Ref<T> needs a type that holds a Liveness or an interface");
      if (auto* live = dynamic_cast<const Liveness*>(object)) return live->AliveFlag();
      throw std::invalid_argument("Ref: the object holds no Liveness, so a handle on it could not tell when it is gone");
    }
  }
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
