#pragma once
// The base of every float matrix, MatrixF: the float instance of MatrixBase.
#include "lib/math/matrices/MatrixBase.h"
