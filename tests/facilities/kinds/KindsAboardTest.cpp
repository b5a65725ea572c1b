// The bundled ship holds every row of the building table: the real game, launched on a save at
// a level where every deck is open, places each row's building on its deck at its own place.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "data/records/BuildingRecords.h"
#include "engine/app/Application.h"
#include "engine/app/RuntimeInitialize.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "framework/startup/GameManager.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/floor/MaroviaFloor.h"
#include "game/scene/SceneCreator.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "platform/sim/SimRuntime.h"
#include "runtime/core/Clock.h"
#include "runtime/time/DateTime.h"
#include "support/WorldTest.h"
#include "ui/building/BuildingOptionView.h"

namespace Marovia {
namespace {

class KindsAboardTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
  }
  void TearDown() override {
    GameManager::Shutdown();
    platform::SimRuntime::I().JoinThreads();
    WorldTest::TearDown();
  }

  // The game as the engine starts it, on a copy of tests/fixtures/saves/<save>, a minute after
  // the save was last played; returns once it is load-ready.
  void Launch(const std::string& save) {
    const std::string data = engine::Application::persistentDataPath();
    std::filesystem::remove_all(data);
    std::filesystem::copy(Fixture("saves/" + save), data, std::filesystem::copy_options::recursive);
    sys::Clock::UseSimulated(sys::DateTime(2026, 12, 28, 10, 17, 41, sys::DateTimeKind::Utc).Ticks(), 0, 0);
    engine::Engine::SetMainThread();
    engine::RuntimeInitialize::RunBeforeSceneLoad();
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
    cameraObject->AddComponent<engine::Camera>();
    GameManager::GameStart();
    for (int i = 0; i < 3000 && !MaroviaManager::I().LoadReady; ++i) engine::Engine::Step(1.0f / 30.0f);
    ASSERT_TRUE(MaroviaManager::I().LoadReady) << save << ": not load-ready after 100 s";
  }
  static MaroviaLifetimeScope* Game() { return Vosk::LifetimeScopeHelper::GetLifeScope<MaroviaLifetimeScope>(); }
};

TEST_F(KindsAboardTest, EveryRowsBuildingStandsOnItsDeckAtAPlaceOfItsOwn) {
  Launch("kinds-open");
  auto* assets = Game()->Get<AssetsManager>(false);
  MaroviaBodyCtrl* body = Game()->Get<SceneCreator>(false)->BodyCtrl();
  ASSERT_TRUE(assets && body);
  // The ship has the three passenger decks and the lower hold, and no more.
  std::set<int32_t> decks;
  for (const auto& [id, floor] : body->GetFloorDic()) decks.insert(id);
  EXPECT_EQ(decks, (std::set<int32_t>{1, 2, 3, -1}));

  std::map<std::tuple<int32_t, float, float>, int32_t> places;
  std::set<int32_t> floors;
  for (const auto& [id, row] : assets->BuiltIn().BuildingInfoDic) {
    SCOPED_TRACE(id);
    engine::Transform* deck = body->GetFloor(row->Floor);
    ASSERT_NE(deck, nullptr) << "no deck " << row->Floor;
    BuildingOptionView* place = body->GetBuildingOptionView(id);
    ASSERT_NE(place, nullptr) << "no place on the ship";
    EXPECT_TRUE(place->transform()->IsChildOf(deck)) << "its place is on another deck";
    const auto key = std::make_tuple(row->Floor, place->BuildingPos.x, place->BuildingPos.y);
    EXPECT_FALSE(places.count(key)) << "shares its place with " << places[key];
    places.emplace(key, id);
    floors.insert(row->Floor);
  }
  // Every building not yet on the ship is put up as the tester panel's deck buttons do.
  for (int32_t floor : floors) BuildingManager::I().UnlockBuildings(floor);
  for (int i = 0; i < 300; ++i) engine::Engine::Step(1.0f / 30.0f);
  for (const auto& [id, row] : assets->BuiltIn().BuildingInfoDic) {
    SCOPED_TRACE(id);
    Building* b = BuildingManager::I().GetBuilding(id, true);
    ASSERT_NE(b, nullptr) << "not placed";
    ASSERT_TRUE(b->Data);
    EXPECT_TRUE(b->Data->CompleteBuild);
    EXPECT_EQ(b->transform()->parent(), body->GetFloor(row->Floor));
    EXPECT_EQ(b->transform()->localPosition(), body->GetBuildingOptionView(id)->BuildingPos);
    // Every kind but the rooms that only stand there runs its controller.
    if (row->BType != MaroviaCommon::BuildingType::LH_FreightHouseAreaRoom) {
      EXPECT_NE(b->FsmImpl, nullptr);
    }
  }
  EXPECT_FALSE(engine::Debug::CapturedContains("", engine::LogType::Exception));
}

}  // namespace
}  // namespace Marovia
