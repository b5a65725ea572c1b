// The 4 by 4 transforms against an established graphics mathematics library (test build only).
#include <gtest/gtest.h>

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_double4x4.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/ext/vector_double3.hpp>
#include <random>

#include "lib/math/matrices/Matrix4x4d.h"
#include "support/WorldTest.h"

namespace {

using namespace Stagio_Tools::Core;

class MatrixGlmTest : public testsupport::WorldTest {
 protected:
  // The fixed seed gives the same 200 rounds on each run, so a failing round can be repeated.
  std::mt19937 rng{77};
  double Uniform(double lo = -10, double hi = 10) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
};

Vector3d D(const glm::dvec3& v) { return {v.x, v.y, v.z}; }

// A transform for row vectors is the transpose of the column-vector one: element (r, c) of ours
// is glm's column r, row c.
void ExpectTransposeOf(const Matrix4x4d& m, const glm::dmat4& g) {
  // The tolerance is absolute for entries near 0 and relative for large ones: an entry of 1000 may
  // be off by about 1e-9. A failed assertion leaves this helper, not the calling test.
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) ASSERT_NEAR(m.GetAt(r, c), g[r][c], 1e-12 * (1 + std::fabs(g[r][c]))) << r << "," << c;
  }
}

TEST_F(MatrixGlmTest, TransformsMatchGlm) {
  for (int round = 0; round < 200; ++round) {
    glm::dvec3 eye(Uniform(), Uniform(), Uniform()), target(Uniform(), Uniform(), Uniform()),
        up(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1));
    ExpectTransposeOf(Matrix4x4d::LookAt(D(eye), D(target), D(up)), glm::lookAtRH(eye, target, up));

    // The angle stays below pi, so the tangent of its half is finite, and the far plane lies at
    // least 1 behind the near one, so the depth terms never divide by zero.
    double fov = Uniform(0.2, 2.8), aspect = Uniform(0.3, 3), nearPlane = Uniform(0.01, 1), farPlane = nearPlane + Uniform(1, 100);
    ExpectTransposeOf(Matrix4x4d::Perspective(fov, aspect, nearPlane, farPlane),
                      glm::perspectiveRH_NO(fov, aspect, nearPlane, farPlane));

    // Opposite signs keep width and height at 1 or more, while unequal sizes move the centre off
    // the axis and so exercise the off-centre terms too.
    double left = Uniform(-5, -0.5), right = Uniform(0.5, 5), bottom = Uniform(-5, -0.5), top = Uniform(0.5, 5);
    ExpectTransposeOf(Matrix4x4d::Frustum(left, right, bottom, top, nearPlane, farPlane),
                      glm::frustumRH_NO(left, right, bottom, top, nearPlane, farPlane));
    ExpectTransposeOf(Matrix4x4d::Orthographic(left, right, bottom, top, nearPlane, farPlane),
                      glm::orthoRH_NO(left, right, bottom, top, nearPlane, farPlane));
  }
}

}  // namespace
