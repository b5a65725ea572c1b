#pragma once
// The attribution service's SDK (com.adjust.sdk.Adjust, static methods): getAttribution(listener)
// answers onAttributionRead(attribution) with the attribution's field `campaign`;
// getAdid(listener) answers onAdidRead(adid); getAdid() returns the id at once; setPushToken(token,
// context) keeps the token (never logged).
#include <string>

#include "platform/sim/SimLibrary.h"

namespace platform {

struct AdjustState {
  std::mutex mutex;
  struct Script {
    std::string campaign;  // "" for an organic install
    std::string network = "Organic";
    std::string adid = "5d41402abc4b2a76b9719d911017c592";
    Delivery answer = Delivery::Frames(1);
  } script;
  std::string pushToken;
  int pushTokenCalls = 0;
};

class AdjustSim : public SimLibrary<AdjustState> {
 public:
  static constexpr const char* ClassName = "com.adjust.sdk.Adjust";
  static constexpr const char* AttributionListener = "com.adjust.sdk.OnAttributionReadListener";
  static constexpr const char* AdidListener = "com.adjust.sdk.OnAdidReadListener";

  AdjustSim();
  static AdjustSim& Get();
};

}  // namespace platform
