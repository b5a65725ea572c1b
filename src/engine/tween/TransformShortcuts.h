#pragma once
// Tween shortcuts for transforms: moves (world and local, whole or per axis), scales, rotations,
// punches, shakes and paths. Each tween targets the transform, so it dies with it and
// TweenKill(transform) / Tweens::Kill(transform) find it.
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

TweenerPtr TweenMove(Transform* t, Vector3 to, float duration, bool snapping = false);
TweenerPtr TweenMoveX(Transform* t, float to, float duration, bool snapping = false);
TweenerPtr TweenMoveY(Transform* t, float to, float duration, bool snapping = false);
TweenerPtr TweenMoveZ(Transform* t, float to, float duration, bool snapping = false);
TweenerPtr TweenLocalMove(Transform* t, Vector3 to, float duration, bool snapping = false);
TweenerPtr TweenLocalMoveX(Transform* t, float to, float duration, bool snapping = false);
TweenerPtr TweenLocalMoveY(Transform* t, float to, float duration, bool snapping = false);
TweenerPtr TweenLocalMoveZ(Transform* t, float to, float duration, bool snapping = false);

// Local scale.
TweenerPtr TweenScale(Transform* t, Vector3 to, float duration);
TweenerPtr TweenScale(Transform* t, float to, float duration);
TweenerPtr TweenScaleX(Transform* t, float to, float duration);
TweenerPtr TweenScaleY(Transform* t, float to, float duration);
TweenerPtr TweenScaleZ(Transform* t, float to, float duration);

// Euler angles in degrees (world or local). With Fast each angle turns the short way; with
// FastBeyond360 by the difference as given (so several turns are possible, and incremental loops
// keep turning); the AxisAdd modes add the angles to the current ones.
TweenerPtr TweenRotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
TweenerPtr TweenLocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);

// Punches: local position, local scale, local angles.
TweenerPtr TweenPunchPosition(Transform* t, Vector3 punch, float duration, int32_t vibrato = 10, float elasticity = 1.0f);
TweenerPtr TweenPunchScale(Transform* t, Vector3 punch, float duration, int32_t vibrato = 10, float elasticity = 1.0f);
TweenerPtr TweenPunchRotation(Transform* t, Vector3 punch, float duration, int32_t vibrato = 10, float elasticity = 1.0f);

// Shakes: local position, local scale, local angles.
TweenerPtr TweenShakePosition(Transform* t, float duration, Vector3 strength, int32_t vibrato = 10,
                           float randomness = 90.0f, bool fadeOut = true);
TweenerPtr TweenShakePosition(Transform* t, float duration, float strength = 1.0f, int32_t vibrato = 10,
                           float randomness = 90.0f, bool fadeOut = true);
TweenerPtr TweenShakeScale(Transform* t, float duration, Vector3 strength, int32_t vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
TweenerPtr TweenShakeScale(Transform* t, float duration, float strength = 1.0f, int32_t vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
TweenerPtr TweenShakeRotation(Transform* t, float duration, Vector3 strength, int32_t vibrato = 10,
                           float randomness = 90.0f, bool fadeOut = true);
TweenerPtr TweenShakeRotation(Transform* t, float duration, float strength = 90.0f, int32_t vibrato = 10,
                           float randomness = 90.0f, bool fadeOut = true);

// Paths through world or local positions, starting from the current one (see PathTweener).
TweenerPtr TweenPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                  PathMode mode = PathMode::Full3D, int32_t resolution = 10);
TweenerPtr TweenLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                       PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int32_t resolution = 10);

// Control of the tweens that target `target` (any engine object); each answers how many it reached.
int32_t TweenKill(const Object* target, bool complete = false);
int32_t TweenPause(const Object* target);
int32_t TweenPlay(const Object* target);
int32_t TweenPlayForward(const Object* target);
int32_t TweenPlayBackwards(const Object* target);
int32_t TweenTogglePause(const Object* target);
int32_t TweenComplete(const Object* target);
int32_t TweenRestart(const Object* target, bool includeDelay = true);
int32_t TweenRewind(const Object* target, bool includeDelay = true);

}  // namespace engine
