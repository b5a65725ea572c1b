#pragma once
#include "lib/math/interpolation/IInterpolation.h"

namespace Stagio_Tools::Core {

// Placeholder: evaluation is not implemented and always raises NotImplementedException.
class CubicHermiteInterpolation final : public IInterpolation<float> {
 public:
  CubicHermiteInterpolation() = default;
  ~CubicHermiteInterpolation() override;
  float Eval(float t) const override;
};

}  // namespace Stagio_Tools::Core
