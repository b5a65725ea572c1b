// The whole-save map's entries: the save model's records of the ship, its visitors and voyages, with the buildings'
// and visitors' nested maps.
// Listed apart from the others so that the record types' readers and writers do not all
// compile in one unit.
#include "online/cloudsave/CloudSaveMap.h"

namespace Marovia {

using namespace cloudmap;

// Adds the save model's records together with three nested entries and two plain preferences. A
// record line matches a storage key with a type, a member and a save method; a nested line has
// only a key and a kind, since it names no single record.
void RemoteGameSavingManager::AppendShipEntries(std::vector<Entry>& v) {
  using K = CloudEntryKind;
  using I = CloudEntryInclude;
  v.push_back(CLOUD_SAVE_MODEL_RECORD("PropertyPath", PropertySaveData, PropertySaveData, SaveProperty));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("BuildingListPath", BuildingListSaveData, BuildingListSaveData, SaveBuildingListData));
  // The building data and the employee data are two separate nested entries, each under its own
  // key constant.
  v.push_back(CloudSpecial(BuildingDataKey, K::Nested));
  v.push_back(CloudSpecial(BuildingEmployeeDataKey, K::Nested));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("LockRubbishAreaDataPath", LockRubbishAreaData, LockRubbishAreaData,
                                      SaveLockRubbishAreaData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("VisitorIdDataPath", VisitorIdSaveData, VisitorIdSaveData, SaveVisitorIdData));
  // This number is included under the Always rule, while the text preference at the end of the
  // list uses PrefPresent.
  v.push_back(CloudPref(MaroviaSaveModel::VisitorIdKey, K::PrefInt, I::Always));
  // The visitors' details are nested under their own key, apart from the list of visitor ids added
  // above.
  v.push_back(CloudSpecial(VisitorInfoSaveKey, K::Nested));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("SolicitingSaveDataDataPath", SolicitingSaveData, SolicitingSaveData,
                                      SaveSolicitingData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("SailingPath", SailingSaveData, SailingSaveData, SaveSailingData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("SpeedUpSaveDataPath", SpeedUpSaveData, SpeedUpSaveData, SaveSpeedUpData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("StatisticalPath", StatisticalSaveData, StatisticalSaveData, SaveStatisticalData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("VisitorEventSaveDataPath", VisitorEventSaveData, VisitorEventSaveData,
                                      SaveVisitorEventData));
  // Type and member differ in name here: LobbyMgrListSaveData is the record's type,
  // LobbyMgrListData the member that holds it.
  v.push_back(CLOUD_SAVE_MODEL_RECORD("LobbyMgrListDataPath", LobbyMgrListSaveData, LobbyMgrListData,
                                      SaveLobbyMgrListData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("SettleSaveDataPath", SettleSaveData, SettleSaveData, SaveSettleData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("MissionDataPath", MissionSaveData, MissionSaveData, SaveMissionData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("TutorialDataPath", TutorialData, TutorialData, SaveTutorialData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("RewardWheelDataSaveDataPath", RewardWheelSaveData, RewardWheelSaveData,
                                      SaveRewardWheelSaveData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("SignDaySaveDataPath", SignDaySaveData, SignDaySaveData, SaveSignDaySaveData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("UserSettingsDataPath", UserSettings, UserSettings, SaveUserSettings));
  // The save method's name does not follow the record's, so it has to be looked up and cannot be
  // derived from the key or the type.
  v.push_back(CLOUD_SAVE_MODEL_RECORD("ShopAdDataPath", ShopAdData, ShopAdData, SaveShopADDate));
  // The key comes from the save model's own constant, so the game and this map cannot drift apart.
  v.push_back(CloudPref(MaroviaSaveModel::ReduceDiamondAdjustFirstKey, K::PrefText, I::PrefPresent));
}

}  // namespace Marovia
