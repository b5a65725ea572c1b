/*
 * Turns the elapsed fraction of a tween into an eased fraction. Both Evaluate overloads clamp the
 * input to 0..1; one then reads a curve, the other hands over to Compute, which picks the formula
 * in double precision. Compute relies on that clamp, since the Circ square roots need it. Results
 * are not clamped: Back and Elastic leave 0..1 on purpose of their shape.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;

double OutBounce(double t) {
  // Four parabolas of the same steepness meet at height 1, because 7.5625 is 2.75 squared. Each
  // later piece is shifted to its own low point: t = 0.5 falls in the second and gives 0.765625.
  if (t < 1.0 / 2.75) return 7.5625 * t * t;
  if (t < 2.0 / 2.75) {
    t -= 1.5 / 2.75;
    return 7.5625 * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return 7.5625 * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + 0.984375;
}
double InBounce(double t) { return 1.0 - OutBounce(1.0 - t); }

double InOutQuad(double t) { return t < 0.5 ? 2.0 * t * t : 1.0 - (-2.0 * t + 2.0) * (-2.0 * t + 2.0) / 2.0; }

// Elastic phase shift for amplitude a and period p; amplitudes below 1 count as 1.
void ElasticShape(double& a, double p, double& s) {
  // The arcsine needs 1 / a to be at most 1. At a = 1 both branches agree on p / 4. The raised
  // amplitude goes back to the caller through the reference.
  if (a < 1.0) {
    a = 1.0;
    s = p / 4.0;
  } else {
    s = p / (2.0 * kPi) * std::asin(1.0 / a);
  }
}

// A rise to the end and back, `flashes` times, the last rise ending at the end; `decay` > 0 makes
// the dips shallower as the tween goes on.
double FlashShape(double base, double flashes, double decay) {
  double count = std::max(1.0, std::nearbyint(flashes));
  // An odd number of half waves makes the last one a rise, so base 1 ends at 1. Two flashes give 3
  // halves: up, down, up.
  double halves = 2.0 * count - 1.0;
  double phase = base * halves;
  double k = std::floor(phase);
  double f = phase - k;
  // Even halves rise and odd ones fall. With two flashes, base 0.5 gives phase 1.5, the middle of
  // the fall, so 0.5.
  double tri = (static_cast<int64_t>(k) % 2 == 0) ? f : 1.0 - f;
  // The distance from 1 shrinks as base grows: in that example a decay of 1 lifts 0.5 to 0.75.
  if (decay > 0.0) return 1.0 - (1.0 - tri) * std::pow(1.0 - base, decay);
  return tri;
}

double Compute(Ease ease, double t, double over, double period) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0 - std::cos(t * kPi / 2.0);
    case Ease::OutSine: return std::sin(t * kPi / 2.0);
    case Ease::InOutSine: return -0.5 * (std::cos(kPi * t) - 1.0);
    case Ease::InQuad: return t * t;
    case Ease::InOutQuad: return InOutQuad(t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0 - std::pow(1.0 - t, 3.0);
    case Ease::InOutCubic: return t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3.0) / 2.0;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1.0 - std::pow(1.0 - t, 4.0);
    case Ease::InOutQuart: return t < 0.5 ? 8.0 * std::pow(t, 4.0) : 1.0 - std::pow(-2.0 * t + 2.0, 4.0) / 2.0;
    case Ease::InQuint: return std::pow(t, 5.0);
    case Ease::OutQuint: return 1.0 - std::pow(1.0 - t, 5.0);
    case Ease::InOutQuint: return t < 0.5 ? 16.0 * std::pow(t, 5.0) : 1.0 - std::pow(-2.0 * t + 2.0, 5.0) / 2.0;
    // The power alone would leave 2^-10, about 0.001, at t = 0, so the end is returned exactly.
    // OutExpo and InOutExpo treat their ends likewise.
    case Ease::InExpo: return t == 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
    case Ease::OutExpo: return t == 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
    case Ease::InOutExpo:
      if (t == 0.0 || t == 1.0) return t;
      return t < 0.5 ? 0.5 * std::pow(2.0, 20.0 * t - 10.0) : 0.5 * (2.0 - std::pow(2.0, -20.0 * t + 10.0));
    case Ease::InCirc: return 1.0 - std::sqrt(1.0 - t * t);
    case Ease::OutCirc: return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
    case Ease::InOutCirc:
      return t < 0.5 ? 0.5 * (1.0 - std::sqrt(1.0 - 4.0 * t * t))
                     : 0.5 * (std::sqrt(1.0 - (2.0 * t - 2.0) * (2.0 * t - 2.0)) + 1.0);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: {
      // The exponential factor does not fade to zero within the range, so the ends are returned
      // exactly.
      if (t == 0.0 || t == 1.0) return t;
      double a = over < 0.0 ? Easing::kDefaultAmplitude : over;
      double p = period != 0.0 ? period : Easing::kDefaultPeriod * (ease == Ease::InOutElastic ? 1.5 : 1.0);
      double s = 0.0;
      // The shift s makes the sine of s * w equal 1 / a, so amplitude and sine cancel: the Out
      // form starts from 0, the In form arrives at 1, and the halves of InOutElastic join at 0.5.
      ElasticShape(a, p, s);
      double w = 2.0 * kPi / p;
      if (ease == Ease::InElastic) return -(a * std::pow(2.0, 10.0 * (t - 1.0)) * std::sin((t - 1.0 - s) * w));
      if (ease == Ease::OutElastic) return a * std::pow(2.0, -10.0 * t) * std::sin((t - s) * w) + 1.0;
      double u = 2.0 * t - 1.0;
      if (u < 0.0) return -0.5 * a * std::pow(2.0, 10.0 * u) * std::sin((u - s) * w);
      return 0.5 * a * std::pow(2.0, -10.0 * u) * std::sin((u - s) * w) + 1.0;
    }
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack: {
      double s = over < 0.0 ? Easing::kDefaultOvershoot : over;
      // Negative at first, which is the pull back: with the default overshoot, t = 0.5 gives about
      // -0.088.
      if (ease == Ease::InBack) return t * t * ((s + 1.0) * t - s);
      if (ease == Ease::OutBack) {
        double u = t - 1.0;
        return u * u * ((s + 1.0) * u + s) + 1.0;
      }
      s *= 1.525;
      double u = t * 2.0;
      if (u < 1.0) return 0.5 * (u * u * ((s + 1.0) * u - s));
      u -= 2.0;
      return 0.5 * (u * u * ((s + 1.0) * u + s) + 2.0);
    }
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    // Each half replays a full bounce at double speed and half height, meeting at 0.5.
    case Ease::InOutBounce: return t < 0.5 ? InBounce(t * 2.0) * 0.5 : OutBounce(t * 2.0 - 1.0) * 0.5 + 0.5;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash: {
      double base = ease == Ease::Flash     ? t
                    : ease == Ease::InFlash ? t * t
                    : ease == Ease::OutFlash ? 1.0 - (1.0 - t) * (1.0 - t)
                                             : InOutQuad(t);
      // An unset count becomes 1.70158, which FlashShape rounds to 2 flashes.
      return FlashShape(base, over < 0.0 ? Easing::kDefaultOvershoot : over, period);
    }
    case Ease::OutQuad:
    // Shares its formula with the eases not listed above; t = 0.5 gives 0.75.
    default: return -t * (t - 2.0);
  }
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
  if (!(t >= 0.0f)) t = 0.0f;  // NaN too
  if (t > 1.0f) t = 1.0f;
  return static_cast<float>(
      Compute(ease, static_cast<double>(t), static_cast<double>(overshootOrAmplitude), static_cast<double>(period)));
}

float Easing::Evaluate(const AnimationCurve& curve, float t) {
  if (!(t >= 0.0f)) t = 0.0f;
  if (t > 1.0f) t = 1.0f;
  // A curve whose keys cover 0..1 does not reach its wrap modes here, as the time is already
  // clamped.
  return curve.Evaluate(t);
}

}  // namespace engine
