#pragma once
// Tween shortcuts for transforms: moves (world and local, whole or per axis), scales, rotations,
// punches, shakes and paths. Each tween targets the transform, so it dies with it and
// DOKill(transform) / DOTween::Kill(transform) find it.
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"

namespace engine {

TweenerPtr DOMove(Transform* t, Vector3 to, float duration, bool snapping = false);
TweenerPtr DOMoveX(Transform* t, float to, float duration, bool snapping = false);
TweenerPtr DOMoveY(Transform* t, float to, float duration, bool snapping = false);
TweenerPtr DOMoveZ(Transform* t, float to, float duration, bool snapping = false);
TweenerPtr DOLocalMove(Transform* t, Vector3 to, float duration, bool snapping = false);
TweenerPtr DOLocalMoveX(Transform* t, float to, float duration, bool snapping = false);
TweenerPtr DOLocalMoveY(Transform* t, float to, float duration, bool snapping = false);
TweenerPtr DOLocalMoveZ(Transform* t, float to, float duration, bool snapping = false);

// Local scale.
TweenerPtr DOScale(Transform* t, Vector3 to, float duration);
TweenerPtr DOScale(Transform* t, float to, float duration);
TweenerPtr DOScaleX(Transform* t, float to, float duration);
TweenerPtr DOScaleY(Transform* t, float to, float duration);
TweenerPtr DOScaleZ(Transform* t, float to, float duration);

// Euler angles in degrees (world or local). With Fast each angle turns the short way; with
// FastBeyond360 by the difference as given (so several turns are possible, and incremental loops
// keep turning); the AxisAdd modes add the angles to the current ones.
TweenerPtr DORotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
TweenerPtr DOLocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);

// Punches: local position, local scale, local angles.
TweenerPtr DOPunchPosition(Transform* t, Vector3 punch, float duration, int32_t vibrato = 10, float elasticity = 1.0f);
TweenerPtr DOPunchScale(Transform* t, Vector3 punch, float duration, int32_t vibrato = 10, float elasticity = 1.0f);
TweenerPtr DOPunchRotation(Transform* t, Vector3 punch, float duration, int32_t vibrato = 10, float elasticity = 1.0f);

// Shakes: local position, local scale, local angles.
TweenerPtr DOShakePosition(Transform* t, float duration, Vector3 strength, int32_t vibrato = 10,
                           float randomness = 90.0f, bool fadeOut = true);
TweenerPtr DOShakePosition(Transform* t, float duration, float strength = 1.0f, int32_t vibrato = 10,
                           float randomness = 90.0f, bool fadeOut = true);
TweenerPtr DOShakeScale(Transform* t, float duration, Vector3 strength, int32_t vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
TweenerPtr DOShakeScale(Transform* t, float duration, float strength = 1.0f, int32_t vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
TweenerPtr DOShakeRotation(Transform* t, float duration, Vector3 strength, int32_t vibrato = 10,
                           float randomness = 90.0f, bool fadeOut = true);
TweenerPtr DOShakeRotation(Transform* t, float duration, float strength = 90.0f, int32_t vibrato = 10,
                           float randomness = 90.0f, bool fadeOut = true);

// Paths through world or local positions, starting from the current one (see PathTweener).
TweenerPtr DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                  PathMode mode = PathMode::Full3D, int32_t resolution = 10);
TweenerPtr DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                       PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int32_t resolution = 10);

// Control of the tweens that target `target` (any engine object); each answers how many it reached.
int32_t DOKill(const Object* target, bool complete = false);
int32_t DOPause(const Object* target);
int32_t DOPlay(const Object* target);
int32_t DOPlayForward(const Object* target);
int32_t DOPlayBackwards(const Object* target);
int32_t DOTogglePause(const Object* target);
int32_t DOComplete(const Object* target);
int32_t DORestart(const Object* target, bool includeDelay = true);
int32_t DORewind(const Object* target, bool includeDelay = true);

}  // namespace engine
