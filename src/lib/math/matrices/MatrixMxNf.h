#pragma once
// MatrixMxNf, the float matrix of any size: the float instance of MatrixMxN.
#include "lib/math/matrices/MatrixMxN.h"
