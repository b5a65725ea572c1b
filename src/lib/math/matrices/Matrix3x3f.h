#pragma once
// Matrix3x3f, the 3 by 3 float matrix: the float instance of Matrix3x3.
#include "lib/math/matrices/Matrix3x3.h"
