#pragma once
// The language library's floating min and max, which the vectors use: a NaN first operand is
// returned, a NaN second operand wins too (no comparison holds), and equal operands (+0 and -0
// included) give the second.
namespace Stagio_Tools::Core::VectorMath {

template <class F>
constexpr F PlatformMax(F a, F b) {
  if (a > b) return a;
  if (a != a) return a;
  return b;
}

template <class F>
constexpr F PlatformMin(F a, F b) {
  if (a < b) return a;
  if (a != a) return a;
  return b;
}

}  // namespace Stagio_Tools::Core::VectorMath
