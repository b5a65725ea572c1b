// A car drives its 8 s course endlessly on the game clock, following a speed change mid-drive.
#include "game/scenery/CarMove.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/state/MaroviaManager.h"
#include "support/WorldTest.h"

namespace {

using engine::Vector3;
using Marovia::MaroviaManager;

class CarMoveTest : public testsupport::WorldTest {};

TEST_F(CarMoveTest, CarsLoopAndFollowASpeedChangeMidDrive) {
  auto* road = engine::GameObject::Create("road");
  road->SetActive(false);
  auto* move = road->AddComponent<Marovia::CarMove>();
  auto anchor = [road](const char* name, Vector3 at) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(road->transform());
    go->transform()->SetPosition(at);
    return engine::Ref<engine::Transform>(go->transform());
  };
  move->startPoint = anchor("start", {0, 0, 0});
  move->endPoint = anchor("end", {8, 2, 0});
  move->car = anchor("car", {50, 50, 0});
  road->SetActive(true);

  // Arrival times seen as the car jumps back to the start.
  std::vector<float> arrivals;
  float t = 0.0f, lastX = 0.0f;  // the placement at the start (from x 50) is not an arrival
  engine::Engine::Step(0.01f);
  t += 0.01f;
  while (t < 0.6f) {
    engine::Engine::Step(0.01f);
    t += 0.01f;
  }
  lastX = move->car->localPosition().x;
  bool sped = false;
  while (t < 14.0f) {
    if (!sped && t >= 2.5f - 1e-4f) {  // 2 s into the first drive
      MaroviaManager::I().GameSpeed = 2.0f;
      engine::Tweens::SetTimeScale(engine::TweenId(MaroviaManager::AnimKey), 2.0f);
      sped = true;
    }
    engine::Engine::Step(0.01f);
    t += 0.01f;
    const float x = move->car->localPosition().x;
    if (x < lastX - 4.0f) arrivals.push_back(t);
    lastX = x;
  }
  EXPECT_FLOAT_EQ(move->car->localPosition().z, -4.6f);
  ASSERT_GE(arrivals.size(), 2u);
  EXPECT_NEAR(arrivals[0], 0.5f + 2.0f + 6.0f / 2.0f, 0.05f) << "the running drive sped up";
  EXPECT_NEAR(arrivals[1] - arrivals[0], 4.0f, 0.05f) << "the next drive starts at the new speed";
  MaroviaManager::I().GameSpeed = 1.0f;
}

}  // namespace
