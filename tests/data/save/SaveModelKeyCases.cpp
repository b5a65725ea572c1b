// The later half of the save model's keys, kept apart so the case table compiles in two units.
#include "data/save/SaveModelKeysTestParts.h"

#include <filesystem>
#include <memory>

#include "common/records/ActivityRecords.h"
#include "common/records/MergeRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/save/SaveModelFixture.h"

namespace savetest {

using Marovia::MaroviaSaveModel;
namespace mc = MaroviaCommon;

// Each case pairs a change with a check that is run on the model of a later start. The change must
// leave a value that a new game does not have, otherwise the check would pass without anything
// being read. The first cases set a field and then call its save method, while AddMergeUnlockKey
// saves by itself and needs no second call. The red mark cases check that the entry is present,
// not the value stored under it.
std::vector<KeyCase> LaterKeyCases() {
  using M = MaroviaSaveModel&;
  // The lambdas capture nothing, so a case carries no state from one run to the next, and what the
  // check sees must come from the model it is given. The ShowVisitorIds check compares the whole
  // list: it wants exactly one 9, so an entry lost or added twice fails as well.
  return {
      {"EventCollectRedMarkSaveDataPath",
       [](M m) { m.EventCollectSaveData->EventCollectRedMarkDic.Set(Marovia::SailingEventType::Treasure, true); m.SaveEventCollectRedMark(); },
       [](M m) { return m.EventCollectSaveData->EventCollectRedMarkDic.ContainsKey(Marovia::SailingEventType::Treasure); }},
      {"FindGoodsCollectRedMarkSaveDataPath",
       [](M m) { m.FindGoodsCollectSaveData->FindGoodsCollectRedMarkDic.Set(Marovia::SailingEventType::Treasure, true); m.SaveFindGoodsCollectRedMark(); },
       [](M m) { return m.FindGoodsCollectSaveData->FindGoodsCollectRedMarkDic.ContainsKey(Marovia::SailingEventType::Treasure); }},
      {"RewardWheelDataSaveDataPath", [](M m) { m.RewardWheelSaveData->CurShowWheelId = 6; m.SaveRewardWheelSaveData(); },
       [](M m) { return m.RewardWheelSaveData->CurShowWheelId == 6; }},
      {"SignDaySaveDataPath", [](M m) { m.SignDaySaveData->WeekIndex = 2; m.SaveSignDaySaveData(); },
       [](M m) { return m.SignDaySaveData->WeekIndex == 2; }},
      {"PassCardSaveDataPath", [](M m) { m.PassCardSaveData->passAnimaLv = 12; m.SavePassCardSaveData(); },
       [](M m) { return m.PassCardSaveData->passAnimaLv == 12; }},
      {"LockRubbishAreaDataPath", [](M m) { m.LockRubbishAreaData->AddArea(8); m.SaveLockRubbishAreaData(); },
       [](M m) { return m.LockRubbishAreaData->IsAreaUnlock(8); }},
      {"AdjustUserKeySaveDataPath", [](M m) { m.AdjustUserKeySaveData->AddKey("k1"); m.SaveAdjustUserKeyData(); },
       [](M m) { return m.AdjustUserKeySaveData->KeyDic.ContainsKey("k1"); }},
      {"LobbyMgrListDataPath", [](M m) { m.LobbyMgrListData->IsHandleOldUserData = true; m.SaveLobbyMgrListData(); },
       [](M m) { return m.LobbyMgrListData->IsHandleOldUserData; }},
      {"GuestLotterySaveDataPath", [](M m) { m.GuestLotterySaveData->LotteryCycleCount = 3; m.SaveGuestLotteryData(); },
       [](M m) { return m.GuestLotterySaveData->LotteryCycleCount == 3; }},
      {"ActivityCarouselSaveDataPath", [](M m) { m.ActivityCarouselSaveData->ShowVisitorIds.push_back(9); m.SaveActivityCarouselData(); },
       [](M m) { return m.ActivityCarouselSaveData->ShowVisitorIds == std::vector<int32_t>{9}; }},
      {"OpenGridActivitySaveDataPath", [](M m) { m.OpenGridActivityData->ShovelNum = 3; m.SaveOpenGridActivityData(); },
       [](M m) { return m.OpenGridActivityData->ShovelNum == 3; }},
      {"PuzzleMatchSaveDataPath", [](M m) { m.PuzzleMatchData->BottleNum = 4; m.SaveMagicCauldronData(); },
       [](M m) { return m.PuzzleMatchData->BottleNum == 4; }},
      {"LeaderboardSaveDataPath", [](M m) { m.LeaderboardSaveData->Round = 2; m.SaveLeaderboardData(); },
       [](M m) { return m.LeaderboardSaveData->Round == 2; }},
      {"JigsawPuzzleSaveDataPath", [](M m) { m.JigsawPuzzleSaveData->TakeId = 5; m.SaveJigsawPuzzleSaveData(); },
       [](M m) { return m.JigsawPuzzleSaveData->TakeId == 5; }},
      {"BuildingMergeSaveDataPath", [](M m) { m.AddMergeUnlockKey(2, mc::AddPropertyType::Task); },
       [](M m) { return m.BuildingMergeData->MergeUnlockKey == 2; }},
      {"BuildingDataPath_31",
       [](M m) {
         // The records of one building are not fields of the model but have a file for each id.
         // The 31 given here becomes the suffix in BuildingDataPath_31, so it must agree with the
         // key above and with the id in the check.
         auto b = std::make_shared<Marovia::BuildingSaveData>(31, mc::BuildingType::Restaurant);
         // Level and type are both compared after loading. The check tests the pointer first,
         // since an absent record loads as null.
         b->Level = 3;
         m.SaveBuildingData(b, false);
       },
       [](M m) { auto b = m.LoadBuildingData(31); return b && b->Level == 3 && b->Type == mc::BuildingType::Restaurant; }},
      {"BuildingEmployeeDataPath_31",
       [](M m) {
         auto e = std::make_shared<Marovia::BuildingEmployeeSaveData>(31);
         // The entry is filed under 2, and the check asks for it with building 31 and employee 2,
         // so these numbers must agree.
         e->EmployeeDatas.Set(2, std::make_shared<Marovia::EmployeeSaveData>(Marovia::EmployeeType::Chef, 2));
         m.SaveBuildingEmployeeData(e);
       },
       [](M m) { auto e = m.GetEmployeeSaveData(31, 2); return e && e->EmployeeType == Marovia::EmployeeType::Chef; }},
      {"VisitorDataPath_77",
       [](M m) {
         auto v = std::make_shared<Marovia::VisitorInfo>();
         // The id picks the file, so it has to be set before the save: 77 gives
         // VisitorDataPath_77.
         v->Id = 77;
         v->StayTime = 120;
         m.SaveVisitorInfo(v);
       },
       [](M m) { auto v = m.LoadVisitorInfo(77); return v && v->StayTime == 120; }},
  };
}

}  // namespace savetest
