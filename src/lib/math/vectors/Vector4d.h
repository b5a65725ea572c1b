#pragma once
// Vector4d, the vector of 4 double components: the 4-component instance of FixedVector.
#include "lib/math/vectors/FixedVector.h"
