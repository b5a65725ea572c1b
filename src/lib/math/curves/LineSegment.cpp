/*
 * Samples a straight chord by scaling between its two stored ends, with the length cached and
 * refreshed by both setters.
 */
#include "lib/math/curves/LineSegment.h"

#include "engine/math/Mathf.h"
#include "lib/math/Math3D.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Core {

using engine::Vector3;

// length_ is computed from the parameters because start_ is declared after it and is not yet
// initialised at that point.
LineSegment::LineSegment(Vector3 start, Vector3 end) : end_(end), length_((end - start).magnitude()), start_(start) {}
LineSegment::~LineSegment() = default;

void LineSegment::SetStart(Vector3 value) {
  start_ = value;
  length_ = (end_ - start_).magnitude();
}

void LineSegment::SetEnd(Vector3 value) {
  end_ = value;
  length_ = (end_ - start_).magnitude();
}

void LineSegment::CheckPosition(float position) const {
  if (position < 0.0f || position > length_)
    throw sys::ArgumentOutOfRangeException("position", "The position must be non-negative and less than or equal to the length.");
}

Vector3 LineSegment::GetPoint(float position) {
  CheckPosition(position);
  // Only position 0 passes the check for a zero length, and the division below would then be 0 /
  // 0.
  if (length_ == 0.0f) return start_;
  return start_ + (end_ - start_) * (position / length_);
}

Vector3 LineSegment::GetTangent(float position) {
  CheckPosition(position);
  if (length_ == 0.0f) return Vector3::zero;
  return (end_ - start_) / length_;
}

Vector3 LineSegment::ClosestPoint(Vector3 point) { return Math3D::ClosestPointOnLineSegment(point, start_, end_); }

float LineSegment::ClosestPosition(Vector3 point) {
  if (length_ == 0.0f) return 0.0f;
  float t = Math3D::RelativeClosestPositionToLine(point, start_, end_);
  // A point projecting beyond an end gets that end's position, which GetPoint accepts.
  return engine::Mathf::Clamp(t * length_, 0.0f, length_);
}

}  // namespace Stagio_Tools::Core
