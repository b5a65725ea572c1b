// The merge manager on three small boards in opening order (11 opens by default, then 12 and
// 13), each with level rewards for levels 2 and 3.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/records/MergeRecords.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/MergeTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "merge/BuildingMergeManager.h"
#include "merge/CloseMergeUIExecutor.h"
#include "runtime/json/JsonConvert.h"
#include "support/doubles/MergeSpies.h"
#include "support/doubles/RecordingExecutor.h"
#include "support/doubles/TrackManagerSpy.h"

namespace mergetest {
namespace {

using namespace Marovia;
using State = mc::BuildingMergeState;
using Reward = mc::MergeRewardState;
using Msg = BuildingMergePanelMsg;

// One reward row: the level that earns it, held in OrderId, and the buff that level gives.
GoodsInfo Level(int32_t orderId, int32_t buff) {
  GoodsInfo info;
  info.OrderId = orderId;
  info.CollectBuff = buff;
  return info;
}

// An item lying on the board, reduced to its level and kind.
MergeDragInfo Item(int32_t level, mc::MergeDragState kind) {
  MergeDragInfo info;
  info.mergeLv = level;
  info.MergeDragState = kind;
  return info;
}

// Replaces the building lookup with a plain list the tests fill, and counts display refreshes
// instead of doing them.
class Placed : public BuildingManager {
 public:
  // Matches on the id alone, ignoring type and flag. The first match wins, and an id that was not
  // placed gives null.
  Building* GetBuilding(mc::BuildingType, int32_t id, bool) const override {
    for (Building* b : placed)
      if (b->bId == id) return b;
    return nullptr;
  }
  void RefreshAllMergeDisplayItem() override { ++refreshes; }
  std::vector<Building*> placed;
  int32_t refreshes = 0;
};

// Boots a saved game with spies around a real merge manager. Tests either go through Open, which
// has the manager make its record, or write records straight into the model with Record to set up
// a state directly.
class MergeManagerTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    auto buildings = std::make_shared<Placed>();
    buildings_ = buildings.get();
    // The fixture keeps only a raw pointer to reach the list and the counter, so it relies on the
    // singleton to keep the object alive.
    sys::Singleton<BuildingManager>::Replace(buildings);
    // Registers the services for a booted game. The spies are the same objects each time, so their
    // counts run on, while the manager is made new and the member is pointed at it.
    moreServices = [this](savetest::SaveScope& s) {
      s.Register<BuildingMergeUIExecutor>(board).As<Vosk::IExecutor>();
      s.Register<CloseMergeUIExecutor>(leave).As<Vosk::IExecutor>();
      s.Register<TrackManager>(track).As<Vosk::IExecutor>();
      manager = std::make_shared<BuildingMergeManager>();  // one per run of the game, as the scope makes it
      s.Register(manager).As<Vosk::IExecutor, Vosk::IUpdate, Vosk::ILateUpdate>();
    };
    Boot();
    // Filled after Boot because the tables belong to the booted scope. The order of the pushes is
    // the opening order, and only 11 is open by default.
    for (int32_t id : {11, 12, 13}) {
      MergeRewardConfig row;
      row.BuildId = id;
      row.MergeTitle = "title_" + std::to_string(id);
      row.Infos = {Level(2, 4), Level(3, 9)};
      scope->assets->Merge().MergeRewardConfigs.Set(id, std::make_shared<const MergeRewardConfig>(row));
      MergeOpenOrder order;
      order.BuildId = id;
      order.DefaultUnlock = id == 11;
      scope->assets->Merge().MergeOpenOrderConfigs.Set(id, std::make_shared<const MergeOpenOrder>(order));
      scope->assets->Merge().MergeOpenOrderBuilds.push_back(id);
    }
  }

  // Creates a building of type Pub with save data and makes it known to the building manager.
  // Without fullStaff it is left with no employee data set here.
  Building& Place(int32_t id, bool fullStaff) {
    auto* b = engine::GameObject::Create("Building" + std::to_string(id))->AddComponent<Building>();
    b->bId = id;
    b->Data = std::make_shared<BuildingSaveData>();
    b->Data->Id = id;
    b->Data->Type = mc::BuildingType::Pub;
    if (fullStaff) Staff(*b);
    // The building manager finds buildings by their table row.
    if (!scope->assets->BuiltIn().BuildingInfoDic.ContainsKey(id)) {
      BuildingConfig row;
      row.Id = id;
      row.BType = mc::BuildingType::Pub;
      scope->assets->BuiltIn().BuildingInfoDic.Add(id, std::make_shared<const BuildingConfig>(row));
    }
    buildings_->Init(nullptr, scope.get(), nullptr);
    // Placing an id again adds a second building, and GetBuilding goes on returning the first.
    buildings_->placed.push_back(b);
    return *b;
  }
  // No posts to fill: every post is taken, and its reward was already had.
  void Staff(Building& b) {
    // The building only borrows this config, which the fixture owns.
    b.EmployeeConfig = &noStaff_;
    b.BuildingEmployeeSaveData = std::make_shared<BuildingEmployeeSaveData>();
    b.BuildingEmployeeSaveData->unLockReward = UnLockAutomatedReward::Receive;
  }
  // Writes a record into the model, replacing one already there. The returned reference holds only
  // while the model keeps that record: clearing the dictionary or recording the same id again ends
  // it.
  BuildingMergeInfo& Record(int32_t id, State state, int32_t round = 1, State roundState = State::None) {
    auto record = std::make_shared<BuildingMergeInfo>();
    record->BuildingMergeState = state;
    record->mergeRound = round;
    record->mergeRoundState = roundState;
    Model().BuildingMergeData->BuildingMergeInfoDic.Set(id, record);
    return *record;
  }
  // Opens board `id` as the board panel does.
  BuildingMergeInfo& Open(int32_t id) {
    Building& b = Place(id, true);
    manager->building = engine::Ref<Building>(&b);
    manager->InitRewardConfig();
    return *manager->BuildingMergeInfo;
  }
  // Boots the game again and returns a copy of what came back from the save, or a default record
  // if there is none. The manager and model belong to the new run afterwards, which is why tests
  // call this at their end.
  BuildingMergeInfo Saved(int32_t id) {
    Boot();
    const auto* record = Model().BuildingMergeData->BuildingMergeInfoDic.Find(id);
    return record && *record ? **record : BuildingMergeInfo{};
  }

  Placed* buildings_ = nullptr;
  EmployeeConfig noStaff_;
  std::shared_ptr<testdoubles::BoardMessageSpy> board = std::make_shared<testdoubles::BoardMessageSpy>();
  std::shared_ptr<testsupport::RecordingExecutor<CloseMergeUIExecutor>> leave =
      std::make_shared<testsupport::RecordingExecutor<CloseMergeUIExecutor>>();
  std::shared_ptr<testsupport::TrackManagerSpy> track = std::make_shared<testsupport::TrackManagerSpy>();
  std::shared_ptr<BuildingMergeManager> manager = std::make_shared<BuildingMergeManager>();
};

TEST_F(MergeManagerTest, OpeningABoardMakesItsRecordAndLevelTable) {
  BuildingMergeInfo& record = Open(12);
  EXPECT_EQ(record.BId, 12);
  EXPECT_EQ(record.BType, mc::BuildingType::Pub);
  // A new record starts with five merges; the round change further down resets the count to the
  // same number.
  EXPECT_EQ(record.mergeNum, 5);
  // The highest level with a reward row.
  EXPECT_EQ(manager->MaxLv, 3);
  EXPECT_EQ(manager->TitleName, "title_12");
  EXPECT_EQ(manager->pic_merge_item_, "pic_merge_item_Pub_");
  // One entry for each reward level, 2 and 3, and nothing earned yet.
  ASSERT_EQ(record.rewardDic.Count(), 2u);
  EXPECT_EQ(record.rewardDic.At(2), Reward::None);
  EXPECT_EQ(Saved(12).rewardDic.Count(), 2u);
}

TEST_F(MergeManagerTest, ALevelPaysOnceTheFirstTimeItIsMade) {
  BuildingMergeInfo& record = Open(11);
  // Level 3 is made without level 2 before it; the reward depends on that level's own entry, not
  // on the ones below.
  manager->AddRewardID(3);
  EXPECT_TRUE(manager->IsPlayRewardAnima);
  EXPECT_EQ(record.rewardDic.At(3), Reward::Claimable);
  EXPECT_EQ(record.lv, 3);
  // The buff comes from the row of the level just made: 9 for level 3.
  EXPECT_EQ(record.CollectBuff, 9);
  ASSERT_EQ(track->merges.size(), 1u);
  EXPECT_EQ(track->merges[0].key, "build_merge");
  EXPECT_EQ(track->merges[0].level, 3);

  manager->PlayRewardAnima(3, nullptr);
  // Playing the animation uses up the flag, so a second call without a new reward sends nothing.
  EXPECT_FALSE(manager->IsPlayRewardAnima);
  EXPECT_EQ(board->Count(Msg::RefreshOutputSelect), 1);
  EXPECT_EQ(board->Count(Msg::RefreshMergeRewardAnima), 1);

  // The same level again: nothing changes and nothing flies.
  manager->AddRewardID(2);
  manager->PlayRewardAnima(2, nullptr);
  manager->AddRewardID(2);
  manager->PlayRewardAnima(2, nullptr);
  // lv follows the level last made for the first time, not the highest: 3, then 2.
  EXPECT_EQ(record.lv, 2);  // the level last made first
  // One report for level 3 and one for the first level 2; the repeated level 2 adds neither a
  // report nor an animation.
  EXPECT_EQ(track->merges.size(), 2u);
  EXPECT_EQ(board->Count(Msg::RefreshMergeRewardAnima), 2);
  EXPECT_EQ(Saved(11).rewardDic.At(3), Reward::Claimable);
}

TEST_F(MergeManagerTest, LaterRoundsReportTheirOwnKeyAndLevelsOutsideTheTableReadClaimed) {
  BuildingMergeInfo& record = Open(11);
  record.mergeRound = 2;
  manager->AddRewardID(2);
  ASSERT_EQ(track->merges.size(), 1u);
  // The first round reports plain "build_merge"; from the second on the round number is appended.
  EXPECT_EQ(track->merges[0].key, "build_merge2");
  // Level 7 has no reward row and reads as already claimed, so it can never count as a reward
  // still to collect. Level 3 has one and is merely not earned yet.
  EXPECT_EQ(manager->GetMergeRewardState(7), Reward::UnClaimable);
  EXPECT_EQ(manager->GetMergeRewardState(3), Reward::None);
}

TEST_F(MergeManagerTest, TheFirstRoundsLastClaimEndsItAndOpensTheNextBoard) {
  // The next board needs a record of its own, so that its change from locked to unlocked can be
  // seen.
  Record(12, State::Lock);
  BuildingMergeInfo& record = Open(11);
  record.BuildingMergeState = State::Unlock;
  // A nearly spent merge count and an item on the board are left behind on purpose, so the reset
  // by the new round shows.
  record.mergeNum = 1;
  record.mergeDrop.Set(4, Item(2, mc::MergeDragState::Merge));
  manager->AddRewardID(2);
  manager->AddRewardID(3);
  manager->ClaimableReward(2);
  // Level 3 is still waiting, so the first claim must not end the activity.
  EXPECT_EQ(board->Count(Msg::EndActivity), 0);
  manager->ClaimableReward(3);

  EXPECT_EQ(board->Count(Msg::EndActivity), 1);
  // The board stays Complete from now on; the new round keeps its own state in mergeRoundState and
  // starts locked.
  EXPECT_EQ(record.BuildingMergeState, State::Complete);
  EXPECT_EQ(record.mergeRound, 2);
  EXPECT_EQ(record.mergeRoundState, State::Lock);
  EXPECT_FALSE(record.isBuildingMergeEnd);  // set, then cleared by the new round
  EXPECT_EQ(record.mergeNum, 5);
  EXPECT_EQ(record.CollectBuff, 0);
  EXPECT_EQ(record.mergeDrop.Count(), 0u);
  EXPECT_EQ(record.rewardDic.Count(), 0u);
  const BuildingMergeInfo next = Saved(12);
  // Board 11 has finished its first round, and nothing else stands ahead of 12.
  EXPECT_EQ(next.BuildingMergeState, State::Unlock);
  EXPECT_EQ(Saved(11).mergeRound, 2);
}

TEST_F(MergeManagerTest, ALaterRoundsLastClaimStartsTheNextRound) {
  BuildingMergeInfo& record = Open(11);
  // A board in the middle of its second round: complete as a whole, with the current round
  // unlocked.
  record.BuildingMergeState = State::Complete;
  record.mergeRound = 2;
  record.mergeRoundState = State::Unlock;
  // Only growth is checked, since opening the board may already have caused refreshes.
  const int32_t refreshes = buildings_->refreshes;
  manager->AddRewardID(2);
  manager->AddRewardID(3);
  manager->ClaimableReward(2);
  manager->ClaimableReward(3);
  EXPECT_EQ(board->Count(Msg::EndActivity), 1);
  EXPECT_EQ(record.BuildingMergeState, State::Complete);
  EXPECT_EQ(record.mergeRound, 3);
  EXPECT_EQ(record.mergeRoundState, State::Lock);
  EXPECT_GT(buildings_->refreshes, refreshes);
}

TEST_F(MergeManagerTest, ABoardOpensOnlyOnceEveryBoardAheadHasFinishedItsFirstRound) {
  // The state and round are those of board 11, the expectation that of board 13. A board counts as
  // finished when it is Complete or already past round 1, which is why the last case opens
  // although 11 reads Unlock.
  const struct {
    const char* name;
    State first;
    int32_t firstRound;
    State expected;
  } cases[] = {
      {"ahead and playing", State::Unlock, 1, State::Lock},
      {"ahead and itself locked", State::Lock, 1, State::Lock},
      {"ahead and finished", State::Complete, 1, State::Unlock},
      {"ahead in a later round", State::Unlock, 2, State::Unlock},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Model().BuildingMergeData->BuildingMergeInfoDic.Clear();
    // Board 12 gets no record here, yet 13 can open: a board without a record does not hold back
    // those behind it.
    Record(11, c.first, c.firstRound);
    BuildingMergeInfo& later = Record(13, State::Lock);
    manager->RefreshBuildMergeState();
    EXPECT_EQ(later.BuildingMergeState, c.expected);
  }
}

TEST_F(MergeManagerTest, TheAdvertCoolDownCountsWholeSecondsOfFrameTime) {
  manager->SetVideoTime();
  EXPECT_TRUE(manager->isMergeVideoCD);
  EXPECT_EQ(manager->MergeCd(), "60s");
  EXPECT_EQ(board->Count(Msg::RefreshMergeVideoCDTime), 1);
  EXPECT_EQ(board->Count(Msg::RefreshMergeVideoCDBtn), 1);
  // Two frames gather 0.8 s, less than a whole second, so the counter stays at 60 until the third.
  manager->Update(0.4f);
  manager->Update(0.4f);
  EXPECT_EQ(manager->mergeVideoCD, 60);
  manager->Update(0.4f);  // 1.2 s gathered
  EXPECT_EQ(manager->mergeVideoCD, 59);
  // Three frames of 0.4 s always cover a second, so 3 * 59 frames are enough for the remaining 59;
  // the bound stops the loop should the countdown never end.
  for (int i = 0; i < 3 * 59 && manager->isMergeVideoCD; ++i) manager->Update(0.4f);
  EXPECT_FALSE(manager->isMergeVideoCD);
  EXPECT_EQ(manager->mergeVideoCD, 0);
  // One message when the cooldown starts and one for each of the 60 seconds counted down; the
  // button is refreshed only at the start and the end.
  EXPECT_EQ(board->Count(Msg::RefreshMergeVideoCDTime), 61);
  EXPECT_EQ(board->Count(Msg::RefreshMergeVideoCDBtn), 2);
}

TEST_F(MergeManagerTest, ClaimingTheLastRewardWithCollectablesLeftAsksFirst) {
  using Kind = mc::MergeDragState;
  // A warning needs both conditions: no other reward left to claim, and a diamond or box still on
  // the board. Building items and NotMerge items do not count.
  const struct {
    const char* name;
    bool otherClaimed;
    std::vector<Kind> items;
    bool warns;
  } cases[] = {
      {"last reward, a diamond left", true, {Kind::Merge, Kind::Diamond}, true},
      {"last reward, a box left", true, {Kind::Box}, true},
      {"last reward, building items and a bubble", true, {Kind::Merge, Kind::NotMerge}, false},
      {"not the last reward", false, {Kind::Diamond}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Opens the same board again for each case, so the rewards and items from the case before are
    // overwritten below.
    BuildingMergeInfo& record = Open(11);
    record.rewardDic.Set(2, c.otherClaimed ? Reward::UnClaimable : Reward::Claimable);
    record.rewardDic.Set(3, Reward::Claimable);
    record.mergeDrop = {};
    for (size_t i = 0; i < c.items.size(); ++i)
      record.mergeDrop.Set(static_cast<int32_t>(i), Item(1, c.items[i]));
    // The spy lives through all the cases, so only the difference counts.
    const int32_t warnings = leave->ShowCount();
    int ran = 0;
    manager->ClaimableLastReward([&ran] { ++ran; });
    EXPECT_EQ(leave->ShowCount() - warnings, c.warns ? 1 : 0);
    // When the warning shows, the claim is held back and handed over as its first argument;
    // otherwise it runs at once.
    EXPECT_EQ(ran, c.warns ? 0 : 1);
    if (c.warns) {
      // The warning runs the claim on confirmation.
      const auto confirm = sys::ArgAt<std::function<void()>>(leave->LastArgs(), 0);
      ASSERT_TRUE(confirm);
      confirm();
      EXPECT_EQ(ran, 1);
    }
  }
}

// Every change of a frame reaches the file at the frame's end in one write of the whole record;
// a game closed before that frame ends still writes it.
TEST_F(MergeManagerTest, AFramesChangesReachTheFileAtItsEnd) {
  Open(11);
  // Lets the save caused by opening reach the file first, so the checks below start from a known
  // state.
  engine::Engine::Step(0.02f);
  // Reads the file anew on each call, so it sees what was written and not what the model holds.
  auto onFile = [this] {
    const auto json = sys::ParseJson(ReadText(FileOf(BuildingMergeData::SaveKey)));
    return json["BuildingMergeInfoDic"]["11"];
  };
  ASSERT_EQ(onFile()["rewardDic"]["3"].get<int>(), static_cast<int>(Reward::None));
  manager->AddRewardID(3);
  // A second change in the same frame; both must arrive with the one write at the frame's end.
  manager->SaveBoxOutputCount();
  EXPECT_TRUE(manager->IsSaveDue());
  EXPECT_EQ(onFile()["rewardDic"]["3"].get<int>(), static_cast<int>(Reward::None)) << "written before the frame ends";
  engine::Engine::Step(0.02f);
  EXPECT_FALSE(manager->IsSaveDue());
  EXPECT_EQ(onFile()["rewardDic"]["3"].get<int>(), static_cast<int>(Reward::Claimable));
  EXPECT_EQ(onFile()["boxOutputCount"].get<int>(), 1);

  // No step follows: Saved boots a new game at once, so this change can reach the file only
  // through the old game's closing.
  manager->SaveXmaxOutputCount();
  EXPECT_EQ(Saved(11).xmaxTimesCount, 1) << "the closing game wrote the last change";
}

TEST_F(MergeManagerTest, TheBoardToOpenIsAPlayableStaffedOneElseTheFirstOpenByDefault) {
  // Nothing recorded yet: the default board's building is not placed.
  engine::Debug::ClearCaptured();
  EXPECT_EQ(manager->GetMergeBuildingID(), std::make_pair(0, false));
  EXPECT_TRUE(engine::Debug::CapturedContains("GetMergeBuildingID"));

  // The result pairs the board's id with whether it still has to be unlocked, so a locked default
  // board gives true and an unlocked one false.
  Record(11, State::Lock);
  EXPECT_EQ(manager->GetMergeBuildingID(), std::make_pair(11, true));  // shown first, then unlocked
  Record(11, State::Unlock);
  EXPECT_EQ(manager->GetMergeBuildingID(), std::make_pair(11, false));

  Record(12, State::Unlock);
  // Playable through its second round: the board is Complete, but the round is unlocked.
  Record(13, State::Complete, 2, State::Unlock);
  Place(12, true);
  Building& unstaffed = Place(13, false);
  // 13 lacks staff and 11 has no building placed, so 12 is the only one that fits.
  EXPECT_EQ(manager->GetMergeBuildingID(), std::make_pair(12, false));
  Staff(unstaffed);
  EXPECT_EQ(manager->GetMergeBuildingID(), std::make_pair(13, false));  // the last in map order
}

}  // namespace
}  // namespace mergetest
