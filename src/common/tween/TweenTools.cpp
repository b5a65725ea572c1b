/*
 * Builds curved flights and number roll-ups on the engine's tweens. A flight adds the caller's
 * offset to a point near the start to get its control point, samples a quadratic curve and sends
 * the transform along the samples. The ToiL overloads convert their ease and delay and share
 * RollUp, whose callback gets the value and a flag that is true on the completion call. What a
 * running tween needs is owned by its lambdas, not by this class.
 */
#include "common/tween/TweenTools.h"

#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformShortcuts.h"
#include "runtime/core/StaticState.h"
#include "runtime/math/Math.h"

namespace Marovia {

using engine::Vector2;
using engine::Vector3;

TweenTools& TweenTools::I() { return sys::Singleton<TweenTools>::I(); }

Vector3 TweenTools::Point(Vector3 start, Vector3 end) const {
  Vector3 delta = end - start;
  float d = delta.magnitude();
  // Nearly equal points give a zero direction instead of a division by almost nothing, and the
  // result is then `start`.
  Vector3 u = d > 0.00001f ? delta / d : Vector3::zero;
  // One ninth of the way to the end: from (0, 0, 0) to (9, 0, 0) this gives (1, 0, 0).
  return start + u * d / 9.0f;
}

Vector3 TweenTools::ControlPoint(Vector3 startPosition, Vector3 endPosition) const {
  // The midpoint raised by 5 on y: (0, 0, 0) and (4, 2, 0) give (2, 6, 0).
  return (startPosition + endPosition) / 2.0f + Vector3(0.0f, 5.0f, 0.0f);
}

std::vector<Vector3> TweenTools::BezierCurveWithThree(Vector2 point1, Vector2 point2, Vector2 point3,
                                                      int32_t count) const {
  if (count < 0) throw std::invalid_argument("BezierCurveWithThree: count must not be negative");
  // `count` is the number of segments, so there is one point more; a count of 0 gives just the
  // start point.
  std::vector<Vector3> points(static_cast<size_t>(count) + 1);
  points[0] = Vector3(point1);
  for (int32_t i = 1; i <= count; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(count);
    // Blends along both legs, then between the two blends. For (0, 0), (2, 4), (4, 0) at t 0.5, a
    // is (1, 2), b is (3, 2) and the point is (2, 2).
    Vector2 a = point1 + (point2 - point1) * t;
    Vector2 b = point2 + (point3 - point2) * t;
    points[static_cast<size_t>(i)] = Vector3(a + (b - a) * t);
  }
  // The sum above can miss the end by a rounding step; the flight must land on its target.
  if (count > 0) points.back() = Vector3(point3);
  return points;
}

void TweenTools::BezierCurveWithThree(Vector3 startPos, Vector3 EndPos, engine::Transform* trans, Vector2 cPoint,
                                      float dua, std::function<void()> cb) const {
  if (!trans) throw std::invalid_argument("BezierCurveWithThree: the flying transform is null");
  Vector3 p = Point(startPos, EndPos);
  // cPoint is an offset from that point, not a position: with p at (1, 0) and cPoint (0, 3) the
  // control point is (1, 3).
  Vector2 control(cPoint.x + p.x, cPoint.y + p.y);
  auto samples = BezierCurveWithThree(Vector2(startPos.x, startPos.y), control, Vector2(EndPos.x, EndPos.y), 5);
  engine::Ref<engine::Transform> icon(trans);
  engine::TweenPath(trans, std::move(samples), dua, engine::PathType::CatmullRom, engine::PathMode::TopDown2D, 0)
      ->SetEase(engine::Ease::OutSine)
      ->OnComplete([icon, cb = std::move(cb)] {
        // Runs while the object has not yet been switched off by this handler.
        if (cb) cb();
        // The callback may have destroyed the icon already.
        if (icon) icon->gameObject()->SetActive(false);
      });
}

namespace {

// Where a forward run of `tween` ends: its end value unless the loops bring it elsewhere.
template <class T>
bool EndsAtEndValue(const engine::ValueTweener<T>& tween) {
  switch (tween.loopType()) {
    case engine::LoopType::Restart: return true;
    // An odd number of passes ends at the end value: 3 go there, back and there again, while 2
    // finish at the start.
    case engine::LoopType::Yoyo: return tween.Loops() > 0 && tween.Loops() % 2 == 1;
    default: return tween.Loops() == 1;
  }
}

template <class T>
engine::TweenerPtr RollUp(T from, T to, float duration, std::function<void(T, bool)> callback, int32_t ease,
                          float delay) {
  // The getter, setter and callbacks share this value after the function has returned, so they own
  // it jointly.
  auto value = std::make_shared<T>(from);
  auto tween = engine::Tweens::To([value] { return *value; }, [value](T v) { *value = v; }, to, duration);
  // The completion handler is stored in the tween itself; a shared pointer there would make the
  // tween keep itself alive.
  std::weak_ptr<engine::ValueTweener<T>> weak = std::dynamic_pointer_cast<engine::ValueTweener<T>>(tween);
  tween->SetEase(static_cast<engine::Ease>(ease))->SetUpdate(true)->SetDelay(delay);
  if (callback) {
    tween->OnUpdate([value, callback] { callback(*value, false); });
    tween->OnComplete([value, callback, weak] {
      // The last interpolation step can round next to the end (floats, very large whole
      // numbers); the final call reports the end itself.
      if (auto t = weak.lock(); t && EndsAtEndValue(*t)) *value = t->endValue();
      callback(*value, true);
    });
  }
  return tween;
}

int32_t EaseNumber(int64_t ease) {
  // Clamps instead of letting the cast wrap: 3000000000 becomes 2147483647.
  if (ease < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (ease > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(ease);
}

}  // namespace

engine::TweenerPtr TweenTools::ToiL(int32_t iFrom, int32_t iTo, float fDuration,
                                    std::function<void(int32_t, bool)> callback, int32_t easeType, int32_t delay) {
  return RollUp<int32_t>(iFrom, iTo, fDuration, std::move(callback), easeType, static_cast<float>(delay));
}

engine::TweenerPtr TweenTools::ToiL(float iFrom, float iTo, float fDuration, std::function<void(float, bool)> callback,
                                    float easeType, float delay) {
  // The fraction of the ease number is dropped, so 6.9 selects ease 6; the delay keeps its
  // fraction.
  return RollUp<float>(iFrom, iTo, fDuration, std::move(callback), sys::TruncToInt32(easeType), delay);
}

engine::TweenerPtr TweenTools::ToiL(int64_t iFrom, int64_t iTo, float fDuration,
                                    std::function<void(int64_t, bool)> callback, int64_t easeType, int64_t delay) {
  return RollUp<int64_t>(iFrom, iTo, fDuration, std::move(callback), EaseNumber(easeType),
                         static_cast<float>(delay));
}

}  // namespace Marovia
