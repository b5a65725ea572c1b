#pragma once
// Moves a position along a path through waypoints at constant speed. The path starts where the
// position is when the tween starts (point 0), then passes the given waypoints (points 1…n);
// OnWaypointChange reports each point reached, in either direction. Catmull-Rom paths pass through
// every point on a smooth curve; `resolution` is how many subdivisions each segment is measured in to
// keep the speed even (at least 1).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"

namespace engine {

class PathTweener final : public Tweener {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(Vector3)>;

  PathTweener(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration, PathType type,
              PathMode mode, int32_t resolution);

  PathType pathType() const { return type_; }
  PathMode pathMode() const { return mode_; }
  // The points the path runs through (the start point first), once started.
  const std::vector<Vector3>& points() const { return points_; }
  // The position at fraction `f` (0..1) of the path's length.
  Vector3 PositionAt(float f) const;
  float PathLength() const { return static_cast<float>(total_); }

 protected:
  void Startup() override;
  void Apply(const Step& step) override;
  void ApplyValue(float eased, int32_t loop) override;

 private:
  Vector3 SegmentPoint(size_t segment, double u) const;
  int32_t WaypointAt(double length) const;

  Getter getter_;
  Setter setter_;
  std::vector<Vector3> waypoints_;
  PathType type_;
  PathMode mode_;
  int32_t resolution_;
  std::vector<Vector3> points_;
  // Length table: for each sample, its segment, parameter and length from the start.
  struct Sample {
    size_t segment;
    double u;
    double length;
  };
  std::vector<Sample> samples_;
  std::vector<double> pointLength_;  // length from the start to each point
  double total_ = 0.0;
  int32_t lastWaypoint_ = -1;
};

}  // namespace engine
