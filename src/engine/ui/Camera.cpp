/*
 * Converts points between screen, viewport and world space and builds the matching view and
 * projection matrices. The world conversions take the half size of the view at a given depth from
 * HalfExtents, and pixel sizes come from Screen. Nothing is cached: each call works from the
 * current transform and public fields, so changes to them show at once.
 */
#include "engine/ui/Camera.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

Camera* Camera::main() {
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

int32_t Camera::pixelWidth() const { return Screen::width(); }
int32_t Camera::pixelHeight() const { return Screen::height(); }

float Camera::aspect() const {
  int32_t h = pixelHeight();
  // A screen without height counts as square, which avoids a division by zero.
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

namespace {
// Half extents of the view at distance z along the view axis.
void HalfExtents(const Camera& c, float z, float& halfW, float& halfH) {
  if (c.orthographic) {
    halfH = c.orthographicSize;
  } else {
    // The perspective view widens in proportion to depth: with a 60 degree field of view, z = 10
    // gives tan(30°) * 10, about 5.77. The orthographic branch ignores z.
    halfH = Mathf::Tan(c.fieldOfView * 0.5f * Mathf::Deg2Rad) * z;
  }
  halfW = halfH * c.aspect();
}
}  // namespace

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  float halfW = 0.0f, halfH = 0.0f;
  HalfExtents(*this, screen.z, halfW, halfH);
  // Maps pixels to -1..1 across the view: x = 1440 on a 1920 wide screen is 0.75 * 2 - 1 = 0.5. A
  // screen without size maps to the centre.
  float nx = w > 0.0f ? screen.x / w * 2.0f - 1.0f : 0.0f;
  float ny = h > 0.0f ? screen.y / h * 2.0f - 1.0f : 0.0f;
  Vector3 local{nx * halfW, ny * halfH, screen.z};
  // Only position and rotation are applied, so scale on the camera's transform does not affect the
  // result; WorldToScreenPoint undoes the same two steps.
  return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 local = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
  float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  float halfW = 0.0f, halfH = 0.0f;
  HalfExtents(*this, local.z, halfW, halfH);
  // In perspective, a point level with the camera has zero extents; it is reported at the screen
  // centre instead of being divided by zero.
  if (halfW == 0.0f || halfH == 0.0f) return {w * 0.5f, h * 0.5f, local.z};
  return {(local.x / halfW + 1.0f) * 0.5f * w, (local.y / halfH + 1.0f) * 0.5f * h, local.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  return {w > 0.0f ? s.x / w : 0.0f, h > 0.0f ? s.y / h : 0.0f, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  // Orthographic rays are parallel and start on the near plane. Perspective rays start at the
  // camera and pass through the point one unit along the view axis.
  if (orthographic) {
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    return Ray(origin, transform()->forward());
  }
  Vector3 origin = transform()->position();
  Vector3 through = ScreenToWorldPoint({screen.x, screen.y, 1.0f});
  return Ray(origin, through - origin);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  Matrix4x4 world = Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one);
  // The flip comes after the move into camera space: a point 10 units ahead ends at z = -10, the
  // sign projectionMatrix expects.
  return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * world.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  float halfW = 0.0f, halfH = 0.0f;
  if (orthographic) {
    HalfExtents(*this, 0.0f, halfW, halfH);
    return Matrix4x4::Ortho(-halfW, halfW, -halfH, halfH, nearClipPlane, farClipPlane);
  }
  float f = 1.0f / Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  Matrix4x4 m = Matrix4x4::zero;
  m.m00 = f / aspect();
  m.m11 = f;
  // These two terms map the near plane to -1 and the far plane to 1 after the divide by w, which
  // the -1 in m32 makes equal to the distance ahead of the camera.
  m.m22 = -(farClipPlane + nearClipPlane) / (farClipPlane - nearClipPlane);
  m.m23 = -2.0f * farClipPlane * nearClipPlane / (farClipPlane - nearClipPlane);
  m.m32 = -1.0f;
  return m;
}

Camera::Camera() = default;
Camera::~Camera() = default;

ENGINE_COMPONENT_FIELDS(Camera, "Camera", [](FieldList<Camera>& f) {
  f.Value("orthographic", &Camera::orthographic);
  f.Value("orthographicSize", &Camera::orthographicSize);
  f.Value("fieldOfView", &Camera::fieldOfView);
  f.Value("nearClipPlane", &Camera::nearClipPlane);
  f.Value("farClipPlane", &Camera::farClipPlane);
  f.Value("depth", &Camera::depth);
  f.Value("cullingMask", &Camera::cullingMask);
  f.Value("backgroundColor", &Camera::backgroundColor);
});
ENGINE_LINK_ANCHOR(Camera);

}  // namespace engine
