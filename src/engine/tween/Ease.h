#pragma once
// Ease curves and the small enumerations the tween engine is configured with. Ease values are the
// numbers stored in settings and passed between game classes, so they never change.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace engine {

SYS_ENUM(Ease, int32_t,
  Unset = 0,  // the default ease (OutQuad)
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
  Flash = 32,
  InFlash = 33,
  OutFlash = 34,
  InOutFlash = 35,
  // Set by SetEase(AnimationCurve); evaluating it without a curve gives the default ease.
  CustomCurve = 36
)

SYS_ENUM(LoopType, int32_t, Restart = 0, Yoyo = 1, Incremental = 2)

// Which frame phase advances a tween.
SYS_ENUM(UpdateType, int32_t, Normal = 0, Late = 1)

SYS_ENUM(PathType, int32_t, Linear = 0, CatmullRom = 1)

// How a path is read: the positions are the same in every mode; the mode says which plane the path
// is meant for (kept for callers that orient objects along it).
SYS_ENUM(PathMode, int32_t, Ignore = 0, Full3D = 1, TopDown2D = 2, Sidescroller2D = 3)

// Fast: the shortest way to the end angles. FastBeyond360: the angles as given, so 720 turns
// twice. WorldAxisAdd / LocalAxisAdd: the angles are added to the current ones.
SYS_ENUM(RotateMode, int32_t, Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3)

class AnimationCurve;

struct Easing {
  // Back overshoot used when none is set.
  static constexpr float kDefaultOvershoot = 1.70158f;
  // Elastic amplitude used when none is set (amplitudes below 1 count as 1).
  static constexpr float kDefaultAmplitude = 1.0f;
  // Elastic period when 0 is given: 0.3 of the duration, 0.45 for InOutElastic.
  static constexpr float kDefaultPeriod = 0.3f;

  // The eased fraction for `t` in [0, 1]. `overshootOrAmplitude` is Back's overshoot, Elastic's
  // amplitude and Flash's number of flashes (rounded, at least 1); `period` is Elastic's period
  // (0: the default) and Flash's decay power (0: no decay). A value below 0 for
  // `overshootOrAmplitude` means "not set": each ease takes its own default. Unset, CustomCurve
  // and numbers outside the list give the default ease.
  static float Evaluate(Ease ease, float t, float overshootOrAmplitude = -1.0f, float period = 0.0f);
  // The curve read at `t` (0..1 of the tween), as eases do.
  static float Evaluate(const AnimationCurve& curve, float t);
  // The ease that Unset stands for.
  static constexpr Ease kDefaultEase = Ease::OutQuad;
};

}  // namespace engine
