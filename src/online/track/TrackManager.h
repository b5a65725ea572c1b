#pragma once
// Analytics: events, user properties and attribution. Only the user properties are sent so far;
// the events and their records come with the analytics issue.
#include <any>
#include <string>

#include "framework/scope/LoopInterfaces.h"
#include "game/scope/PendingServices.h"

namespace Marovia {

class TrackManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(TrackManager, "Marovia.TrackManager", PendingExecutor, Vosk::IUpdate)
  ~TrackManager() override;
 public:
  static constexpr const char* ABTestProperty = "abtest";
  static constexpr const char* ABTestLocalProperty = "abtest_local";

  void Update(float) override {}
  // A primitive value (text, number, boolean), sent to the analytics library.
  void SetUserProperty(const std::string& key, const std::any& value);
  // The A/B scheme taken from the remote description, and the one chosen locally.
  void SetABTest(const std::string& value) { SetUserProperty(ABTestProperty, std::any(value)); }
  void SetABTestLocal(const std::string& value) { SetUserProperty(ABTestLocalProperty, std::any(value)); }
};

}  // namespace Marovia
