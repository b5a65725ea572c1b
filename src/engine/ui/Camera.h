#pragma once
// A minimal camera: orthographic (the game's 2D view) or perspective, looking along its
// transform's forward axis, over the whole screen (Screen::width/height). Converts between screen
// points (pixels, origin bottom-left, z = distance along the view axis) and world points.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera : public Behaviour {
 public:
  bool orthographic = true;
  float orthographicSize = 5.0f;
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  int32_t cullingMask = -1;
  // Colour the view is cleared to (nothing is drawn headless; kept for whoever sets and reads it).
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};

  // The first enabled camera on an active object tagged "MainCamera", in creation order.
  static Camera* main();
  static std::vector<Camera*> allCameras();

  int32_t pixelWidth() const;
  int32_t pixelHeight() const;
  float aspect() const;

  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  // Camera space looks down -z (the transform's forward flipped), unit scale.
  Matrix4x4 worldToCameraMatrix() const;
  // Camera space to clip space: the orthographic box of the view, or the perspective frustum.
  Matrix4x4 projectionMatrix() const;

  Camera();
  ~Camera() override;
};

}  // namespace engine
