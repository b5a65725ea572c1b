// The start-up load of the save model, second part: the records read once the player's language
// is known, in load order with the defaults of a new game.
#include "data/records/ActivitySaveRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/save/MaroviaSaveModelIo.h"
#include "data/services/SaveModelNeighbours.h"

namespace Marovia {

void MaroviaSaveModel::LoadProgressKeys() {
  StatisticalSaveData = OrNew(Read<::Marovia::StatisticalSaveData>(StatisticalSaveData::SaveKey));
  // The lists of the mission and recruiting records are always present in memory.
  MissionSaveData = OrNew(Read<::Marovia::MissionSaveData>(MissionSaveData::SaveKey));
  SolicitingSaveData = OrNew(Read<::Marovia::SolicitingSaveData>(SolicitingSaveData::SaveKey));
  diyAdjustData = OrNew(Read<::Marovia::DiyAdjustData>(DiyAdjustData::SaveKey));
  CollectProgressSaveData = OrNew(Read<::Marovia::CollectProgressSaveData>(CollectProgressSaveData::SaveKey));
  PortCollectSaveData = OrNew(Read<::Marovia::PortCollectSaveData>(PortCollectSaveData::SaveKey));
  StoreIAPData = OrNew(Read<::Marovia::StoreIAPData>(StoreIAPData::SaveKey));
  EventCollectSaveData = OrNew(Read<::Marovia::EventCollectSaveData>(EventCollectSaveData::SaveKey));
  FindGoodsCollectSaveData = OrNew(Read<::Marovia::FindGoodsCollectSaveData>(FindGoodsCollectSaveData::SaveKey));

  RewardWheelSaveData = OrNew(Read<::Marovia::RewardWheelSaveData>(RewardWheelSaveData::SaveKey));
  if (rewardWheelManager_) rewardWheelManager_->RefreshTime();

  SignDaySaveData = OrNew(Read<::Marovia::SignDaySaveData>(SignDaySaveData::SaveKey));
  PassCardSaveData = OrNew(Read<::Marovia::PassCardSaveData>(PassCardSaveData::SaveKey));
  LockRubbishAreaData = OrNew(Read<::Marovia::LockRubbishAreaData>(LockRubbishAreaData::SaveKey));
  AdjustUserKeySaveData = OrNew(Read<::Marovia::AdjustUserKeySaveData>(AdjustUserKeySaveData::SaveKey));

  LobbyMgrListData = Read<::Marovia::LobbyMgrListSaveData>(LobbyMgrListSaveData::SaveKey);
  if (!LobbyMgrListData) {
    LobbyMgrListData = ::Marovia::LobbyMgrListSaveData::CreateFirstRun();
    SaveLobbyMgrListData();
  }

  GuestLotterySaveData = OrNew(Read<::Marovia::GuestLotterySaveData>(GuestLotterySaveData::SaveKey));
}

}  // namespace Marovia
