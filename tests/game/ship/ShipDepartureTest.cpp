// The ship's departure with recruits: the confirmed cards become passengers, their records and
// the recruiting book-keeping are saved, and the first one aboard starts the manual-operation
// tutorial.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/timers/LTimer.h"
#include "data/assets/CollectionTables.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "facilities/core/DeckFsmImpl.h"
#include "game/floor/FloorManager.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "people/visitors/VisitorManager.h"
#include "people/visitors/VisitorWorld.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/missions/MissionManager.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {
namespace {

using visitortest::Role;

// Runs the ship against the real sailing, soliciting, mission and collection classes instead of
// spies, because the tests check what a departure writes into the save model and the visitor
// lists.
class ShipDepartureTest : public visitortest::VisitorWorld {
 protected:
  void Extra(vosktest::RootScope& s) override {
    s.Register(sailing).As<Vosk::IExecutor>();
    s.Register(soliciting).As<Vosk::IExecutor>();
    s.Register(missions).As<Vosk::IExecutor>();
    s.Register(std::make_shared<RoleCollectionManager>()).As<Vosk::IExecutor>();
  }
  // The base set-up comes first since the calls after it use its scope and assets. The visitor
  // prefab is waited for and stored under "Visitor", so it is present before a passenger is
  // created. The Explorer row gets level 3, the source of the three stars per passenger counted
  // below.
  void SetUp() override {
    VisitorWorld::SetUp();
    auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("MaroviaCore/Prefabs/Person/Visitor.prefab");
    assets->allPersonPrefabPair.Set("Visitor", handle.WaitForCompletion());
    FloorManager::Init(scope.get());
    DeckFsmImpl::I().Init(scope.get(), nullptr);
    VisitorManager::I().Init(nullptr, scope.get(), nullptr);
    LTimer::Instance().Launch();
    RoleCollectionConfig row;
    row.Id = Role::Explorer;
    row.Level = 3;
    assets->Collections()._roleCollectionConfigDic.Set(Role::Explorer, std::make_shared<const RoleCollectionConfig>(row));
  }
  MaroviaShipCtrl* MakeShip() {
    auto* obj = engine::GameObject::Create("MaroviaShip");
    auto* ship = obj->AddComponent<MaroviaShipCtrl>();
    ship->SetLifeScope(scope.get());
    ship->Init(nullptr);
    return ship;
  }
  // Appends cards of the same role to the confirmed list. The first `staying` of them carry the
  // stay flag: Confirm(3, 1) gives one staying passenger followed by two others.
  void Confirm(int32_t count, int32_t staying) {
    auto& list = save->SolicitingSaveData->ConfirmInfos;
    for (int32_t i = 0; i < count; ++i) {
      auto info = std::make_shared<VisitorInfo>(0, Role::Explorer, MaroviaCommon::BuildingType::None, -1,
                                                "Visitor_400003", i < staying, 600);
      list.push_back(info);
    }
  }
  static void StepSeconds(float seconds, float dt = 0.05f) {
    for (float t = 0.0f; t < seconds; t += dt) engine::Engine::Step(dt);
  }

  std::shared_ptr<SailingManager> sailing = std::make_shared<SailingManager>();
  std::shared_ptr<SolicitingManager> soliciting = std::make_shared<SolicitingManager>();
  std::shared_ptr<MissionManager> missions = std::make_shared<MissionManager>();
};

// PrepareSail has to finish the conversion and the book-keeping before it returns, as all of it is
// checked before the first frame. Three cards at level 3 give 3 x 3 = 9 stars, while the voyage
// counts once and not per passenger.
TEST_F(ShipDepartureTest, TheConfirmedCardsBoardAsSavedPassengersAndTheShipSails) {
  Confirm(3, 1);
  MaroviaShipCtrl* ship = MakeShip();
  ship->PrepareSail();

  auto& visitors = VisitorManager::I();
  ASSERT_EQ(visitors.NewVisitorsList.size(), 3u);
  const auto& ids = save->VisitorIdSaveData->AllIds;
  for (auto& ref : visitors.NewVisitorsList) {
    ASSERT_TRUE(ref);
    const int32_t id = ref->Info->Id;
    // A passenger needs a non-zero id that appears exactly once in the saved list and is also the
    // key in AllVisitors. A duplicate would make two passengers share one record.
    EXPECT_NE(id, 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1) << id;
    EXPECT_TRUE(visitors.AllVisitors.ContainsKey(id)) << id;
  }
  // The departure's book-keeping: the cards are used up, the day's missions count the voyage
  // and three stars each, one staying passenger.
  EXPECT_TRUE(save->SolicitingSaveData->ConfirmInfos.empty());
  ASSERT_TRUE(save->MissionSaveData);
  EXPECT_EQ(save->MissionSaveData->RecruitmentCumulativeStar, 9);
  EXPECT_EQ(save->MissionSaveData->SailCount, 1);
  EXPECT_EQ(soliciting->GetStayVisitorCount(-1), 1);

  // Nobody stands on the wharf here, so nobody walks aboard: the ship still sails.
  StepSeconds(1.2f);
  EXPECT_EQ(ship->SailsBegun(), 1);
}

// Three passengers board in each round, yet the pending round expects one start and not three, so
// only the first arrival may trigger it. Once the save marks the tutorial as done, no arrival
// does.
TEST_F(ShipDepartureTest, TheFirstPassengerAboardStartsTheManualOperationTutorialUntilItIsDone) {
  for (const bool done : {false, true}) {
    SCOPED_TRACE(done ? "tutorial done" : "tutorial pending");
    save->TutorialData->ManualOperation = done;
    // The spy is shared by both rounds, so its counter is cleared; otherwise the start from the
    // pending round would be counted again in the done round.
    tutorial->manualOperationStarts = 0;
    MaroviaShipCtrl* ship = MakeShip();
    ship->BoardingStarted(3);
    for (int32_t i = 0; i < 3; ++i) ship->VisitorBoarded(MakeVisitor(Role::Explorer, 10 + i), i);
    EXPECT_EQ(tutorial->manualOperationStarts, done ? 0 : 1);
    engine::Destroy(ship->gameObject());
  }
}

}  // namespace
}  // namespace Marovia
