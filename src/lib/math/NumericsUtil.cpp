/*
 * Wraps a function in a closure that samples it on both sides of t, with one template serving the
 * scalar and vector overloads.
 */
#include "lib/math/NumericsUtil.h"

#include <utility>

namespace Stagio_Tools::Core {

namespace {
template <class R, class T>
std::function<R(T)> Central(std::function<R(T)> f, T epsilon) {
  return [f = std::move(f), epsilon](T t) {
    R before = f(t - epsilon);
    R after = f(t + epsilon);
    return (after - before) / (epsilon + epsilon);
  };
}
}  // namespace

std::function<float(float)> NumericsUtil::ApproximateDerivative(std::function<float(float)> f, float epsilon) {
  return Central(std::move(f), epsilon);
}
std::function<double(double)> NumericsUtil::ApproximateDerivative(std::function<double(double)> f, double epsilon) {
  return Central(std::move(f), epsilon);
}
std::function<engine::Vector2(float)> NumericsUtil::ApproximateDerivative(std::function<engine::Vector2(float)> f,
                                                                          float epsilon) {
  return Central(std::move(f), epsilon);
}
std::function<engine::Vector3(float)> NumericsUtil::ApproximateDerivative(std::function<engine::Vector3(float)> f,
                                                                          float epsilon) {
  return Central(std::move(f), epsilon);
}
std::function<engine::Vector4(float)> NumericsUtil::ApproximateDerivative(std::function<engine::Vector4(float)> f,
                                                                          float epsilon) {
  return Central(std::move(f), epsilon);
}

}  // namespace Stagio_Tools::Core
