#pragma once
// MatrixMxNd, the double matrix of any size: the double instance of MatrixMxN.
#include "lib/math/matrices/MatrixMxN.h"
