#pragma once
// Matrix4x4f, the 4 by 4 float matrix: the float instance of Matrix4x4.
#include "lib/math/matrices/Matrix4x4.h"
