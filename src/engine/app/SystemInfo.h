#pragma once
// Facts about the device, with the defaults of a mid-range phone (8 cores at 2400 MHz, 8 GB).
// All settable by the runner and tests; reset by StaticState.
#include <cstdint>
#include <string>

#include "runtime/core/EnumNames.h"

namespace engine {

SYS_ENUM(DeviceType, int32_t, Unknown = 0, Handheld = 1, Console = 2, Desktop = 3)

class SystemInfo {
 public:
  static int32_t processorCount();           // 8
  static int32_t processorFrequency();       // MHz, 2400
  static std::string processorType();
  static int32_t systemMemorySize();         // MB, 8192
  static int32_t graphicsMemorySize();       // MB, 2048
  static std::string deviceModel();
  static std::string deviceName();
  static DeviceType deviceType();            // Handheld
  static std::string deviceUniqueIdentifier();
  static std::string operatingSystem();
  static std::string graphicsDeviceName();
  static float batteryLevel();               // 0..1, -1 when unknown
  // Nothing is drawn here, so the device's graphics speed is a fact like the others: the seconds
  // one 512 x 512 off-screen blit takes on it (0.0004, a mid-range phone).
  static float graphicsBlitSeconds();

  static void SetProcessorCount(int32_t v);
  static void SetProcessorFrequency(int32_t mhz);
  static void SetProcessorType(std::string v);
  static void SetSystemMemorySize(int32_t mb);
  static void SetGraphicsMemorySize(int32_t mb);
  static void SetDeviceModel(std::string v);
  static void SetDeviceName(std::string v);
  static void SetDeviceType(DeviceType v);
  static void SetDeviceUniqueIdentifier(std::string v);
  static void SetOperatingSystem(std::string v);
  static void SetGraphicsDeviceName(std::string v);
  static void SetBatteryLevel(float v);
  static void SetGraphicsBlitSeconds(float seconds);
};

}  // namespace engine
