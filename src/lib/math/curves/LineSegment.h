#pragma once
// A straight segment from Start to End, its length kept current. A segment whose ends coincide
// samples as its start, with a zero tangent.
#include "lib/math/curves/IPolyline.h"

namespace Stagio_Tools::Core {

class LineSegment final : public IPolyline {
 public:
  LineSegment() = default;
  LineSegment(engine::Vector3 start, engine::Vector3 end);
  ~LineSegment() override;

  engine::Vector3 Start() const { return start_; }
  void SetStart(engine::Vector3 value);
  engine::Vector3 End() const { return end_; }
  void SetEnd(engine::Vector3 value);

  float Length() override { return length_; }
  engine::Vector3 ClosestPoint(engine::Vector3 point) override;
  float ClosestPosition(engine::Vector3 point) override;
  // A position outside [0, Length] raises ArgumentOutOfRange ("position").
  engine::Vector3 GetPoint(float position) override;
  engine::Vector3 GetTangent(float position) override;

 private:
  void CheckPosition(float position) const;

  engine::Vector3 end_;
  float length_ = 0.0f;
  engine::Vector3 start_;
};

}  // namespace Stagio_Tools::Core
