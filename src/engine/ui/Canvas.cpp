/*
 * Resolves nested canvases to their root and fits the root's rectangle to the screen or to a
 * camera's view. Whether a canvas is a root, its effective order and its event camera all follow
 * from walking up through ParentCanvas. OnEnable registers the canvas in the runtime list that
 * renderOrder counts through, then calls UpdateRootRect, which the setters that affect the fit
 * call again.
 */
#include "engine/ui/Canvas.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRuntime.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

namespace {
Canvas* ParentCanvas(const Canvas* c) {
  // The search starts at the parent transform, otherwise a canvas could find itself and would
  // never count as root.
  Transform* p = c->transform()->parent();
  return p ? p->gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
}
}  // namespace

int32_t Canvas::sortingOrder() const {
  if (overrideSorting_) return sortingOrder_;
  Canvas* parent = ParentCanvas(this);
  // The recursion stops at the nearest overriding ancestor or at the root. A plain canvas with
  // order 7 under an overriding one with order 3 reports 3.
  return parent ? parent->sortingOrder() : sortingOrder_;
}

void Canvas::SetScaleFactor(float f) {
  // The negated test also rejects NaN, which f <= 0 would let through.
  if (!(f > 0.0f)) return;  // a zero or negative factor would collapse the canvas
  if (scaleFactor_ == f) return;
  scaleFactor_ = f;
  UpdateRootRect();
}

bool Canvas::isRootCanvas() const { return ParentCanvas(this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* p = ParentCanvas(c)) c = p;
  return const_cast<Canvas*>(c);
}

Camera* Canvas::eventCamera() const {
  // Mode and camera come from the root, so those set on a nested canvas are ignored here. Only
  // world mode falls back to the main camera.
  const Canvas* root = rootCanvas();
  if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (root->renderMode_ == RenderMode::ScreenSpaceCamera) return root->worldCamera_.Get();
  return root->worldCamera_ ? root->worldCamera_.Get() : Camera::main();
}

int32_t Canvas::renderOrder() const {
  UiRuntime* rt = UiRuntime::IfExists();
  if (!rt) return 0;
  int32_t i = 0;
  for (auto& c : rt->canvases) {
    // Dead references are skipped in the count: in a list of A, a dead entry and B, B gets 1. A
    // canvas that is not listed gets the number of live ones.
    if (c.Get() == this) return i;
    if (c) ++i;
  }
  return i;
}

void Canvas::ForceUpdateCanvases() { UiRuntime::I().UpdateCanvasesAndLayout(); }

void Canvas::OnEnable() {
  UiRuntime::AddUnique(UiRuntime::I().canvases, this);
  UpdateRootRect();
}

void Canvas::UpdateRootRect() {
  if (!gameObject() || !isRootCanvas()) return;
  RectTransform* rt = rectTransform();
  Camera* cam = worldCamera_.Get();
  if (renderMode_ == RenderMode::WorldSpace) return;
  float w = static_cast<float>(Screen::width());
  float h = static_cast<float>(Screen::height());
  float sf = scaleFactor_;
  // The size is divided by the factor and the scale multiplies it back: 1920x1080 with factor 2
  // gives a 960x540 rectangle at scale 2, which covers the screen.
  Vector2 size{w / sf, h / sf};
  Vector3 position{w * 0.5f, h * 0.5f, 0.0f};
  Quaternion rotation = Quaternion::identity;
  float scale = sf;
  if (renderMode_ == RenderMode::ScreenSpaceCamera && cam) {
    float viewHeight = cam->orthographic
                           ? 2.0f * cam->orthographicSize
                           : 2.0f * Mathf::Tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad) * planeDistance_;
    // Converts pixels to world units so that the rectangle fills the view. An orthographic size of
    // 5 is 10 units high; at 1080 pixels and factor 1 the scale is about 0.00926.
    scale = h > 0.0f ? viewHeight * sf / h : 1.0f;
    rotation = cam->transform()->rotation();
    position = cam->transform()->position() + cam->transform()->forward() * planeDistance_;
  }
  // Each property is written only when it differs, so a repeated call leaves a fitted rectangle
  // untouched. Both anchors go to one point first because sizeDelta is the full size only when
  // they coincide.
  if (!(rt->anchorMin() == Vector2::zero) || !(rt->anchorMax() == Vector2::zero)) rt->SetAnchors(Vector2::zero, Vector2::zero);
  if (!rt->pivot().Equals({0.5f, 0.5f})) rt->SetPivot({0.5f, 0.5f});
  if (!rt->sizeDelta().Equals(size)) rt->SetSizeDelta(size);
  Vector3 s{scale, scale, scale};
  Vector3 ls = rt->localScale();
  if (ls.x != s.x || ls.y != s.y || ls.z != s.z) rt->SetLocalScale(s);
  if (!(rt->rotation() == rotation)) rt->SetRotation(rotation);
  Vector3 p = rt->position();
  if (p.x != position.x || p.y != position.y || p.z != position.z) rt->SetPosition(position);
}

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

// A static member, not a lambda as in Camera, because the listed fields are private.
void Canvas::DeclareFields(FieldList<Canvas>& f) {
  f.Value("renderMode", &Canvas::renderMode_);
  f.Value("sortingOrder", &Canvas::sortingOrder_);
  f.Value("overrideSorting", &Canvas::overrideSorting_);
  f.Link("worldCamera", &Canvas::worldCamera_);
  f.Value("planeDistance", &Canvas::planeDistance_);
  f.Value("pixelPerfect", &Canvas::pixelPerfect_);
  f.Value("scaleFactor", &Canvas::scaleFactor_);
  f.Value("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_);
  f.Value("sortingLayerID", &Canvas::sortingLayerID_);
  f.Value("sortingLayerName", &Canvas::sortingLayerName_);
  f.Value("additionalShaderChannels", &Canvas::additionalShaderChannels_);
  f.Value("targetDisplay", &Canvas::targetDisplay_);
}

ENGINE_COMPONENT_FIELDS(Canvas, "Canvas", &Canvas::DeclareFields);
ENGINE_LINK_ANCHOR(Canvas);

}  // namespace engine
