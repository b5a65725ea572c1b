#pragma once
// Matrix4x4d, the 4 by 4 double matrix: the double instance of Matrix4x4.
#include "lib/math/matrices/Matrix4x4.h"
