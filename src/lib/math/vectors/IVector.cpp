/*
 * Defines the destructors of the three vector interfaces once, for every unit to link against.
 */
#include "lib/math/vectors/IVector.h"

#include "lib/math/vectors/IVectorD.h"
#include "lib/math/vectors/IVectorF.h"

namespace Stagio_Tools::Core {

IVector::~IVector() = default;
IVectorD::~IVectorD() = default;
IVectorF::~IVectorF() = default;

}  // namespace Stagio_Tools::Core
