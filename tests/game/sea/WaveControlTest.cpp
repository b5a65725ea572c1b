// The wave trains: their waves set out at their spacing, a port-mode course shows from the next
// run, and the outside view scales them up.
#include "game/sea/WaveControl.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/floor/FloorManager.h"
#include "game/state/MaroviaManager.h"
#include "support/WorldTest.h"
#include "voyage/ports/PortBuildingManager.h"

namespace {

using engine::Vector3;
using Marovia::WaveControl;

class WaveControlTest : public testsupport::WorldTest {
 protected:
  // Builds two trains of perTrain waves, each train under its own parent. Courses 0 and 1 run
  // towards positive x, courses 2 and 3 towards negative x, and each has its own y, so a wave's
  // position alone tells which course it is on.
  WaveControl* MakeWaves(int32_t perTrain) {
    auto* obj = engine::GameObject::Create("Waves");
    auto* waves = obj->AddComponent<WaveControl>();
    for (int32_t train = 0; train < 2; ++train) {
      auto* parent = engine::GameObject::Create(train == 0 ? "hailang" : "hailang_1");
      parent->transform()->SetParent(obj->transform());
      (train == 0 ? waves->hailangObj : waves->hailangObj_1) = engine::Ref<engine::GameObject>(parent);
      for (int32_t i = 0; i < perTrain; ++i) {
        auto* w = engine::GameObject::Create("wave");
        w->transform()->SetParent(parent->transform());
        (train == 0 ? waves->hailang_0 : waves->hailang_1).emplace_back(w->transform());
      }
    }
    waves->startPos_0 = Vector3(0, 0, 0);
    waves->endPos_0 = Vector3(20, 0, 0);  // 1 unit per second
    waves->startPos_1 = Vector3(0, 10, 0);
    // 24 units, so a run of train 1 takes 24 s at the same speed, against 20 s for train 0.
    waves->endPos_1 = Vector3(24, 10, 0);
    waves->startPos_2 = Vector3(0, -10, 0);
    waves->endPos_2 = Vector3(-20, -10, 0);
    waves->startPos_3 = Vector3(0, -20, 0);
    waves->endPos_3 = Vector3(-24, -20, 0);
    return waves;
  }
  static void Step(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }
};

TEST_F(WaveControlTest, TrainsSetTheirWavesOutAtTheirSpacing) {
  WaveControl* waves = MakeWaves(4);
  waves->Init();
  Step(16.0f);
  // At 16 s: train 0's waves left at 0, 5, 10, 15 s; train 1's at 0, 6, 12, 18 s.
  const float expect0[] = {16, 11, 6, 1};
  const float expect1[] = {16, 10, 4, 0};
  for (int i = 0; i < 4; ++i) {
    // The tolerance allows for two frames of 0.05 s at 1 unit per second.
    EXPECT_NEAR(waves->hailang_0[i]->localPosition().x, expect0[i], 0.11f) << "train 0 wave " << i;
    EXPECT_NEAR(waves->hailang_1[i]->localPosition().x, expect1[i], 0.11f) << "train 1 wave " << i;
  }
}

TEST_F(WaveControlTest, PortModeChangesTheCourseFromTheNextRun) {
  WaveControl* waves = MakeWaves(1);
  // The control is given a raw pointer, so the test keeps the manager alive while the waves run.
  auto ports = std::make_shared<Marovia::PortBuildingManager>();
  waves->SetPortBuildingManager(ports.get());
  waves->Init();
  Step(10.0f);
  // Port mode comes on halfway through the first run. At 15 s the wave must still be at x 15; at
  // 21 s it is about a second into the port course, near x -1 at y -10.
  ports->IsPortBuilding = true;
  Step(5.0f);
  EXPECT_NEAR(waves->hailang_0[0]->localPosition().x, 15.0f, 0.11f) << "the running wave keeps its course";
  Step(6.0f);  // its run ended at 20 s and the next one took the port course
  EXPECT_NEAR(waves->hailang_0[0]->localPosition().y, -10.0f, 1e-4f);
  EXPECT_LT(waves->hailang_0[0]->localPosition().x, 0.0f);
}

TEST_F(WaveControlTest, TheOutsideViewScalesTheWavesUp) {
  WaveControl* waves = MakeWaves(2);
  struct Case {
    int32_t floor;
    float scale, wave;
  };
  // The two scales move in opposite directions: outside, the root is at 1.0 and each checked wave
  // at 3.0; on floor 1 the root is at 2.8 and the wave at 2.0. Init is not called, so FloorChange
  // has to work without it.
  for (const Case& c : {Case{Marovia::FloorManager::OutsideFloorId, 1.0f, 3.0f}, Case{1, 2.8f, 2.0f}}) {
    waves->FloorChange(c.floor);
    EXPECT_EQ(waves->transform()->localScale(), Vector3::one * c.scale) << c.floor;
    EXPECT_EQ(waves->hailang_1[1]->localScale(), Vector3::one * c.wave) << c.floor;
  }
}

}  // namespace
