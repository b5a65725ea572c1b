// The two index records, the built buildings by kind and the visitor ids aboard, rebuilt from the
// per-building and per-visitor records present when the index itself reads as missing: a damaged
// index would otherwise drop every building or visitor it lists while their records stay on disk.
#include <algorithm>
#include <charconv>

#include "data/records/BuildingRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/save/MaroviaSaveModelIo.h"
#include "engine/core/Debug.h"
#include "framework/storage/FileUtils.h"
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

}  // namespace Marovia
