// The start-up load of the save model, last part: the activities' records.
#include "common/records/ActivityRecords.h"
#include "common/records/MergeRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/save/MaroviaSaveModelIo.h"
#include "data/services/SaveModelNeighbours.h"
#include "framework/scope/ILifeScope.h"

namespace Marovia {

namespace mc = MaroviaCommon;

void MaroviaSaveModel::InitActivity() {
  Vosk::ILifeScope* scope = ThisScope();
  mainPanelManager_ = IActivityEntries::In(scope);

  // The qualified type is needed as the template argument because the member has the same name and
  // hides it; before `::SaveKey` only types and namespaces are looked up, so the short name works.
  ActivityCarouselSaveData = OrNew(Read<::Marovia::ActivityCarouselSaveData>(ActivityCarouselSaveData::SaveKey));
  // Whether the record was read or made new, it may hold no dictionary; one is put in here so that
  // later code finds it non-null.
  if (!ActivityCarouselSaveData->EnterActivityDateDic)
    ActivityCarouselSaveData->EnterActivityDateDic =
        std::make_shared<sys::Dictionary<mc::ActivityId, std::shared_ptr<Vosk::DateTimeEx>>>();

  // OrNew is not used here, since a missing record must also get its boxes and be saved at once;
  // OrNew's defaults stay in memory until a later save.
  OpenGridActivityData = Read<::Marovia::OpenGridActivityData>(OpenGridActivityData::SaveKey);
  if (!OpenGridActivityData) {
    OpenGridActivityData = std::make_shared<::Marovia::OpenGridActivityData>();
    InitOpenGridActivityData();
  }

  PuzzleMatchData = OrNew(Read<::Marovia::PuzzleMatchData>(PuzzleMatchData::SaveKey));
  LeaderboardSaveData = OrNew(Read<::Marovia::LeaderboardSaveData>(LeaderboardSaveData::SaveKey));
  JigsawPuzzleSaveData = OrNew(Read<::Marovia::JigsawPuzzleSaveData>(JigsawPuzzleSaveData::SaveKey));
  BuildingMergeData = OrNew(Read<::Marovia::BuildingMergeData>(BuildingMergeData::SaveKey));
  // Left null when nothing usable is stored, unlike the records above, so a reader must test it
  // first.
  MergeActivityData = Read<::Marovia::MergeActivityData>(MergeActivityData::SaveKey);
}

void MaroviaSaveModel::InitOpenGridActivityData() {
  if (!OpenGridActivityData) return;
  OpenGridActivityData->InitBoxes();
  SaveOpenGridActivityData();
}

}  // namespace Marovia
