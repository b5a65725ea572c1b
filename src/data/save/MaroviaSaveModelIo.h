#pragma once
// The save model's one way to read, to write and to keep aside a record (private to the model's
// sources and the visitor recovery, which parks a visitor whose role has no table row).
#include <memory>
#include <string>
#include <vector>

#include "common/utils/Utils.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "framework/storage/FileUtils.h"
#include "framework/storage/StorageSystem.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {

class AssetsManager;

// The member names a record of T is written with.
template <class T>
const std::vector<std::string>& RecordMembers() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    const sys::Json json = sys::ToJson(T{});
    if (json.is_object())
      for (const auto& item : json.items()) out.push_back(item.key());
    return out;
  }();
  return names;
}

// Whether the record holds nothing but its defaults, as one read from `{}` does. Asked of a copy:
// writing a record can refresh what it caches (a building's remaining times).
template <class T>
bool ReadsAsDefault(const T& record) {
  static const sys::Json defaults = sys::ToJson(T{});
  const T copy = record;
  return sys::ToJson(copy) == defaults;
}

// Whether the key's stored text is an object that holds none of `members` (`{}`): no record the
// game wrote, which has every member. Asked only of a record that read as its defaults.
bool StoredLacksEveryMember(const std::string& key, const std::vector<std::string>& members);

inline void KeepRecordAside(Vosk::StorageSystem* storage, const std::string& key, const std::string& why);

// A record that holds none of its members is unreadable: kept aside and logged, so the default
// its caller makes in its place never buries it.
template <class T>
std::shared_ptr<T> MaroviaSaveModel::Read(const std::string& key) {
  if (!storageSystem_) return nullptr;
  std::shared_ptr<T> record = Utils::ReadDataByVer<std::shared_ptr<T>>(*storageSystem_, key);
  if (record && !RecordMembers<T>().empty() && ReadsAsDefault(*record) &&
      StoredLacksEveryMember(key, RecordMembers<T>())) {
    KeepRecordAside(storageSystem_, key, "it holds none of its members");
    return nullptr;
  }
  return record;
}

template <class T>
void MaroviaSaveModel::Write(const std::string& key, const std::shared_ptr<T>& record) {
  if (!storageSystem_ || !record) return;
  const size_t slot = WriteSlot<T>();
  if (slot >= writes_.size()) writes_.resize(slot + 1);
  ++writes_[slot];
  try {
    Utils::SaveDataByVer(*storageSystem_, key, *record);
  } catch (const Vosk::StorageIOException& e) {
    // The file keeps its last good content; what changed in memory is written by the next save.
    engine::Debug::LogError("Could not save the record '" + key + "': " + e.what());
  }
}

// The storage mode of every record: the one Utils' "...ByVer" reads and writes use.
inline Vosk::ESaveMode RecordMode() {
  return Utils::IsStorageByFile() ? Vosk::ESaveMode::File : Vosk::ESaveMode::Preferences;
}

// A record that reads but cannot be used: moved aside, logged, so its key reads as missing.
inline void KeepRecordAside(Vosk::StorageSystem* storage, const std::string& key, const std::string& why) {
  if (storage) storage->KeepAside(key, RecordMode(), why);
}

// Visitors left out of this start because their role has no visitor row: their records stay,
// and their ids are not handed out again while the model lives.
void ParkVisitor(MaroviaSaveModel& model, int32_t id);
bool IsParkedVisitor(const MaroviaSaveModel& model, int32_t id);
// The model's side state (parked visitors, the saving notice's subscription) goes with it.
void ForgetModelSideState(const MaroviaSaveModel& model);
// Shows the toast when the model's storage starts and stops failing to write.
void WatchSaving(MaroviaSaveModel& model, Vosk::StorageSystem& storage);

// A missing index record made again from the per-building or per-visitor records present
// (MaroviaSaveModelIndexes.cpp), set on the model and saved when any were found.
void RebuildBuildingList(MaroviaSaveModel& model);
void RebuildVisitorIds(MaroviaSaveModel& model);
// An index that reads, checked against the per-entity records both ways: a stored record it lacks
// joins it; a listed building whose record is absent (not kept aside) is rebuilt as first placed.
void ReconcileBuildingList(MaroviaSaveModel& model, const AssetsManager* assets, Vosk::StorageSystem* storage);
void ReconcileVisitorIds(MaroviaSaveModel& model);

// A record as read, or a new one with its defaults when its key holds none.
template <class T>
std::shared_ptr<T> OrNew(std::shared_ptr<T> record) {
  return record ? record : std::make_shared<T>();
}

}  // namespace Marovia
