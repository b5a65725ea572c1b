/*
 * Simulates the permission dialog with scripted answers. A request settles its outcome at once
 * under the state lock, from earlier grants, earlier refusals or the script, and then schedules
 * the matching event on the callbacks object. A check made right after the request therefore
 * already sees the new state, before the event arrives.
 */
#include "platform/android/Permission.h"

#include <map>
#include <mutex>
#include <set>

#include "runtime/core/StaticState.h"

namespace platform {

namespace {

struct PermissionState {
  std::mutex mutex;
  std::set<std::string> granted;
  std::set<std::string> neverAsk;
  std::map<std::string, PermissionOutcome> outcomes;
  Delivery delivery = Delivery::Frames(1);
  std::vector<std::string> dialogs;
};

PermissionState& CurrentPermissionState() { return sys::Singleton<PermissionState>::I(); }

}  // namespace

bool Permission::HasUserAuthorizedPermission(const std::string& permission) {
  auto& s = CurrentPermissionState();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.granted.count(permission) > 0;
}

void Permission::RequestUserPermission(const std::string& permission, std::shared_ptr<PermissionCallbacks> callbacks) {
  auto& s = CurrentPermissionState();
  PermissionOutcome outcome;
  Delivery delivery;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    delivery = s.delivery;
    // A grant or a "don't ask again" refusal answers without a dialog, so the scripted outcome is
    // not consulted and nothing is added to the dialog record.
    if (s.granted.count(permission)) {
      outcome = PermissionOutcome::Granted;
    } else if (s.neverAsk.count(permission)) {
      outcome = PermissionOutcome::DeniedAndDontAskAgain;
    } else {
      s.dialogs.push_back(permission);
      auto it = s.outcomes.find(permission);
      outcome = it == s.outcomes.end() ? PermissionOutcome::Granted : it->second;
      // Only these two outcomes are remembered. A plain Denied leaves no mark, so the next request
      // shows the dialog again.
      if (outcome == PermissionOutcome::Granted) s.granted.insert(permission);
      if (outcome == PermissionOutcome::DeniedAndDontAskAgain) s.neverAsk.insert(permission);
    }
  }
  // Without callbacks the request still counts: the dialog and the new state are already stored.
  if (!callbacks) return;
  // Scheduled after the state lock is released, so a handler can call back into Permission. The
  // lambda shares ownership of the callbacks object, which keeps it alive until delivery even if
  // the requester drops it.
  SimRuntime::I().Schedule(delivery, [callbacks, permission, outcome] {
    switch (outcome) {
      case PermissionOutcome::Granted:
        callbacks->PermissionGranted(permission);
        break;
      case PermissionOutcome::Denied:
        callbacks->PermissionDenied(permission);
        break;
      case PermissionOutcome::DeniedAndDontAskAgain:
        callbacks->PermissionDeniedAndDontAskAgain(permission);
        break;
    }
  });
}

void Permission::SetOutcome(const std::string& permission, PermissionOutcome outcome) {
  auto& s = CurrentPermissionState();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Takes effect at the next dialog; a permission that is already granted stays granted.
  s.outcomes[permission] = outcome;
}

void Permission::SetGranted(const std::string& permission, bool granted) {
  auto& s = CurrentPermissionState();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (granted) {
    s.granted.insert(permission);
  } else {
    s.granted.erase(permission);
  }
  // Cleared in both cases, so after a revoke the next request shows a dialog again instead of
  // being refused silently.
  s.neverAsk.erase(permission);
}

void Permission::SetDelivery(const Delivery& delivery) {
  auto& s = CurrentPermissionState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.delivery = delivery;
}

std::vector<std::string> Permission::DialogsShown() {
  auto& s = CurrentPermissionState();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.dialogs;
}

}  // namespace platform
