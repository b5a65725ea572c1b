/*
 * SetQuality first picks a tier and a line cap from the device facts, then turns the tier into
 * quality level, frame rate and load count. The frame rate takes effect at once, but the capped
 * size is only stored; SetResolution applies it, so it must run after SetQuality. The facts come
 * through deviceInfo_, which falls back to the engine's own reader.
 */
#include "framework/performance/Performance.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Debug.h"
#include "runtime/math/Math.h"
#include "runtime/text/Formatter.h"

namespace Vosk {

engine::Resolution EngineDeviceInfo::CurrentResolution() const { return engine::Screen::currentResolution(); }
int32_t EngineDeviceInfo::ProcessorCount() const { return engine::SystemInfo::processorCount(); }
int32_t EngineDeviceInfo::ProcessorFrequency() const { return engine::SystemInfo::processorFrequency(); }

float EngineDeviceInfo::TimeBlit() { return engine::SystemInfo::graphicsBlitSeconds(); }

Performance::Performance(std::shared_ptr<IDeviceInfo> deviceInfo)
    : deviceInfo_(deviceInfo ? std::move(deviceInfo) : std::make_shared<EngineDeviceInfo>()) {}

void Performance::SetQuality() {
  // There are no shaders to warm up here; the timing stands for the blit.
  _timmer = deviceInfo_->TimeBlit();
  engine::Debug::Log(sys::Format("GPU性能跑分 >> {0}", _timmer));

  const int32_t f = deviceInfo_->ProcessorFrequency();
  const int32_t n = deviceInfo_->ProcessorCount();
  const int32_t q = engine::QualitySettings::GetQualityLevel();
  const engine::Resolution screen = deviceInfo_->CurrentResolution();
  const int32_t w = screen.width;
  const int32_t h = screen.height;
  const int32_t r = screen.refreshRate;

  int32_t tier = 0;
  int32_t cap = h;
  // Tested first, so a low screen or three processors mean tier 0 at any frequency. The blit time
  // counts only from 1751 to 2399 MHz: 8 processors at 2000 MHz on 1080 lines get tier 3 at 0.0008
  // s, but tier 2 and 720 lines at 0.002 s.
  if (h <= 640 || n <= 3) {
    tier = 0;
    cap = h;
  } else if (f <= 1750) {
    tier = 1;
    cap = std::min(h, 720);
  } else if (f <= 2399) {
    if (_timmer >= 0.001f) {
      tier = 2;
      cap = std::min(h, 720);
    } else {
      tier = 3;
      cap = std::min(h, 1080);
    }
  } else {
    tier = n <= 5 ? 3 : 4;
    cap = std::min(h, 1080);
  }
  tier_ = tier;
  engine::Debug::Log(sys::Format("CPULevel>> {0}", tier));

  // Clamps the refresh rate to the tier's range: with 40 to 60, a 120 Hz screen gives 60 and a
  // reported 0 gives 40.
  auto limit = [r](int32_t lo, int32_t hi) { return std::min(std::max(r, lo), hi); };
  switch (tier) {
    case 0:
    case 1:
      // The quality level is only ever lowered, here and in tier 2; the higher tiers keep what the
      // engine had.
      if (q > 0) engine::QualitySettings::SetQualityLevel(0);
      _sTargetFrameRate = limit(20, 30);
      qualityLevel_ = 4;
      loadTaskCount_ = 1;
      break;
    case 2:
      if (q > 0) engine::QualitySettings::SetQualityLevel(0);
      _sTargetFrameRate = limit(40, 60);
      qualityLevel_ = 3;
      loadTaskCount_ = 1;
      break;
    case 3:
      _sTargetFrameRate = limit(40, 60);
      qualityLevel_ = 2;
      loadTaskCount_ = 5;
      break;
    default:
      _sTargetFrameRate = limit(40, 60);
      qualityLevel_ = 1;
      loadTaskCount_ = n;
      break;
  }
  engine::Application::SetTargetFrameRate(_sTargetFrameRate);

  // The width shrinks by the same ratio as the height to keep the aspect: 2560 x 1440 capped at
  // 720 has ratio 2 and becomes 1280 x 720.
  const float ratio = static_cast<float>(h) / static_cast<float>(cap > 0 ? cap : 1);
  _resolution.width = sys::TruncToInt32(static_cast<float>(w) / ratio);
  _resolution.height = cap;
  _resolution.refreshRate = r;
}

void Performance::SetResolution() {
  if (_changedResolution || engine::Application::isEditor()) return;
  // Set before the size check, so a call that finds nothing to shrink uses up the single attempt
  // too; a call in the editor does not.
  _changedResolution = true;
  const engine::Resolution current = deviceInfo_->CurrentResolution();
  if (_resolution.width >= current.width && _resolution.height >= current.height) return;
  engine::Screen::SetResolution(_resolution.width, _resolution.height, true);
}

Performance::~Performance() = default;

}  // namespace Vosk
