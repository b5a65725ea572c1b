#pragma once
// The maker's telemetry library, com.brisel.android.telemetry.DeviceIdentifier: static
// getIdentifier(activity) -> an object with the fields type (int), id and raw (String), from the
// "telemetry" settings.
#include <string>

#include "platform/sim/SimLibrary.h"

namespace platform {

struct TelemetryState {
  std::mutex mutex;
  int32_t type = 0;  // AndroidId
  std::string id;
  std::string raw;
};

class DeviceIdentifierSim : public SimLibrary<TelemetryState> {
 public:
  static constexpr const char* ClassName = "com.brisel.android.telemetry.DeviceIdentifier";
  DeviceIdentifierSim();
  static DeviceIdentifierSim& Get();
};

}  // namespace platform
