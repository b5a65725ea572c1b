#pragma once
// Component-wise comparison of two points, for the geometry tests.
#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace testsupport {

inline void ExpectNear(engine::Vector3 a, engine::Vector3 b, float eps = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace testsupport
