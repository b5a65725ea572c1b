// The whole-save map's entries: the decorations, the collections, the skins, the purchases, the pass, the
// ports and the profile.
// Listed apart from the others so that the record types' readers and writers do not all
// compile in one unit.
#include "online/cloudsave/CloudSaveMap.h"

namespace Marovia {

using namespace cloudmap;

// Adds this group's rows to the shared entry table, each tying a storage key to a record type, a
// way to fetch the live record and a way to put a replacement back and save it. Nothing is read or
// saved while the rows are added; the table is used later, when a map is built or applied. Rows
// are appended in the order written here, which becomes their order in the table.
void RemoteGameSavingManager::AppendCollectionsEntries(std::vector<Entry>& v) {
  v.push_back(CLOUD_SAVE_MODEL_RECORD("DIYAdjustSaveData", DiyAdjustData, diyAdjustData, SaveDIYAdjustData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("RoleCollectionListSaveDataPath", RoleCollectionListSaveData,
                                      RoleCollectionListSaveData, SaveRoleCollectionData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("CollectProgressSaveDataPath", CollectProgressSaveData, CollectProgressSaveData,
                                      SaveCollectionProgress));
  // The key says RedMark but the record type does not, so this row is easily confused with the
  // PortCollectedReward one below, which has its own key, type and save method.
  v.push_back(CLOUD_SAVE_MODEL_RECORD("PortCollectRedMarkSaveDataPath", PortCollectSaveData, PortCollectSaveData,
                                      SavePortCollectRedMark));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("EventCollectRedMarkSaveDataPath", EventCollectSaveData, EventCollectSaveData,
                                      SaveEventCollectRedMark));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("FindGoodsCollectRedMarkSaveDataPath", FindGoodsCollectSaveData,
                                      FindGoodsCollectSaveData, SaveFindGoodsCollectRedMark));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("RoleCollectedRewardSaveDataPath", RoleCollectedRewardSaveData,
                                      RoleCollectedRewardSaveData, SaveRoleCollectedReward));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("PortCollectedRewardSaveDataPath", PortCollectedRewardSaveData,
                                      PortCollectedRewardSaveData, SavePortCollectedReward));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("EventCollectedRewardSaveDataPath", EventCollectedRewardSaveData,
                                      EventCollectedRewardSaveData, SaveEventCollectedReward));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("FindGoodsCollectedRewardSaveDataPath", FindGoodsCollectedRewardSaveData,
                                      FindGoodsCollectedRewardSaveData, SaveFindGoodsCollectedReward));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("MaroviaSkinSaveDataPath", MaroviaSkinSaveData, MaroviaSkinSaveData,
                                      SaveMaroviaSkinData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("StoreIAPDataPath", StoreIAPData, StoreIAPData, SaveStoreIAPData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("PassCardSaveDataPath", PassCardSaveData, PassCardSaveData, SavePassCardSaveData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("PortBuildingDataPath", PortBuildingData, PortBuildingData, SavePortBuildingData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("AdjustUserKeySaveDataPath", AdjustUserKeySaveData, AdjustUserKeySaveData,
                                      SaveAdjustUserKeyData));
  // Written out by hand, with UserManager as the record's owner. The first lambda yields null when
  // no UserManager is found, so the reader has to allow for a missing record.
  v.push_back(CloudRecord<::Marovia::UserData>(
      "UserDataPath", [](CloudSaver& m) { auto* u = m.Find<UserManager>(); return u ? u->UserData : nullptr; },
      [](CloudSaver& m, std::shared_ptr<::Marovia::UserData> r) {
        // Without a UserManager the incoming record is dropped silently, and no failure is
        // returned from here.
        if (auto* u = m.Find<UserManager>()) {
          // The new record replaces the manager's pointer before SaveData, which takes no argument
          // and so cannot be handed the record directly.
          u->UserData = std::move(r);
          u->SaveData();
        }
      }));
}

}  // namespace Marovia
