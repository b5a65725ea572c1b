/*
 * Supplies the overrides that make the type instantiable, although evaluating through the
 * interface yields no value.
 */
#include "lib/math/interpolation/CubicHermiteInterpolation.h"

#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Core {

CubicHermiteInterpolation::~CubicHermiteInterpolation() = default;

float CubicHermiteInterpolation::Eval(float) const { throw sys::NotImplementedException(); }

}  // namespace Stagio_Tools::Core
