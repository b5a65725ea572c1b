/*
 * Queues periodic listeners and runs them in turn within a time budget each frame. Registration
 * only touches two pending lists; PeriodicPass merges them before it calls anything, so the active
 * list stays fixed while listeners run. periodicUpdateIndex carries over between frames, and a
 * pass that runs out of time resumes there in the next one.
 */
#include "utility/provider/CallProvider.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "runtime/core/Clock.h"

namespace Stagio_Tools::Components {

namespace {
bool Erase(std::vector<Listener>& list, const Listener& l) {
  auto it = std::find(list.begin(), list.end(), l);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}
bool Has(const std::vector<Listener>& list, const Listener& l) { return std::find(list.begin(), list.end(), l) != list.end(); }
}  // namespace

void CallProvider::AddPeriodicUpdateListener(const Listener& l) {
  CallProvider* p = Instance();
  // The last request wins: adding cancels a waiting removal, and removing cancels a waiting
  // addition.
  Erase(p->puToRemove, l);
  if (!Has(p->puToAdd, l)) p->puToAdd.push_back(l);
}

void CallProvider::RemovePeriodicUpdateListener(const Listener& l) {
  CallProvider* p = Instance();
  Erase(p->puToAdd, l);
  if (!Has(p->puToRemove, l)) p->puToRemove.push_back(l);
}

void CallProvider::SetMaxPeriodicUpdateDuration(float ms) {
  if (std::isnan(ms) || std::isinf(ms)) {
    throw std::invalid_argument(
        "The maximum periodic update duration cannot be NaN or infinite. For unbounded updates, use the update "
        "callback instead of the periodic update callback.");
  }
  // The floor keeps the budget above zero, since the strict comparison in PeriodicPass would let
  // nothing run at 0.
  Instance()->maxPeriodicUpdateDuration = std::max(ms, 0.0001f);
}

void CallProvider::UpdateTick() {
  updateController.Invoke();
  PeriodicPass();
}

void CallProvider::PeriodicPass() {
  for (const auto& l : puToRemove) {
    auto it = std::find(periodicUpdateListeners.begin(), periodicUpdateListeners.end(), l);
    if (it == periodicUpdateListeners.end()) continue;
    int32_t i = static_cast<int32_t>(it - periodicUpdateListeners.begin());
    periodicUpdateListeners.erase(it);
    // Keeps the index on the same listener. With A, B, C, D and index 2 (C), removing A lowers it
    // to 1, still C; removing C leaves it at 2, now D. If the removed one was last, the index
    // wraps to 0.
    if (i < periodicUpdateIndex) {
      --periodicUpdateIndex;
    } else if (i == periodicUpdateIndex && i == static_cast<int32_t>(periodicUpdateListeners.size())) {
      periodicUpdateIndex = 0;
    }
  }
  for (const auto& l : puToAdd) {
    if (!Has(periodicUpdateListeners, l)) periodicUpdateListeners.push_back(l);
  }
  puToRemove.clear();
  puToAdd.clear();
  // Also protects the modulo below from a count of zero.
  if (periodicUpdateListeners.empty()) return;

  const int64_t start = sys::Clock::MonotonicTicks();
  const int32_t count = static_cast<int32_t>(periodicUpdateListeners.size());
  int32_t k = periodicUpdateIndex;
  do {
    double elapsedMs = static_cast<double>(sys::Clock::MonotonicTicks() - start) / 10'000.0;
    // The time is checked before each call, so a slow listener can overrun the budget but is not
    // interrupted.
    if (!(elapsedMs < maxPeriodicUpdateDuration)) break;
    Listener listener = periodicUpdateListeners[static_cast<size_t>(k)];
    try {
      (*listener)();
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("A periodic update listener threw an exception while being executed.\n") + e.what());
    } catch (...) {
      engine::Debug::LogError("A periodic update listener threw an exception while being executed.\nunknown exception");
    }
    k = (k + 1) % count;
  } while (k != periodicUpdateIndex);
  periodicUpdateIndex = k;
}

}  // namespace Stagio_Tools::Components
