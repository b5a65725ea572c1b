/*
 * Templates that turn a get and put pair for an object into a launched tween. Each one warns on a
 * null target, wraps the target in a Ref, captures that Ref by value in both closures, launches
 * the tweener and sets the target on it.
 */
#pragma once
// Building blocks of the shortcut functions: tweens of an engine object's value, with getter and
// setter guarded by a Ref so a destroyed object is never touched. Internal to the tween engine.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/VibrationTweener.h"

namespace engine::detail {

void WarnMissingTarget(const char* shortcut);

// get and put take a T& and are copied into the closures, so they must not refer to locals of the
// caller. With a null target the tween is still made, but it reads V{} and writes nothing.
template <class V, class T, class Get, class Put>
TweenerPtr ObjectTween(const char* name, T* target, Get get, Put put, V endValue, float duration,
                       typename ValueTweener<V>::Adjust adjust = nullptr) {
  if (!target) WarnMissingTarget(name);
  Ref<T> ref(target);
  auto tween = Launch<ValueTweener<V>>(
      [ref, get] {
        T* p = ref.Get();
        return p ? static_cast<V>(get(*p)) : V{};
      },
      [ref, put](V v) {
        if (T* p = ref.Get()) put(*p, v);
      },
      endValue, duration, std::move(adjust));
  tween->SetTarget(target);
  return tween;
}

// Callers use the shared elasticityOrRandomness slot for elasticity with Kind::Punch and for
// randomness with Kind::Shake.
template <class T, class Get, class Put>
TweenerPtr VibrationTween(const char* name, VibrationTweener::Kind kind, T* target, Get get, Put put,
                          Vector3 strength, float duration, int32_t vibrato, float elasticityOrRandomness,
                          bool fadeOut) {
  if (!target) WarnMissingTarget(name);
  Ref<T> ref(target);
  auto tween = Launch<VibrationTweener>(
      kind,
      [ref, get] {
        T* p = ref.Get();
        return p ? static_cast<Vector3>(get(*p)) : Vector3::zero;
      },
      [ref, put](Vector3 v) {
        if (T* p = ref.Get()) put(*p, v);
      },
      strength, duration, vibrato, elasticityOrRandomness, fadeOut);
  tween->SetTarget(target);
  return tween;
}

// The getter supplies the start point, so path holds only the points after it; the list is moved
// into the tweener.
template <class T, class Get, class Put>
TweenerPtr PathTween(const char* name, T* target, Get get, Put put, std::vector<Vector3> path, float duration,
                     PathType type, PathMode mode, int32_t resolution) {
  if (!target) WarnMissingTarget(name);
  Ref<T> ref(target);
  auto tween = Launch<PathTweener>(
      [ref, get] {
        T* p = ref.Get();
        return p ? static_cast<Vector3>(get(*p)) : Vector3::zero;
      },
      [ref, put](Vector3 v) {
        if (T* p = ref.Get()) put(*p, v);
      },
      std::move(path), duration, type, mode, resolution);
  tween->SetTarget(target);
  return tween;
}

}  // namespace engine::detail
