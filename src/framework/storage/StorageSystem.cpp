#include "framework/storage/StorageSystem.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/scope/ILifeScope.h"
#include "framework/settings/VoskSettingModel.h"
#include "runtime/core/StaticState.h"

namespace Vosk {

void StorageSystem::OnInit() {
  auto* model = ThisScope() ? ThisScope()->Get<VoskSettingModel>(true) : nullptr;
  settings = model ? model->SharedSettings() : std::make_shared<const VoskSettings>();
  const std::string& key = settings->StorageSettings.AESKey;
  if (!key.empty()) FileUtils::InitAES(key);
  timer = 0.0f;
  cache.Clear();
  FileUtils::RemoveStaleTempFiles();
  if (settings->StorageSettings.WriteBehind) StartWriteBehind();
}

std::string StorageSystem::QueueKey(const std::string& path, ESaveMode mode) {
  const ESaveMode m = (mode == ESaveMode::File || mode == ESaveMode::RemoteAsset) ? mode : ESaveMode::Preferences;
  return std::to_string(static_cast<int32_t>(m)) + ":" + path;
}

namespace {

// The storages that write behind, for the readers that go to the files themselves.
struct WriteBehindStorages {
  std::vector<StorageSystem*> live;
};

std::vector<StorageSystem*>& LiveWriteBehind() { return sys::Singleton<WriteBehindStorages>::I().live; }

void Forget(StorageSystem* storage) {
  auto& live = LiveWriteBehind();
  live.erase(std::remove(live.begin(), live.end(), storage), live.end());
}

}  // namespace

bool StorageSystem::FlushAllWrites() {
  bool ok = true;
  const std::vector<StorageSystem*> live = LiveWriteBehind();
  for (StorageSystem* storage : live) ok = storage->FlushWrites() && ok;
  return ok;
}

void StorageSystem::SaveBehind(const std::string& path, std::string text, ESaveMode mode, EEncrypt encrypt) {
  if (!flushFailing_) {
    Queue(path, std::move(text), mode, encrypt);
    return;
  }
  // The last flush failed: this save is tried now, so its caller hears of a failure, and stays
  // queued for the next flush when it fails again.
  Unqueue(path, mode);
  try {
    FileUtils::SaveData(path, text, mode, encrypt);
  } catch (...) {
    Queue(path, std::move(text), mode, encrypt);
    throw;
  }
}

void StorageSystem::Queue(const std::string& path, std::string text, ESaveMode mode, EEncrypt encrypt) {
  // Refused now, where the caller can see it, rather than at the flush.
  if (!FileUtils::IsValidKey(path))
    throw std::invalid_argument("Invalid storage key '" + path + "': a key is a plain file name");
  // What the immediate write would not write is not queued either.
  if (encrypt != EEncrypt::None && encrypt != EEncrypt::AES) return;
  if (encrypt == EEncrypt::AES && text.empty()) return;
  if (encrypt == EEncrypt::AES && !FileUtils::HasAESKey()) throw ArgumentNullException(FileUtils::AESKeyMissing);
  std::string key = QueueKey(path, mode);
  if (auto it = queueIndex_.find(key); it != queueIndex_.end()) {
    QueuedWrite& q = queue_[it->second];
    q.text = std::move(text);
    q.encrypt = encrypt;
    return;
  }
  queueIndex_.emplace(std::move(key), queue_.size());
  queue_.push_back(QueuedWrite{path, std::move(text), mode, encrypt});
}

const StorageSystem::QueuedWrite* StorageSystem::FindQueued(const std::string& path, ESaveMode mode) const {
  if (queue_.empty()) return nullptr;
  auto it = queueIndex_.find(QueueKey(path, mode));
  return it == queueIndex_.end() ? nullptr : &queue_[it->second];
}

void StorageSystem::Unqueue(const std::string& path, ESaveMode mode) {
  if (queue_.empty()) return;
  auto it = queueIndex_.find(QueueKey(path, mode));
  if (it == queueIndex_.end()) return;
  queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(it->second));
  queueIndex_.clear();
  for (size_t i = 0; i < queue_.size(); ++i) queueIndex_[QueueKey(queue_[i].path, queue_[i].mode)] = i;
}

void StorageSystem::ClearQueue() {
  queue_.clear();
  queueIndex_.clear();
}

void StorageSystem::StartWriteBehind() {
  if (writeBehind_) return;
  writeBehind_ = true;
  hookName_ = "StorageSystem.WriteBehind." + std::to_string(reinterpret_cast<uintptr_t>(this));
  std::weak_ptr<char> alive = alive_;
  auto flush = [this, alive] {
    if (!alive.expired()) FlushWrites();
  };
  LiveWriteBehind().push_back(this);
  frameHook_ = engine::Engine::AddPhaseHook(engine::FramePhase::Destroy, hookName_, flush);
  engine::Engine::AddQuitHook(hookName_, flush);
  engine::Engine::AddPauseHook(hookName_, [this, alive](bool paused) {
    if (paused && !alive.expired()) FlushWrites();
  });
}

void StorageSystem::StopWriteBehind() {
  if (!writeBehind_) return;
  FlushWrites();
  writeBehind_ = false;
  Forget(this);
  engine::Engine::RemovePhaseHook(frameHook_);
  engine::Engine::RemoveQuitHook(hookName_);
  engine::Engine::RemovePauseHook(hookName_);
}

bool StorageSystem::FlushWrites() {
  if (queue_.empty()) return true;
  // One wait for the disk for the whole queue: each file is still replaced atomically, and in
  // queue order, so a failure leaves it and everything after it queued.
  std::vector<FileUtils::SaveItem> items;
  items.reserve(queue_.size());
  for (const QueuedWrite& q : queue_) items.push_back(FileUtils::SaveItem{q.path, q.text, q.mode, q.encrypt});
  std::string error;
  const size_t written = FileUtils::SaveDataTogether(items, error);
  bool toPreferences = false;
  for (size_t i = 0; i < written; ++i)
    toPreferences = toPreferences || (queue_[i].mode != ESaveMode::File && queue_[i].mode != ESaveMode::RemoteAsset);
  if (written < queue_.size()) {
    const QueuedWrite& q = queue_[written];
    // On quit there is no next frame: what is left is not saved.
    if (engine::Engine::IsQuitting())
      engine::Debug::LogError("Saved records are not written as the game quits: '" + q.path + "' could not be written: " +
                              error + "; " + std::to_string(queue_.size() - written) + " records left unsaved");
    else if (!flushFailing_)
      engine::Debug::LogError("Saved records wait for the next frame: '" + q.path + "' could not be written: " + error);
  }
  const bool ok = written == queue_.size();
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(written));
  queueIndex_.clear();
  for (size_t i = 0; i < queue_.size(); ++i) queueIndex_[QueueKey(queue_[i].path, queue_[i].mode)] = i;
  flushFailing_ = !ok;
  if (toPreferences && engine::Engine::IsQuitting()) engine::PlayerPrefs::Save();
  return ok;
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
  Unqueue(path, saveMode);
  FileUtils::DeleteData(path, saveMode);
}

void StorageSystem::KeepAside(const std::string& path, ESaveMode saveMode, std::string_view reason) {
  cache.Remove(path);
  Unqueue(path, saveMode);
  if (FileUtils::HasKey(path, saveMode)) FileUtils::KeepAside(path, saveMode, reason);
}

void StorageSystem::Disposeable(bool disposing) {
  if (!disposing) return;
  StopWriteBehind();
  try {
    Push();
  } catch (const std::exception& e) {
    // The scope goes on disposing; what could not be written is reported.
    engine::Debug::LogError(std::string("Pending records could not be written: ") + e.what());
  }
  if (Storage().SaveMode == ESaveMode::Preferences) engine::PlayerPrefs::Save();
}

StorageSystem::StorageSystem() = default;
StorageSystem::~StorageSystem() {
  if (!writeBehind_) return;
  Forget(this);
  engine::Engine::RemovePhaseHook(frameHook_);
  engine::Engine::RemoveQuitHook(hookName_);
  engine::Engine::RemovePauseHook(hookName_);
}

}  // namespace Vosk
