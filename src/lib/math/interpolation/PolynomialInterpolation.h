#pragma once
// The polynomial through every sample, evaluated in barycentric form (second kind); it extrapolates
// outside the samples. Samples with equal x are not detected (infinite weights, then infinities or
// NaN). The samples and their weights live in a list from the shared pool until Dispose.
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "lib/math/interpolation/IInterpolation.h"

namespace Stagio_Tools::Core {

class PolynomialInterpolation final : public IInterpolation<float> {
 public:
  // No sample raises ArgumentException ("dataPoints").
  explicit PolynomialInterpolation(const std::vector<engine::Vector2>& dataPoints);
  PolynomialInterpolation(const PolynomialInterpolation&) = delete;
  PolynomialInterpolation& operator=(const PolynomialInterpolation&) = delete;
  ~PolynomialInterpolation() override;

  float Eval(float t) const override;
  void Dispose();

 private:
  void PrepareData(const std::vector<engine::Vector2>& dataPoints);

  // (x, y, barycentric weight) per sample, in the caller's order.
  std::unique_ptr<std::vector<engine::Vector3>> data_;
};

}  // namespace Stagio_Tools::Core
