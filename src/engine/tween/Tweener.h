#pragma once
// A tween of one value, read through a getter when it starts and written through a setter on
// every frame. Tweens::To builds them for plain values; the shortcuts (TweenScale, TweenFade, …) build
// them for engine objects.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Tween.h"

namespace engine {

class Tweener : public TweenOf<Tweener> {
 public:
  // Plays from the given value to the current one: the tween's end value becomes its start
  // (added to the current value when `isRelative`), applied at once.
  std::shared_ptr<Tweener> From(bool isRelative = false);
  // The end value is added to the start value instead of replacing it.
  std::shared_ptr<Tweener> SetRelative(bool isRelative = true);
  // Whole numbers only (vector and float tweens round each component).
  std::shared_ptr<Tweener> SetSnapping(bool snapping = true);

 protected:
  Tweener() = default;
  void Apply(const Step& step) override;
  // Writes the value for eased fraction `eased` of cycle `loop`.
  virtual void ApplyValue(float eased, int32_t loop) = 0;
  // From(): the start/end swap happens in Startup, which From runs at once.
  bool isFrom_ = false;
  bool fromRelative_ = false;
  bool isRelative_ = false;
  bool snapping_ = false;
};

using TweenerPtr = std::shared_ptr<Tweener>;

namespace detail {

// Interpolation of the value kinds a tween can carry.
template <class T>
struct TweenMath {
  static T Add(T a, T b) { return a + b; }
  static T Sub(T a, T b) { return a - b; }
  // start + change * (loop + f)
  static T At(T start, T change, float f, int32_t loop) {
    return start + change * (static_cast<float>(loop) + f);
  }
  static T Snap(T v);
};

template <>
inline float TweenMath<float>::Snap(float v) { return Mathf::Round(v); }
template <>
inline double TweenMath<double>::Snap(double v) { return Mathf::RoundHalfEven(v); }
template <>
inline Vector2 TweenMath<Vector2>::Snap(Vector2 v) { return {Mathf::Round(v.x), Mathf::Round(v.y)}; }
template <>
inline Vector3 TweenMath<Vector3>::Snap(Vector3 v) {
  return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)};
}
template <>
inline Vector4 TweenMath<Vector4>::Snap(Vector4 v) {
  return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z), Mathf::Round(v.w)};
}
template <>
inline Color TweenMath<Color>::Snap(Color v) { return v; }
template <>
inline double TweenMath<double>::At(double start, double change, float f, int32_t loop) {
  return start + change * (static_cast<double>(loop) + static_cast<double>(f));
}

// Whole numbers: computed in double, rounded half to even, saturated to the type's range.
template <class I>
struct IntTweenMath {
  static I Add(I a, I b) { return Clamp(static_cast<double>(a) + static_cast<double>(b)); }
  static I Sub(I a, I b) { return Clamp(static_cast<double>(a) - static_cast<double>(b)); }
  static I At(I start, I change, float f, int32_t loop) {
    double v = static_cast<double>(start) + static_cast<double>(change) * (static_cast<double>(loop) + f);
    return Clamp(Mathf::RoundHalfEven(v));
  }
  static I Snap(I v) { return v; }
  static I Clamp(double v) {
    if (!(v == v)) return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<I>::max());
    if (v <= lo) return std::numeric_limits<I>::min();
    if (v >= hi) return std::numeric_limits<I>::max();
    return static_cast<I>(v);
  }
};
template <>
struct TweenMath<int32_t> : IntTweenMath<int32_t> {};
template <>
struct TweenMath<int64_t> : IntTweenMath<int64_t> {};

}  // namespace detail

// Getter/setter tween of a float, double, int32, int64, Vector2, Vector3, Vector4 or Color.
template <class T>
class ValueTweener : public Tweener {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // Adjusts the start and change once they are known (rotations take the short way this way).
  using Adjust = std::function<void(T& start, T& change)>;

  ValueTweener(Getter getter, Setter setter, T endValue, float duration, Adjust adjust = nullptr)
      : getter_(std::move(getter)), setter_(std::move(setter)), adjust_(std::move(adjust)), end_(endValue) {
    duration_ = duration > 0.0f ? duration : 0.0f;  // NaN too
  }

  T startValue() const { return start_; }
  T endValue() const { return end_; }

 protected:
  using M = detail::TweenMath<T>;

  void Startup() override {
    T current = getter_ ? getter_() : T{};
    if (isFrom_) {
      start_ = fromRelative_ ? M::Add(current, end_) : end_;
      end_ = current;
    } else {
      start_ = current;
      if (isRelative_) end_ = M::Add(current, end_);
    }
    change_ = M::Sub(end_, start_);
    if (adjust_) {
      adjust_(start_, change_);
      end_ = M::Add(start_, change_);
    }
    if (isFrom_ && setter_) setter_(start_);
  }

  void ApplyValue(float eased, int32_t loop) override {
    if (!setter_) return;
    int32_t offset = loopType_ == LoopType::Incremental ? loop : 0;
    T v = M::At(start_, change_, eased, offset);
    if (snapping_) v = M::Snap(v);
    setter_(v);
  }

 private:
  Getter getter_;
  Setter setter_;
  Adjust adjust_;
  T start_{};
  T end_{};
  T change_{};
};

}  // namespace engine
