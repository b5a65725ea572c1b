#pragma once
// The device identifier of the maker's telemetry library, asked once and kept for the run.
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/core/EnumNames.h"

namespace StagioSDK::Identifier {

SYS_ENUM(IdentifierType, int32_t, AndroidId = 0, DrmId = 1, AAID = 2, Guid = 3, Stagio = 4)

struct Identifier {
  IdentifierType Type = IdentifierType::Guid;
  std::string Id;
  std::string Raw;

  // "Type: AAID, Id: …, Raw: …"
  std::string ToString() const;
};

class DeviceIdentifier {
 public:
  static constexpr const char* ClassName = "com.brisel.android.telemetry.DeviceIdentifier";
  // The cached identifier, asking the library the first time. Where the library cannot be
  // reached the answer is an empty Guid identifier, which is not cached, so a later call asks
  // again.
  static Identifier RequestIdentifier();
};

}  // namespace StagioSDK::Identifier
