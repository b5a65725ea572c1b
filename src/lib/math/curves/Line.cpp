/*
 * Normalises the direction once, at construction, and stores the origin unchanged; the
 * nearest-point query raises whatever its argument.
 */
#include "lib/math/curves/Line.h"

#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Core {

using engine::Vector3;

Line::Line(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

Vector3 Line::ClosestPoint(Vector3) const { throw sys::NotImplementedException(); }

}  // namespace Stagio_Tools::Core
