#pragma once

namespace Stagio_Tools::Core {

// A curve through sampled data: the interpolated value at a parameter.
template <class T>
class IInterpolation {
 public:
  virtual ~IInterpolation() = default;
  virtual T Eval(T t) const = 0;
};

}  // namespace Stagio_Tools::Core
