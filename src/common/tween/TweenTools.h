#pragma once
// Tween shapes that many panels share: counters that roll from one number to another, and icons
// that fly along a curved arc from one panel element to another. Everything else animates with
// the tween engine directly.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"

namespace Marovia {

class TweenTools {
 public:
  static TweenTools& I();

  // The point one ninth of the way from `start` to `end` (`start` itself when they coincide).
  engine::Vector3 Point(engine::Vector3 start, engine::Vector3 end) const;
  // The midpoint, raised by 5 units on y.
  engine::Vector3 ControlPoint(engine::Vector3 startPosition, engine::Vector3 endPosition) const;

  // `count` + 1 points of the quadratic arc from `point1` to `point3` pulled towards `point2`, at
  // even steps of the curve parameter, z 0. The first is `point1`, the last `point3`. Count 0
  // gives `point1` alone; a negative count throws std::invalid_argument.
  std::vector<engine::Vector3> BezierCurveWithThree(engine::Vector2 point1, engine::Vector2 point2,
                                                    engine::Vector2 point3, int32_t count) const;

  // Flies `trans` (world position) from `startPos` to `EndPos` in `dua` seconds along the arc
  // whose control point is `cPoint` away from the point one ninth of the way, then calls `cb` (if
  // any) and deactivates the icon's object. The icon ends at z 0. Throws std::invalid_argument for
  // a null transform.
  void BezierCurveWithThree(engine::Vector3 startPos, engine::Vector3 EndPos, engine::Transform* trans,
                            engine::Vector2 cPoint, float dua, std::function<void()> cb = nullptr) const;

  // Roll-ups: a value tween from `iFrom` to `iTo` over `fDuration` seconds of unscaled time (a
  // paused or slowed game still counts), calling `callback(value, false)` on every step and
  // `callback(final value, true)` at the end. `easeType` is a tween ease number (0: the default),
  // `delay` in seconds. The started tween is answered for further settings or a kill.
  static engine::TweenerPtr ToiL(int32_t iFrom, int32_t iTo, float fDuration,
                                 std::function<void(int32_t, bool)> callback, int32_t easeType = 0,
                                 int32_t delay = 0);
  // The float ease is truncated to an ease number.
  static engine::TweenerPtr ToiL(float iFrom, float iTo, float fDuration, std::function<void(float, bool)> callback,
                                 float easeType = 0.0f, float delay = 0.0f);
  static engine::TweenerPtr ToiL(int64_t iFrom, int64_t iTo, float fDuration,
                                 std::function<void(int64_t, bool)> callback, int64_t easeType = 0,
                                 int64_t delay = 0);
};

}  // namespace Marovia
