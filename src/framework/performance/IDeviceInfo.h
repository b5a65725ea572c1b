#pragma once
// The device facts the tier ranking reads, behind an interface so that tests can set them.
#include <cstdint>
#include <memory>

#include "engine/app/Screen.h"

namespace Vosk {

class IDeviceInfo {
 public:
  virtual ~IDeviceInfo() = default;
  // The screen's current mode (width, height, refresh rate).
  virtual engine::Resolution CurrentResolution() const = 0;
  virtual int32_t ProcessorCount() const = 0;
  virtual int32_t ProcessorFrequency() const = 0;  // MHz
  // Seconds one 512 x 512 off-screen blit takes.
  virtual float TimeBlit() = 0;
};

// The engine's screen, processor and graphics facts. Nothing is drawn here, so the blit's time is
// the device's own figure (engine::SystemInfo::graphicsBlitSeconds).
class EngineDeviceInfo : public IDeviceInfo {
 public:
  engine::Resolution CurrentResolution() const override;
  int32_t ProcessorCount() const override;
  int32_t ProcessorFrequency() const override;
  float TimeBlit() override;
};

}  // namespace Vosk
