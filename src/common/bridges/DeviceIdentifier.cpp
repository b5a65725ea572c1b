/*
 * Fetches the identifier from Java and serves later calls from a shared cache. The mutex stays
 * held during the Java call, so simultaneous first callers wait and, if it succeeds, read the
 * stored copy.
 */
#include "common/bridges/DeviceIdentifier.h"

#include <mutex>

#include "engine/core/Debug.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/Device.h"
#include "runtime/core/StaticState.h"
#include "runtime/text/Formatter.h"

namespace StagioSDK::Identifier {

namespace {

struct Cache {
  std::mutex mutex;
  std::optional<Identifier> _sCache;
};

}  // namespace

std::string Identifier::ToString() const {
  return sys::Format("{0}: {1}, {2}: {3}, {4}: {5}", "Type", sys::EnumToString(Type), "Id", Id, "Raw", Raw);
}

Identifier DeviceIdentifier::RequestIdentifier() {
  auto& c = sys::Singleton<Cache>::I();
  std::lock_guard<std::mutex> lock(c.mutex);
  if (c._sCache) return *c._sCache;
  try {
    platform::AndroidJavaClass cls(ClassName);
    auto obj = cls.CallStatic<platform::AndroidJavaObject>("getIdentifier", platform::Device::CurrentActivity());
    // Raising here sends a null object down the same path as a failed call.
    if (obj.IsNull()) throw std::runtime_error("getIdentifier returned null");
    Identifier id;
    // The library's number is taken as the enum value, so 2 becomes AAID.
    id.Type = static_cast<IdentifierType>(obj.Get<int32_t>("type"));
    id.Id = obj.Get<std::string>("id");
    id.Raw = obj.Get<std::string>("raw");
    // Stored only after all three fields were read, so a failure midway leaves the cache empty.
    c._sCache = id;
    return id;
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("[DeviceIdentifier] identifier unavailable: ") + e.what());
    return Identifier{};
  }
}

}  // namespace StagioSDK::Identifier
