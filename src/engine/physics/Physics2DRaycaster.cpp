/*
 * Turns a pointer position into event hits on 2D colliders. The pointer is projected into the
 * world through the event camera, the colliders at that xy point are collected and filtered by the
 * event mask, and the survivors are appended to the caller's list. Depth comes from the objects' z
 * positions, since a point cast reports distance 0 for every hit.
 */
#include "engine/physics/Physics2DRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Camera.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

Physics2DRaycaster::~Physics2DRaycaster() = default;

Camera* Physics2DRaycaster::eventCamera() const {
  // A camera on the same object takes precedence over the main one.
  Camera* own = gameObject()->GetComponent<Camera>();
  return own ? own : Camera::main();
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Camera* cam = eventCamera();
  if (!cam || eventMask_ == 0) return;
  Vector3 world = cam->ScreenToWorldPoint(Vector3(eventData.position.x, eventData.position.y, cam->nearClipPlane));
  float camZ = cam->transform()->position().z;
  std::vector<RaycastHit2D> hits = Physics2D::RaycastAll(Vector2(world.x, world.y), Vector2::zero);
  // Entries already in the list are left in place; only those from here on are sorted.
  size_t first = results.size();
  int32_t index = 0;
  for (const RaycastHit2D& hit : hits) {
    Collider2D* c = hit.collider.Get();
    if (!c || !LayerMask::Contains(eventMask_, c->gameObject()->layer())) continue;
    RaycastResult r;
    r.gameObject = c->gameObject();
    r.module = this;
    // With the camera at z -10, objects at z 0 and -2 get 10 and 8, so the second sorts first.
    r.distance = c->transform()->position().z - camZ;
    // Numbered in cast order before the sort, counting only hits that pass the mask.
    r.index = static_cast<float>(index++);
    r.worldPosition = Vector3(hit.point.x, hit.point.y, c->transform()->position().z);
    r.screenPosition = eventData.position;
    results.push_back(r);
  }
  // Nearest to the camera first; ties keep the colliders' order.
  std::stable_sort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(),
                   [](const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; });
}

ENGINE_COMPONENT_FIELDS(Physics2DRaycaster, "Physics2DRaycaster", [](FieldList<Physics2DRaycaster>& f) {
  f.Value("eventMask", &Physics2DRaycaster::eventMask, &Physics2DRaycaster::SetEventMask);
});
ENGINE_LINK_ANCHOR(Physics2DRaycaster);

}  // namespace engine
