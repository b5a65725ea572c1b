// A construction as a player sees it: the engineer stands at the site with a growing bar, a tap
// on the bar offers the speed-up, and the engineer leaves when the building is done.
#include "play/PlayWorld.h"

#include "engine/ui/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/UiTestDriver.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "ui/building/BuildingEngineer.h"
#include "ui/building/ScaleButton2D.h"

namespace play {
namespace {

// The engineer working at a site, or null.
Marovia::BuildingEngineer* EngineerAt(int32_t bId) {
  Marovia::BuildingEngineer* found = nullptr;
  engine::Scene::ForEachComponent(false, [&](engine::Component* c) {
    auto* e = dynamic_cast<Marovia::BuildingEngineer*>(c);
    if (e && e->gameObject()->activeInHierarchy() && e->Target && e->Target->bId == bId) found = e;
    return found == nullptr;
  });
  return found;
}

// Ship level 3, 2000 coins, one engineer; the first guest-room slot of deck 1 is free.
TEST_F(PlayTest, AConstructionShowsItsEngineerAndProgressUntilItEnds) {
  Start("build-slot");
  TapWhenShown("floor1Btn");
  TapWhenShown("Option_101001/content/optionBtn/buildIcon");
  ASSERT_TRUE(RunUntil([this] { return Shown("buildingBtn"); }, 5.0)) << "no building panel";
  Run(kSettleSeconds);
  const Marovia::BuildingConfig* config = Marovia::BuildingManager::I().GetBuildingInfo(101001);
  ASSERT_TRUE(config && !config->LvInfos.empty());
  const int32_t price = config->LvInfos.front().CoinCost;
  EXPECT_EQ(TextOf("coinNum"), Marovia::BigNum(price).ToString()) << "the panel shows the price the build costs";
  const Holdings before = Holding();
  TapWhenShown("buildingBtn");
  ExpectSecondTapIdle("buildingBtn", "a double tap on the build button");
  ExpectChange(before, {{"coins", -price}, {"works 101001", 1}, {"fuel", kAnyChange}}, "the paid build");
  Marovia::BuildingEngineer* engineer = nullptr;
  ASSERT_TRUE(RunUntil([&] { return (engineer = EngineerAt(101001)) != nullptr; }, 5.0))
      << "no engineer at the site";
  engine::Ref<Marovia::BuildingEngineer> held(engineer);
  Run(5.0);
  ASSERT_TRUE(held);
  ASSERT_TRUE(held->progressBar);
  const float early = held->progressBar->size().x;
  Run(4.0);
  EXPECT_GT(held->progressBar->size().x, early) << "the bar grows with the construction";

  // The bar offers the speed-up. A cooking chef next door shows its own work bar over it at
  // times; the player taps once that bar has gone.
  ASSERT_TRUE(held->progressBtn);
  auto barOnTop = [&] {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !held || !held->progressBtn) return false;
    const engine::Vector3 at = cam->WorldToScreenPoint(held->progressBtn->transform()->position());
    engine::GameObject* hit = engine::UiTestDriver::HitAt(engine::Vector2(at.x, at.y));
    return hit && hit->transform()->IsChildOf(held->progressBtn->transform());
  };
  ASSERT_TRUE(RunUntil(barOnTop, 10.0)) << "the engineer's bar stays covered";
  engine::UiTestDriver::TapWorld(held->progressBtn->gameObject());
  EXPECT_TRUE(RunUntil([] { return PanelOpenNamed("BuildSpeedUpPanel"); }, 3.0)) << "no speed-up pop-up";
  Run(1.0);
  Back();

  Marovia::Building* room = Marovia::BuildingManager::I().GetBuilding(101001, true);
  ASSERT_TRUE(room && room->Data);
  ASSERT_TRUE(RunUntil([&] { return room->Data->CompleteBuild; }, 30.0));
  Run(1.0);
  EXPECT_EQ(EngineerAt(101001), nullptr) << "the engineer goes back when the room is done";
  ExpectChange(before, {{"coins", -price}, {"level 101001", 1}, {"fuel", kAnyChange}}, "the finished build");
  ExpectKeptAcrossKill();
}

}  // namespace
}  // namespace play
