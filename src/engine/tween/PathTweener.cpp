/*
 * Moves a value along a path at a pace set by distance, not by waypoint count. Startup must run
 * first: it fixes the points and builds a table of samples with their distance from the start.
 * Apply eases the step's fraction, has PositionAt look the position up in that table, and then
 * reports waypoints passed.
 */
#include "engine/tween/PathTweener.h"

#include <algorithm>

namespace engine {

PathTweener::PathTweener(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration, PathType type,
                         PathMode mode, int32_t resolution)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      waypoints_(std::move(waypoints)),
      type_(type),
      mode_(mode),
      resolution_(resolution < 1 ? 1 : resolution) {
  // Negative and NaN durations become 0, which Apply treats as a case of its own.
  duration_ = duration > 0.0f ? duration : 0.0f;
}

// Needs segment + 1 to be a valid point index. Both path types give p1 at u = 0 and p2 at u = 1.
Vector3 PathTweener::SegmentPoint(size_t segment, double u) const {
  const Vector3& p1 = points_[segment];
  const Vector3& p2 = points_[segment + 1];
  if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, static_cast<float>(u));
  // Uniform Catmull-Rom; the end points stand in for the missing neighbours.
  const Vector3& p0 = segment > 0 ? points_[segment - 1] : p1;
  const Vector3& p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2;
  double u2 = u * u, u3 = u2 * u;
  auto axis = [&](float a, float b, float c, float d) {
    double v = 0.5 * (2.0 * b + (-a + c) * u + (2.0 * a - 5.0 * b + 4.0 * c - d) * u2 + (-a + 3.0 * b - 3.0 * c + d) * u3);
    return static_cast<float>(v);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

void PathTweener::Startup() {
  points_.clear();
  // The current value becomes point 0, so waypoints_[i] is reported as index i + 1.
  points_.push_back(getter_ ? getter_() : Vector3::zero);
  for (const auto& w : waypoints_) points_.push_back(w);
  samples_.clear();
  pointLength_.assign(points_.size(), 0.0);
  total_ = 0.0;
  if (points_.size() < 2) return;
  // A straight segment needs only its end sample. Curved ones are measured as short chords, so a
  // higher resolution gives a closer length.
  int32_t subdivisions = type_ == PathType::Linear ? 1 : resolution_;
  samples_.push_back(Sample{0, 0.0, 0.0});
  Vector3 prev = points_[0];
  for (size_t s = 0; s + 1 < points_.size(); ++s) {
    for (int32_t i = 1; i <= subdivisions; ++i) {
      double u = static_cast<double>(i) / subdivisions;
      Vector3 p = SegmentPoint(s, u);
      total_ += Vector3::Distance(prev, p);
      samples_.push_back(Sample{s, u, total_});
      prev = p;
    }
    pointLength_[s + 1] = total_;
  }
}

Vector3 PathTweener::PositionAt(float f) const {
  if (points_.empty()) return Vector3::zero;
  if (points_.size() == 1 || samples_.size() < 2) return points_.back();
  // With no length to divide up, the fraction only chooses between the two ends.
  if (total_ <= 0.0) return f <= 0.0f ? points_.front() : points_.back();
  // Overshooting eases stop at the path's ends. For a linear path at 0, 10 and 40, f = 0.5 means
  // distance 20: a third into the second segment, so position 20.
  double length = std::clamp(static_cast<double>(f), 0.0, 1.0) * total_;
  auto it = std::lower_bound(samples_.begin(), samples_.end(), length,
                             [](const Sample& s, double l) { return s.length < l; });
  if (it == samples_.begin()) return points_.front();
  if (it == samples_.end()) return points_.back();
  const Sample& hi = *it;
  const Sample& lo = *(it - 1);
  double span = hi.length - lo.length;
  double k = span > 0.0 ? (length - lo.length) / span : 1.0;
  // Samples of one segment share it; across a segment boundary `lo` ends the previous one.
  double uLo = lo.segment == hi.segment ? lo.u : 0.0;
  double u = uLo + (hi.u - uLo) * k;
  return SegmentPoint(hi.segment, u);
}

// The slack absorbs rounding in the distance. Where points coincide, the later index wins.
int32_t PathTweener::WaypointAt(double length) const {
  // The last point whose distance from the start has been reached.
  constexpr double kSlack = 1e-6;
  int32_t index = 0;
  for (size_t i = 0; i < pointLength_.size(); ++i)
    if (pointLength_[i] <= length + kSlack) index = static_cast<int32_t>(i);
  return index;
}

void PathTweener::ApplyValue(float eased, int32_t) {
  if (setter_ && !points_.empty()) setter_(PositionAt(eased));
}

void PathTweener::Apply(const Step& step) {
  if (!TargetAlive()) return;
  float eased = EasedFraction(step.to);
  // The value is set before any waypoint callback, so callbacks see the new position.
  ApplyValue(eased, step.loop);
  double length = std::clamp(static_cast<double>(eased), 0.0, 1.0) * total_;
  int32_t index = WaypointAt(length);
  if (duration_ <= 0.0f) index = zeroAtEnd_ ? static_cast<int32_t>(points_.size()) - 1 : 0;
  if (step.silent) {
    // A silent step only records the waypoint. Storing -1 at the start lets waypoint 0 be reported
    // again later.
    lastWaypoint_ = (step.to <= 0.0 && step.forward == false) ? -1 : index;
    return;
  }
  if (step.fromStart && step.from <= 0.0) lastWaypoint_ = -1;
  if (index > lastWaypoint_) {
    // Skipped waypoints are reported in order: from -1 to 2 fires 0, 1, 2. active_ is tested each
    // time, as a callback may end the tween.
    for (int32_t k = lastWaypoint_ + 1; k <= index && active_; ++k) FireWaypoint(onWaypointChange_, k);
  } else if (index < lastWaypoint_) {
    // Also reached when the ease itself runs back; from 3 to 1 fires 2, then 1.
    for (int32_t k = lastWaypoint_ - 1; k >= index && active_; --k) FireWaypoint(onWaypointChange_, k);
  }
  lastWaypoint_ = index;
}

}  // namespace engine
