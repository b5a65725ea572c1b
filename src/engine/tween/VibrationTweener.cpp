/*
 * Swings a Vector3 around its starting value, as a decaying sine for a punch or along a random
 * path for a shake. Startup must run first: it reads the origin and, for shakes, rolls the whole
 * path. After that OffsetAt is a pure function of the fraction, and ApplyValue adds its result to
 * the origin, so steps never accumulate error.
 */
#include "engine/tween/VibrationTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/TweenManager.h"

namespace engine {

// One parameter serves both kinds: it is clamped into elasticity for a punch or randomness for a
// shake, and the other field gets a fixed value.
VibrationTweener::VibrationTweener(Kind kind, Getter getter, Setter setter, Vector3 strength, float duration,
                                   int32_t vibrato, float elasticityOrRandomness, bool fadeOut)
    : kind_(kind),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      strength_(strength),
      vibrato_(std::max(vibrato, 1)),
      elasticity_(kind == Kind::Punch ? std::clamp(elasticityOrRandomness, 0.0f, 1.0f) : 1.0f),
      randomness_(kind == Kind::Shake ? std::clamp(elasticityOrRandomness, 0.0f, 180.0f) : 0.0f),
      fadeOut_(fadeOut) {
  duration_ = duration > 0.0f ? duration : 0.0f;
  // A swing should read as a swing, not follow an ease curve.
  ease_ = Ease::Linear;
}

void VibrationTweener::Startup() {
  origin_ = getter_ ? getter_() : Vector3::zero;
  if (kind_ != Kind::Shake) return;
  auto& random = detail::TweenManager::I();
  auto count = static_cast<int32_t>(std::ceil(static_cast<double>(vibrato_) * duration_));
  // At least 2 steps leave one jolt between the two zero ends. Vibrato 10 over 0.5 s gives 5
  // steps, hence 6 points, with fades 0.8, 0.6, 0.4 and 0.2 on the inner four.
  count = std::clamp(count, 2, 10000);
  jolts_.assign(static_cast<size_t>(count) + 1, Vector3::zero);
  double angle = random.RandomRange(0.0f, 360.0f);
  for (int32_t i = 1; i < count; ++i) {
    // Each jolt swings back roughly the way it came.
    if (i > 1) angle += 180.0 + random.RandomRange(-randomness_, randomness_);
    double rad = angle * std::numbers::pi / 180.0;
    float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
    float depth = random.RandomRange(-1.0f, 1.0f);
    jolts_[static_cast<size_t>(i)] = Vector3(static_cast<float>(std::cos(rad)) * strength_.x * fade,
                                             static_cast<float>(std::sin(rad)) * strength_.y * fade,
                                             depth * strength_.z * fade);
  }
}

Vector3 VibrationTweener::OffsetAt(float f) const {
  f = std::clamp(f, 0.0f, 1.0f);
  if (kind_ == Kind::Punch) {
    // Vibrato counts half waves, alternately forward and back. With vibrato 10, f = 0.05 gives 1 *
    // 0.95 of the strength and f = 0.15 gives -elasticity * 0.85.
    double swing = std::sin(static_cast<double>(f) * vibrato_ * std::numbers::pi);
    if (swing < 0.0) swing *= elasticity_;
    auto k = static_cast<float>(swing * (1.0 - f));
    return strength_ * k;
  }
  if (jolts_.size() < 2) return Vector3::zero;
  double pos = static_cast<double>(f) * static_cast<double>(jolts_.size() - 1);
  auto i = static_cast<size_t>(std::floor(pos));
  // At f = 1 the index is the last point and has no successor to blend with; that point is zero,
  // so the shake ends on the origin.
  if (i >= jolts_.size() - 1) return jolts_.back();
  return Vector3::LerpUnclamped(jolts_[i], jolts_[i + 1], static_cast<float>(pos - static_cast<double>(i)));
}

void VibrationTweener::ApplyValue(float eased, int32_t) {
  if (setter_) setter_(origin_ + OffsetAt(eased));
}

}  // namespace engine
