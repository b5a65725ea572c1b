/*
 * Serves simulated device facts from one singleton state with fixed defaults. Every getter copies
 * one field out under the mutex through Get, and every setter stores one through Put without
 * checking its range. Nothing is measured from the real machine, which keeps the answers the same
 * wherever the program runs.
 */
#include "engine/app/SystemInfo.h"

#include <mutex>

#include "runtime/core/StaticState.h"

namespace engine {

namespace {

// The initialisers are the defaults that come back when the state is built anew. The fields are
// independent: changing the model or operating system here does not alter the device type, nor the
// platform that Application reports.
struct InfoState {
  std::mutex mutex;
  int32_t processorCount = 8;
  int32_t processorFrequency = 2400;
  std::string processorType = "ARM64 FP ASIMD AES";
  int32_t systemMemorySize = 8192;
  int32_t graphicsMemorySize = 2048;
  std::string deviceModel = "Simulated Phone";
  std::string deviceName = "Simulated Phone";
  DeviceType deviceType = DeviceType::Handheld;
  std::string deviceUniqueIdentifier = "5f2b8c0e9d4a4b7e8a1c3d6f0e2b4a69";
  std::string operatingSystem = "Android OS 13 / API-33";
  std::string graphicsDeviceName = "Simulated GPU";
  float batteryLevel = 1.0f;
  // At this default, 100 blits count as 0.04 seconds. A slower device is simulated by raising the
  // value.
  float graphicsBlitSeconds = 0.0004f;
};

InfoState& CurrentInfoState() { return sys::Singleton<InfoState>::I(); }

// The member pointer picks the field and sets the return type. The copy is made while the lock is
// held, so a string cannot be read halfway through being replaced.
template <class T>
T Get(T InfoState::*field) {
  InfoState& s = CurrentInfoState();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.*field;
}

// The value's type must match the field exactly, because T is deduced from both arguments. Strings
// are taken by value and moved in, which avoids a second copy. Each call locks separately, so a
// reader on another thread may see some of a group of changes and not the rest.
template <class T>
void Put(T InfoState::*field, T value) {
  InfoState& s = CurrentInfoState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.*field = std::move(value);
}

}  // namespace

int32_t SystemInfo::processorCount() { return Get(&InfoState::processorCount); }
int32_t SystemInfo::processorFrequency() { return Get(&InfoState::processorFrequency); }
std::string SystemInfo::processorType() { return Get(&InfoState::processorType); }
int32_t SystemInfo::systemMemorySize() { return Get(&InfoState::systemMemorySize); }
int32_t SystemInfo::graphicsMemorySize() { return Get(&InfoState::graphicsMemorySize); }
std::string SystemInfo::deviceModel() { return Get(&InfoState::deviceModel); }
std::string SystemInfo::deviceName() { return Get(&InfoState::deviceName); }
DeviceType SystemInfo::deviceType() { return Get(&InfoState::deviceType); }
std::string SystemInfo::deviceUniqueIdentifier() { return Get(&InfoState::deviceUniqueIdentifier); }
std::string SystemInfo::operatingSystem() { return Get(&InfoState::operatingSystem); }
std::string SystemInfo::graphicsDeviceName() { return Get(&InfoState::graphicsDeviceName); }
float SystemInfo::batteryLevel() { return Get(&InfoState::batteryLevel); }
float SystemInfo::graphicsBlitSeconds() { return Get(&InfoState::graphicsBlitSeconds); }

void SystemInfo::SetProcessorCount(int32_t v) { Put(&InfoState::processorCount, v); }
void SystemInfo::SetProcessorFrequency(int32_t v) { Put(&InfoState::processorFrequency, v); }
void SystemInfo::SetProcessorType(std::string v) { Put(&InfoState::processorType, std::move(v)); }
void SystemInfo::SetSystemMemorySize(int32_t v) { Put(&InfoState::systemMemorySize, v); }
void SystemInfo::SetGraphicsMemorySize(int32_t v) { Put(&InfoState::graphicsMemorySize, v); }
void SystemInfo::SetDeviceModel(std::string v) { Put(&InfoState::deviceModel, std::move(v)); }
void SystemInfo::SetDeviceName(std::string v) { Put(&InfoState::deviceName, std::move(v)); }
void SystemInfo::SetDeviceType(DeviceType v) { Put(&InfoState::deviceType, v); }
void SystemInfo::SetDeviceUniqueIdentifier(std::string v) { Put(&InfoState::deviceUniqueIdentifier, std::move(v)); }
void SystemInfo::SetOperatingSystem(std::string v) { Put(&InfoState::operatingSystem, std::move(v)); }
void SystemInfo::SetGraphicsDeviceName(std::string v) { Put(&InfoState::graphicsDeviceName, std::move(v)); }
// Stored as given, so the caller keeps to the range of 0 to 1, or -1 for unknown.
void SystemInfo::SetBatteryLevel(float v) { Put(&InfoState::batteryLevel, v); }
void SystemInfo::SetGraphicsBlitSeconds(float seconds) { Put(&InfoState::graphicsBlitSeconds, seconds); }

}  // namespace engine
