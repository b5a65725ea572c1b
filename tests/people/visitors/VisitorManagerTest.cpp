// The visitor manager: floors by deck completion, recovery from a save, granted roles, the stay
// tick, the pool and offline earnings.
#include <gtest/gtest.h>

#include <utility>

#include "common/records/ActivityRecords.h"
#include "common/records/RewardRecords.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/CollectionTables.h"
#include "data/assets/GeneralTables.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/FeatureRecords.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/core/DeckFsmImpl.h"
#include "game/floor/FloorManager.h"
#include "people/visitors/VisitorManager.h"
#include "people/persons/IPerson.h"
#include "people/visitors/VisitorWorld.h"
#include "progression/collection/RoleCollectionManager.h"
#include "voyage/VoyageManagers.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {
namespace {

using visitortest::Role;

// Fixture without a body or a view: the managers get null for it and work on save data and config
// tables. The services registered in Extra are kept as members so tests can question them
// directly.
class VisitorManagerTest : public visitortest::VisitorWorld {
 protected:
  void Extra(vosktest::RootScope& s) override {
    sailing = std::make_shared<SailingManager>();
    s.Register(sailing).As<Vosk::IExecutor>();
    soliciting = std::make_shared<SolicitingManager>();
    s.Register(soliciting).As<Vosk::IExecutor>();
    roles = std::make_shared<RoleCollectionManager>();
    s.Register(roles).As<Vosk::IExecutor>();
  }
  void SetUp() override {
    VisitorWorld::SetUp();
    auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("MaroviaCore/Prefabs/Person/Visitor.prefab");
    assets->allPersonPrefabPair.Set("Visitor", handle.WaitForCompletion());
    FloorManager::Init(scope.get());
    DeckFsmImpl::I().Init(scope.get(), nullptr);
    VisitorManager::I().Init(nullptr, scope.get(), nullptr);
  }
  // Decks 2 and 3 open at level `lv2`/`lv3` (the ship is level 1); `done` of 4 buildings built.
  void Decks(int32_t lv2, int32_t lv3, int32_t done2, int32_t done3) {
    for (auto [id, lv] : {std::pair{2, lv2}, std::pair{3, lv3}}) {
      FloorUnlocking row;
      row.ID = id;
      row.Level = lv;
      assets->General()._floorUnlockings.Set(id, std::make_shared<const FloorUnlocking>(row));
      assets->BuiltIn()._floorBuildingTotalDic.Set(id, 4);
    }
    save->PropertySaveData->Lv = 1;
    for (int32_t i = 0; i < done2; ++i) BuildingManager::I().AddFloorCompleteBuildCount(2);
    for (int32_t i = 0; i < done3; ++i) BuildingManager::I().AddFloorCompleteBuildCount(3);
  }
  // Sets the one row for ship level 1, with its places and its basic earning, and puts the save on
  // that level.
  void Level(int32_t places, int32_t earning) {
    MaroviaLvInfo row;
    row.Level = 1;
    row.PeopleUnlock = places;
    row.UnderlyingEarning = earning;
    assets->General()._maroviaLvInfoDic.Set(1, std::make_shared<const MaroviaLvInfo>(row));
    save->PropertySaveData->Lv = 1;
  }
  // Runs of equal floors in order, as (floor, count).
  static std::vector<std::pair<int32_t, int32_t>> Runs(const std::vector<int32_t>& floors) {
    std::vector<std::pair<int32_t, int32_t>> runs;
    for (int32_t f : floors) {
      if (runs.empty() || runs.back().first != f) runs.emplace_back(f, 0);
      ++runs.back().second;
    }
    return runs;
  }
  std::shared_ptr<SailingManager> sailing;
  std::shared_ptr<SolicitingManager> soliciting;
  std::shared_ptr<RoleCollectionManager> roles;
};

TEST_F(VisitorManagerTest, AssignFloorSharesTheUpperDecksByCompletion) {
  struct Case {
    const char* what;
    int32_t total;
    bool solicit;
    int32_t lv2, lv3, done2, done3;
    std::vector<std::pair<int32_t, int32_t>> runs;
  };
  // Each open deck has an equal share, of which an upper deck takes the completed part, and deck 1
  // gets the rest. With 30 people on three decks the share is 10; deck 3 with 2 of 4 buildings
  // takes 5, so deck 1 ends at 15. Recruits go to floor -10 first, up to 20 of them: 25 leave 5
  // for deck 1, and 15 leave none.
  const std::vector<Case> cases = {
      {"both decks built", 30, false, 1, 1, 4, 4, {{1, 10}, {3, 10}, {2, 10}}},
      {"deck 3 half built", 30, false, 1, 1, 4, 2, {{1, 15}, {3, 5}, {2, 10}}},
      {"no upper deck", 12, false, 9, 9, 4, 4, {{1, 12}}},
      {"only deck 2", 30, false, 1, 9, 4, 4, {{1, 15}, {2, 15}}},
      {"25 recruits, no upper deck", 25, true, 9, 9, 0, 0, {{-10, 20}, {1, 5}}},
      {"15 recruits all outside", 15, true, 1, 1, 4, 4, {{-10, 15}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new Init per case, because Decks adds to the building counts.
    BuildingManager::I().Init(nullptr, scope.get(), nullptr);
    Decks(c.lv2, c.lv3, c.done2, c.done3);
    EXPECT_EQ(Runs(VisitorManager::I().AssignFloor(c.total, c.solicit)), c.runs);
  }
}

// Ids 4 and 6 have a stored record, while 5 is just listed. Recovery has to skip it and also
// remove it from the id list and from the activity's show list, otherwise both would go on naming
// a visitor that does not exist.
TEST_F(VisitorManagerTest, RecoveryRestoresSavedVisitorsAndDropsAnUnreadableId) {
  for (int32_t id : {4, 6}) {
    save->SaveVisitorInfo(std::make_shared<VisitorInfo>(id, Role::Explorer, MaroviaCommon::BuildingType::None, -1,
                                                        "Visitor_400003", false, 600));
  }
  save->VisitorIdSaveData->AllIds = {4, 5, 6};
  save->ActivityCarouselSaveData->ShowVisitorIds = {5};
  VisitorManager::I().RecoverAllVisitor();
  auto& vm = VisitorManager::I();
  EXPECT_TRUE(vm.AllVisitors.ContainsKey(4));
  EXPECT_TRUE(vm.AllVisitors.ContainsKey(6));
  EXPECT_FALSE(vm.AllVisitors.ContainsKey(5));
  EXPECT_EQ(save->VisitorIdSaveData->AllIds, (std::vector<int32_t>{4, 6}));
  EXPECT_TRUE(save->ActivityCarouselSaveData->ShowVisitorIds.empty());
  EXPECT_EQ(vm.CurNumberOfVisitor(), 2);
  // Both lists were written, so the next start sees the same.
  EXPECT_EQ(save->LoadVisitorInfo(5), nullptr);
  Visitor* v = vm.AllVisitors[6].Get();
  ASSERT_NE(v, nullptr);
  // The restored object carries the saved id in its name, and the visitor is back on deck 1.
  EXPECT_EQ(v->gameObject()->name(), "Visitor_6");
  EXPECT_EQ(v->Data->Floor, 1);
}

TEST_F(VisitorManagerTest, GrantedRolesBecomeVisitorsOrUniversalShreds) {
  RoleCollectionConfig owned;
  owned.Id = Role::Explorer;
  owned.Fragment = 7;
  assets->Collections()._roleCollectionConfigDic.Set(Role::Explorer, std::make_shared<const RoleCollectionConfig>(owned));
  // This is a reference into the save, so the push and the later clear change what the manager
  // sees. Being in this list is what makes the role count as already owned.
  auto& unlocked = save->SolicitingSaveData->UnlockRoleTypes;
  unlocked.push_back(Role::Explorer);
  auto list = VisitorManager::I().ReplenishSpecialVisitorData({Role::Explorer}, false, false);
  ASSERT_EQ(list->size(), 1u);
  // An owned role brings no visitor. Its 7 fragments are turned into 3 universal shreds, and the
  // table of people aboard stays empty.
  EXPECT_TRUE(list->front()->IsConversionShred);
  EXPECT_EQ(list->front()->ShredNum, 3);
  EXPECT_EQ(save->RoleCollectionListSaveData->UniversalShred, 3);
  EXPECT_EQ(VisitorManager::I().AllVisitors.Count(), 0);

  // A role not yet collected comes as a staying visitor that waits for its arrival.
  unlocked.clear();
  list = VisitorManager::I().ReplenishSpecialVisitorData({Role::Explorer}, false, false);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_FALSE(list->front()->IsConversionShred);
  ASSERT_EQ(VisitorManager::I().ReplenishVisitors().size(), 1u);
  Visitor* v = VisitorManager::I().ReplenishVisitors().front().Get();
  // The visitor is already in the table, in the saved id list and in the staying count while it
  // still waits for its arrival, so it is not lost if the arrival is never played.
  EXPECT_EQ(VisitorManager::I().AllVisitors.Count(), 1);
  EXPECT_TRUE(save->VisitorIdSaveData->Contains(v->Info->Id));
  EXPECT_EQ(soliciting->GetStayVisitorCount(-1), 1);
  EXPECT_EQ(*save->VisitorEventSaveData->RoleTypes, (std::vector<Role>{Role::Explorer}));

  // A role the visitor table lacks is left out, the others of the grant still come.
  ASSERT_EQ(assets->BuiltIn()._visitorConfigDic.Find(Role::Painter), nullptr);
  list = VisitorManager::I().ReplenishSpecialVisitorData({Role::Painter, Role::Explorer}, false, false);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ(list->front()->RoleType, Role::Explorer);
  // The first Explorer is still aboard and the second one is added next to it, so the same role
  // can be present twice.
  EXPECT_EQ(VisitorManager::I().AllVisitors.Count(), 2);
}

TEST_F(VisitorManagerTest, AShredGrantThatCompletesALockedRoleBringsItsVisitorAboard) {
  RoleCollectionConfig row;
  row.Id = Role::Explorer;
  row.Fragment = 10;
  assets->Collections()._roleCollectionConfigDic.Set(Role::Explorer, std::make_shared<const RoleCollectionConfig>(row));
  // 7 of the 10 fragments do not complete the role, so no role is reported and nobody waits.
  EXPECT_EQ(roles->AddRoleShred(Role::Explorer, 7, MaroviaCommon::AddPropertyType::Task, true, Role::None)
                ->ShowReplenishRole,
            Role::None);
  EXPECT_TRUE(VisitorManager::I().ReplenishVisitors().empty());
  // 7 and 5 make 12: 10 complete the role, the 2 left over become universal shreds and the role's
  // own count returns to 0. The same call also puts the visitor on the waiting list.
  auto info = roles->AddRoleShred(Role::Explorer, 5, MaroviaCommon::AddPropertyType::Task, true, Role::None);
  EXPECT_EQ(info->ShowReplenishRole, Role::Explorer);
  EXPECT_EQ(save->RoleCollectionListSaveData->UniversalShred, 2);
  EXPECT_EQ(roles->GetRoleFragmentNum(Role::Explorer), 0);
  ASSERT_EQ(VisitorManager::I().ReplenishVisitors().size(), 1u);
  EXPECT_EQ(VisitorManager::I().ReplenishVisitors().front()->Info->RoleType, Role::Explorer);
}

// Notes the frame times and the stay ticks in two lists, so a test can see that one arrives
// without the other.
class CountingPerson : public IPerson {
 public:
  void OnUpdate(float dt) override { frames.push_back(dt); }
  void VisitorDurationUpdate(float t) override { ticks.push_back(t); }
  std::vector<float> frames, ticks;
};

TEST_F(VisitorManagerTest, StayTickWaitsForTheMissionRewardStepAndGathersTime) {
  struct Case {
    const char* what;
    bool missionReward;
    std::vector<float> frames;
    std::vector<float> ticks;
  };
  // Time is gathered until it reaches 2 s and then handed over whole: two frames of 1 s give one
  // tick of 2, and a single frame of 2.5 s gives 2.5, not 2. Before the mission reward step there
  // are no ticks, but the frames still arrive.
  const std::vector<Case> cases = {
      {"before the step", false, {2.5f, 2.5f}, {}},
      {"one long frame", true, {2.5f}, {2.5f}},
      {"two short frames", true, {1.0f, 1.0f}, {2.0f}},
      {"under two seconds", true, {1.0f, 0.5f}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VisitorManager::I().Init(nullptr, scope.get(), nullptr);
    save->TutorialData->MissionReward = c.missionReward;
    CountingPerson p;
    VisitorManager::I().ListenUpdate(&p);
    for (float f : c.frames) VisitorManager::I().OnUpdate(f);
    // The manager was given the address of a local object, so it must be taken off the list before
    // the object goes out of scope at the end of the case.
    VisitorManager::I().RemoveListenUpdate(&p);
    EXPECT_EQ(p.frames, c.frames);
    EXPECT_EQ(p.ticks, c.ticks);
  }
}

// A capacity of 5 plus 10 spares gives 15. The second call finds the pool filled and adds nothing,
// so it may be repeated without harm.
TEST_F(VisitorManagerTest, PoolIsFilledToCapacityPlusTenOnce) {
  Level(5, 0);
  VisitorManager::I().BeginCreateCacheVisitor();
  EXPECT_EQ(VisitorManager::I().PoolCount(), 15);
  VisitorManager::I().BeginCreateCacheVisitor();
  EXPECT_EQ(VisitorManager::I().PoolCount(), 15);
  Visitor* v = VisitorManager::I().PopVisitor();
  ASSERT_NE(v, nullptr);
  // A visitor taken from the pool is already switched on and is no longer counted in it.
  EXPECT_TRUE(v->gameObject()->activeSelf());
  EXPECT_EQ(VisitorManager::I().PoolCount(), 14);
}

TEST_F(VisitorManagerTest, OfflineEarningsFollowTheAbsenceAndTheCapacity) {
  OfflineLvUpConfig assistant;
  assistant.AssistantId = OfflineRoleType::VisitorName_400046;
  assistant.Duration = 60;
  assistant.Coefficient = 1.0f;
  assets->Offers().OfflineLvUpConfigs.Set(assistant.AssistantId, std::make_shared<const OfflineLvUpConfig>(assistant));
  VisitorConfig rich;
  rich.RoleType = Role::Explorer;
  rich.SkName = "Visitor_400003";
  rich.AdditionalBenefits = 2.0f;
  assets->BuiltIn()._visitorConfigDic.Set(Role::Explorer, std::make_shared<const VisitorConfig>(rich));
  struct Case {
    const char* what;
    int32_t minutes;
    int32_t places;
    int32_t coins;
    bool hud;
  };
  // 2 x (100 / 10) x (0 x 0.2 + 30 x 0.7) = 420 for the passenger.
  const std::vector<Case> cases = {
      {"4 minutes", 4, 10, 0, false},
      {"no places", 30, 0, 0, true},
      {"30 minutes", 30, 10, 420, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VisitorManager::I().Init(nullptr, scope.get(), nullptr);
    VisitorManager::I().AllVisitors.Clear();
    Visitor* v = MakeVisitor(Role::Explorer, 9);
    VisitorManager::I().AllVisitors.Set(9, engine::Ref<Visitor>(v));
    Level(c.places, 100);
    auto* user = Get<UserManager>();
    user->OfflineMinutes = c.minutes;
    user->OfflineSeconds = static_cast<float>(c.minutes) * 60.0f;
    sailing->OfflineRevenueMin = 30;
    // The sailing manager keeps its record between the cases, so coins from an earlier one have to
    // be removed or they would count here too.
    if (auto info = sailing->QueryOfflineRevenue(OfflineRoleType::VisitorName_400046)) info->Coin = 0;
    hud->sent.clear();
    VisitorManager::I().CalcOfflineRevenue();
    auto info = sailing->QueryOfflineRevenue(OfflineRoleType::VisitorName_400046);
    // A missing record reads as 0 coins, so the cases without earnings pass whether or not a
    // record was created.
    EXPECT_EQ(info ? info->Coin : 0, c.coins);
    // Only the presence of message 46 is checked; other messages may be sent as well.
    const bool sent = std::any_of(hud->sent.begin(), hud->sent.end(), [](const auto& m) { return m.first == 46; });
    EXPECT_EQ(sent, c.hud);
    engine::DestroyImmediate(v->gameObject());
  }
}

TEST_F(VisitorManagerTest, StayingPassengersCountTheirTimeAboardWhileAway) {
  Level(10, 100);
  Visitor* v = MakeVisitor(Role::Explorer, 3);
  v->Info->IsStay = true;
  v->Info->StayTime = 600;
  v->Info->Duration = 100;
  VisitorManager::I().AllVisitors.Set(3, engine::Ref<Visitor>(v));
  auto* user = Get<UserManager>();
  user->OfflineMinutes = 10;
  // The seconds deliberately differ from the 10 minutes, to show which value counts. 100 plus
  // 630.5 gives 730 with the half dropped, whereas 10 minutes would give 700.
  user->OfflineSeconds = 630.5f;
  VisitorManager::I().CalcOfflineRevenue();
  // The time aboard may pass the stay time of 600: it is not cut off there.
  EXPECT_EQ(v->Info->Duration, 730);
  // The new duration must also be in the save, not just on the visitor, so that the next load
  // starts from it.
  EXPECT_EQ(save->LoadVisitorInfo(3)->Duration, 730);
}

}  // namespace
}  // namespace Marovia
