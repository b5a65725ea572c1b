#pragma once
// The registry of pending native callbacks of one bridge: identifier -> callback, and (where the
// policy has them) one-shot categories: identifiers of one kind of request, of which only the
// first finished answer counts. Each identifier is a fresh random GUID and is answered at most
// once. Answers arrive as engine messages on the main thread; the registry still takes a lock,
// and never holds it while a callback runs, so a callback may register the next request.
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/bridges/CallbackPayload.h"
#include "common/bridges/FlattenAction.h"
#include "engine/core/Debug.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/StaticState.h"
#include "runtime/crypto/Guid.h"

namespace Brisel {

template <class Policy>
class Actions {
 public:
  // Registers a callback; returns its new identifier.
  static std::string AddAction(FlattenAction action) {
    std::string id = sys::Guid::NewGuid().ToString();
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.actions.Set(id, std::move(action));
    return id;
  }

  // Appends an identifier to a one-shot category (created on first use).
  static void AddOneshotActioId(const std::string& category, const std::string& id)
    requires Policy::kOneshot
  {
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.oneshotActionIds[category].push_back(id);
  }

  // Removes and returns the callback the payload answers; nothing for a null or unknown id.
  static std::optional<FlattenAction> PopActionFromPayload(const CallbackPayload& payload) {
    if (!payload.identifier) return std::nullopt;
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    FlattenAction action;
    if (!s.actions.Remove(*payload.identifier, action)) return std::nullopt;
    return action;
  }

  // Handles an answer message. A malformed payload calls nothing; a payload whose identifier is
  // known but whose value is malformed consumes that entry as a failed answer.
  static void Result(std::string_view text) {
    bool valueOk = false;
    auto payload = CallbackPayload::FromJsonLenient(text, valueOk);
    if (!payload) {
      // The text itself is not logged: answers may carry account data.
      engine::Debug::LogError(std::string("[") + Policy::Name + "] malformed native answer ignored (" +
                              std::to_string(text.size()) + " bytes)");
      return;
    }
    auto action = PopActionFromPayload(*payload);
    if (action && !valueOk) {
      engine::Debug::LogError(std::string("[") + Policy::Name + "] native answer without a text value");
    } else if (action) {
      try {
        action->CallOk(payload->value);
      } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[") + Policy::Name + "] answer failed: " + e.what());
      }
    }
    if constexpr (Policy::kOneshot) {
      if (valueOk) RemoveInvalidCallbacks(*payload);
    }
  }

  // After a finished answer ("COMPLETE" or "REWARD"), drops the other pending callbacks of the
  // answered identifier's category, and the category.
  static void RemoveInvalidCallbacks(const CallbackPayload& payload)
    requires Policy::kOneshot
  {
    if (!payload.identifier || !payload.value) return;
    if (*payload.value != "COMPLETE" && *payload.value != "REWARD") return;
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::optional<std::string> found;
    for (auto& [category, ids] : s.oneshotActionIds) {
      for (auto& id : ids) {
        if (id == *payload.identifier) {
          found = category;
          break;
        }
      }
      if (found) break;
    }
    if (!found) return;
    for (auto& id : s.oneshotActionIds.At(*found)) s.actions.Remove(id);
    s.oneshotActionIds.Remove(*found);
  }

  // Inspection.
  static std::size_t PendingCount() {
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.actions.Count();
  }
  static bool IsPending(const std::string& id) {
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.actions.ContainsKey(id);
  }
  // The identifiers of a category; nothing when it does not exist.
  static std::optional<std::vector<std::string>> Category(const std::string& category) {
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (const auto* ids = s.oneshotActionIds.Find(category)) return *ids;
    return std::nullopt;
  }

 private:
  struct State {
    std::mutex mutex;
    sys::Dictionary<std::string, FlattenAction> actions;
    sys::Dictionary<std::string, std::vector<std::string>> oneshotActionIds;
  };
  static State& S() { return sys::Singleton<State>::I(); }
};

}  // namespace Brisel
