// The two index records, the built buildings by kind and the visitor ids aboard, rebuilt from the
// per-building and per-visitor records present when the index itself reads as missing: a damaged
// index would otherwise drop every building or visitor it lists while their records stay on disk.
// An index that reads is checked against those records both ways, since a disk that filled up
// mid-frame can leave the two out of step.
#include <algorithm>
#include <charconv>

#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/save/MaroviaSaveModelIo.h"
#include "data/save/ListedBuildingRepair.h"
#include "framework/scope/ILifeScope.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/storage/FileUtils.h"
#include "framework/storage/StorageSystem.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

namespace {

// The ids of the stored keys of a per-entity key format ("...{0}"), each key exactly as its id
// formats it.
std::vector<int32_t> StoredIds(std::string_view format) {
  const std::string prefix(format.substr(0, format.find("{0}")));
  std::vector<int32_t> ids;
  for (const std::string& key : Vosk::FileUtils::KeysWithPrefix(prefix, RecordMode())) {
    const char* first = key.data() + prefix.size();
    const char* last = key.data() + key.size();
    int32_t id = 0;
    auto [end, ec] = std::from_chars(first, last, id);
    if (ec != std::errc() || end != last || sys::Format(std::string(format), id) != key) continue;
    ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Whether something the key stored was once kept aside (its first copy aside is there).
bool WasKeptAside(const std::string& key) {
  if (RecordMode() == Vosk::ESaveMode::Preferences) return engine::PlayerPrefs::HasKey(key + ".corrupt");
  return engine::FileSystem::Exists(Vosk::FileUtils::PathOf(key, RecordMode()) + ".corrupt");
}

}  // namespace

void RebuildBuildingList(MaroviaSaveModel& model) {
  auto list = std::make_shared<BuildingListSaveData>();
  model.BuildingListSaveData = list;
  int32_t found = 0;
  for (int32_t id : StoredIds(BuildingSaveData::SaveKeyFormat)) {
    std::shared_ptr<BuildingSaveData> record = model.LoadBuildingData(id);
    if (!record) continue;
    list->AddBuilding(*record);
    ++found;
  }
  if (found == 0) return;
  engine::Debug::LogWarning(sys::Format("'{0}' is missing: the list of buildings is rebuilt from the {1} building records",
                                        BuildingListSaveData::SaveKey, found));
  model.SaveBuildingListData();
}

void RebuildVisitorIds(MaroviaSaveModel& model) {
  auto ids = std::make_shared<VisitorIdSaveData>();
  model.VisitorIdSaveData = ids;
  for (int32_t id : StoredIds(VisitorInfo::SaveKeyFormat)) ids->Add(id);
  if (ids->AllIds.empty()) return;
  engine::Debug::LogWarning(sys::Format("'{0}' is missing: the visitor ids are rebuilt from the {1} visitor records",
                                        VisitorIdSaveData::SaveKey, ids->AllIds.size()));
  model.SaveVisitorIdData();
}

void ReconcileBuildingList(MaroviaSaveModel& model, const AssetsManager* assets, Vosk::StorageSystem* storage) {
  auto& list = model.BuildingListSaveData;
  if (!list || !storage) return;
  std::vector<int32_t> listed;
  for (const auto& [type, ids] : list->AllBuildingDic) listed.insert(listed.end(), ids.begin(), ids.end());
  std::sort(listed.begin(), listed.end());
  bool changed = false;
  // A record the list lacks: its building was built, the list's save did not reach the disk.
  for (int32_t id : StoredIds(BuildingSaveData::SaveKeyFormat)) {
    if (std::binary_search(listed.begin(), listed.end(), id)) continue;
    std::shared_ptr<BuildingSaveData> record = model.LoadBuildingData(id);
    if (!record) continue;
    list->AddBuilding(*record);
    engine::Debug::LogWarning(sys::Format("Building {0} has a record but is not in '{1}': listed again", id,
                                          BuildingListSaveData::SaveKey));
    changed = true;
  }
  if (changed) model.SaveBuildingListData();
  if (assets) RebuildAbsentListedBuildings(model, *assets);
}

void RebuildAbsentListedBuildings(MaroviaSaveModel& model, const AssetsManager& assets) {
  const auto& list = model.BuildingListSaveData;
  Vosk::ILifeScope* scope = model.ThisScope();
  Vosk::StorageSystem* storage = scope ? scope->Get<Vosk::StorageSystem>(true) : nullptr;
  if (!list || !storage) return;
  std::vector<int32_t> listed;
  for (const auto& [type, ids] : list->AllBuildingDic) listed.insert(listed.end(), ids.begin(), ids.end());
  // A listed building whose record never reached the disk (absent, nothing kept aside) stands as
  // it does when first placed; one whose record was kept aside waits for it, unrecovered.
  for (int32_t id : listed) {
    const std::string key = MaroviaSaveModel::BuildingDataSaveKey(id);
    if (storage->HasKey(key, RecordMode()) || WasKeptAside(key)) continue;
    const BuildingConfig* row = assets.GetBuildingInfo(id);
    if (!row) continue;
    auto record = std::make_shared<BuildingSaveData>(id, row->BType);
    record->CompleteBuild = true;
    record->RefreshBuff(row);
    engine::Debug::LogWarning(sys::Format("Building {0} is listed in '{1}' without a record: rebuilt as first placed", id,
                                          BuildingListSaveData::SaveKey));
    model.SaveBuildingData(record, false);
  }
}

void ReconcileVisitorIds(MaroviaSaveModel& model) {
  auto& ids = model.VisitorIdSaveData;
  if (!ids) return;
  // A record the list lacks: its visitor boarded, the list's save did not reach the disk. A listed
  // id without a record is left to the visitors' recovery, which drops it.
  int32_t joined = 0;
  for (int32_t id : StoredIds(VisitorInfo::SaveKeyFormat)) {
    if (std::find(ids->AllIds.begin(), ids->AllIds.end(), id) != ids->AllIds.end()) continue;
    if (!model.LoadVisitorInfo(id)) continue;
    ids->Add(id);
    ++joined;
  }
  if (joined == 0) return;
  engine::Debug::LogWarning(sys::Format("{0} visitor records were not in '{1}': listed again", joined,
                                        VisitorIdSaveData::SaveKey));
  model.SaveVisitorIdData();
}

}  // namespace Marovia
