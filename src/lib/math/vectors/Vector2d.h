#pragma once
// Vector2d, the vector of 2 double components: the 2-component instance of FixedVector.
#include "lib/math/vectors/FixedVector.h"
