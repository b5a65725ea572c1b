// The record-level rules of the collection, feature, counter and activity records (the profile,
// progress and building records: SaveRecordOperationsTest.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "SaveRecordOperationsFixture.h"
#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "engine/core/Debug.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/CounterRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/PortRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "runtime/core/Clock.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;
namespace mc = MaroviaCommon;
using recordops::SaveRecordOperationsTest;

// ---- collection, feature, counter and activity records --------------------------------------

TEST_F(SaveRecordOperationsTest, CollectedRewardsWaitOnlyForEntriesThatEarnCoins) {
  RoleCollectedRewardSaveData roles;
  // With 0 coins the unlock leaves no entry, so the lookup gives null and no reward waits. The
  // same role with 5 coins then gets its entry; the earlier call does not block it.
  roles.AddUnlockRole(mc::RoleType::Model, 0);
  EXPECT_FALSE(roles.GetIsCollectedReward(mc::RoleType::Model));
  EXPECT_EQ(roles.GetCollectedReward(mc::RoleType::Model), nullptr);
  roles.AddUnlockRole(mc::RoleType::Model, 5);
  EXPECT_TRUE(roles.GetIsCollectedReward(mc::RoleType::Model));
  roles.MarkRewarded(mc::RoleType::Model);
  EXPECT_FALSE(roles.GetIsCollectedReward(mc::RoleType::Model));
  roles.AddUnlockRole(mc::RoleType::Model, 5);  // taken stays taken
  EXPECT_TRUE(roles.GetCollectedReward(mc::RoleType::Model)->IsReward);
  // Marking needs an existing entry. A role without one throws and is not added on the way.
  EXPECT_THROW(roles.MarkRewarded(mc::RoleType::Explorer), std::out_of_range);

  PortCollectedRewardSaveData ports;
  ports.AddUnlockPort(PortType::Miami, 1);
  // The port's name is the key and the IsReward flag is the whole entry; the 1 passed to
  // AddUnlockPort does not appear in the text.
  EXPECT_EQ(sys::ToJsonString(ports), R"({"PortCollectedRewardDic":{"Miami":{"IsReward":false}}})");
}

TEST_F(SaveRecordOperationsTest, SkinsAreaAndPackMembership) {
  MaroviaSkinSaveData skins;
  // A new record already owns Original, so HadBuySkin has to look past it: false with Original
  // alone, true once Xmas joins.
  EXPECT_FALSE(skins.HadBuySkin());
  EXPECT_TRUE(skins.HadSkin(mc::MaroviaSkinType::Original));
  skins.OwnSkins.push_back(mc::MaroviaSkinType::Xmas);
  EXPECT_TRUE(skins.HadBuySkin());

  LockRubbishAreaData areas;
  // Area 0 counts as unlocked without being stored. That is why AddArea(0) below returns false and
  // the list ends up holding just 4.
  EXPECT_TRUE(areas.IsAreaUnlock(0));
  EXPECT_FALSE(areas.IsAreaUnlock(4));
  EXPECT_TRUE(areas.AddArea(4));
  EXPECT_FALSE(areas.AddArea(4));
  EXPECT_FALSE(areas.AddArea(0));
  EXPECT_EQ(areas._areaList, (std::vector<int32_t>{4}));

  StoreIAPData packs;
  // The result tells whether the entry was new; a repeat returns false and leaves the size at 1.
  // AddKey below follows the same rule.
  EXPECT_TRUE(packs.AddGiftID("gift_sailing_b"));
  EXPECT_FALSE(packs.AddGiftID("gift_sailing_b"));
  EXPECT_EQ(packs.GiftIDs.size(), 1u);

  AdjustUserKeySaveData keys;
  EXPECT_TRUE(keys.AddKey("level_5"));
  EXPECT_FALSE(keys.AddKey("level_5"));
  EXPECT_EQ(sys::ToJsonString(keys), R"({"KeyDic":{"level_5":0}})");
}

TEST_F(SaveRecordOperationsTest, FirstRunLobbyManagersForTheThreeFloors) {
  auto list = LobbyMgrListSaveData::CreateFirstRun();
  ASSERT_EQ(list->LobbyMgrDic.Count(), 3u);
  std::vector<int32_t> floors;
  for (const auto& [floorId, manager] : list->LobbyMgrDic) {
    floors.push_back(floorId);
    EXPECT_EQ(manager->FloorId, floorId);
    EXPECT_EQ(manager->Lv, 1);
    EXPECT_EQ(manager->State, LobbyMgrState::None);
    EXPECT_FALSE(manager->HadLobbyMgr());
    // The stored date is the start of the day and not the moment of creation, so the expected
    // value is cut with Date().
    EXPECT_EQ(manager->ADDateTimeEx->DateTime(), Now().Date());
  }
  EXPECT_EQ(floors, (std::vector<int32_t>{1, 2, 3}));
  list->LobbyMgrDic.At(2)->State = LobbyMgrState::Owned;
  // HadLobbyMgr follows from State: it was false for None in the loop above, and changing State to
  // Owned is enough to have it written as true.
  EXPECT_EQ(sys::ToJson(list->LobbyMgrDic.At(2))["HadLobbyMgr"], true);
}

TEST_F(SaveRecordOperationsTest, RecruitingClearKeepsRolesAndResidents) {
  SolicitingSaveData soliciting;
  soliciting.RoomInfos.push_back({mc::BuildingType::GuestRoomLv1, 101});
  soliciting.ConfirmInfos.push_back(std::make_shared<VisitorInfo>(5, mc::RoleType::Model, mc::BuildingType::None, -1,
                                                                  "sk_model", false, 0));
  soliciting.NewRoleTypes.push_back(mc::RoleType::Model);
  soliciting.UnlockRoleTypes.push_back(mc::RoleType::Model);
  soliciting.ResidentVisitorDic.Set(101, 5);
  // Each list holds one item before the call, because a list left empty would look cleared either
  // way. The first three must be emptied, while the unlocked roles and the residents keep their
  // entry.
  soliciting.Clear();
  EXPECT_TRUE(soliciting.RoomInfos.empty());
  EXPECT_TRUE(soliciting.ConfirmInfos.empty());
  EXPECT_TRUE(soliciting.NewRoleTypes.empty());
  EXPECT_EQ(soliciting.UnlockRoleTypes.size(), 1u);
  EXPECT_EQ(soliciting.ResidentVisitorDic.Count(), 1u);

  VisitorInfo visitor(8, mc::RoleType::Model, mc::BuildingType::GuestRoomLv1, 101, "sk_a", false, 0);
  visitor.Duration = 40;
  // Each Replace swaps the role and sets ReplaceMark, and SolicitTime stands at 2 after the two
  // calls. Duration stays at 40 and the room at 101, so the 300 and 200 passed here do not end up
  // in Duration.
  visitor.Replace(mc::RoleType::Explorer, "sk_b", true, 300);
  visitor.Replace(mc::RoleType::Cartoonist, "sk_c", true, 200);
  EXPECT_EQ(visitor.RoleType, mc::RoleType::Cartoonist);
  EXPECT_TRUE(visitor.ReplaceMark);
  EXPECT_EQ(visitor.SolicitTime, 2);
  EXPECT_EQ(visitor.Duration, 40);
  EXPECT_EQ(visitor.RoomId, 101);

  VisitorIdSaveData ids;
  EXPECT_TRUE(ids.Add(3));
  EXPECT_FALSE(ids.Add(3));
  EXPECT_TRUE(ids.Remove(3));
  EXPECT_FALSE(ids.Remove(3));
}

TEST_F(SaveRecordOperationsTest, ContestRoundsAndTheWinner) {
  struct Row {
    int32_t team, score1, score2;
    bool wins;
  };
  ChristmasActivitySaveData contest;
  // IsWin judges from the side of TeamId. A 50:50 tie goes to team 1, so the same score is a loss
  // for team 2; 10:60 is won by team 2; and TeamId 0, the value Clear leaves, does not win at that
  // score.
  for (const Row& row : {Row{1, 50, 50, true}, Row{2, 50, 50, false}, Row{2, 10, 60, true}, Row{1, 10, 60, false},
                         Row{0, 10, 60, false}}) {
    contest.TeamId = row.team;
    EXPECT_EQ(contest.IsWin(row.score1, row.score2), row.wins) << row.team << " " << row.score1 << ":" << row.score2;
  }
  contest.Points = 40;
  contest.RewardIds = {1, 2};
  contest.FakeTeam2Score = 9;
  // Starting a round stores team and round and drops the points, reward ids and fake score set
  // above. Clear goes further and takes the team back to 0 and the round to -1.
  contest.BeginRound(2, 3);
  EXPECT_EQ(contest.TeamId, 2);
  EXPECT_EQ(contest.Round, 3);
  EXPECT_EQ(contest.Points, 0);
  EXPECT_TRUE(contest.RewardIds.empty());
  EXPECT_EQ(contest.FakeTeam2Score, 0);
  contest.Clear();
  EXPECT_EQ(contest.TeamId, 0);
  EXPECT_EQ(contest.Round, -1);
}

TEST_F(SaveRecordOperationsTest, DailyRecordsGetTodayAtMidnight) {
  GuestLotterySaveData lottery;
  lottery.StartDiamondCount = 2;
  lottery.StartFreeCount = 1;
  lottery.LotteryCycleCount = 4;
  lottery.Clear();
  EXPECT_EQ(lottery.StartDiamondCount, 0);
  EXPECT_EQ(lottery.StartFreeCount, 0);
  // The cycle count is not one of the daily values, so Clear keeps it while the two start counts
  // return to 0.
  EXPECT_EQ(lottery.LotteryCycleCount, 4);
  EXPECT_EQ(lottery.DailyDT->DateTime(), Now().Date());

  RewardWheelSaveData wheel;
  // This record gets today's date from its constructor, whereas the lottery above is checked after
  // Clear.
  EXPECT_EQ(wheel.RecordDate, Now().Date());
  EXPECT_EQ(wheel.CurShowWheelId, -1);
}

TEST_F(SaveRecordOperationsTest, AdvertCountsStopAtTheLimitAndTheDayComparesFieldByField) {
  int32_t count = 4;
  // The count is changed in place and cut at the limit: 4 + 3 would be 7, so it becomes 5 and the
  // call returns true. Below, 1 + 2 = 3 stays under 5 and the call returns false.
  EXPECT_TRUE(ShopAdData::AddCapped(count, 3, 5));
  EXPECT_EQ(count, 5);
  count = 1;
  EXPECT_FALSE(ShopAdData::AddCapped(count, 2, 5));
  EXPECT_EQ(count, 3);

  ShopAdData ads;
  // Without a stored date the answer is no, and the call does not fail.
  EXPECT_FALSE(ads.IsSameDay(sys::DateTime(2025, 3, 5)));
  ads.dateTimeEx = std::make_shared<Vosk::DateTimeEx>(sys::DateTime(2025, 3, 5, 18, 0, 0));
  struct Row {
    sys::DateTime given;
    bool same;
  };
  for (const Row& row : {Row{sys::DateTime(2025, 3, 5, 1, 0, 0), true}, Row{sys::DateTime(2025, 3, 6), false},
                         Row{sys::DateTime(2025, 2, 10), false}, Row{sys::DateTime(2025, 2, 3), true},
                         Row{sys::DateTime(2026, 1, 1), false}}) {
    EXPECT_EQ(ads.IsSameDay(row.given), row.same) << row.given.ToString();
  }
  // All four daily counts start at 2, so the sum of 0 below shows that none was left out. PayCount
  // is not cleared with them.
  ads.CoinAdCount = ads.StaminaAdCount = ads.DiamondAdCount = ads.EmpCerFreeCount = 2;
  ads.PayCount = 3;
  ads.ClearDailyCounts();
  EXPECT_EQ(ads.CoinAdCount + ads.StaminaAdCount + ads.DiamondAdCount + ads.EmpCerFreeCount, 0);
  EXPECT_EQ(ads.PayCount, 3);

  SpeedUpSaveData speedUp;
  EXPECT_FALSE(speedUp.CanSpeeding());
  speedUp.Timer = 0.5f;
  EXPECT_TRUE(speedUp.CanSpeeding());
}

TEST_F(SaveRecordOperationsTest, PortBuildingsStartWithTheFirstBuilding) {
  PortBuildingData port;
  EXPECT_FALSE(port.ContainsBuilding(PortType::Miami, 1));
  EXPECT_FALSE(port.AddBuilding(PortType::Miami, 1));  // [1] made, nothing appended
  EXPECT_EQ(port.UnLockPortLevelDic.At(PortType::Miami), (std::vector<int32_t>{1}));
  // A port not yet listed starts with building 1, and 2 is then appended, so one call leaves two
  // entries. For Miami the requested 1 was that starting entry, hence the false above.
  EXPECT_TRUE(port.AddBuilding(PortType::Boston, 2));
  EXPECT_EQ(port.UnLockPortLevelDic.At(PortType::Boston), (std::vector<int32_t>{1, 2}));
  EXPECT_FALSE(port.AddBuilding(PortType::Boston, 2));
  EXPECT_TRUE(port.ContainsBuilding(PortType::Boston, 2));
}

TEST_F(SaveRecordOperationsTest, ActivityRecordsOfANewRound) {
  OpenGridActivityData grid;
  // Set before InitBoxes so that there is something it must not overwrite. The call adds the
  // missing boxes among 0 to 4 and returns true; the second call finds all five and returns false.
  grid.OpenBoxState.Set(2, BoxState::Claimed);
  EXPECT_TRUE(grid.InitBoxes());
  EXPECT_FALSE(grid.InitBoxes());
  ASSERT_EQ(grid.OpenBoxState.Count(), 5u);
  EXPECT_EQ(grid.OpenBoxState.At(2), BoxState::Claimed);
  EXPECT_EQ(grid.OpenBoxState.At(4), BoxState::none);
  // Box 2 comes first because the map keeps the order of insertion: it was there before 0, 1, 3
  // and 4 were added. A sorted map would change this text.
  EXPECT_EQ(sys::ToJson(grid)["OpenBoxState"].dump(), R"({"2":3,"0":0,"1":0,"3":0,"4":0})");

  JigsawPuzzleSaveData jigsaw;
  // The three lists hold different ids, so a lookup in the wrong list is noticed: 2 is complete
  // but not collected.
  jigsaw.FragmentCollectIds = {4};
  jigsaw.FragmentCompleteIds = {2};
  jigsaw.RewardIds = {7};
  EXPECT_TRUE(jigsaw.IsFragmentCollect(4));
  EXPECT_FALSE(jigsaw.IsFragmentCollect(2));
  EXPECT_TRUE(jigsaw.IsFragmentComplete(2));
  EXPECT_TRUE(jigsaw.IsRewardReceived(7));

  LeaderboardSaveData race;
  EXPECT_EQ(race.NextRoundRemainingTime(), sys::TimeSpan::Zero());
  // The wait of 600 seconds runs from EndTime, so 500 are left after 100 seconds. Without an
  // EndTime, as just above, the remaining time is zero.
  race.EndTime = std::make_shared<Vosk::DateTimeEx>(Now());
  race.NextRoundCdTime = 600;
  sys::Clock::AdvanceSeconds(100);
  EXPECT_EQ(race.NextRoundRemainingTime(), sys::TimeSpan::FromSeconds(500));
  // An upper bound of -1 means no upper bound, so 5000 is inside. A real upper bound is exclusive:
  // 100 falls outside the range from 50 to 100.
  LeaderboardRangeInfo open{0, 100, -1};
  EXPECT_TRUE(open.IsWithinRange(5000));
  EXPECT_FALSE(open.IsWithinRange(99));
  LeaderboardRangeInfo closed{1, 50, 100};
  EXPECT_FALSE(closed.IsWithinRange(100));
  race.PlayerData->CurProgress = 0.5f;
  race.PlayerData->SetPreData();
  EXPECT_FLOAT_EQ(race.PlayerData->PreProgress, 0.5f);
  race.PlayerData->Clear();
  EXPECT_EQ(race.PlayerData->PointsRanking, 4);
  // Clear does not bring back the constructor's state: a new record has Ranking 4, a cleared one
  // 0.
  EXPECT_EQ(race.PlayerData->Ranking, 0);

  PassCardSaveData fund;
  // The number is a position in the card type's own list. Null answers both a type without
  // entries, as here, and a position past the end, as with 2 below.
  EXPECT_EQ(fund.GetItemData(PassCardType::VipCard, 0), nullptr);
  fund.Add(PassCardType::VipCard, static_cast<mc::CostType>(2), 11, true, false, 3);
  fund.Add(PassCardType::VipCard, static_cast<mc::CostType>(2), 12, false, false, 4);
  ASSERT_NE(fund.GetItemData(PassCardType::VipCard, 1), nullptr);
  EXPECT_EQ(fund.GetItemData(PassCardType::VipCard, 1)->GiftBagId, 12);
  EXPECT_EQ(fund.GetItemData(PassCardType::VipCard, 2), nullptr);
  EXPECT_EQ(sys::ToJson(fund)["GetPassCardGiftData"]["VipCard"][0].dump(),
            R"({"CostTCostType":2,"PassCardType":2,"GiftBagId":11,"isCanGet":true,"isGeted":false,"Lv":3})");
}

}  // namespace
