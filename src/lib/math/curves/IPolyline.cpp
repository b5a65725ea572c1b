/*
 * Gives the curve interface's virtual destructor its single out-of-line definition.
 */
#include "lib/math/curves/IPolyline.h"

namespace Stagio_Tools::Core {

IPolyline::~IPolyline() = default;

}  // namespace Stagio_Tools::Core
