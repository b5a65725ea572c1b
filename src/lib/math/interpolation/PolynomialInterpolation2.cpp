/*
 * Turns the samples into the plain coefficients of the interpolating polynomial, highest power
 * first, so that Eval needs no sample data. Prepare expands each sample's Lagrange term: its y
 * over the product of its x differences, times signed sums of products of the other x values.
 * Those sums come from GetNProductSum up to the sample limit and from SymmetricSums above it.
 * Working lists are borrowed from the shared pools and returned after use, while coeff_ is held
 * until Dispose.
 */
#include "lib/math/interpolation/PolynomialInterpolation2.h"

#include "lib/collections/pooling/GlobalListPool.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Core {

namespace {
using Floats = Pooling::GlobalListPool<float>;
using Ints = Pooling::GlobalListPool<int32_t>;

// e[k] for k = 0..m of the elements of p (e[0] = 1), each new element folded in from the top.
void SymmetricSums(const std::vector<float>& p, std::vector<float>& e) {
  e.assign(p.size() + 1, 0.0f);
  e[0] = 1.0f;
  for (size_t m = 0; m < p.size(); ++m) {
    // Going down, e[k - 1] does not yet include p[m], so no element is multiplied by itself. For 2
    // and 3 the result is 1, 5, 6.
    for (size_t k = m + 1; k >= 1; --k) e[k] += e[k - 1] * p[m];
  }
}
}  // namespace

PolynomialInterpolation2::PolynomialInterpolation2(const std::vector<engine::Vector2>& dataPoints) {
  if (dataPoints.empty()) {
    throw sys::ArgumentException("At least one data point is required for a polynomial interpolation.", "dataPoints");
  }
  coeff_ = Floats::Get(static_cast<int32_t>(dataPoints.size()));
  Prepare(dataPoints);
}

PolynomialInterpolation2::~PolynomialInterpolation2() { Dispose(); }

void PolynomialInterpolation2::Dispose() {
  if (coeff_) Floats::Put(std::move(coeff_));
}

std::vector<float> PolynomialInterpolation2::Coefficients() const {
  // After Dispose this gives an empty list, where Eval raises.
  return coeff_ ? *coeff_ : std::vector<float>();
}

std::unique_ptr<std::vector<float>> PolynomialInterpolation2::PrepareWeights(const std::vector<engine::Vector2>& p) {
  auto weights = Floats::Get(static_cast<int32_t>(p.size()));
  for (size_t i = 0; i < p.size(); ++i) {
    float product = 1.0f;
    for (size_t j = 0; j < p.size(); ++j) {
      if (j != i) product *= p[i].x - p[j].x;
    }
    weights->push_back(product);
  }
  return weights;
}

void PolynomialInterpolation2::Prepare(const std::vector<engine::Vector2>& p) {
  const size_t n = p.size();
  auto& c = *coeff_;
  c.assign(n, 0.0f);
  auto weights = PrepareWeights(p);
  auto others = Floats::Get(static_cast<int32_t>(n));
  // Starts as the x values of all samples but the first, matching round i = 0 below.
  for (size_t i = 1; i < n; ++i) others->push_back(p[i].x);
  for (size_t i = 0; i < n; ++i) c[0] += p[i].y / (*weights)[i];

  const bool bySubsets = static_cast<int32_t>(n) <= SubsetSampleLimit;
  auto sums = Floats::Get(static_cast<int32_t>(n));
  for (size_t i = 0; i < n; ++i) {
    float factor = p[i].y / (*weights)[i];
    if (!bySubsets) SymmetricSums(*others, *sums);
    float sign = 1.0f;
    for (size_t k = 1; k < n; ++k) {
      // Expanding a product of (t - x) factors alternates the sign: other x values 2 and 3 give
      // t^2 - 5t + 6.
      sign = -sign;
      float e = bySubsets ? GetNProductSum(*others, static_cast<int32_t>(k)) : (*sums)[k];
      c[k] += factor * sign * e;
    }
    // Overwriting slot i brings sample i back and drops sample i + 1, ready for the next round;
    // the last round has no slot left to change.
    if (i < n - 1) (*others)[i] = p[i].x;
  }
  Floats::Put(std::move(sums));
  Floats::Put(std::move(others));
  Floats::Put(std::move(weights));
}

// Walks the index sets of size n in lexicographic order, sweeping the last index while the product
// of the others is reused. Needs 1 <= n <= p.size(). For 2, 3, 5 and n = 2 it adds 6, 10 and 15 to
// get 31.
float PolynomialInterpolation2::GetNProductSum(const std::vector<float>& p, int32_t n) {
  const int32_t count = static_cast<int32_t>(p.size());
  auto positions = Ints::Get(n);
  auto prefix = Floats::Get(n);
  auto& c = *positions;
  auto& pre = *prefix;
  for (int32_t k = 0; k < n; ++k) c.push_back(k);
  // pre[k] = p[c0] * ... * p[ck] for k < n - 1, recomputed from position `from` on.
  pre.assign(static_cast<size_t>(n > 1 ? n - 1 : 0), 0.0f);
  auto recompute = [&](int32_t from) {
    for (int32_t k = from; k < n - 1; ++k) pre[k] = (k == 0 ? 1.0f : pre[k - 1]) * p[c[k]];
  };
  recompute(0);
  float sum = 0.0f;
  for (;;) {
    float head = n >= 2 ? pre[n - 2] : 1.0f;
    sum += head * p[c[n - 1]];
    if (c[n - 1] < count - 1) {
      ++c[n - 1];
      continue;
    }
    // Looks for the rightmost index that can advance without meeting its successor; the ones after
    // it restart right behind it, so prefix products before j stay valid.
    int32_t j = n - 2;
    while (j >= 0 && !(c[j] < c[j + 1] - 1)) --j;
    if (j < 0) break;
    ++c[j];
    for (int32_t k = j + 1; k < n; ++k) c[k] = c[k - 1] + 1;
    recompute(j);
  }
  Ints::Put(std::move(positions));
  Floats::Put(std::move(prefix));
  return sum;
}

float PolynomialInterpolation2::Eval(float t) const {
  if (!coeff_) {
    throw sys::ObjectDisposedException::WithMessage("The polynomial interpolation container cannot be used after being disposed.");
  }
  const auto& c = *coeff_;
  const int32_t n = static_cast<int32_t>(c.size());
  // Sums from the constant term up: coefficients 1, 2, 3 at t = 2 give 3 + 2 * 2 + 4 * 1 = 11.
  float r = c[static_cast<size_t>(n - 1)];
  float power = t;
  for (int32_t k = n - 2; k >= 0; --k) {
    r += power * c[static_cast<size_t>(k)];
    power = power * t;
  }
  return r;
}

}  // namespace Stagio_Tools::Core
