#pragma once
// VectorNf, the float vector of any size: the float instance of VectorN.
#include "lib/math/vectors/VectorN.h"
