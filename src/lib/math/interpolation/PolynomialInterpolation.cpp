/*
 * Computes one weight per sample at construction, in quadratic time, so that Eval is a ratio of
 * two sums in linear time. Dispose gives the list back, and Eval refuses to run without it.
 */
#include "lib/math/interpolation/PolynomialInterpolation.h"

#include "lib/collections/pooling/GlobalListPool.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Core {

namespace {
using Data = Pooling::GlobalListPool<engine::Vector3>;
}  // namespace

PolynomialInterpolation::PolynomialInterpolation(const std::vector<engine::Vector2>& dataPoints) {
  if (dataPoints.empty()) {
    throw sys::ArgumentException("At least one data point is required for a polynomial interpolation.", "dataPoints");
  }
  data_ = Data::Get(static_cast<int32_t>(dataPoints.size()));
  PrepareData(dataPoints);
}

PolynomialInterpolation::~PolynomialInterpolation() { Dispose(); }

void PolynomialInterpolation::Dispose() {
  if (data_) Data::Put(std::move(data_));
}

void PolynomialInterpolation::PrepareData(const std::vector<engine::Vector2>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    float product = 1.0f;
    for (size_t j = 0; j < p.size(); ++j) {
      if (j != i) product *= p[i].x - p[j].x;
    }
    // For x values 0, 1, 3 the middle sample has the product (1 - 0) * (1 - 3) = -2 and so the
    // weight -0.5.
    data_->push_back(engine::Vector3(p[i].x, p[i].y, 1.0f / product));
  }
}

float PolynomialInterpolation::Eval(float t) const {
  if (!data_) {
    throw sys::ObjectDisposedException::WithMessage("The polynomial interpolation container cannot be used after being disposed.");
  }
  for (const auto& d : *data_) {
    // An exact hit must return here, since t - d.x would be a zero divisor below.
    if (d.x == t) return d.y;
  }
  float s = 0.0f, sum = 0.0f;
  for (const auto& d : *data_) {
    float a = d.z / (t - d.x);
    s += a;
    sum += d.y * a;
  }
  // Samples (0, 0) and (2, 4) at t = 1 make both terms a equal -0.5, giving -2 / -1 = 2.
  return sum / s;
}

}  // namespace Stagio_Tools::Core
