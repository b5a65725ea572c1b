#pragma once
// The polynomial through every sample expanded into monomial coefficients (leading one first),
// evaluated as a sum of powers. The coefficients come from the Lagrange form through elementary
// symmetric sums: visited subset by subset up to SubsetSampleLimit samples (n * 2^(n-1) products),
// by the quadratic recurrence above it. Every list comes from the shared pools; the coefficients
// are held until Dispose, the working lists are given back at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "lib/math/interpolation/IInterpolation.h"

namespace Stagio_Tools::Core {

class PolynomialInterpolation2 final : public IInterpolation<float> {
 public:
  // The most samples whose symmetric sums are built by visiting every subset.
  static constexpr int32_t SubsetSampleLimit = 16;

  // No sample raises ArgumentException ("dataPoints").
  explicit PolynomialInterpolation2(const std::vector<engine::Vector2>& dataPoints);
  PolynomialInterpolation2(const PolynomialInterpolation2&) = delete;
  PolynomialInterpolation2& operator=(const PolynomialInterpolation2&) = delete;
  ~PolynomialInterpolation2() override;

  float Eval(float t) const override;
  void Dispose();
  // c[0] (leading) to c[n-1] (constant); empty once disposed.
  std::vector<float> Coefficients() const;

  // The sum, over every choice of n distinct positions of p, of the product of the chosen
  // elements, visited in lexicographic order of the positions (1 <= n <= p.size()).
  static float GetNProductSum(const std::vector<float>& p, int32_t n);

 private:
  void Prepare(const std::vector<engine::Vector2>& p);
  static std::unique_ptr<std::vector<float>> PrepareWeights(const std::vector<engine::Vector2>& p);

  std::unique_ptr<std::vector<float>> coeff_;
};

}  // namespace Stagio_Tools::Core
