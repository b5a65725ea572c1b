/*
 * Checks the managers that store a floor's rent: how much they hold, what an upgrade resets, how a
 * code grants one and what survives a new boot. SetUp gives floor 1 a two-level configuration and
 * a registered service desk, while floors 2 and 3 have save records but no configuration row. Rent
 * is simulated by writing a room's charging timer directly and asking the manager to collect. Save
 * data is looked up again at each use, so the checks after a boot read the reloaded record.
 */
#include "voyage/lobby/LobbyManager.h"

#include <gtest/gtest.h>

#include "data/assets/BuiltInTables.h"
#include "data/assets/GeneralTables.h"
#include "engine/core/Debug.h"
#include "voyage/recruit/RecruitFixture.h"

namespace recruittest {
namespace {

class LobbyManagerTest : public RecruitTest {
 protected:
  void SetUp() override {
    RecruitTest::SetUp();
    StartRecruiting(0);
    // Level 1 holds 5 rents and level 2 has no limit.
    SetRow(1, {5, -1});
    desk = Desk(1);
  }
  void SetRow(int32_t floor, std::vector<int32_t> storages) {
    LobbyManagerConfig row;
    row.Id = floor;
    for (size_t i = 0; i < storages.size(); ++i) {
      LobbyManagerUpgrade up;
      // Levels count from 1 while the list counts from 0, so {5, -1} gives level 1 a storage of 5
      // and level 2 a storage of -1.
      up.Lv = static_cast<int32_t>(i) + 1;
      up.Storage = storages[i];
      row.Infos.push_back(up);
    }
    scope->assets->General().LobbyManagerConfigDic.Set(floor, std::make_shared<const LobbyManagerConfig>(row));
  }
  ServiceCenterBase* Desk(int32_t floor) {
    BuildingConfig row;
    row.Id = 100000 + floor;
    row.Floor = floor;
    row.Tag = BuildingTag::ServiceCounter;
    auto shared = std::make_shared<BuildingConfig>(row);
    scope->assets->BuiltIn().BuildingInfoDic.Set(row.Id, shared);
    auto* obj = engine::GameObject::Create("Desk");
    auto* d = obj->AddComponent<ServiceCenterBase>();
    d->SetLifeScope(scope.get());
    // A raw pointer: the row stays alive through the shared pointer put in the table above, so it
    // must not be replaced while the desk is in use.
    d->Config = shared.get();
    d->Data = std::make_shared<BuildingSaveData>(row.Id, B::ServiceCenter);
    d->Data->CompleteBuild = true;
    d->bId = row.Id;
    BuildingManager::I().RegisterBuilding(d, B::ServiceCenter, row.Id);
    return d;
  }
  // The result is dereferenced unchecked, so floor 1 must have a record.
  LobbyMgrSaveData& Floor1() { return *Lobby().GetLobbyMgrSaveData(1); }
  ServiceCenterBase* desk = nullptr;
};

TEST_F(LobbyManagerTest, ANewGameHasLevelOneManagersOnTheThreeFloors) {
  for (int32_t floor : {1, 2, 3}) {
    LobbyMgrSaveData* data = Lobby().GetLobbyMgrSaveData(floor);
    ASSERT_NE(data, nullptr) << floor;
    EXPECT_EQ(data->Lv, 1);
    EXPECT_EQ(data->State, LobbyMgrState::None);
  }
  EXPECT_EQ(Lobby().GetLobbyMgrSaveData(4), nullptr);
}

TEST_F(LobbyManagerTest, AFullStorageHoldsEveryRoomsRentAndMinusOneIsNeverFull) {
  GuestRoom* a = Room(101001, B::GuestRoomLv1);
  GuestRoom* b = Room(101002, B::GuestRoomLv1);
  // A staying resident: a room whose resident has gone earns its last rent only.
  Staying(7, One1);
  Record().ResidentVisitorDic.Set(101001, 7);
  a->Data->ResidentRole = One1;
  Floor1().State = LobbyMgrState::AD;
  // Each pass sets the timer to a full 600 and collects one coin, so five passes reach the level 1
  // limit of 5 exactly.
  for (int32_t i = 0; i < 5; ++i) {
    a->Data->ChargingTimer = 600.0f;
    Lobby().CheckAutoCollectCoin(Floor1());
  }
  EXPECT_EQ(Floor1().StoreCoinCount, 5);
  EXPECT_TRUE(Lobby().IsStoreCoinCountMax(Floor1()));
  desk->RefreshLobbyMgrView();
  EXPECT_TRUE(a->RentHeld());
  EXPECT_TRUE(b->RentHeld()) << "the desk's refresh holds every room of the floor";

  // The 5 stored coins stay; the new level's -1 alone makes the storage count as not full.
  Floor1().Lv = 2;
  EXPECT_FALSE(Lobby().IsStoreCoinCountMax(Floor1()));
  EXPECT_EQ(Lobby().CalcStoreCoinStr(Floor1(), 2), "\u221E");
  Floor1().Lv = 9;
  EXPECT_FALSE(Lobby().IsStoreCoinCountMax(Floor1())) << "a level past the rows reads the last";
  EXPECT_TRUE(Lobby().IsLobbyMgrMaxLv(Floor1()));
}

TEST_F(LobbyManagerTest, TheStorageLimitAveragesTheFloorsRentWithModelForAnEmptyRoom) {
  SetRow(1, {4});
  AddRole(R::Model, false, 0);
  AddRole(One1, true, 1);
  AddRole(Two1, true, 2);
  // HousingIncome 60 over a period of p seconds gives p coins.
  Room(101001, B::GuestRoomLv1, 1, true, 100)->Data->ResidentRole = One1;
  Room(101002, B::GuestRoomLv1, 1, true, 200)->Data->ResidentRole = Two1;
  // This room has no resident, so Model stands in: (100 + 200 + 300) / 3 is 200, and 4 rents make
  // 800. Leaving the room out would give 150 x 4 = 600.
  Room(101003, B::GuestRoomLv1, 1, true, 300);
  EXPECT_EQ(Lobby().CalcStoreCoinStr(Floor1(), 1), "800");
}

TEST_F(LobbyManagerTest, AnUpgradeRestartsEveryRoomsRent) {
  GuestRoom* room = Room(101001, B::GuestRoomLv1);
  // Ten short of a full 600, so a timer carried over the upgrade would show at once.
  room->Data->ChargingTimer = 590.0f;
  Lobby().LobbyManagerUpgrade(Floor1());
  EXPECT_EQ(Floor1().Lv, 2);
  EXPECT_EQ(room->Data->ChargingTimer, 0.0f);
  EXPECT_EQ(room->ShownProgress(), 0.0f);
}

TEST_F(LobbyManagerTest, ARedeemedCodeOwnsTheManagerWithoutChangingItsLevel) {
  // Set above the starting level, so that a grant which reset the level to 1 would be noticed.
  Floor1().Lv = 2;
  EXPECT_TRUE(Lobby().OwnLobbyMgrByCdKey(1));
  EXPECT_EQ(Floor1().State, LobbyMgrState::Owned);
  EXPECT_EQ(Floor1().Lv, 2);
  // Loads the save again, so the state below comes from storage and not from the object changed
  // above.
  Boot();
  EXPECT_EQ(Lobby().GetLobbyMgrSaveData(1)->State, LobbyMgrState::Owned) << "saved";

  EXPECT_FALSE(Lobby().OwnLobbyMgrByCdKey(7)) << "no record";
  EXPECT_FALSE(Lobby().OwnLobbyMgrByCdKey(2)) << "no configuration row";
  EXPECT_TRUE(engine::Debug::CapturedContains("is refused"));
}

TEST_F(LobbyManagerTest, TheOldSaveIsHandledOnce) {
  EXPECT_FALSE(Model().LobbyMgrListData->IsHandleOldUserData);
  Lobby().HandleOldUserData();
  EXPECT_TRUE(Model().LobbyMgrListData->IsHandleOldUserData);
  Boot();
  EXPECT_TRUE(Model().LobbyMgrListData->IsHandleOldUserData);
}

}  // namespace
}  // namespace recruittest
