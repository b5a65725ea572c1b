#pragma once
// Follows a circular drag of the primary pointer around a centre point (screen coordinates) and
// adds up the angle turned in the counted direction. Nothing is raised when a circle completes.
#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace Marovia {

class GestureAround : public engine::MonoBehaviour {
 public:
  ~GestureAround() override;

  bool bIsClockWise = false;
  float fGestureRadius = 50.0f;
  float fGestureRadiusFix = 10.0f;
  float fRotateFactor = 500.0f;
  std::function<void()> OnRotateFinish;

  void Start() override;
  void Update() override;
  // The centre, in screen coordinates; Start takes the object's screen position.
  void SetCenter(engine::Vector3 center) { _v3AroundCenterPoint = center; }
  float TotalRotate() const { return _fTotalRotate; }

 private:
  engine::Vector3 _v3AroundCenterPoint;
  bool _bGesturing = false;
  engine::Vector3 _v3LastStarPoint;
  float _fSampleDisThreshold = 0.0f;
  std::vector<engine::Vector3> _inputGesturePhases;
  float _fTotalRotate = 0.0f;
};

}  // namespace Marovia
