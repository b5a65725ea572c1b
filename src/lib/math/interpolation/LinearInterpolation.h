#pragma once
// Piecewise linear curve through samples sorted by x; the end values are held outside the samples'
// range (a NaN parameter reads as below it). The sorted samples live in a list from the shared
// pool until Dispose (or destruction) gives it back; Eval afterwards raises
// ObjectDisposedException.
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "lib/math/interpolation/IInterpolation.h"
#include "lib/math/interpolation/Interval.h"

namespace Stagio_Tools::Core {

class LinearInterpolation final : public IInterpolation<float> {
 public:
  // No sample raises ArgumentException ("dataPoints").
  explicit LinearInterpolation(const std::vector<engine::Vector2>& dataPoints);
  LinearInterpolation(const LinearInterpolation&) = delete;
  LinearInterpolation& operator=(const LinearInterpolation&) = delete;
  ~LinearInterpolation() override;

  Interval<float> Range() const { return range_; }
  float Eval(float t) const override;
  void Dispose();

 private:
  int32_t GetSegment(float t) const;

  std::unique_ptr<std::vector<engine::Vector2>> points_;
  Interval<float> range_;
};

}  // namespace Stagio_Tools::Core
