/*
 * Keeps two parallel lists, vertices and running arc lengths, so that a position can be turned
 * into a segment and a fraction along it. Edits change both together: entries after the edited
 * vertex move by the change in length instead of being measured again. The length list starts at 0
 * and keeps that entry even without vertices, because Length reads the last one. Sampling goes
 * through SegmentAt and nearest-point queries through ClosestSegment; both need two vertices, so
 * their callers handle zero and one first.
 */
#include "lib/math/curves/LinearPolyline.h"

#include <algorithm>

#include "lib/math/Math3D.h"
#include "lib/math/VectorUtil.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Core {

using engine::Vector3;

namespace {
float Dist(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
}  // namespace

LinearPolyline::LinearPolyline() : distances_{0.0} {}

LinearPolyline::LinearPolyline(std::span<const Vector3> points) : points_(points.begin(), points.end()) {
  RecalculateLength();
}

LinearPolyline::~LinearPolyline() = default;

void LinearPolyline::RecalculateLength() {
  distances_.clear();
  distances_.push_back(0.0);
  // The sum runs in double so that many short spans lose less to rounding; Length narrows it to
  // float when read.
  double sum = 0.0;
  for (size_t i = 1; i < points_.size(); ++i) {
    sum += static_cast<double>(Dist(points_[i], points_[i - 1]));
    distances_.push_back(sum);
  }
}

void LinearPolyline::CheckIndex(int32_t index, int32_t count) const {
  if (index < 0 || index >= count)
    throw sys::ArgumentOutOfRangeException(
        "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
}

void LinearPolyline::CheckNotEmpty() const {
  if (points_.empty()) throw sys::InvalidOperationException("The polyline has no points, thus cannot get a point at a position.");
}

Vector3 LinearPolyline::operator[](int32_t index) const {
  CheckIndex(index, Count());
  return points_[static_cast<size_t>(index)];
}

void LinearPolyline::CopyTo(std::span<Vector3> array, int32_t arrayIndex) const {
  if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) + points_.size() > array.size())
    throw sys::ArgumentException("Destination array was not long enough.", "arrayIndex");
  std::copy(points_.begin(), points_.end(), array.begin() + arrayIndex);
}

int32_t LinearPolyline::IndexOf(Vector3 point) const {
  // Duplicates resolve to the lowest index, so Remove takes out just the first match.
  for (size_t i = 0; i < points_.size(); ++i) {
    if (points_[i].Equals(point)) return static_cast<int32_t>(i);
  }
  return -1;
}

void LinearPolyline::Shift(int32_t from, double delta) {
  for (size_t i = static_cast<size_t>(from); i < distances_.size(); ++i) distances_[i] += delta;
}

void LinearPolyline::Add(Vector3 point) {
  points_.push_back(point);
  // The first vertex needs no new entry, since the list already holds its 0.
  if (points_.size() >= 2)
    distances_.push_back(static_cast<double>(Length()) + VectorUtil::PreciseDistance(point, points_[points_.size() - 2]));
}

void LinearPolyline::Insert(int32_t index, Vector3 point) {
  // Count() + 1 lets the index equal the count, which appends.
  CheckIndex(index, Count() + 1);
  points_.insert(points_.begin() + index, point);
  int32_t n = Count();
  if (n < 2) return;
  size_t i = static_cast<size_t>(index);
  if (index == 0) {
    distances_.insert(distances_.begin(), 0.0);
    Shift(1, VectorUtil::PreciseDistance(points_[0], points_[1]));
  } else if (index == n - 1) {
    distances_.push_back(distances_.back() + VectorUtil::PreciseDistance(point, points_[i - 1]));
  } else {
    // The old span b - a gives way to d1 + d2. With entries 0 and 5 and new spans 3 and 4, the
    // vertex gets 3 and later entries grow by 2, so 5 becomes 7.
    double a = distances_[i - 1], b = distances_[i];
    double d1 = VectorUtil::PreciseDistance(point, points_[i - 1]);
    double d2 = VectorUtil::PreciseDistance(points_[i + 1], point);
    distances_.insert(distances_.begin() + index, a + d1);
    Shift(index + 1, d1 + d2 - (b - a));
  }
}

void LinearPolyline::Set(int32_t index, Vector3 value) {
  CheckIndex(index, Count());
  size_t i = static_cast<size_t>(index);
  if ((value - points_[i]).sqrMagnitude() < 1e-6f) return;
  points_[i] = value;
  int32_t n = Count();
  if (n < 2) return;
  if (index == 0) {
    // distances_[1] equals the old first span because entry 0 is 0, so the shift is new span minus
    // old.
    Shift(1, static_cast<double>(Dist(points_[1], value)) - distances_[1]);
  } else if (index == n - 1) {
    distances_[i] = distances_[i - 1] + static_cast<double>(Dist(value, points_[i - 1]));
  } else {
    double l = distances_[i - 1], m = distances_[i + 1];
    double h = Dist(value, points_[i - 1]), k = Dist(points_[i + 1], value);
    distances_[i] = l + h;
    Shift(index + 1, h + k - (m - l));
  }
}

void LinearPolyline::RemoveAt(int32_t index) {
  CheckIndex(index, Count());
  int32_t n = Count();
  size_t i = static_cast<size_t>(index);
  // At most one vertex will remain, and its entry must be 0 whichever one was removed.
  if (n < 3) {
    if (distances_.size() == 2) distances_.pop_back();
    distances_[0] = 0.0;
  } else if (index == 0) {
    double first = distances_[1];
    distances_.erase(distances_.begin() + 1);
    Shift(1, -first);
  } else if (index == n - 1) {
    distances_.erase(distances_.begin() + index);
  } else {
    // One direct span replaces two. Entries 0, 3, 7, 13 with a direct distance of 5 across vertex
    // 1 become 0, 5, 13, and the last then moves by 5 - 7 = -2 to 11.
    double a = distances_[i - 1], b = distances_[i + 1];
    distances_.erase(distances_.begin() + index);
    distances_[i] = a + static_cast<double>(Dist(points_[i + 1], points_[i - 1]));
    Shift(index + 1, distances_[i] - b);
  }
  // The vertex goes last, because the branches above index points_ by the old numbering.
  points_.erase(points_.begin() + index);
}

bool LinearPolyline::Remove(Vector3 point) {
  int32_t index = IndexOf(point);
  if (index < 0) return false;
  RemoveAt(index);
  return true;
}

void LinearPolyline::Clear() {
  points_.clear();
  distances_.assign(1, 0.0);
}

// Entries 0, 1, 2, 10 and position 5 give guess 1 (0.5 * 3 cut down); the window moves to lo 2, hi
// 3, so segment 2 is returned. A position shared by equal entries resolves to the last of them,
// which skips an inner zero-length span.
int32_t LinearPolyline::SegmentAt(float position) const {
  // The last entry not greater than the position (distances_[0] is 0, the position is not
  // negative). Sampling is the hot path: start where evenly spaced vertices would put the
  // position, gallop to a window around it and halve that, so nearby entries are read.
  double p = static_cast<double>(position);
  const double* d = distances_.data();
  size_t n = distances_.size();
  double total = d[n - 1];
  // The min keeps the guess inside the list when Length, rounded to float, lies slightly above the
  // double total.
  size_t guess = total > 0.0 && p > 0.0 ? static_cast<size_t>(std::min(p / total, 1.0) * static_cast<double>(n - 1)) : 0;
  size_t lo, hi;  // d[lo] <= p, and d[hi] > p or hi == n
  if (d[guess] <= p) {
    size_t step = 1;
    lo = guess;
    hi = guess + 1;
    while (hi < n && d[hi] <= p) {
      lo = hi;
      hi = std::min(n, hi + step);
      step *= 2;
    }
  } else {
    size_t step = 1;
    hi = guess;
    lo = guess >= 1 ? guess - 1 : 0;
    // Stops at entry 0 at the latest, as that is 0 and the position is not negative.
    while (d[lo] > p) {
      hi = lo;
      lo = lo >= step ? lo - step : 0;
      step *= 2;
    }
  }
  while (hi - lo > 1) {
    size_t mid = lo + (hi - lo) / 2;
    if (d[mid] <= p) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  // At the full length the search ends on the last vertex, which starts no segment, so the one
  // before it is used.
  return std::min(static_cast<int32_t>(lo), Count() - 2);
}

Vector3 LinearPolyline::GetPoint(float position) {
  CheckNotEmpty();
  if (position < 0.0f || position > Length()) throw sys::ArgumentOutOfRangeException("position");
  if (points_.size() == 1) return points_[0];
  size_t i = static_cast<size_t>(SegmentAt(position));
  double span = distances_[i + 1] - distances_[i];
  if (span == 0.0) return points_[i];
  float t = static_cast<float>((static_cast<double>(position) - distances_[i]) / span);
  return points_[i] + (points_[i + 1] - points_[i]) * t;
}

Vector3 LinearPolyline::GetTangent(float position) {
  CheckNotEmpty();
  if (position < 0.0f || position > Length()) throw sys::ArgumentOutOfRangeException("position");
  if (points_.size() == 1) return Vector3::forward;
  size_t i = static_cast<size_t>(SegmentAt(position));
  float span = static_cast<float>(distances_[i + 1] - distances_[i]);
  if (span == 0.0f) return Vector3::zero;
  return (points_[i + 1] - points_[i]) / span;
}

int32_t LinearPolyline::ClosestSegment(Vector3 point, Vector3& closest) const {
  int32_t best = 1;
  closest = Math3D::ClosestPointOnLineSegment(point, points_[0], points_[1]);
  float bestSq = (closest - point).sqrMagnitude();
  for (size_t i = 2; i < points_.size(); ++i) {
    Vector3 c = Math3D::ClosestPointOnLineSegment(point, points_[i - 1], points_[i]);
    float sq = (c - point).sqrMagnitude();
    // Strictly less, so on a tie the earlier segment stays.
    if (sq < bestSq) {
      bestSq = sq;
      best = static_cast<int32_t>(i);
      closest = c;
    }
  }
  return best;
}

Vector3 LinearPolyline::ClosestPoint(Vector3 point) {
  CheckNotEmpty();
  if (points_.size() == 1) return points_[0];
  Vector3 c;
  ClosestSegment(point, c);
  return c;
}

float LinearPolyline::ClosestPosition(Vector3 point) {
  CheckNotEmpty();
  if (points_.size() == 1) return 0.0f;
  Vector3 c;
  size_t i = static_cast<size_t>(ClosestSegment(point, c));
  // Arc length at the segment's start plus the straight distance from there to the nearest point.
  return static_cast<float>(distances_[i - 1] + static_cast<double>(Dist(c, points_[i - 1])));
}

}  // namespace Stagio_Tools::Core
