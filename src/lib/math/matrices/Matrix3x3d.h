#pragma once
// Matrix3x3d, the 3 by 3 double matrix: the double instance of Matrix3x3.
#include "lib/math/matrices/Matrix3x3.h"
