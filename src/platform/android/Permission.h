#pragma once
// Runtime permissions as the engine offers them: a check, and a request whose outcome arrives
// through the callbacks object on the main thread after the system dialog (one frame later by
// default). Tests script the outcome per permission.
#include <memory>
#include <string>
#include <vector>

#include "platform/sim/SimRuntime.h"
#include "runtime/core/Event.h"

namespace platform {

enum class PermissionOutcome { Granted, Denied, DeniedAndDontAskAgain };

class PermissionCallbacks {
 public:
  sys::Event<const std::string&> PermissionGranted;
  sys::Event<const std::string&> PermissionDenied;
  sys::Event<const std::string&> PermissionDeniedAndDontAskAgain;
};

class Permission {
 public:
  static constexpr const char* PostNotifications = "android.permission.POST_NOTIFICATIONS";
  static constexpr const char* ExternalStorageWrite = "android.permission.WRITE_EXTERNAL_STORAGE";

  static bool HasUserAuthorizedPermission(const std::string& permission);
  // Shows the system dialog (recorded) unless the permission is already granted or the user chose
  // "don't ask again"; the answer goes to `callbacks` (may be null).
  static void RequestUserPermission(const std::string& permission,
                                    std::shared_ptr<PermissionCallbacks> callbacks = nullptr);

  // Scripting: what the user answers to the next dialogs for this permission (Granted unless set).
  static void SetOutcome(const std::string& permission, PermissionOutcome outcome);
  // Grants or revokes without a dialog (the user changed it in the system settings).
  static void SetGranted(const std::string& permission, bool granted);
  static void SetDelivery(const Delivery& delivery);
  // Permissions for which a dialog was shown, in order.
  static std::vector<std::string> DialogsShown();
};

}  // namespace platform
