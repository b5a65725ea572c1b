#pragma once
// Punches and shakes: a Vector3 value swings around where it was when the tween started and ends
// exactly there.
// - Punch: towards `strength` and back, `vibrato` swings over the tween, fading out; `elasticity`
//   (0..1) is how far each swing goes past the start value in the other direction.
// - Shake: random jolts of up to `strength` per axis, `vibrato` jolts per second, each turned by up
//   to `randomness` degrees from the opposite of the last; with `fadeOut` they shrink to nothing.
//   Jolts come from the tween engine's own random stream, so shakes leave the game's random numbers
//   alone and repeat exactly after a reset.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"

namespace engine {

class VibrationTweener final : public Tweener {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(Vector3)>;
  enum class Kind { Punch, Shake };

  VibrationTweener(Kind kind, Getter getter, Setter setter, Vector3 strength, float duration, int32_t vibrato,
                   float elasticityOrRandomness, bool fadeOut);

  // The offset from the start value at fraction `f` of the tween (after the start).
  Vector3 OffsetAt(float f) const;

 protected:
  void Startup() override;
  void ApplyValue(float eased, int32_t loop) override;

 private:
  Kind kind_;
  Getter getter_;
  Setter setter_;
  Vector3 strength_;
  int32_t vibrato_;
  float elasticity_;  // punch
  float randomness_;  // shake, degrees
  bool fadeOut_;
  Vector3 origin_;
  std::vector<Vector3> jolts_;  // shake: offsets at evenly spaced times, zero at both ends
};

}  // namespace engine
