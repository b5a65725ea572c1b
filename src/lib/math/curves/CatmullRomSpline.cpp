/*
 * Turns a list of points into a chain of cubic segments and answers queries by distance along the
 * curve or by nearest point. The segments, their lengths and the total are caches over points_: an
 * empty segments_ means they must be rebuilt, an empty length_ that the sum must be retaken.
 * Queries fill these caches on demand, so even reading calls change the object. Changing alpha or
 * tension drops all segments, while moving a point rebuilds just those near it. Distance queries
 * run through Length and Locate, nearest-point queries through ClosestSegment.
 */
#include "lib/math/curves/CatmullRomSpline.h"

#include <algorithm>
#include <limits>

#include "engine/math/Mathf.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Core {

using engine::Mathf;
using engine::Vector3;

Vector3 CatmullRomSpline::Segment::At(float t) const { return a * (t * t * t) + b * (t * t) + c * t + d; }

Vector3 CatmullRomSpline::Segment::Derivative(float t) const { return a * (3.0f * t * t) + b * (2.0f * t) + c; }

// Uses |d1 x d2| / |d1|^3 with the first and second derivatives. Where the first derivative is
// zero, as on a segment between coinciding points, this is 0 / 0 and gives NaN.
float CatmullRomSpline::Segment::Curvature(float t) const {
  Vector3 d1 = Derivative(t), d2 = a * (6.0f * t) + b * 2.0f;
  float m = d1.magnitude();
  return Vector3::Cross(d1, d2).magnitude() / (m * m * m);
}

// Alpha 0.5 is the centripetal spacing, and tension 1 leaves the tangents unscaled.
CatmullRomSpline::CatmullRomSpline(std::span<const Vector3> points) : CatmullRomSpline(points, 0.5f, 1.0f) {}

CatmullRomSpline::CatmullRomSpline(std::span<const Vector3> points, float alpha, float tension)
    : points_(points.begin(), points.end()), alpha_(alpha), tension_(tension) {
  tangents_.reserve(points_.size());
  // For an empty list size() - 1 would wrap to a huge count.
  if (!points_.empty()) {
    segments_.reserve(points_.size() - 1);
    segmentLengths_.reserve(points_.size() - 1);
  }
}

CatmullRomSpline::~CatmullRomSpline() = default;

void CatmullRomSpline::SetAlpha(float value) {
  if (Mathf::Approximately(value, alpha_)) return;
  alpha_ = value;
  segments_.clear();
  // The total has to go together with the segments: Length returns a cached total without calling
  // EnsureBuilt, and Locate would then walk an empty list.
  length_.reset();
}

void CatmullRomSpline::SetTension(float value) {
  if (Mathf::Approximately(value, tension_)) return;
  tension_ = value;
  segments_.clear();
  length_.reset();
}

Vector3 CatmullRomSpline::operator[](int32_t index) const {
  if (index < 0 || index >= Count()) throw sys::ArgumentOutOfRangeException("index");
  return points_[static_cast<size_t>(index)];
}

void CatmullRomSpline::Set(int32_t index, Vector3 value) {
  if (index < 0 || index >= Count()) throw sys::ArgumentOutOfRangeException("index");
  size_t i = static_cast<size_t>(index);
  if (Mathf::Approximately((value - points_[i]).sqrMagnitude(), 0.0f)) return;
  points_[i] = value;
  if (points_.size() >= 2 && !segments_.empty()) {
    // Segment s reads points s - 1 to s + 2, so point i affects segments i - 2 to i + 1. With 6
    // points (segments 0 to 4), moving point 5 rebuilds 3 and 4.
    int32_t last = std::min(static_cast<int32_t>(segments_.size()) - 1, index + 1);
    for (int32_t s = std::max(index - 2, 0); s <= last; ++s) BuildSegment(s);
    for (int32_t s = std::max(index - 2, 0); s <= last; ++s) segmentLengths_[static_cast<size_t>(s)] = MeasureSegment(s);
  }
  length_.reset();
}

void CatmullRomSpline::BuildSegment(int32_t s) {
  size_t i = static_cast<size_t>(s);
  Vector3 p1 = points_[i], p2 = points_[i + 1];
  bool hasPrev = s > 0, hasNext = i + 2 < points_.size();
  Vector3 p0 = hasPrev ? points_[i - 1] : p1, p3 = hasNext ? points_[i + 2] : p2;
  // The knot interval is the distance raised to alpha, so alpha 0 weighs all nonzero distances
  // alike and alpha 1 uses the distances themselves.
  float t12 = Mathf::Pow((p2 - p1).magnitude(), alpha_);
  // The chord is the tangent wherever an outer neighbour is absent; with two points and tension 1
  // the curve is a straight line.
  Vector3 m1 = p2 - p1, m2 = p2 - p1;
  if (t12 == 0.0f) {
    // Coinciding points: the segment stays at its start.
    m1 = m2 = Vector3::zero;
  } else {
    // A coinciding outer neighbour counts as absent, as at the ends.
    float t01 = hasPrev ? Mathf::Pow((p1 - p0).magnitude(), alpha_) : 0.0f;
    float t23 = hasNext ? Mathf::Pow((p3 - p2).magnitude(), alpha_) : 0.0f;
    // Tangent for uneven knots, scaled to this segment's unit parameter. In one dimension with p0
    // = 0, p1 = 1, p2 = 5 and alpha 0.5, t01 is 1 and t12 is 2, so m1 = 4 + 2 * (1 - 5 / 3), about
    // 2.67.
    if (hasPrev && t01 != 0.0f) m1 = (p2 - p1) + t12 * ((p1 - p0) / t01 - (p2 - p0) / (t01 + t12));
    if (hasNext && t23 != 0.0f) m2 = (p2 - p1) + t12 * ((p3 - p2) / t23 - (p3 - p1) / (t12 + t23));
  }
  m1 *= tension_;
  m2 *= tension_;
  tangents_[i] = m1;
  tangents_[i + 1] = m2;
  // Hermite form as a cubic: it passes p1 at t = 0 and p2 at t = 1, with derivatives m1 and m2
  // there.
  segments_[i] = Segment(2.0f * (p1 - p2) + m1 + m2, 3.0f * (p2 - p1) - 2.0f * m1 - m2, m1, p1);
}

float CatmullRomSpline::MeasureSegment(int32_t s) const {
  const Segment& seg = segments_[static_cast<size_t>(s)];
  Vector3 prev = points_[static_cast<size_t>(s)];
  float sum = 0.0f;
  for (int32_t k = 1; k < Segmentation; ++k) {
    Vector3 p = seg.At(static_cast<float>(k) / Segmentation);
    sum += (p - prev).magnitude();
    prev = p;
  }
  // The last chord ends on the stored point rather than on At(1), which may differ by rounding.
  return sum + (points_[static_cast<size_t>(s) + 1] - prev).magnitude();
}

void CatmullRomSpline::EnsureBuilt() {
  if (!segments_.empty() || points_.size() < 2) return;
  size_t count = points_.size() - 1;
  // Sized before building, because BuildSegment writes the entries at both ends of its segment.
  tangents_.resize(points_.size());
  segments_.resize(count);
  for (int32_t s = 0; s < static_cast<int32_t>(count); ++s) BuildSegment(s);
  segmentLengths_.resize(count);
  for (int32_t s = 0; s < static_cast<int32_t>(count); ++s) segmentLengths_[static_cast<size_t>(s)] = MeasureSegment(s);
}

float CatmullRomSpline::Length() {
  if (!length_) {
    float sum = 0.0f;
    if (points_.size() >= 2) {
      EnsureBuilt();
      for (float l : segmentLengths_) sum += l;
    }
    length_ = sum;
  }
  return *length_;
}

int32_t CatmullRomSpline::Locate(float position, float& t) {
  // Length also builds the segments that the loop walks. With lengths 2 and 3, position 4 leaves 2
  // after the first segment and gives segment 1 with t = 2 / 3. That share of the length is used
  // directly as the curve parameter, so equal steps in position are not exactly equal steps along
  // a bent segment.
  position = Mathf::Clamp(position, 0.0f, Length());
  for (size_t s = 0; s < segments_.size(); ++s) {
    float l = segmentLengths_[s];
    if (position <= l) {
      t = l == 0.0f ? 0.0f : position / l;
      return static_cast<int32_t>(s);
    }
    position -= l;
  }
  // Rounding in the subtractions can leave a remainder beyond the last segment; -1 tells the
  // callers to use the end.
  t = 1.0f;
  return -1;
}

Vector3 CatmullRomSpline::GetPoint(float position) {
  if (points_.empty()) return Vector3::zero;
  if (points_.size() == 1) return points_[0];
  if (position < 0.0f) return points_[0];
  if (position > Length()) return points_.back();
  float t;
  int32_t s = Locate(position, t);
  if (s < 0) return points_.back();
  return segments_[static_cast<size_t>(s)].At(t);
}

Vector3 CatmullRomSpline::GetTangent(float position) {
  if (points_.size() < 2) return Vector3::forward;
  float t;
  int32_t s = Locate(position, t);
  // The derivative is by the segment's own parameter and is not normalised, so its length varies
  // with the segment. Positions outside the curve are clamped by Locate.
  return segments_[static_cast<size_t>(s < 0 ? static_cast<int32_t>(segments_.size()) - 1 : s)].Derivative(t);
}

float CatmullRomSpline::GetCurvature(float position) {
  if (points_.size() < 2) return std::numeric_limits<float>::quiet_NaN();
  float t;
  int32_t s = Locate(position, t);
  return segments_[static_cast<size_t>(s < 0 ? static_cast<int32_t>(segments_.size()) - 1 : s)].Curvature(t);
}

float CatmullRomSpline::SearchSegment(int32_t s, Vector3 q, float& parameter) const {
  const Segment& seg = segments_[static_cast<size_t>(s)];
  float best = (seg.At(0.0f) - q).sqrMagnitude();
  int32_t k = 0;
  for (int32_t i = 1; i <= Segmentation; ++i) {
    float d = (seg.At(static_cast<float>(i) / Segmentation) - q).sqrMagnitude();
    if (d < best) {
      best = d;
      k = i;
    }
  }
  parameter = static_cast<float>(k) / Segmentation;
  // The second pass refines between the neighbours of the best coarse sample. Were Segmentation 10
  // and k 4, it would cover 0.3 to 0.5 in steps of 0.02. Being sampled, the result is an
  // approximation.
  float low = k == 0 ? 0.0f : static_cast<float>(k - 1) / Segmentation;
  float high = k == Segmentation ? 1.0f : static_cast<float>(k + 1) / Segmentation;
  for (int32_t j = 0; j <= Segmentation; ++j) {
    float t = low + (high - low) * static_cast<float>(j) / Segmentation;
    float d = (seg.At(t) - q).sqrMagnitude();
    if (d < best) {
      best = d;
      parameter = t;
    }
  }
  return best;
}

// Needs at least two points, which both callers check first. On equal distances the earlier
// segment wins.
int32_t CatmullRomSpline::ClosestSegment(Vector3 point, float& parameter) {
  EnsureBuilt();
  int32_t best = 0;
  float bestSq = SearchSegment(0, point, parameter);
  for (int32_t s = 1; s < static_cast<int32_t>(segments_.size()); ++s) {
    float t;
    float sq = SearchSegment(s, point, t);
    if (sq < bestSq) {
      bestSq = sq;
      best = s;
      parameter = t;
    }
  }
  return best;
}

Vector3 CatmullRomSpline::ClosestPoint(Vector3 point) {
  if (points_.empty())
    throw sys::InvalidOperationException("The catmull rom spline needs at least one point to determine the closest point.");
  if (points_.size() == 1) return points_[0];
  float t;
  int32_t s = ClosestSegment(point, t);
  return segments_[static_cast<size_t>(s)].At(t);
}

float CatmullRomSpline::ClosestPosition(Vector3 point) {
  if (points_.size() < 2) return 0.0f;
  float t;
  int32_t s = ClosestSegment(point, t);
  float before = 0.0f;
  for (int32_t i = 0; i < s; ++i) before += segmentLengths_[static_cast<size_t>(i)];
  // Reverses Locate's mapping: lengths 2 and 3 with segment 1 and t = 2 / 3 give 2 + 2 = 4, so
  // GetPoint leads back to the same point up to rounding.
  return before + segmentLengths_[static_cast<size_t>(s)] * t;
}

}  // namespace Stagio_Tools::Core
