// The circling gesture counts only drags around its centre in its own direction.
#include "ui/hud/common/GestureAround.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

class GestureAroundTest : public testsupport::WorldTest {
 protected:
  // Drags once around (100, 100) at radius 40 in 20-degree steps, one step a frame.
  float Circle(bool clockwiseGesture, bool clockwiseDrag) {
    auto* g = engine::GameObject::Create("gesture")->AddComponent<GestureAround>();
    g->bIsClockWise = clockwiseGesture;
    engine::Engine::Step(0.02f);  // Start
    g->SetCenter({100, 100, 0});
    auto at = [](int i, bool cw) {
      const double a = (cw ? -1 : 1) * i * 20.0 * 3.14159265358979 / 180.0;
      return engine::Vector2(static_cast<float>(100 + 40 * std::cos(a)), static_cast<float>(100 + 40 * std::sin(a)));
    };
    engine::Input::SimulateTouchDown(at(0, clockwiseDrag));
    engine::Engine::Step(0.02f);
    for (int i = 1; i <= 18; ++i) {
      engine::Input::SimulateTouchMove(at(i, clockwiseDrag));
      engine::Engine::Step(0.02f);
    }
    engine::Input::SimulateTouchUp();
    engine::Engine::Step(0.02f);
    return g->TotalRotate();
  }
};

TEST_F(GestureAroundTest, OnlyTheCountedDirectionTurns) {
  EXPECT_GT(Circle(false, false), 0.0f);
  EXPECT_LT(Circle(true, true), 0.0f);
  EXPECT_EQ(Circle(false, true), 0.0f);
}

}  // namespace
}  // namespace Marovia
