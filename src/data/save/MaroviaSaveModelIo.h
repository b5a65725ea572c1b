#pragma once
// The save model's one way to read, to write and to keep aside a record (private to the model's
// sources and the visitor recovery, which keeps aside a record of a role without a table row).
#include <memory>
#include <string>

#include "common/utils/Utils.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "framework/storage/FileUtils.h"
#include "framework/storage/StorageSystem.h"

namespace Marovia {

template <class T>
std::shared_ptr<T> MaroviaSaveModel::Read(const std::string& key) {
  if (!storageSystem_) return nullptr;
  return Utils::ReadDataByVer<std::shared_ptr<T>>(*storageSystem_, key);
}

template <class T>
void MaroviaSaveModel::Write(const std::string& key, const std::shared_ptr<T>& record) {
  if (!storageSystem_ || !record) return;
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

// A missing index record made again from the per-building or per-visitor records present
// (MaroviaSaveModelIndexes.cpp), set on the model and saved when any were found.
void RebuildBuildingList(MaroviaSaveModel& model);
void RebuildVisitorIds(MaroviaSaveModel& model);

// A record as read, or a new one with its defaults when its key holds none.
template <class T>
std::shared_ptr<T> OrNew(std::shared_ptr<T> record) {
  return record ? record : std::make_shared<T>();
}

}  // namespace Marovia
