#pragma once
// Tween shortcuts for the UI model and the camera: colours and alphas of graphics (images, texts)
// and canvas groups, image fill, a rectangle's anchored position and size (whole, per axis, punched
// or shaken), and an orthographic camera's size. Each tween targets the component, so it dies with
// it and TweenKill(component) finds it.
#include <cstdint>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TweenerPtr TweenColor(Graphic* g, Color to, float duration);
// Alpha only; the colour's other channels stay as they are on every step.
TweenerPtr TweenFade(Graphic* g, float alpha, float duration);
TweenerPtr TweenFade(CanvasGroup* group, float alpha, float duration);
TweenerPtr TweenFillAmount(Image* image, float to, float duration);

TweenerPtr TweenAnchorPos(RectTransform* rt, Vector2 to, float duration, bool snapping = false);
TweenerPtr TweenAnchorPosX(RectTransform* rt, float to, float duration, bool snapping = false);
TweenerPtr TweenAnchorPosY(RectTransform* rt, float to, float duration, bool snapping = false);
TweenerPtr TweenAnchorPos3D(RectTransform* rt, Vector3 to, float duration, bool snapping = false);
TweenerPtr TweenSizeDelta(RectTransform* rt, Vector2 to, float duration, bool snapping = false);
TweenerPtr TweenPunchAnchorPos(RectTransform* rt, Vector2 punch, float duration, int32_t vibrato = 10,
                            float elasticity = 1.0f);
TweenerPtr TweenShakeAnchorPos(RectTransform* rt, float duration, Vector2 strength, int32_t vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
TweenerPtr TweenShakeAnchorPos(RectTransform* rt, float duration, float strength = 100.0f, int32_t vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);

TweenerPtr TweenOrthoSize(Camera* camera, float to, float duration);

}  // namespace engine
