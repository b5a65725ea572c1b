// A stroll point's random position: exact without spread, else x and y within the spread at z 0.
#include "game/floor/StrollPoint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "support/WorldTest.h"

namespace {

using engine::Vector3;

class StrollPointTest : public testsupport::WorldTest {
 protected:
  Marovia::StrollPoint* MakePoint(float offset) {
    auto* go = engine::GameObject::Create("point");
    go->transform()->SetPosition(Vector3(2.0f, -3.0f, -1.5f));
    auto* p = go->AddComponent<Marovia::StrollPoint>();
    p->Offset = offset;
    return p;
  }
};

TEST_F(StrollPointTest, NoSpreadAlwaysGivesTheExactPosition) {
  Marovia::StrollPoint* p = MakePoint(0.0f);
  for (int i = 0; i < 20; ++i) {
    const Vector3 at = p->RandomPos();
    EXPECT_EQ(at.x, 2.0f);
    EXPECT_EQ(at.y, -3.0f);
    EXPECT_EQ(at.z, -1.5f);
  }
}

TEST_F(StrollPointTest, SpreadStaysWithinTheOffsetAtDepthZero) {
  engine::Random::InitState(7);
  Marovia::StrollPoint* p = MakePoint(0.3f);
  float minX = 10, maxX = -10;
  for (int i = 0; i < 500; ++i) {
    const Vector3 at = p->RandomPos();
    EXPECT_LE(std::fabs(at.x - 2.0f), 0.3f + 1e-5f);
    EXPECT_LE(std::fabs(at.y + 3.0f), 0.3f + 1e-5f);
    EXPECT_EQ(at.z, 0.0f);
    minX = std::min(minX, at.x);
    maxX = std::max(maxX, at.x);
  }
  // The spread is used, not just the point.
  EXPECT_GT(maxX - minX, 0.3f);
}

}  // namespace
