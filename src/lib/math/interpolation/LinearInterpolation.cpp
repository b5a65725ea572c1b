/*
 * Copies the samples into a pooled list sorted by x at construction, then answers each Eval from
 * that list. Parameters outside range_ are settled first, so GetSegment is asked only for those
 * between the first and last x. Dispose, which the destructor also calls, hands the list back, and
 * a null points_ marks the object as disposed.
 */
#include "lib/math/interpolation/LinearInterpolation.h"

#include <algorithm>

#include "lib/collections/CollectionUtil.h"
#include "lib/collections/pooling/GlobalListPool.h"
#include "runtime/core/Exceptions.h"
#include "runtime/math/Compare.h"

namespace Stagio_Tools::Core {

namespace {
using Points = Pooling::GlobalListPool<engine::Vector2>;

std::unique_ptr<std::vector<engine::Vector2>> SortedCopy(const std::vector<engine::Vector2>& dataPoints) {
  if (dataPoints.empty()) throw sys::ArgumentException("At least one data point is required.", "dataPoints");
  auto points = Points::Get(static_cast<int32_t>(dataPoints.size()));
  points->insert(points->end(), dataPoints.begin(), dataPoints.end());
  // CompareTo gives NaN a place below the numbers, keeping the ordering consistent as std::sort
  // requires; a plain < would not.
  std::sort(points->begin(), points->end(),
            [](const engine::Vector2& a, const engine::Vector2& b) { return sys::CompareTo(a.x, b.x) < 0; });
  return points;
}
}  // namespace

// points_ must stay declared before range_, which reads its first and last x during
// initialisation.
LinearInterpolation::LinearInterpolation(const std::vector<engine::Vector2>& dataPoints)
    : points_(SortedCopy(dataPoints)), range_(points_->front().x, points_->back().x) {}

LinearInterpolation::~LinearInterpolation() { Dispose(); }

void LinearInterpolation::Dispose() {
  if (points_) Points::Put(std::move(points_));
}

int32_t LinearInterpolation::GetSegment(float t) const {
  return CollectionUtil::BinarySearchLocation(*points_, t,
                                              [](const engine::Vector2& p, float value) { return sys::CompareTo(p.x, value); });
}

float LinearInterpolation::Eval(float t) const {
  if (!points_) throw sys::ObjectDisposedException("The linear interpolation has already been disposed.");
  const auto& points = *points_;
  if (points.size() == 1) return points[0].y;
  if (t < range_) return points.front().y;
  if (t > range_) return points.back().y;
  int32_t i = GetSegment(t);
  // The last sample has no right neighbour to blend with.
  if (i == static_cast<int32_t>(points.size()) - 1) return points.back().y;
  const engine::Vector2& a = points[static_cast<size_t>(i)];
  const engine::Vector2& b = points[static_cast<size_t>(i) + 1];
  // Samples (0, 10) and (4, 30) at t = 1 give 10 + 20 * 0.25 = 15.
  return a.y + (b.y - a.y) * ((t - a.x) / (b.x - a.x));
}

}  // namespace Stagio_Tools::Core
