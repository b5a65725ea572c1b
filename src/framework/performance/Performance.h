#pragma once
// Ranks the device once, at the build of the start-up scope, into tiers 0 (weakest) to 4 from
// the screen height, the processor count and frequency and a timed blit, and sets from the tier
// the engine's quality level, the target frame rate, the loader's window and a cap on the
// rendering resolution (720 or 1080 lines) that SetResolution applies once.
#include <cstdint>
#include <memory>

#include "engine/app/Screen.h"
#include "framework/performance/IDeviceInfo.h"
#include "framework/scope/AbstractRoles.h"

namespace Vosk {

class Performance : public AbstractUtility {
  SYS_TYPE(Performance, "Vosk.Performance", AbstractUtility)
  ~Performance() override;
 public:
  // Null: the engine's own facts.
  explicit Performance(std::shared_ptr<IDeviceInfo> deviceInfo = nullptr);

  void OnInit() override { SetQuality(); }
  void SetQuality();
  void SetResolution();

  // 1 best to 4 lowest; 0 until ranked.
  int32_t QualityLevel() const { return qualityLevel_; }
  int32_t LoadTaskCount() const { return loadTaskCount_; }
  // 0 to 4; -1 until ranked.
  int32_t Tier() const { return tier_; }
  engine::Resolution CappedResolution() const { return _resolution; }
  int32_t TargetFrameRate() const { return _sTargetFrameRate; }
  float BlitSeconds() const { return _timmer; }

 private:
  std::shared_ptr<IDeviceInfo> deviceInfo_;
  int32_t qualityLevel_ = 0;
  int32_t loadTaskCount_ = 1;
  int32_t tier_ = -1;
  engine::Resolution _resolution;
  bool _changedResolution = false;
  float _timmer = 0.0f;
  int32_t _sTargetFrameRate = -1;
};

}  // namespace Vosk
