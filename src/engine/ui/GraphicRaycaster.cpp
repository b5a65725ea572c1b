/*
 * Finds the graphics of one canvas that lie under a pointer and appends a result for each. Collect
 * lists them in draw order; Raycast then numbers and filters them in a first pass, and in a second
 * works out distances and fills in the results. Results are appended from bottom to top, so a
 * reader has to compare depth and sorting values to find the topmost. The priority overrides
 * matter only when the root canvas is an overlay.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
  Canvas* c = canvas();
  return c ? c->eventCamera() : nullptr;
}

int32_t GraphicRaycaster::sortOrderPriority() const {
  Canvas* c = canvas();
  // The mode is read from the root canvas, but the sorting order is this canvas's own;
  // renderOrderPriority takes the root's render order instead.
  if (c && c->rootCanvas()->renderMode() == RenderMode::ScreenSpaceOverlay) return c->sortingOrder();
  return BaseRaycaster::sortOrderPriority();
}

int32_t GraphicRaycaster::renderOrderPriority() const {
  Canvas* c = canvas();
  if (c && c->rootCanvas()->renderMode() == RenderMode::ScreenSpaceOverlay) return c->rootCanvas()->renderOrder();
  return BaseRaycaster::renderOrderPriority();
}

const BaseRaycaster* GraphicRaycaster::rootRaycaster() const {
  Canvas* c = canvas();
  if (!c) return this;
  // A raycaster on a nested canvas names the one on the root canvas as long as that one is
  // enabled, and otherwise itself.
  if (auto* r = c->rootCanvas()->GetComponent<GraphicRaycaster>(); r && r->enabled()) return r;
  return this;
}

// Depth-first in sibling order: that is draw order, so later siblings lie on top.
void GraphicRaycaster::Collect(Transform* t, std::vector<Graphic*>& out, bool root) const {
  GameObject* go = t->gameObject();
  // Ends the descent here, so the whole subtree of an inactive object is left out.
  if (!go->activeInHierarchy()) return;
  // The starting object carries this raycaster and its canvas; without the root exception the walk
  // would stop there and collect nothing.
  if (!root && go->GetComponent<Canvas>()) {
    // A nested canvas with its own raycaster answers for itself.
    if (auto* r = go->GetComponent<GraphicRaycaster>(); r && r->enabled()) return;
  }
  for (Graphic* g : go->GetComponents<Graphic>()) out.push_back(g);
  for (int32_t i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i), out, false);
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Canvas* c = canvas();
  if (!c || !c->isActiveAndEnabled()) return;
  Camera* cam = eventCamera();
  std::vector<Graphic*> graphics;
  Collect(transform(), graphics, true);
  Vector2 point = eventData.position;
  int32_t depth = 0;
  struct Hit {
    Graphic* g;
    int32_t depth;
  };
  std::vector<Hit> hits;
  for (Graphic* g : graphics) {
    // Numbered before any test, so depth is the place in draw order and not among the hits: if the
    // second of three graphics is rejected, the others keep 0 and 2. Graphics that are not hit get
    // a fresh depth too.
    g->depth_ = depth++;
    if (!g->isActiveAndEnabled() || !g->raycastTarget() || !g->IsUnderEnabledCanvas()) continue;
    RectTransform* rt = g->rectTransform();
    if (!RectTransformUtility::RectangleContainsScreenPoint(rt, point, cam, g->raycastPadding())) continue;
    // Tests the position of the rectangle's transform, not the point under the pointer.
    if (cam && cam->WorldToScreenPoint(rt->position()).z > cam->farClipPlane) continue;
    // The walk up through the parents comes last, after the cheaper tests have thinned the list.
    if (!g->Raycast(point, cam)) continue;
    hits.push_back({g, g->depth_});
  }
  Ray ray = RectTransformUtility::ScreenPointToRay(cam, point);
  for (auto& h : hits) {
    GameObject* go = h.g->gameObject();
    Transform* t = go->transform();
    if (ignoreReversedGraphics_) {
      // Without a camera the view is taken to run along world forward.
      Vector3 forward = cam ? cam->transform()->rotation() * Vector3::forward : Vector3::forward;
      // A graphic seen exactly edge on has a dot product of zero and is dropped with those facing
      // away.
      if (Vector3::Dot(forward, t->rotation() * Vector3::forward) <= 0.0f) continue;
    }
    float distance = 0.0f;
    if (cam && c->rootCanvas()->renderMode() != RenderMode::ScreenSpaceOverlay) {
      Vector3 forward = t->rotation() * Vector3::forward;
      float denom = Vector3::Dot(forward, ray.direction);
      // Where the ray meets the graphic's plane: for a plane 10 units straight ahead both dot
      // products share a sign and the result is 10. A parallel ray would divide by zero, so it
      // gets distance 0.
      distance = denom != 0.0f ? Vector3::Dot(forward, t->position() - ray.origin) / denom : 0.0f;
      // A negative distance means the plane lies behind the ray's origin.
      if (distance < 0.0f) continue;
    }
    RaycastResult r;
    r.gameObject = go;
    r.module = this;
    r.distance = distance;
    // Counts on from whatever the list already held, so the index is unique across raycasters that
    // append to the same list.
    r.index = static_cast<float>(results.size());
    r.depth = h.depth;
    // The graphic's nearest active canvas, which may be a nested one with a sorting order
    // different from that of c.
    Canvas* gc = h.g->canvas();
    r.sortingLayer = gc ? gc->sortingLayerID() : 0;
    r.sortingOrder = gc ? gc->sortingOrder() : 0;
    r.screenPosition = point;
    r.worldPosition = ray.GetPoint(distance);
    r.worldNormal = -(t->rotation() * Vector3::forward);
    results.push_back(r);
  }
}

GraphicRaycaster::GraphicRaycaster() = default;
GraphicRaycaster::~GraphicRaycaster() = default;

ENGINE_COMPONENT_FIELDS(GraphicRaycaster, "GraphicRaycaster", [](FieldList<GraphicRaycaster>& f) {
  f.Value("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics,
          &GraphicRaycaster::SetIgnoreReversedGraphics);
});
ENGINE_LINK_ANCHOR(GraphicRaycaster);

}  // namespace engine
