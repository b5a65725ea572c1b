#pragma once
// A list of listeners that may change while it is being called: additions and removals wait in
// pending lists and are applied at the start of the next pass. Removal swaps the last listener
// into the freed slot, so the order of the remaining listeners is not kept.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Stagio_Tools::Core {

// A listener; two listeners are the same when they are the same object.
template <class... Ts>
using CallListener = std::shared_ptr<const std::function<void(Ts...)>>;

template <class... Ts>
CallListener<Ts...> MakeListener(std::function<void(Ts...)> fn) {
  return std::make_shared<const std::function<void(Ts...)>>(std::move(fn));
}

template <class... Ts>
class CallController {
 public:
  using Listener = CallListener<Ts...>;
  static constexpr int32_t InitialActiveSize = 64;

  CallController() : activeItems(InitialActiveSize) {}

  int32_t Count() const {
    return activeCount + static_cast<int32_t>(itemsToAdd.size()) - static_cast<int32_t>(itemsToRemove.size());
  }

  void AddListener(const Listener& listener) {
    if (!listener) throw std::invalid_argument("Value cannot be null. (Parameter 'listener')");
    if (std::numeric_limits<int32_t>::max() - static_cast<int64_t>(itemsToAdd.size()) < activeCount) {
      throw std::runtime_error(
          "Can't store anymore call listeners, the internal buffer has reached it's limits (2^31 registered "
          "listeners).");
    }
    Erase(itemsToRemove, listener);
    if (Contains(itemsToAdd, listener)) return;
    itemsToAdd.push_back(listener);
  }

  void RemoveListener(const Listener& listener) {
    if (!listener) throw std::invalid_argument("Value cannot be null. (Parameter 'listener')");
    Erase(itemsToAdd, listener);
    if (!Contains(itemsToRemove, listener)) itemsToRemove.push_back(listener);
  }

  bool ContainsListener(const Listener& listener) const {
    if (!listener) return false;
    if (Contains(itemsToAdd, listener)) return true;
    if (Contains(itemsToRemove, listener)) return false;
    for (int32_t i = 0; i < activeCount; ++i)
      if (activeItems[static_cast<size_t>(i)] == listener) return true;
    return false;
  }

  // Applies the waiting changes, then calls every active listener. A listener's error ends the
  // pass; changes made by listeners wait for the next pass.
  void Invoke(Ts... args) {
    ApplyPending();
    for (int32_t i = 0; i < activeCount; ++i) {
      // Copy: a listener may not change the slots, but keep its callable alive while it runs.
      Listener listener = activeItems[static_cast<size_t>(i)];
      (*listener)(args...);
    }
  }

  void Clear() {
    itemsToAdd.clear();
    itemsToRemove.clear();
    for (int32_t i = 0; i < activeCount; ++i) activeItems[static_cast<size_t>(i)].reset();
    activeCount = 0;
  }

  CallController& operator+=(const Listener& l) {
    AddListener(l);
    return *this;
  }
  CallController& operator-=(const Listener& l) {
    RemoveListener(l);
    return *this;
  }

  // Capacity of the slot array (grows by doubling).
  size_t Capacity() const { return activeItems.size(); }
  // Active listeners in slot order (tests and diagnostics).
  std::vector<Listener> ActiveListeners() const {
    return std::vector<Listener>(activeItems.begin(), activeItems.begin() + activeCount);
  }

 private:
  static bool Contains(const std::vector<Listener>& list, const Listener& l) {
    for (const auto& x : list)
      if (x == l) return true;
    return false;
  }
  static void Erase(std::vector<Listener>& list, const Listener& l) {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (*it == l) {
        list.erase(it);
        return;
      }
    }
  }

  void ApplyPending() {
    if (!itemsToRemove.empty()) {
      for (const auto& l : itemsToRemove) {
        for (int32_t i = 0; i < activeCount; ++i) {
          if (activeItems[static_cast<size_t>(i)] == l) {
            int32_t last = activeCount - 1;
            if (i != last) activeItems[static_cast<size_t>(i)] = activeItems[static_cast<size_t>(last)];
            activeItems[static_cast<size_t>(last)].reset();
            --activeCount;
            break;
          }
        }
      }
      itemsToRemove.clear();
    }
    if (!itemsToAdd.empty()) {
      int32_t before = activeCount;
      EnsureRoom(static_cast<int64_t>(activeCount) + static_cast<int64_t>(itemsToAdd.size()));
      for (const auto& l : itemsToAdd) {
        bool wasActive = false;
        for (int32_t i = 0; i < before; ++i) {
          if (activeItems[static_cast<size_t>(i)] == l) {
            wasActive = true;
            break;
          }
        }
        if (!wasActive) activeItems[static_cast<size_t>(activeCount++)] = l;
      }
      itemsToAdd.clear();
    }
  }

  void EnsureRoom(int64_t n) {
    if (static_cast<int64_t>(activeItems.size()) >= n) return;
    int64_t length = static_cast<int64_t>(activeItems.size());
    if (length < 1) length = 1;
    while (length < n) {
      length *= 2;
      if (length > std::numeric_limits<int32_t>::max()) length = std::numeric_limits<int32_t>::max();
    }
    activeItems.resize(static_cast<size_t>(length));  // active slots keep their order
  }

  std::vector<Listener> itemsToAdd;
  std::vector<Listener> itemsToRemove;
  int32_t activeCount = 0;
  std::vector<Listener> activeItems;
};

}  // namespace Stagio_Tools::Core
