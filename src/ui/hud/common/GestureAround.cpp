/*
 * Samples the pointer each frame while the button is held and checks that the strokes bend round
 * the centre in the wanted direction. A stroke counts only inside a ring around the centre and
 * after a minimum distance; each accepted one adds to the running total. Start must have set the
 * threshold and the centre first.
 */
#include "ui/hud/common/GestureAround.h"

#include <cmath>

#include "common/utils/Utils.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Camera.h"

namespace Marovia {

GestureAround::~GestureAround() = default;

void GestureAround::Start() {
  // A quarter of the radius: 12.5 for the default of 50, so small jitters make no sample.
  _fSampleDisThreshold = fGestureRadius * 0.25f;
  engine::Camera* cam = engine::Camera::main();
  _v3AroundCenterPoint = cam ? cam->WorldToScreenPoint(transform()->position()) : transform()->position();
}

void GestureAround::Update() {
  const engine::Vector3 pointer = engine::Input::mousePosition();
  if (engine::Input::GetMouseButtonDown(0)) {
    _bGesturing = true;
    _v3LastStarPoint = pointer;
  } else if (engine::Input::GetMouseButtonUp(0)) {
    _bGesturing = false;
  }
  if (!_bGesturing) return;
  const float d = engine::Vector3::Distance(_v3AroundCenterPoint, pointer);
  // With the defaults the distance must lie strictly between 10 and 60; outside, the collected
  // strokes are dropped.
  if (!(d > fGestureRadiusFix && d < fGestureRadius + fGestureRadiusFix)) {
    _inputGesturePhases.clear();
    return;
  }
  const engine::Vector3 v = pointer - _v3LastStarPoint;
  if (v.magnitude() <= _fSampleDisThreshold) return;
  _inputGesturePhases.push_back(v);
  if (_inputGesturePhases.size() < 2) return;
  const engine::Vector3 a = _inputGesturePhases.back();
  const engine::Vector3 b = _inputGesturePhases[_inputGesturePhases.size() - 2];
  // A turn of 90 degrees or more between two strokes is no smooth arc and starts the collection
  // over.
  if (engine::Vector3::Dot(a, b) <= 0.0f) {
    _inputGesturePhases.clear();
    return;
  }
  // The sign of the cross product tells the turning direction: with y pointing up, a previous
  // stroke (1, 0) and a new one (0, -1) give 1, which is clockwise. Zero, a straight line, counts
  // for neither direction.
  const float c = a.x * b.y - a.y * b.x;
  if (!((c > 0.0f && bIsClockWise) || (c < 0.0f && !bIsClockWise))) {
    _inputGesturePhases.clear();
    return;
  }
  // The step comes from the frame time, not from the stroke's angle: 0.02 s at the default factor
  // adds 10, negative when clockwise.
  _fTotalRotate += engine::Time::deltaTime() * (bIsClockWise ? -fRotateFactor : fRotateFactor);
  _v3LastStarPoint = pointer;
  if (std::fabs(_fTotalRotate) > 360.0f) Utils::LogO("Around callbakc here");
}

ENGINE_TEMPLATE_COMPONENT(GestureAround, "GestureAround");

}  // namespace Marovia
