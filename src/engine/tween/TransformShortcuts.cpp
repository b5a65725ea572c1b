#include "engine/tween/TransformShortcuts.h"

#include "engine/tween/ShortcutSupport.h"

namespace engine {
namespace {

using T = Transform;

// Turns each angle difference into the short way round (a half turn keeps its sign).
void ShortWay(Vector3&, Vector3& change) {
  for (int i = 0; i < 3; ++i) {
    float c = change[i];
    while (c > 180.0f) c -= 360.0f;
    while (c < -180.0f) c += 360.0f;
    change[i] = c;
  }
}

TweenerPtr Snap(TweenerPtr t, bool snapping) {
  if (snapping) t->SetSnapping(true);
  return t;
}

TweenerPtr Rotate(const char* name, Transform* t, Vector3 to, float duration, RotateMode mode, bool local) {
  auto get = [local](T& x) { return local ? x.localEulerAngles() : x.eulerAngles(); };
  auto put = [local](T& x, Vector3 v) {
    if (local)
      x.SetLocalEulerAngles(v);
    else
      x.SetEulerAngles(v);
  };
  ValueTweener<Vector3>::Adjust adjust;
  if (mode == RotateMode::Fast) adjust = ShortWay;
  auto tween = detail::ObjectTween<Vector3>(name, t, get, put, to, duration, adjust);
  if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) tween->SetRelative(true);
  return tween;
}

}  // namespace

TweenerPtr DOMove(Transform* t, Vector3 to, float duration, bool snapping) {
  return Snap(detail::ObjectTween<Vector3>(
                  "DOMove", t, [](T& x) { return x.position(); }, [](T& x, Vector3 v) { x.SetPosition(v); }, to,
                  duration),
              snapping);
}

#define MAROVIA_AXIS_MOVE(Name, Get, Set, axis)                                                      \
  TweenerPtr Name(Transform* t, float to, float duration, bool snapping) {                            \
    return Snap(detail::ObjectTween<float>(                                                           \
                    #Name, t, [](T& x) { return x.Get().axis; },                                      \
                    [](T& x, float v) {                                                               \
                      Vector3 p = x.Get();                                                            \
                      p.axis = v;                                                                     \
                      x.Set(p);                                                                       \
                    },                                                                                \
                    to, duration),                                                                    \
                snapping);                                                                            \
  }

MAROVIA_AXIS_MOVE(DOMoveX, position, SetPosition, x)
MAROVIA_AXIS_MOVE(DOMoveY, position, SetPosition, y)
MAROVIA_AXIS_MOVE(DOMoveZ, position, SetPosition, z)
MAROVIA_AXIS_MOVE(DOLocalMoveX, localPosition, SetLocalPosition, x)
MAROVIA_AXIS_MOVE(DOLocalMoveY, localPosition, SetLocalPosition, y)
MAROVIA_AXIS_MOVE(DOLocalMoveZ, localPosition, SetLocalPosition, z)
#undef MAROVIA_AXIS_MOVE

TweenerPtr DOLocalMove(Transform* t, Vector3 to, float duration, bool snapping) {
  return Snap(detail::ObjectTween<Vector3>(
                  "DOLocalMove", t, [](T& x) { return x.localPosition(); },
                  [](T& x, Vector3 v) { x.SetLocalPosition(v); }, to, duration),
              snapping);
}

TweenerPtr DOScale(Transform* t, Vector3 to, float duration) {
  return detail::ObjectTween<Vector3>(
      "DOScale", t, [](T& x) { return x.localScale(); }, [](T& x, Vector3 v) { x.SetLocalScale(v); }, to, duration);
}

TweenerPtr DOScale(Transform* t, float to, float duration) { return DOScale(t, Vector3(to, to, to), duration); }

#define MAROVIA_AXIS_SCALE(Name, axis)                                        \
  TweenerPtr Name(Transform* t, float to, float duration) {                    \
    return detail::ObjectTween<float>(                                         \
        #Name, t, [](T& x) { return x.localScale().axis; },                    \
        [](T& x, float v) {                                                    \
          Vector3 s = x.localScale();                                          \
          s.axis = v;                                                          \
          x.SetLocalScale(s);                                                  \
        },                                                                     \
        to, duration);                                                         \
  }

MAROVIA_AXIS_SCALE(DOScaleX, x)
MAROVIA_AXIS_SCALE(DOScaleY, y)
MAROVIA_AXIS_SCALE(DOScaleZ, z)
#undef MAROVIA_AXIS_SCALE

TweenerPtr DORotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
  return Rotate("DORotate", t, to, duration, mode, mode == RotateMode::LocalAxisAdd);
}

TweenerPtr DOLocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
  return Rotate("DOLocalRotate", t, to, duration, mode, mode != RotateMode::WorldAxisAdd);
}

namespace {

using Kind = VibrationTweener::Kind;

Vector3 LocalPos(T& x) { return x.localPosition(); }
void SetLocalPos(T& x, Vector3 v) { x.SetLocalPosition(v); }
Vector3 LocalScale(T& x) { return x.localScale(); }
void SetLocalScale(T& x, Vector3 v) { x.SetLocalScale(v); }
Vector3 LocalAngles(T& x) { return x.localEulerAngles(); }
void SetLocalAngles(T& x, Vector3 v) { x.SetLocalEulerAngles(v); }

}  // namespace

TweenerPtr DOPunchPosition(Transform* t, Vector3 punch, float duration, int32_t vibrato, float elasticity) {
  return detail::VibrationTween("DOPunchPosition", Kind::Punch, t, LocalPos, SetLocalPos, punch, duration, vibrato,
                                elasticity, true);
}
TweenerPtr DOPunchScale(Transform* t, Vector3 punch, float duration, int32_t vibrato, float elasticity) {
  return detail::VibrationTween("DOPunchScale", Kind::Punch, t, LocalScale, SetLocalScale, punch, duration, vibrato,
                                elasticity, true);
}
TweenerPtr DOPunchRotation(Transform* t, Vector3 punch, float duration, int32_t vibrato, float elasticity) {
  return detail::VibrationTween("DOPunchRotation", Kind::Punch, t, LocalAngles, SetLocalAngles, punch, duration,
                                vibrato, elasticity, true);
}

TweenerPtr DOShakePosition(Transform* t, float duration, Vector3 strength, int32_t vibrato, float randomness,
                           bool fadeOut) {
  return detail::VibrationTween("DOShakePosition", Kind::Shake, t, LocalPos, SetLocalPos, strength, duration, vibrato,
                                randomness, fadeOut);
}
TweenerPtr DOShakePosition(Transform* t, float duration, float strength, int32_t vibrato, float randomness,
                           bool fadeOut) {
  return DOShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
TweenerPtr DOShakeScale(Transform* t, float duration, Vector3 strength, int32_t vibrato, float randomness,
                        bool fadeOut) {
  return detail::VibrationTween("DOShakeScale", Kind::Shake, t, LocalScale, SetLocalScale, strength, duration,
                                vibrato, randomness, fadeOut);
}
TweenerPtr DOShakeScale(Transform* t, float duration, float strength, int32_t vibrato, float randomness,
                        bool fadeOut) {
  return DOShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
TweenerPtr DOShakeRotation(Transform* t, float duration, Vector3 strength, int32_t vibrato, float randomness,
                           bool fadeOut) {
  return detail::VibrationTween("DOShakeRotation", Kind::Shake, t, LocalAngles, SetLocalAngles, strength, duration,
                                vibrato, randomness, fadeOut);
}
TweenerPtr DOShakeRotation(Transform* t, float duration, float strength, int32_t vibrato, float randomness,
                           bool fadeOut) {
  return DOShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

TweenerPtr DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode,
                  int32_t resolution) {
  return detail::PathTween(
      "DOPath", t, [](T& x) { return x.position(); }, [](T& x, Vector3 v) { x.SetPosition(v); },
      std::move(waypoints), duration, type, mode, resolution);
}

TweenerPtr DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode,
                       int32_t resolution) {
  return detail::PathTween("DOLocalPath", t, LocalPos, SetLocalPos, std::move(waypoints), duration, type, mode,
                           resolution);
}

int32_t DOKill(const Object* target, bool complete) { return target ? DOTween::Kill(TweenId(target), complete) : 0; }
int32_t DOPause(const Object* target) { return target ? DOTween::Pause(TweenId(target)) : 0; }
int32_t DOPlay(const Object* target) { return target ? DOTween::Play(TweenId(target)) : 0; }
int32_t DOPlayForward(const Object* target) { return target ? DOTween::PlayForward(TweenId(target)) : 0; }
int32_t DOPlayBackwards(const Object* target) { return target ? DOTween::PlayBackwards(TweenId(target)) : 0; }
int32_t DOTogglePause(const Object* target) { return target ? DOTween::TogglePause(TweenId(target)) : 0; }
int32_t DOComplete(const Object* target) { return target ? DOTween::Complete(TweenId(target)) : 0; }
int32_t DORestart(const Object* target, bool includeDelay) {
  return target ? DOTween::Restart(TweenId(target), includeDelay) : 0;
}
int32_t DORewind(const Object* target, bool includeDelay) {
  return target ? DOTween::Rewind(TweenId(target), includeDelay) : 0;
}

namespace detail {
void WarnMissingTarget(const char* shortcut) {
  TweenLog(LogType::Warning, std::string(shortcut) + ": the object to tween is missing; the tween plays without effect.");
}
}  // namespace detail

}  // namespace engine
