#include "engine/tween/UiShortcuts.h"

#include "engine/tween/ShortcutSupport.h"

namespace engine {
namespace {

TweenerPtr Snap(TweenerPtr t, bool snapping) {
  if (snapping) t->SetSnapping(true);
  return t;
}

}  // namespace

TweenerPtr DOColor(Graphic* g, Color to, float duration) {
  return detail::ObjectTween<Color>(
      "DOColor", g, [](Graphic& x) { return x.color(); }, [](Graphic& x, Color c) { x.SetColor(c); }, to, duration);
}

TweenerPtr DOFade(Graphic* g, float alpha, float duration) {
  return detail::ObjectTween<float>(
      "DOFade", g, [](Graphic& x) { return x.color().a; },
      [](Graphic& x, float a) {
        Color c = x.color();
        c.a = a;
        x.SetColor(c);
      },
      alpha, duration);
}

TweenerPtr DOFade(CanvasGroup* group, float alpha, float duration) {
  return detail::ObjectTween<float>(
      "DOFade", group, [](CanvasGroup& x) { return x.alpha(); }, [](CanvasGroup& x, float a) { x.SetAlpha(a); },
      alpha, duration);
}

TweenerPtr DOFillAmount(Image* image, float to, float duration) {
  return detail::ObjectTween<float>(
      "DOFillAmount", image, [](Image& x) { return x.fillAmount(); },
      [](Image& x, float v) { x.SetFillAmount(v); }, to, duration);
}

TweenerPtr DOAnchorPos(RectTransform* rt, Vector2 to, float duration, bool snapping) {
  return Snap(detail::ObjectTween<Vector2>(
                  "DOAnchorPos", rt, [](RectTransform& x) { return x.anchoredPosition(); },
                  [](RectTransform& x, Vector2 v) { x.SetAnchoredPosition(v); }, to, duration),
              snapping);
}

TweenerPtr DOAnchorPosX(RectTransform* rt, float to, float duration, bool snapping) {
  return Snap(detail::ObjectTween<float>(
                  "DOAnchorPosX", rt, [](RectTransform& x) { return x.anchoredPosition().x; },
                  [](RectTransform& x, float v) {
                    Vector2 p = x.anchoredPosition();
                    p.x = v;
                    x.SetAnchoredPosition(p);
                  },
                  to, duration),
              snapping);
}

TweenerPtr DOAnchorPosY(RectTransform* rt, float to, float duration, bool snapping) {
  return Snap(detail::ObjectTween<float>(
                  "DOAnchorPosY", rt, [](RectTransform& x) { return x.anchoredPosition().y; },
                  [](RectTransform& x, float v) {
                    Vector2 p = x.anchoredPosition();
                    p.y = v;
                    x.SetAnchoredPosition(p);
                  },
                  to, duration),
              snapping);
}

TweenerPtr DOAnchorPos3D(RectTransform* rt, Vector3 to, float duration, bool snapping) {
  return Snap(detail::ObjectTween<Vector3>(
                  "DOAnchorPos3D", rt, [](RectTransform& x) { return x.anchoredPosition3D(); },
                  [](RectTransform& x, Vector3 v) { x.SetAnchoredPosition3D(v); }, to, duration),
              snapping);
}

TweenerPtr DOSizeDelta(RectTransform* rt, Vector2 to, float duration, bool snapping) {
  return Snap(detail::ObjectTween<Vector2>(
                  "DOSizeDelta", rt, [](RectTransform& x) { return x.sizeDelta(); },
                  [](RectTransform& x, Vector2 v) { x.SetSizeDelta(v); }, to, duration),
              snapping);
}

namespace {
Vector3 Anchored(RectTransform& x) { return Vector3(x.anchoredPosition()); }
void SetAnchored(RectTransform& x, Vector3 v) { x.SetAnchoredPosition(Vector2(v.x, v.y)); }
}  // namespace

TweenerPtr DOPunchAnchorPos(RectTransform* rt, Vector2 punch, float duration, int32_t vibrato, float elasticity) {
  return detail::VibrationTween("DOPunchAnchorPos", VibrationTweener::Kind::Punch, rt, Anchored, SetAnchored,
                                Vector3(punch), duration, vibrato, elasticity, true);
}

TweenerPtr DOShakeAnchorPos(RectTransform* rt, float duration, Vector2 strength, int32_t vibrato, float randomness,
                            bool fadeOut) {
  return detail::VibrationTween("DOShakeAnchorPos", VibrationTweener::Kind::Shake, rt, Anchored, SetAnchored,
                                Vector3(strength), duration, vibrato, randomness, fadeOut);
}

TweenerPtr DOShakeAnchorPos(RectTransform* rt, float duration, float strength, int32_t vibrato, float randomness,
                            bool fadeOut) {
  return DOShakeAnchorPos(rt, duration, Vector2(strength, strength), vibrato, randomness, fadeOut);
}

TweenerPtr DOOrthoSize(Camera* camera, float to, float duration) {
  return detail::ObjectTween<float>(
      "DOOrthoSize", camera, [](Camera& c) { return c.orthographicSize; },
      [](Camera& c, float v) { c.orthographicSize = v; }, to, duration);
}

}  // namespace engine
