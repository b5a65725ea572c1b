#pragma once
// The base of every double matrix, MatrixD: the double instance of MatrixBase.
#include "lib/math/matrices/MatrixBase.h"
