// Every key of the save model: a changed record is written under its key and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/BuildingRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/CounterRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/PortRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "data/save/SaveModelKeysTestParts.h"
#include "voyage/sailing/SailingManager.h"

namespace savetest {
namespace {

using Marovia::MaroviaSaveModel;
namespace mc = MaroviaCommon;

// Joins both halves of the table into one list, which follows the order in which the start-up
// reads the files and ends with the per-building and per-visitor records. A key without a case in
// either half is not tested here.
std::vector<KeyCase> KeyCases() {
  using M = MaroviaSaveModel&;
  // AddNewVisitorId and StatisticalNumberOfServices save by themselves, so their cases make no
  // separate save call. The statistics case wants exactly 1: one call counts one service, and the
  // second start must not count again. Checks made with ContainsKey prove that the entry came
  // back, but not the value stored under it.
  std::vector<KeyCase> cases = {
      {"BuildingListPath", [](M m) { m.BuildingListSaveData->AddDiyCacheData(5, "a", 2); m.SaveBuildingListData(); },
       [](M m) { return m.BuildingListSaveData->DIYCacheDic.ContainsKey(5); }},
      {"PropertyPath", [](M m) { m.PropertySaveData->Water = 7; m.SaveProperty(); },
       [](M m) { return m.PropertySaveData->Water == 7; }},
      {"PortBuildingDataPath", [](M m) { m.PortBuildingData->PortLevelDic.Set(Marovia::PortType::Miami, 3); m.SavePortBuildingData(); },
       [](M m) { return m.PortBuildingData->PortLevelDic.ContainsKey(Marovia::PortType::Miami); }},
      {"VisitorIdDataPath", [](M m) { m.AddNewVisitorId(17); }, [](M m) { return m.VisitorIdSaveData->Contains(17); }},
      {"SailingPath", [](M m) { m.SailingSaveData->SailCount = 9; m.SaveSailingData(); },
       [](M m) { return m.SailingSaveData->SailCount == 9; }},
      {"TutorialDataPath", [](M m) { m.TutorialData->DIY = true; m.SaveTutorialData(); },
       [](M m) { return m.TutorialData->DIY; }},
      {"ShopAdDataPath", [](M m) { m.ShopAdData->PayCount = 3; m.SaveShopADDate(); },
       [](M m) { return m.ShopAdData->PayCount == 3; }},
      {"VisitorEventSaveDataPath", [](M m) { m.VisitorEventSaveData->HadWatchAd = true; m.SaveVisitorEventData(); },
       [](M m) { return m.VisitorEventSaveData->HadWatchAd; }},
      {"SettleSaveDataPath", [](M m) { m.SettleSaveData->TotalEarning = 11; m.SaveSettleData(); },
       [](M m) { return m.SettleSaveData->TotalEarning == 11; }},
      {"UserSettingsDataPath", [](M m) { m.UserSettings->OpenSound = false; m.SaveUserSettings(); },
       [](M m) { return !m.UserSettings->OpenSound; }},
      {"SpeedUpSaveDataPath", [](M m) { m.SpeedUpSaveData->SpeedUpCount = 4; m.SaveSpeedUpData(); },
       [](M m) { return m.SpeedUpSaveData->SpeedUpCount == 4; }},
      {"RoleCollectionListSaveDataPath", [](M m) { m.RoleCollectionListSaveData->UniversalShred = 5; m.SaveRoleCollectionData(); },
       [](M m) { return m.RoleCollectionListSaveData->UniversalShred == 5; }},
      {"MaroviaSkinSaveDataPath", [](M m) { m.MaroviaSkinSaveData->CurSkin = mc::MaroviaSkinType::Frog; m.SaveMaroviaSkinData(); },
       [](M m) { return m.MaroviaSkinSaveData->CurSkin == mc::MaroviaSkinType::Frog; }},
      {"RoleCollectedRewardSaveDataPath",
       [](M m) { m.RoleCollectedRewardSaveData->AddUnlockRole(mc::RoleType::Explorer, 5); m.SaveRoleCollectedReward(); },
       [](M m) { return m.RoleCollectedRewardSaveData->GetIsCollectedReward(mc::RoleType::Explorer); }},
      {"PortCollectedRewardSaveDataPath",
       [](M m) { m.PortCollectedRewardSaveData->AddUnlockPort(Marovia::PortType::Miami, 5); m.SavePortCollectedReward(); },
       [](M m) { return m.PortCollectedRewardSaveData->GetIsCollectedReward(Marovia::PortType::Miami); }},
      {"EventCollectedRewardSaveDataPath",
       [](M m) { m.EventCollectedRewardSaveData->AddUnlockEvent(Marovia::SailingEventType::Treasure, 5); m.SaveEventCollectedReward(); },
       [](M m) { return m.EventCollectedRewardSaveData->GetIsCollectedReward(Marovia::SailingEventType::Treasure); }},
      {"FindGoodsCollectedRewardSaveDataPath",
       [](M m) { m.FindGoodsCollectedRewardSaveData->AddUnlockFindGoods(Marovia::SailingEventType::Treasure, 5); m.SaveFindGoodsCollectedReward(); },
       [](M m) { return m.FindGoodsCollectedRewardSaveData->GetIsCollectedReward(Marovia::SailingEventType::Treasure); }},
      {"StatisticalPath", [](M m) { m.StatisticalNumberOfServices(); },
       [](M m) { return m.StatisticalSaveData->NumberOfServices == 1; }},
      {"MissionDataPath", [](M m) { m.MissionSaveData->CurIds.push_back(301); m.SaveMissionData(); },
       [](M m) { return m.MissionSaveData->CurIds == std::vector<int32_t>{301}; }},
      {"SolicitingSaveDataDataPath", [](M m) { m.SolicitingSaveData->RewardRoleIndex = 2; m.SaveSolicitingData(); },
       [](M m) { return m.SolicitingSaveData->RewardRoleIndex == 2; }},
      {"DIYAdjustSaveData", [](M m) { m.diyAdjustData->diyData.Set(Marovia::PayType::Diamond, 3); m.SaveDIYAdjustData(); },
       [](M m) { return m.diyAdjustData->diyData.ContainsKey(Marovia::PayType::Diamond); }},
      {"CollectProgressSaveDataPath",
       [](M m) { m.CollectProgressSaveData->CollectProgressDictionary.Set(4, std::make_shared<Marovia::CollectGift>()); m.SaveCollectionProgress(); },
       [](M m) { return m.CollectProgressSaveData->CollectProgressDictionary.ContainsKey(4); }},
      {"PortCollectRedMarkSaveDataPath",
       [](M m) { m.PortCollectSaveData->PortCollectRedMarkDic.Set(Marovia::PortType::Miami, true); m.SavePortCollectRedMark(); },
       [](M m) { return m.PortCollectSaveData->PortCollectRedMarkDic.ContainsKey(Marovia::PortType::Miami); }},
      {"StoreIAPDataPath", [](M m) { m.StoreIAPData->AddGiftID("gift_a"); m.SaveStoreIAPData(); },
       [](M m) { return m.StoreIAPData->HadGiftID("gift_a"); }},
  };
  // The returned vector lives until the loop ends, so its cases can be moved out instead of
  // copied.
  for (KeyCase& c : LaterKeyCases()) cases.push_back(std::move(c));
  return cases;
}

// Joins the booting fixture with gtest's parameter, so each key runs as its own test with a new
// SetUp and TearDown, and a failing key does not stop the others.
class SaveModelKeyTest : public SaveModelTest, public ::testing::WithParamInterface<KeyCase> {};

// Two starts share one folder. The first changes and saves, the file is examined in between, and
// the second has a new model that can know the change only from the disk.
TEST_P(SaveModelKeyTest, ChangeIsWrittenUnderItsKeyAndReadBack) {
  const KeyCase& c = GetParam();
  c.change(Boot());
  // A new game writes PropertyPath, LobbyMgrListDataPath and OpenGridActivitySaveDataPath by
  // itself, so for these three the file is there before the change and the read-back at the end is
  // the real proof.
  ASSERT_TRUE(std::filesystem::exists(FileOf(c.key))) << c.key;
  const std::string text = ReadText(FileOf(c.key));
  // JSON escapes a line break inside a string, so a raw one could come only from the layout of the
  // text.
  EXPECT_EQ(text.find('\n'), std::string::npos) << "compact JSON";
  // The cast matters: where char is signed, the byte 0xEF reads as -17 and would differ from 239
  // even with the mark present.
  EXPECT_NE(static_cast<unsigned char>(text[0]), 0xEF) << "no byte-order mark";
  // Boot disposes the first scope before it builds the next, so the model changed above cannot
  // answer here.
  EXPECT_TRUE(c.restored(Boot())) << c.key;
}

// gtest needs names that are unique within the suite and made of letters, digits and underscores.
// The keys fit, including BuildingDataPath_31, but a key listed twice would be refused.
INSTANTIATE_TEST_SUITE_P(AllKeys, SaveModelKeyTest, ::testing::ValuesIn(KeyCases()),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.key; });

}  // namespace
}  // namespace savetest
