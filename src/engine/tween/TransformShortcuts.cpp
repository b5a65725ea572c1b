/*
 * Makes the transform tweens by choosing which property each shortcut reads and writes and handing
 * that pair to ObjectTween, VibrationTween or PathTween. Snap is laid over the moves, Rotate picks
 * the space and the handling of angles, and macros generate the single-axis versions. The control
 * functions near the end work on any object through its TweenId.
 */
#include "engine/tween/TransformShortcuts.h"

#include "engine/tween/ShortcutParts.h"
#include "engine/tween/ShortcutSupport.h"

namespace engine {
namespace {

using T = Transform;

// Turns each angle difference into the short way round (a half turn keeps its sign).
void ShortWay(Vector3&, Vector3& change) {
  // Works on the change, not on the end value: a change of -340 becomes 20, and 540 becomes 180.
  // Exactly 180 and -180 pass both loops untouched.
  for (int i = 0; i < 3; ++i) {
    float c = change[i];
    while (c > 180.0f) c -= 360.0f;
    while (c < -180.0f) c += 360.0f;
    change[i] = c;
  }
}

// Shared by both rotate shortcuts. local picks the angles for reading and writing alike, and the
// closures hold a copy of it because they still run after this call has returned.
TweenerPtr Rotate(const char* name, Transform* t, Vector3 to, float duration, RotateMode mode, bool local) {
  auto get = [local](T& x) { return local ? x.localEulerAngles() : x.eulerAngles(); };
  auto put = [local](T& x, Vector3 v) {
    if (local)
      x.SetLocalEulerAngles(v);
    else
      x.SetEulerAngles(v);
  };
  ValueTweener<Vector3>::Adjust adjust;
  // The other modes leave adjust empty, so a change of 720 stays two full turns.
  if (mode == RotateMode::Fast) adjust = ShortWay;
  auto tween = detail::ObjectTween<Vector3>(name, t, get, put, to, duration, adjust);
  // Relative makes the given angles an amount added to the starting ones instead of an end value.
  if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) tween->SetRelative(true);
  return tween;
}

}  // namespace

// Writes all three world axes at each update; the axis versions leave the remaining axes free for
// other tweens.
TweenerPtr TweenMove(Transform* t, Vector3 to, float duration, bool snapping) {
  return Snap(detail::ObjectTween<Vector3>(
                  "TweenMove", t, [](T& x) { return x.position(); }, [](T& x, Vector3 v) { x.SetPosition(v); }, to,
                  duration),
              snapping);
}

// Each write reads the current position, replaces one component and writes it back, so TweenMoveX
// and TweenMoveY can run on one transform together. Get and Set must belong to the same space, or
// the two untouched axes would be copied from one space into the other. #Name puts the function's
// own name into the missing-target warning.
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

MAROVIA_AXIS_MOVE(TweenMoveX, position, SetPosition, x)
MAROVIA_AXIS_MOVE(TweenMoveY, position, SetPosition, y)
MAROVIA_AXIS_MOVE(TweenMoveZ, position, SetPosition, z)
MAROVIA_AXIS_MOVE(TweenLocalMoveX, localPosition, SetLocalPosition, x)
MAROVIA_AXIS_MOVE(TweenLocalMoveY, localPosition, SetLocalPosition, y)
MAROVIA_AXIS_MOVE(TweenLocalMoveZ, localPosition, SetLocalPosition, z)
#undef MAROVIA_AXIS_MOVE

TweenerPtr TweenLocalMove(Transform* t, Vector3 to, float duration, bool snapping) {
  // The position is relative to the parent, so a moving parent carries the object along during the
  // tween.
  return Snap(detail::ObjectTween<Vector3>(
                  "TweenLocalMove", t, [](T& x) { return x.localPosition(); },
                  [](T& x, Vector3 v) { x.SetLocalPosition(v); }, to, duration),
              snapping);
}

// The value is the scale to end at, not a factor: from 2 with a given 3 the scale ends at 3, not
// 6.
TweenerPtr TweenScale(Transform* t, Vector3 to, float duration) {
  return detail::ObjectTween<Vector3>(
      "TweenScale", t, [](T& x) { return x.localScale(); }, [](T& x, Vector3 v) { x.SetLocalScale(v); }, to, duration);
}

TweenerPtr TweenScale(Transform* t, float to, float duration) { return TweenScale(t, Vector3(to, to, to), duration); }

// Like the axis moves, this reads the whole scale at each write so that changes to the other axes
// are kept.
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

MAROVIA_AXIS_SCALE(TweenScaleX, x)
MAROVIA_AXIS_SCALE(TweenScaleY, y)
MAROVIA_AXIS_SCALE(TweenScaleZ, z)
#undef MAROVIA_AXIS_SCALE

TweenerPtr TweenRotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
  // Only LocalAxisAdd works on the local angles; the other modes read and write world angles.
  return Rotate("TweenRotate", t, to, duration, mode, mode == RotateMode::LocalAxisAdd);
}

TweenerPtr TweenLocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
  // The reverse of TweenRotate: local angles except with WorldAxisAdd, which works on world angles
  // even from this shortcut.
  return Rotate("TweenLocalRotate", t, to, duration, mode, mode != RotateMode::WorldAxisAdd);
}

namespace {

using Kind = VibrationTweener::Kind;

// Named get and put pairs shared by the punches, the shakes and TweenLocalPath. They take the
// transform by reference because the detail templates call them with the object itself, after
// checking that it still exists.
Vector3 LocalPos(T& x) { return x.localPosition(); }
void SetLocalPos(T& x, Vector3 v) { x.SetLocalPosition(v); }
Vector3 LocalScale(T& x) { return x.localScale(); }
void SetLocalScale(T& x, Vector3 v) { x.SetLocalScale(v); }
Vector3 LocalAngles(T& x) { return x.localEulerAngles(); }
void SetLocalAngles(T& x, Vector3 v) { x.SetLocalEulerAngles(v); }

}  // namespace

// Punches fix fadeOut to true; unlike with shakes, the caller cannot choose it.
TweenerPtr TweenPunchPosition(Transform* t, Vector3 punch, float duration, int32_t vibrato, float elasticity) {
  return detail::VibrationTween("TweenPunchPosition", Kind::Punch, t, LocalPos, SetLocalPos, punch, duration, vibrato,
                                elasticity, true);
}
TweenerPtr TweenPunchScale(Transform* t, Vector3 punch, float duration, int32_t vibrato, float elasticity) {
  return detail::VibrationTween("TweenPunchScale", Kind::Punch, t, LocalScale, SetLocalScale, punch, duration, vibrato,
                                elasticity, true);
}
// The punch is in degrees here, since it acts on the local Euler angles.
TweenerPtr TweenPunchRotation(Transform* t, Vector3 punch, float duration, int32_t vibrato, float elasticity) {
  return detail::VibrationTween("TweenPunchRotation", Kind::Punch, t, LocalAngles, SetLocalAngles, punch, duration,
                                vibrato, elasticity, true);
}

// The argument order changes on the way: duration comes before strength here but after it in
// VibrationTween, and randomness goes into the slot that punches use for elasticity.
TweenerPtr TweenShakePosition(Transform* t, float duration, Vector3 strength, int32_t vibrato, float randomness,
                           bool fadeOut) {
  return detail::VibrationTween("TweenShakePosition", Kind::Shake, t, LocalPos, SetLocalPos, strength, duration, vibrato,
                                randomness, fadeOut);
}
// Spreads one strength over the three axes, so 0.5 becomes (0.5, 0.5, 0.5). The warning for a
// missing target comes from the Vector3 version.
TweenerPtr TweenShakePosition(Transform* t, float duration, float strength, int32_t vibrato, float randomness,
                           bool fadeOut) {
  return TweenShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
TweenerPtr TweenShakeScale(Transform* t, float duration, Vector3 strength, int32_t vibrato, float randomness,
                        bool fadeOut) {
  return detail::VibrationTween("TweenShakeScale", Kind::Shake, t, LocalScale, SetLocalScale, strength, duration,
                                vibrato, randomness, fadeOut);
}
TweenerPtr TweenShakeScale(Transform* t, float duration, float strength, int32_t vibrato, float randomness,
                        bool fadeOut) {
  return TweenShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
TweenerPtr TweenShakeRotation(Transform* t, float duration, Vector3 strength, int32_t vibrato, float randomness,
                           bool fadeOut) {
  return detail::VibrationTween("TweenShakeRotation", Kind::Shake, t, LocalAngles, SetLocalAngles, strength, duration,
                                vibrato, randomness, fadeOut);
}
TweenerPtr TweenShakeRotation(Transform* t, float duration, float strength, int32_t vibrato, float randomness,
                           bool fadeOut) {
  return TweenShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

// PathTweener takes the current world position as point 0, so two waypoints give a path of three
// points. The list was passed by value and is moved on from here.
TweenerPtr TweenPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode,
                  int32_t resolution) {
  return detail::PathTween(
      "TweenPath", t, [](T& x) { return x.position(); }, [](T& x, Vector3 v) { x.SetPosition(v); },
      std::move(waypoints), duration, type, mode, resolution);
}

// The points are in the parent's space, so the whole path moves with the parent.
TweenerPtr TweenLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode,
                       int32_t resolution) {
  return detail::PathTween("TweenLocalPath", t, LocalPos, SetLocalPos, std::move(waypoints), duration, type, mode,
                           resolution);
}

// A null target answers 0 without a call into Tweens; the same holds for the control functions
// below.
int32_t TweenKill(const Object* target, bool complete) { return target ? Tweens::Kill(TweenId(target), complete) : 0; }
int32_t TweenPause(const Object* target) { return target ? Tweens::Pause(TweenId(target)) : 0; }
int32_t TweenPlay(const Object* target) { return target ? Tweens::Play(TweenId(target)) : 0; }
int32_t TweenPlayForward(const Object* target) { return target ? Tweens::PlayForward(TweenId(target)) : 0; }
int32_t TweenPlayBackwards(const Object* target) { return target ? Tweens::PlayBackwards(TweenId(target)) : 0; }
int32_t TweenTogglePause(const Object* target) { return target ? Tweens::TogglePause(TweenId(target)) : 0; }
int32_t TweenComplete(const Object* target) { return target ? Tweens::Complete(TweenId(target)) : 0; }
int32_t TweenRestart(const Object* target, bool includeDelay) {
  return target ? Tweens::Restart(TweenId(target), includeDelay) : 0;
}
int32_t TweenRewind(const Object* target, bool includeDelay) {
  return target ? Tweens::Rewind(TweenId(target), includeDelay) : 0;
}

namespace detail {
// The templates in ShortcutSupport.h call this before launching and still return a tween, so
// callers can go on setting it up without a null check.
void WarnMissingTarget(const char* shortcut) {
  TweenLog(LogType::Warning, std::string(shortcut) + ": the object to tween is missing; the tween plays without effect.");
}
}  // namespace detail

}  // namespace engine
