#include "framework/storage/StorageSystem.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/scope/ILifeScope.h"
#include "framework/settings/VoskSettingModel.h"

namespace Vosk {

void StorageSystem::OnInit() {
  auto* model = ThisScope() ? ThisScope()->Get<VoskSettingModel>(true) : nullptr;
  settings = model ? model->SharedSettings() : std::make_shared<const VoskSettings>();
  const std::string& key = settings->StorageSettings.AESKey;
  if (!key.empty()) FileUtils::InitAES(key);
  timer = 0.0f;
  cache.Clear();
}

const StorageSettings& StorageSystem::Storage() const {
  static const StorageSettings defaults;
  return settings ? settings->StorageSettings : defaults;
}

void StorageSystem::FixedUpdate(float fixedDeltaTime) {
  timer += fixedDeltaTime;
  if (timer < Storage().AutoSaveInterval) return;
  timer = 0.0f;
  Push();
}

void StorageSystem::Push() {
  if (cache.Count() == 0) return;
  for (const auto& [key, text] : cache) FileUtils::SaveData(key, text, Storage().SaveMode, Storage().Encrypt);
  cache.Clear();
}

void StorageSystem::DeleteData(const std::string& path) { DeleteData(path, Storage().SaveMode); }

void StorageSystem::DeleteData(const std::string& path, ESaveMode saveMode) {
  cache.Remove(path);
  FileUtils::DeleteData(path, saveMode);
}

void StorageSystem::Disposeable(bool disposing) {
  if (!disposing) return;
  try {
    Push();
  } catch (const std::exception& e) {
    // The scope goes on disposing; what could not be written is reported.
    engine::Debug::LogError(std::string("Pending records could not be written: ") + e.what());
  }
  if (Storage().SaveMode == ESaveMode::Preferences) engine::PlayerPrefs::Save();
}

StorageSystem::~StorageSystem() = default;

}  // namespace Vosk
