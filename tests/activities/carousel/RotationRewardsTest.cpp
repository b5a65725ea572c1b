// What an ended activity still owes, claims, props, the jigsaw bookkeeping and entering an
// activity.
#include <gtest/gtest.h>

#include "activities/carousel/RotationWorld.h"
#include "common/module/ModuleConst.h"
#include "common/records/MergeRecords.h"
#include "common/time/TimeSystem.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/CollectionTables.h"
#include "data/assets/MergeTables.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/FeatureRecords.h"
#include "game/popup/AutoPopLayerManger.h"

namespace Marovia::rotationtest {
namespace {

using Goods = MaroviaCommon::GoodsType;

// Flattens a request into pairs of kind and whole amount, in the order of its reward lines. A null
// request gives an empty list, so "no request" and "a request without rewards" compare equal.
std::vector<std::pair<Goods, int32_t>> Lines(const std::shared_ptr<GetRewardInfo>& request) {
  std::vector<std::pair<Goods, int32_t>> lines;
  if (request)
    for (const auto& r : request->RewardInfos) lines.emplace_back(r->Type, r->Value());
  return lines;
}

// Box states are keyed from 0 and reward rows from 1: box 0 pays row 1 and box 2 pays row 3. Box 1
// is already claimed, so the 20 diamonds of row 2 stay out and 10 + 30 = 40 remain.
TEST_F(RotationTest, TheGridOwesTheRewardsOfItsOpenedUnclaimedBoxesOnly) {
  auto& boxes = scope->assets->Merge().OpenBoxRewards;
  for (int32_t id : {1, 2, 3}) {
    auto row = std::make_shared<OpenBoxReward>();
    row->ID = id;
    // The value 1.9 reveals when fractions are dropped. Each row is cut to 1 before adding, giving
    // 1 + 1 = 2; adding first would give 3.8 and so 3.
    row->Infos = {BoxReward{Goods::diamond, static_cast<float>(id * 10), MaroviaCommon::RoleType::None},
                  BoxReward{Goods::EmployeeCertificate, 1.9f, MaroviaCommon::RoleType::None}};
    boxes.Add(id, std::shared_ptr<const OpenBoxReward>(row));
  }
  auto& grid = *Model().OpenGridActivityData;
  grid.OpenBoxState.Clear();
  grid.OpenBoxState.Add(0, BoxState::Unlock);
  grid.OpenBoxState.Add(1, BoxState::Claimed);
  grid.OpenBoxState.Add(2, BoxState::Unlock);
  EXPECT_EQ(Lines(rotation->GetActivityUnclaimedRewardInfo(AId::GridBasedGame)),
            (std::vector<std::pair<Goods, int32_t>>{{Goods::diamond, 40}, {Goods::EmployeeCertificate, 2}}))
      << "rows 1 and 3, summed per kind, fractions dropped";
  EXPECT_TRUE(rotation->IsActivityRewardUnclaimed(AId::GridBasedGame));
  // The claim empties the boxes and saves them, so a restart cannot pay them again.
  rotation->ActivityRewardClaimed(AId::GridBasedGame);
  EXPECT_FALSE(rotation->IsActivityRewardUnclaimed(AId::GridBasedGame));
  // Looks for the first box's key directly inside the saved dictionary. Its absence shows that the
  // emptied state reached the file and not just the live record.
  EXPECT_EQ(ReadText(FileOf(OpenGridActivityData::SaveKey)).find("\"OpenBoxState\":{\"0\""), std::string::npos);
}

// The ranking counts from 0, so 1 is second place. A ranking of 4 is not fifth place but the mark
// that the reward has been claimed.
struct RaceOweCase {
  const char* name;
  RaceSt status;
  int32_t ranking;
  bool reachedTarget;
  std::vector<std::pair<Goods, int32_t>> owed;
};

// Whether a place is still owed depends on ranking, round status and earned cash together. Between
// rounds, a player who reached the target owes nothing more to collect here, while one who fell
// short still gets the place reward.
TEST_F(RotationTest, TheRaceOwesItsPlaceRewardUnlessTheRaceScreenPaidIt) {
  auto config = std::make_shared<MaroviaActivity::LeaderboardRankRewardConfig>();
  config->ID = 7;
  // A fifth row: a table longer than the four paid places.
  for (float diamonds : {100.0f, 60.0f, 30.0f, 10.0f, 5.0f}) {
    MaroviaActivity::LeaderboardRankRewardInfo place;
    place.GoodsType1 = Goods::diamond;
    place.GoodsValue1 = diamonds;
    config->Infos.push_back(place);
  }
  // The key 7 must match the RoundId of the records below, because the rewards are looked up by
  // round.
  scope->assets->Activities()._leaderboardRankRewardDic.Add(7, std::shared_ptr<const MaroviaActivity::LeaderboardRankRewardConfig>(config));
  // Rankings index the diamond list directly: 1 gives 60 and 2 gives 30. Ranking 4 would find the
  // fifth row's 5 diamonds if it were used as an index, so that row proves the claim mark is
  // checked first.
  const RaceOweCase cases[] = {
      {"second place in a running round", RaceSt::Open, 1, false, {{Goods::diamond, 60}}},
      {"the claim mark, even with a fifth row", RaceSt::Open, 4, false, {}},
      {"between rounds after reaching the target: paid by the race screen", RaceSt::WaitToOpen, 0, true, {}},
      {"between rounds short of the target: still owed", RaceSt::Preview, 2, false, {{Goods::diamond, 30}}},
  };
  for (const auto& c : cases) {
    // A new record replaces the old one for each case, so no ranking, status or cash carries over
    // from the case before.
    auto record = std::make_shared<LeaderboardSaveData>();
    record->RoundId = 7;
    record->Round = 0;
    record->Status = c.status;
    record->TargetCash = BigNum(1000);
    record->PlayerData = std::make_shared<LeaderboardPlayerData>();
    record->PlayerData->Ranking = c.ranking;
    // 1000 equals TargetCash exactly, so meeting the target counts as reaching it; 10 is clearly
    // short.
    record->PlayerData->CurEarnCash = BigNum(c.reachedTarget ? 1000 : 10);
    Model().LeaderboardSaveData = record;
    EXPECT_EQ(Lines(rotation->GetActivityUnclaimedRewardInfo(AId::Leaderboard)), c.owed) << c.name;
  }
  // Continues with the last case's record, which was owed 30 diamonds. Only the round changes, to
  // one without a reward table entry, and the result is empty instead of a failure.
  Model().LeaderboardSaveData->RoundId = 8;
  EXPECT_TRUE(Lines(rotation->GetActivityUnclaimedRewardInfo(AId::Leaderboard)).empty()) << "a round without rewards";
  Model().LeaderboardSaveData->RoundId = 7;
  rotation->ActivityRewardClaimed(AId::Leaderboard);
  // Claiming writes ranking 4, the same mark that the second case shows to owe nothing, so a later
  // query cannot pay the place twice.
  EXPECT_EQ(Model().LeaderboardSaveData->PlayerData->Ranking, 4);
}

// Sets up one jigsaw line, fragments 1 and 2, worth 3 shreds, and the role Explorer, which takes 9
// shreds. Fragments 1 and 2 are placed, 3 and 4 taken but not placed; together these four count as
// the whole jigsaw.
class JigsawOweTest : public RotationTest {
 protected:
  void SetUp() override {
    RotationTest::SetUp();
    auto& tables = scope->assets->Activities();
    auto check = std::make_shared<MaroviaActivity::JigsawPuzzleCheckConfig>();
    check->Id = 1;
    check->Fragments = {1, 2};
    tables.JigsawPuzzleCheckConfigDic.Add(1, std::shared_ptr<const MaroviaActivity::JigsawPuzzleCheckConfig>(check));
    auto reward = std::make_shared<MaroviaActivity::JigsawPuzzleRewardConfig>();
    reward->Id = 1;
    reward->GoodsType = Goods::RoleShred;
    reward->Value = 3;
    tables.JigsawPuzzleRewardConfigDic.Add(1, std::shared_ptr<const MaroviaActivity::JigsawPuzzleRewardConfig>(reward));
    auto role = std::make_shared<RoleCollectionConfig>();
    role->Id = MaroviaCommon::RoleType::Explorer;
    role->Fragment = 9;
    scope->assets->Collections()._roleCollectionConfigDic.Add(MaroviaCommon::RoleType::Explorer,
                                                               std::shared_ptr<const RoleCollectionConfig>(role));
    auto& jigsaw = *Model().JigsawPuzzleSaveData;
    jigsaw.FragmentCompleteIds = {1, 2};
    jigsaw.FragmentCollectIds = {3, 4};
  }
};

// The flag decides whether the role for the full jigsaw is included; with false only the line's 3
// shreds are listed.
TEST_F(JigsawOweTest, EveryFragmentInAddsTheRoleAsAVisitorOrAsHalfItsShredsOnceOwned) {
  auto owed = rotation->JigsawPuzzleUnclaimedRewardInfo(true);
  EXPECT_EQ(Lines(owed), (std::vector<std::pair<Goods, int32_t>>{{Goods::RoleShred, 3}, {Goods::Visitor, 1}}));
  EXPECT_EQ(owed->RewardInfos.back()->RoleType, MaroviaCommon::RoleType::Explorer);
  EXPECT_TRUE(Model().JigsawPuzzleSaveData->CollectAllFragment);
  // Once Explorer is owned, the visitor turns into half its shreds, rounded down: 9 / 2 = 4. They
  // join the line's 3 in a single entry of 7 instead of forming a second one.
  Model().SolicitingSaveData->UnlockRoleTypes.push_back(MaroviaCommon::RoleType::Explorer);
  EXPECT_EQ(Lines(rotation->JigsawPuzzleUnclaimedRewardInfo(true)),
            (std::vector<std::pair<Goods, int32_t>>{{Goods::RoleShred, 3 + 4}}));
  EXPECT_EQ(Lines(rotation->JigsawPuzzleUnclaimedRewardInfo(false)),
            (std::vector<std::pair<Goods, int32_t>>{{Goods::RoleShred, 3}}));
  // A line with a fragment neither taken nor placed pays nothing.
  Model().JigsawPuzzleSaveData->FragmentCompleteIds = {1};
  EXPECT_TRUE(rotation->GetJigsawPuzzleRewardIds()->empty());
}

// The grid's owed shreds of a role (Explorer needs 9): the pop-up shows them as the role's progress
// and what is left over as converted shreds; when they complete the role, the pop-up reveals it.
TEST_F(JigsawOweTest, TheGridsOwedShredsShowTheRolesProgressAndRevealItWhenComplete) {
  struct Case {
    int32_t shreds;
    std::vector<std::pair<Goods, int32_t>> lines;
    MaroviaCommon::RoleType revealed;
  };
  // 4 shreds stay below the needed 9, so there is one line and no reveal. 12 shreds split into 9
  // that complete the role and 3 left over, both still of the shred kind, and Explorer is
  // revealed.
  for (const Case& c : {Case{4, {{Goods::RoleShred, 4}}, MaroviaCommon::RoleType::None},
                        Case{12, {{Goods::RoleShred, 9}, {Goods::RoleShred, 3}}, MaroviaCommon::RoleType::Explorer}}) {
    SCOPED_TRACE(c.shreds);
    auto row = std::make_shared<OpenBoxReward>();
    row->ID = 1;
    row->Infos = {BoxReward{Goods::RoleShred, static_cast<float>(c.shreds), MaroviaCommon::RoleType::Explorer}};
    // Set replaces the row left under key 1 by the previous case, so each pass is judged by its
    // own shred count.
    scope->assets->Merge().OpenBoxRewards.Set(1, std::shared_ptr<const OpenBoxReward>(row));
    auto& grid = *Model().OpenGridActivityData;
    grid.OpenBoxState.Clear();
    grid.OpenBoxState.Add(0, BoxState::Unlock);
    auto owed = rotation->GetActivityUnclaimedRewardInfo(AId::GridBasedGame);
    EXPECT_EQ(Lines(owed), c.lines);
    EXPECT_EQ(owed->ShowReplenishRoleType, c.revealed);
  }
}

TEST_F(JigsawOweTest, FragmentsAreTakenOnlyWhileTheJigsawIsOpen) {
  auto& jigsaw = *Model().JigsawPuzzleSaveData;
  // Leaves fragment 3 taken and 4 free, so the later call can mix a placed, a taken and a new
  // fragment.
  jigsaw.FragmentCollectIds = {3};
  // A file that does not exist reads as empty text, so the comparison before and after also
  // notices a file being created by the refused call.
  auto saved = [&] {
    const auto file = FileOf(JigsawPuzzleSaveData::SaveKey);
    return std::filesystem::exists(file) ? ReadText(file) : std::string();
  };
  const std::string before = saved();
  rotation->AddJigsawPuzzleFragment({4, 5});
  EXPECT_EQ(jigsaw.FragmentCollectIds, std::vector<int32_t>{3});
  EXPECT_EQ(saved(), before) << "nothing saved";
  SetLevel(5);
  Current(AId::JigsawPuzzle, St::Open, 1);
  // 2 is already placed and 3 already taken, so only 4 is added. That brings in the last of the
  // four fragments, and the flag for a full collection is set.
  rotation->AddJigsawPuzzleFragment({2, 3, 4});
  EXPECT_EQ(jigsaw.FragmentCollectIds, (std::vector<int32_t>{3, 4})) << "placed and taken ones are not taken again";
  EXPECT_TRUE(jigsaw.CollectAllFragment);
  // Matches the saved list as exact text, so both its content and its order must have been written
  // after the fragments were taken.
  EXPECT_NE(saved().find("\"FragmentCollectIds\":[3,4]"), std::string::npos);
}

// The grid counts shovels and the puzzle match counts bottles, each from its own record. The race
// has no such prop, so its remaining number is 0.
TEST_F(RotationTest, PropsLeftAreTheShovelsOrTheBottles) {
  Model().OpenGridActivityData->ShovelNum = 2;
  Model().PuzzleMatchData->BottleNum = 0;
  EXPECT_TRUE(rotation->HadPropUnused(AId::GridBasedGame));
  EXPECT_FALSE(rotation->HadPropUnused(AId::PuzzleMatch));
  EXPECT_EQ(rotation->RemainingPropsNum(AId::Leaderboard), 0);
}

// The flag recorded stands for two effects at once: a start event is tracked and the entry date is
// today's.
struct EnterCase {
  const char* name;
  AId id;
  bool fromMainPage;
  int32_t daysSinceLastEntry;  // -1: never entered
  int32_t raceRound;
  bool recorded;
};

// A pop-up entry is recorded even on the same day, a button entry only when the day has changed.
// For the race by pop-up the round matters too: round 0 is recorded, round 2 is not, although
// neither case has an earlier entry.
TEST_F(RotationTest, EnteringRecordsTheDayAndTheStartEventByPathAndDay) {
  const EnterCase cases[] = {
      {"pop-up, first entry", AId::GridBasedGame, false, -1, 0, true},
      {"pop-up, the same day again", AId::GridBasedGame, false, 0, 0, true},
      {"button, the same day", AId::GridBasedGame, true, 0, 0, false},
      {"button, the next day", AId::GridBasedGame, true, 1, 0, true},
      {"race by pop-up in its first round", AId::Leaderboard, false, -1, 0, true},
      {"race by pop-up in a later round", AId::Leaderboard, false, -1, 2, false},
  };
  for (const auto& c : cases) {
    track->startedActivities.clear();
    // The date stored by the previous case would otherwise remain, and -1 could not stand for an
    // activity never entered.
    Record().EnterActivityDateDic->Clear();
    // Stores a calendar date counted back from today: 0 gives today, 1 gives yesterday. The time
    // of day is cut off, so the cases do not depend on the hour at which they run.
    if (c.daysSinceLastEntry >= 0)
      Record().EnterActivityDateDic->Set(
          c.id, std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().Date().AddDays(-c.daysSinceLastEntry)));
    Model().LeaderboardSaveData->Round = c.raceRound;
    activityModule->messages.clear();
    activityModule->entered = 0;
    rotation->EnterActivity(c.id, c.fromMainPage);
    EXPECT_TRUE(rotation->InActivityPage) << c.name;
    // Whatever is recorded, the activity module is told which activity and is entered.
    ASSERT_EQ(activityModule->messages.size(), 1u) << c.name;
    EXPECT_EQ(activityModule->messages[0].id, ModuleConst::MSG_Activity_Set_Entry) << c.name;
    EXPECT_EQ(sys::ArgAt<AId>(activityModule->messages[0].args, 0), c.id) << c.name;
    EXPECT_EQ(activityModule->entered, 1) << c.name;
    EXPECT_EQ(track->startedActivities.size(), c.recorded ? 1u : 0u) << c.name;
    if (c.recorded) {
      EXPECT_EQ(Record().GetEnterActivityDate(c.id), TimeSystem::GetLocalTime().Date()) << c.name;
    }
  }
}

// Entering moves a waiting round on by starting it. The second entry, with the status set to Open,
// must leave the count at 1, since starting again would restart a round in progress.
TEST_F(RotationTest, EnteringTheRaceStartsAWaitingRound) {
  Model().LeaderboardSaveData->Status = RaceSt::WaitToOpen;
  rotation->EnterActivity(AId::Leaderboard, false);
  EXPECT_EQ(race->roundsStarted, 1);
  Model().LeaderboardSaveData->Status = RaceSt::Open;
  rotation->EnterActivity(AId::Leaderboard, false);
  EXPECT_EQ(race->roundsStarted, 1);
}

}  // namespace
}  // namespace Marovia::rotationtest
