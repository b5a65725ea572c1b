/*
 * Builds the planes around a camera's view from corner points of the visible volume, found by
 * passing screen corners at the near and far depths through ScreenToWorldPoint. Each plane is then
 * turned to face a point in the middle of that volume.
 */
#include "engine/ui/GeometryUtility.h"

#include "engine/ui/Camera.h"

namespace engine {

namespace {
// The plane through a, b and c, turned so that `inside` lies on its positive side.
Plane Facing(Vector3 a, Vector3 b, Vector3 c, Vector3 inside) {
  // The order of the three points decides which way the normal first points; the flip below makes
  // that order irrelevant to callers.
  Plane p(a, b, c);
  return p.GetDistanceToPoint(inside) < 0.0f ? p.flipped() : p;
}
}  // namespace

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
  float w = static_cast<float>(camera.pixelWidth()), h = static_cast<float>(camera.pixelHeight());
  float n = camera.nearClipPlane, f = camera.farClipPlane;
  auto at = [&](float x, float y, float z) { return camera.ScreenToWorldPoint({x, y, z}); };
  // Names read near or far, bottom or top, left or right. Three points fix a plane, so the far top
  // right corner is not needed.
  Vector3 nbl = at(0, 0, n), nbr = at(w, 0, n), ntl = at(0, h, n), ntr = at(w, h, n);
  Vector3 fbl = at(0, 0, f), fbr = at(w, 0, f), ftl = at(0, h, f);
  // The screen centre, halfway between the two depths, lies strictly between opposite planes and
  // so can orient all six.
  Vector3 inside = at(w * 0.5f, h * 0.5f, (n + f) * 0.5f);
  return {Facing(nbl, ntl, fbl, inside), Facing(nbr, ntr, fbr, inside), Facing(nbl, nbr, fbl, inside),
          Facing(ntl, ntr, ftl, inside), Facing(nbl, nbr, ntl, inside), Facing(fbl, fbr, ftl, inside)};
}

}  // namespace engine
