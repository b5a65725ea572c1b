/*
 * Builds tweens for UI components and the camera out of small getter and setter pairs. Each
 * function passes its target, such a pair, an end value and a duration to a shared helper:
 * ObjectTween for plain values, VibrationTween for punches and shakes. The lambdas capture nothing
 * and get the component as an argument, so no raw pointer is stored in them. The functions with a
 * snapping flag hand the finished tween through Snap before returning it.
 */
#include "engine/tween/UiShortcuts.h"

#include "engine/tween/ShortcutParts.h"
#include "engine/tween/ShortcutSupport.h"

namespace engine {
TweenerPtr TweenColor(Graphic* g, Color to, float duration) {
  return detail::ObjectTween<Color>(
      "TweenColor", g, [](Graphic& x) { return x.color(); }, [](Graphic& x, Color c) { x.SetColor(c); }, to, duration);
}

TweenerPtr TweenFade(Graphic* g, float alpha, float duration) {
  return detail::ObjectTween<float>(
      "TweenFade", g, [](Graphic& x) { return x.color().a; },
      [](Graphic& x, float a) {
        // The colour is read afresh on every write, so red, green and blue changes made by other
        // code during the fade survive. A colour captured at the start would undo them.
        Color c = x.color();
        c.a = a;
        x.SetColor(c);
      },
      alpha, duration);
}

TweenerPtr TweenFade(CanvasGroup* group, float alpha, float duration) {
  return detail::ObjectTween<float>(
      "TweenFade", group, [](CanvasGroup& x) { return x.alpha(); }, [](CanvasGroup& x, float a) { x.SetAlpha(a); },
      alpha, duration);
}

TweenerPtr TweenFillAmount(Image* image, float to, float duration) {
  return detail::ObjectTween<float>(
      "TweenFillAmount", image, [](Image& x) { return x.fillAmount(); },
      [](Image& x, float v) { x.SetFillAmount(v); }, to, duration);
}

TweenerPtr TweenAnchorPos(RectTransform* rt, Vector2 to, float duration, bool snapping) {
  return Snap(detail::ObjectTween<Vector2>(
                  "TweenAnchorPos", rt, [](RectTransform& x) { return x.anchoredPosition(); },
                  [](RectTransform& x, Vector2 v) { x.SetAnchoredPosition(v); }, to, duration),
              snapping);
}

// Animates one float and puts it into the current position on each step, so an X and a Y tween can
// run on the same rectangle together. From (10, 20) towards x = 50 the last write is (50, 20), or
// (50, 35) if something else has moved y to 35 meanwhile.
TweenerPtr TweenAnchorPosX(RectTransform* rt, float to, float duration, bool snapping) {
  return Snap(detail::ObjectTween<float>(
                  "TweenAnchorPosX", rt, [](RectTransform& x) { return x.anchoredPosition().x; },
                  [](RectTransform& x, float v) {
                    Vector2 p = x.anchoredPosition();
                    p.x = v;
                    x.SetAnchoredPosition(p);
                  },
                  to, duration),
              snapping);
}

TweenerPtr TweenAnchorPosY(RectTransform* rt, float to, float duration, bool snapping) {
  return Snap(detail::ObjectTween<float>(
                  "TweenAnchorPosY", rt, [](RectTransform& x) { return x.anchoredPosition().y; },
                  [](RectTransform& x, float v) {
                    // As in the X version, the other axis is taken from the live position, not
                    // from the start of the tween.
                    Vector2 p = x.anchoredPosition();
                    p.y = v;
                    x.SetAnchoredPosition(p);
                  },
                  to, duration),
              snapping);
}

TweenerPtr TweenAnchorPos3D(RectTransform* rt, Vector3 to, float duration, bool snapping) {
  return Snap(detail::ObjectTween<Vector3>(
                  "TweenAnchorPos3D", rt, [](RectTransform& x) { return x.anchoredPosition3D(); },
                  [](RectTransform& x, Vector3 v) { x.SetAnchoredPosition3D(v); }, to, duration),
              snapping);
}

TweenerPtr TweenSizeDelta(RectTransform* rt, Vector2 to, float duration, bool snapping) {
  return Snap(detail::ObjectTween<Vector2>(
                  "TweenSizeDelta", rt, [](RectTransform& x) { return x.sizeDelta(); },
                  [](RectTransform& x, Vector2 v) { x.SetSizeDelta(v); }, to, duration),
              snapping);
}

namespace {
// VibrationTweener works on Vector3 values, so this pair adapts the 2D anchored position to it.
// The write drops z, which means a vibration here moves the rectangle in x and y only.
Vector3 Anchored(RectTransform& x) { return Vector3(x.anchoredPosition()); }
void SetAnchored(RectTransform& x, Vector3 v) { x.SetAnchoredPosition(Vector2(v.x, v.y)); }
}  // namespace

// The closing true fills the slot where shakes pass fadeOut. It has no effect on the motion, since
// the punch formula in VibrationTweener::OffsetAt fades by itself and does not read the flag.
TweenerPtr TweenPunchAnchorPos(RectTransform* rt, Vector2 punch, float duration, int32_t vibrato, float elasticity) {
  return detail::VibrationTween("TweenPunchAnchorPos", VibrationTweener::Kind::Punch, rt, Anchored, SetAnchored,
                                Vector3(punch), duration, vibrato, elasticity, true);
}

TweenerPtr TweenShakeAnchorPos(RectTransform* rt, float duration, Vector2 strength, int32_t vibrato, float randomness,
                            bool fadeOut) {
  return detail::VibrationTween("TweenShakeAnchorPos", VibrationTweener::Kind::Shake, rt, Anchored, SetAnchored,
                                Vector3(strength), duration, vibrato, randomness, fadeOut);
}

TweenerPtr TweenShakeAnchorPos(RectTransform* rt, float duration, float strength, int32_t vibrato, float randomness,
                            bool fadeOut) {
  // Building a Vector2 selects the per-axis overload; passing the float on would call this same
  // function again. A strength of 100 becomes (100, 100).
  return TweenShakeAnchorPos(rt, duration, Vector2(strength, strength), vibrato, randomness, fadeOut);
}

// The size is half the height of the view, so going from 5 to 2.5 halves the visible height and
// zooms in. A perspective camera ignores the value.
TweenerPtr TweenOrthoSize(Camera* camera, float to, float duration) {
  return detail::ObjectTween<float>(
      "TweenOrthoSize", camera, [](Camera& c) { return c.orthographicSize; },
      [](Camera& c, float v) { c.orthographicSize = v; }, to, duration);
}

}  // namespace engine
