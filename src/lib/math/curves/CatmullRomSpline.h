#pragma once
// A Catmull-Rom spline through a fixed number of control points: one cubic segment per pair of
// neighbours, knot spacing by Alpha (0 uniform, 0.5 centripetal, 1 chordal), tangents scaled by
// Tension. Positions are arc lengths measured with 20 chords per segment. Segments, their lengths
// and the total are built lazily and cached; moving a point rebuilds only the segments using it.
// Coinciding neighbours give a constant segment with zero tangents instead of NaN.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "lib/math/curves/IPolyline.h"

namespace Stagio_Tools::Core {

class CatmullRomSpline final : public IPolyline {
 public:
  static constexpr int32_t Segmentation = 20;

  // P(t) = a t^3 + b t^2 + c t + d for t in [0, 1].
  struct Segment {
    engine::Vector3 a, b, c, d;
    Segment() = default;
    Segment(engine::Vector3 a_, engine::Vector3 b_, engine::Vector3 c_, engine::Vector3 d_) : a(a_), b(b_), c(c_), d(d_) {}
    engine::Vector3 At(float t) const;
    engine::Vector3 Derivative(float t) const;
    float Curvature(float t) const;
  };

  explicit CatmullRomSpline(std::span<const engine::Vector3> points);
  CatmullRomSpline(std::span<const engine::Vector3> points, float alpha, float tension);
  ~CatmullRomSpline() override;

  float Alpha() const { return alpha_; }
  void SetAlpha(float value);
  float Tension() const { return tension_; }
  void SetTension(float value);
  int32_t Count() const { return static_cast<int32_t>(points_.size()); }
  // Index errors raise ArgumentOutOfRange ("index").
  engine::Vector3 operator[](int32_t index) const;
  void Set(int32_t index, engine::Vector3 value);
  const std::vector<float>& SegmentLengths() const { return segmentLengths_; }
  const std::vector<engine::Vector3>& Tangents() const { return tangents_; }

  float Length() override;
  // Without points raises InvalidOperationException.
  engine::Vector3 ClosestPoint(engine::Vector3 point) override;
  float ClosestPosition(engine::Vector3 point) override;
  engine::Vector3 GetPoint(float position) override;
  engine::Vector3 GetTangent(float position) override;
  // NaN below two points.
  float GetCurvature(float position);

 private:
  void EnsureBuilt();
  void BuildSegment(int32_t s);
  float MeasureSegment(int32_t s) const;
  // The segment holding the clamped position and the parameter there; -1 (with t = 1) when
  // rounding leaves the position past the last segment.
  int32_t Locate(float position, float& t);
  // The nearest parameter of segment s to q and its squared distance.
  float SearchSegment(int32_t s, engine::Vector3 q, float& parameter) const;
  int32_t ClosestSegment(engine::Vector3 point, float& parameter);

  std::vector<engine::Vector3> points_;
  std::vector<engine::Vector3> tangents_;
  std::vector<Segment> segments_;
  std::vector<float> segmentLengths_;
  float alpha_;
  std::optional<float> length_;
  float tension_;
};

}  // namespace Stagio_Tools::Core
