#pragma once
// One registry for every piece of static state (singletons, static holder classes, tables of live
// objects). Each registers a reset when first created; ResetAll() runs them in reverse order of
// creation so every test starts from a clean world.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

namespace sys {

class StaticState {
 public:
  // Registers a reset. Resets run once, by ResetAll, newest first; afterwards the registry is empty
  // and state created again registers again.
  static void Register(std::string name, std::function<void()> reset);
  static void ResetAll();
  // Names of the registered resets, oldest first (for diagnostics and tests).
  static std::vector<std::string> Names();

 private:
  struct Entry {
    std::string name;
    std::function<void()> reset;
  };
  static std::mutex& Mutex();
  static std::vector<Entry>& Entries();
};

// A service reached through a static I(): created on first use, dropped by StaticState::ResetAll.
// Tests may Replace() it with a double (a subclass of T) before first use or at any time.
template <class T>
class Singleton {
 public:
  // Once created, I() is one acquire load: it is called every frame from everywhere.
  static T& I() {
    if (T* live = Live().load(std::memory_order_acquire)) return *live;
    std::lock_guard<std::recursive_mutex> lock(Mutex());
    auto& slot = Slot();
    if (!slot) {
      slot = Factory() ? Factory()() : MakeDefault();
      StaticState::Register(typeid(T).name(), [] { Reset(); });
    }
    Live().store(slot.get(), std::memory_order_release);
    return *slot;
  }
  static bool Exists() { return Live().load(std::memory_order_acquire) != nullptr; }
  // Puts a replacement in place (tests). The replacement is dropped by ResetAll like the original.
  static void Replace(std::shared_ptr<T> replacement) {
    std::lock_guard<std::recursive_mutex> lock(Mutex());
    bool had = Slot() != nullptr;
    Slot() = std::move(replacement);
    Live().store(Slot().get(), std::memory_order_release);
    if (!had) StaticState::Register(typeid(T).name(), [] { Reset(); });
  }
  // The factory used on the next first use (tests install doubles this way, for types whose
  // constructor is not public, pass a lambda from a friend).
  static void SetFactory(std::function<std::shared_ptr<T>()> factory) {
    std::lock_guard<std::recursive_mutex> lock(Mutex());
    Factory() = std::move(factory);
  }

 private:
  static std::shared_ptr<T> MakeDefault() {
    if constexpr (std::is_default_constructible_v<T>) {
      return std::make_shared<T>();
    } else {
      return std::shared_ptr<T>(new T());
    }
  }
  static void Reset() {
    std::shared_ptr<T> old;
    {
      std::lock_guard<std::recursive_mutex> lock(Mutex());
      Live().store(nullptr, std::memory_order_release);
      old = std::move(Slot());
      Slot().reset();
      Factory() = nullptr;
    }
    old.reset();  // destroyed outside the lock: a destructor may touch other singletons
  }
  // The slot's object, published for the lock-free path of I(); written only under the mutex.
  static std::atomic<T*>& Live() {
    static std::atomic<T*> live{nullptr};
    return live;
  }
  static std::shared_ptr<T>& Slot() {
    static std::shared_ptr<T> slot;
    return slot;
  }
  static std::function<std::shared_ptr<T>()>& Factory() {
    static std::function<std::shared_ptr<T>()> factory;
    return factory;
  }
  static std::recursive_mutex& Mutex() {
    static std::recursive_mutex m;
    return m;
  }
};

}  // namespace sys
