#pragma once
// Vector3d, the vector of 3 double components: the 3-component instance of FixedVector.
#include "lib/math/vectors/FixedVector.h"
