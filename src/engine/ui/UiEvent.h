#pragma once
// The listener list of a UI widget (a button's onClick, a toggle's onValueChanged). Listeners added
// by code are "runtime" listeners: RemoveAllListeners drops them. Listeners wired by a template
// are persistent and stay. Invocation runs persistent listeners first, then runtime ones, each
// in the order added; an exception from a listener is logged and the others still run.
#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "runtime/core/Event.h"

namespace engine {

template <class... Ts>
class UiEvent {
 public:
  using Listener = std::function<void(Ts...)>;

  void AddListener(Listener l) {
    if (l) runtime_.Add(Wrap(std::move(l)));
  }
  // Keyed listener: replaces an earlier one with the same key (remove-then-add in one step).
  void AddListener(const sys::EventKey& key, Listener l) {
    if (l) runtime_.Set(key, Wrap(std::move(l)));
  }
  bool RemoveListener(const sys::EventKey& key) { return runtime_.Remove(key); }
  void RemoveAllListeners() { runtime_.RemoveAll(); }
  // A listener that RemoveAllListeners keeps (wired by the template).
  void AddPersistentListener(Listener l) {
    if (l) persistent_.Add(Wrap(std::move(l)));
  }
  size_t GetPersistentEventCount() const { return persistent_.Count(); }
  size_t listenerCount() const { return runtime_.Count(); }

  void Invoke(Ts... args) const {
    persistent_.Invoke(args...);
    runtime_.Invoke(args...);
  }

 private:
  static Listener Wrap(Listener l) {
    return [l = std::move(l)](Ts... args) {
      try {
        l(args...);
      } catch (const std::exception& e) {
        Debug::LogException(e);
      } catch (...) {
        Debug::LogException("unknown exception", "in a UI event listener");
      }
    };
  }

  sys::Event<Ts...> persistent_;
  sys::Event<Ts...> runtime_;
};

}  // namespace engine
