#pragma once
// Numeric derivatives by central differences: (f(t + e) - f(t - e)) / (e + e), f called at t - e
// first. The returned function holds the caller's function.
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Stagio_Tools::Core {

class NumericsUtil {
 public:
  static std::function<float(float)> ApproximateDerivative(std::function<float(float)> f, float epsilon = 0.01f);
  static std::function<double(double)> ApproximateDerivative(std::function<double(double)> f, double epsilon = 0.0001);
  static std::function<engine::Vector2(float)> ApproximateDerivative(std::function<engine::Vector2(float)> f,
                                                                     float epsilon = 0.01f);
  static std::function<engine::Vector3(float)> ApproximateDerivative(std::function<engine::Vector3(float)> f,
                                                                     float epsilon = 0.01f);
  static std::function<engine::Vector4(float)> ApproximateDerivative(std::function<engine::Vector4(float)> f,
                                                                     float epsilon = 0.01f);
};

}  // namespace Stagio_Tools::Core
