#pragma once
// VectorNd, the double vector of any size: the double instance of VectorN.
#include "lib/math/vectors/VectorN.h"
