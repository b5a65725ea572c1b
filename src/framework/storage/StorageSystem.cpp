#include "framework/storage/StorageSystem.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/files/FileSystem.h"
#include "framework/storage/StorageBackground.h"
#include "framework/storage/StorageWriter.h"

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

// A storage's writes on a writer thread (StorageBackground.h). Kept beside the storage, by its
// address, rather than in it; the storage's own members make the closures, which reach its queue.
struct BackgroundWrites {
  bool wanted = false;
  std::unique_ptr<StorageWriter> writer;
  size_t handed = 0;          // the queue's first entries, in the writer's hands
  std::vector<bool> savedAgain;  // of those, saved again since they were handed over
  std::function<void(bool wait)> collect;
  std::function<void()> frameEnd;
};

struct BackgroundTable {
  std::unordered_map<const StorageSystem*, BackgroundWrites> storages;
};

// Null when no storage was opted in (the table is not made for it).
std::unordered_map<const StorageSystem*, BackgroundWrites>* Backgrounds() {
  return sys::Singleton<BackgroundTable>::Exists() ? &sys::Singleton<BackgroundTable>::I().storages : nullptr;
}

// The storage's writes on the writer, once its write-behind started.
BackgroundWrites* BackgroundOf(const StorageSystem* storage) {
  auto* storages = Backgrounds();
  if (!storages) return nullptr;
  auto it = storages->find(storage);
  return it == storages->end() || !it->second.writer ? nullptr : &it->second;
}

void ForgetBackground(const StorageSystem* storage) {
  if (auto* storages = Backgrounds()) storages->erase(storage);
}

// Whether a storage's writes fail, told to its listeners at each change. Beside the storage, by
// its address, as its background writes are.
struct SavingNotice {
  bool fails = false;
  sys::Event<bool> changed;
};

struct SavingNoticeTable {
  std::unordered_map<const StorageSystem*, SavingNotice> storages;
};

SavingNotice& NoticeOf(const StorageSystem* storage) { return sys::Singleton<SavingNoticeTable>::I().storages[storage]; }

void ForgetNotice(const StorageSystem* storage) {
  if (sys::Singleton<SavingNoticeTable>::Exists()) sys::Singleton<SavingNoticeTable>::I().storages.erase(storage);
}

void NoteSaving(const StorageSystem* storage, bool works) {
  SavingNotice& notice = NoticeOf(storage);
  if (notice.fails != works) return;
  notice.fails = !works;
  if (works) engine::Debug::Log("Saved records are written again");
  notice.changed(works);
}

// Waits for the batch in hand, so the queue's order holds for what follows.
void Drain(const StorageSystem* storage) {
  if (BackgroundWrites* background = BackgroundOf(storage)) background->collect(true);
}

}  // namespace

void WriteInBackground(StorageSystem& storage) { sys::Singleton<BackgroundTable>::I().storages[&storage].wanted = true; }

bool WritesInBackground(const StorageSystem& storage) { return BackgroundOf(&storage) != nullptr; }

void EndOfFrameWrites(StorageSystem& storage) {
  if (BackgroundWrites* background = BackgroundOf(&storage)) {
    background->frameEnd();
  } else {
    storage.FlushWrites();
  }
}

void WaitForBackgroundWrites(StorageSystem& storage) { Drain(&storage); }

bool SavingFails(const StorageSystem& storage) { return NoticeOf(&storage).fails; }

sys::Subscription OnSavingWorksChanged(StorageSystem& storage, std::function<void(bool works)> listener) {
  return NoticeOf(&storage).changed.Subscribe(std::move(listener));
}

bool StorageSystem::FlushAllWrites() {
  bool ok = true;
  const std::vector<StorageSystem*> live = LiveWriteBehind();
  for (StorageSystem* storage : live) ok = storage->FlushWrites() && ok;
  return ok;
}

void StorageSystem::SaveBehind(const std::string& path, std::string text, ESaveMode mode, EEncrypt encrypt) {
  // Also while writes fail: the save waits in the queue, in its order, for the flush that gets
  // through (one a frame), so no record is written ahead of one saved before it (an index written
  // ahead of the records it lists would name records the disk never got), and the caller's flow
  // goes on; the failure is logged once and told once (SavingFails, OnSavingWorksChanged).
  Queue(path, std::move(text), mode, encrypt);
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
    if (BackgroundWrites* background = BackgroundOf(this); background && it->second < background->handed)
      background->savedAgain[it->second] = true;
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
  Drain(this);
  auto it = queueIndex_.find(QueueKey(path, mode));
  if (it == queueIndex_.end()) return;
  queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(it->second));
  queueIndex_.clear();
  for (size_t i = 0; i < queue_.size(); ++i) queueIndex_[QueueKey(queue_[i].path, queue_[i].mode)] = i;
}

void StorageSystem::ClearQueue() {
  Drain(this);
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
  std::function<void()> endOfFrame = flush;
  BackgroundWrites* wanted = nullptr;
  if (auto* table = Backgrounds()) {
    auto it = table->find(this);
    if (it != table->end() && it->second.wanted) wanted = &it->second;
  }
  if (wanted) {
    BackgroundWrites& background = *wanted;
    background.writer = std::make_unique<StorageWriter>();
    background.collect = [this](bool wait) {
      BackgroundWrites& b = *BackgroundOf(this);
      const std::optional<StorageWriter::Result> result = b.writer->TakeResult(wait);
      if (!result) return;
      const size_t handed = b.handed;
      b.handed = 0;
      const std::string failed = result->written < handed ? queue_[result->written].path : std::string();
      // What was written and not saved again since leaves the queue; the rest stays, in order.
      size_t kept = 0;
      for (size_t i = 0; i < queue_.size(); ++i) {
        if (i < result->written && !b.savedAgain[i]) continue;
        if (kept != i) queue_[kept] = std::move(queue_[i]);
        ++kept;
      }
      queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(kept), queue_.end());
      b.savedAgain.clear();
      queueIndex_.clear();
      for (size_t i = 0; i < queue_.size(); ++i) queueIndex_[QueueKey(queue_[i].path, queue_[i].mode)] = i;
      if (result->written < handed) {
        if (!flushFailing_)
          engine::Debug::LogError("Saved records wait for the next frame: '" + failed + "' could not be written: " +
                                  result->error);
        flushFailing_ = true;
      }
      if (handed > 0) NoteSaving(this, result->written == handed);
    };
    background.frameEnd = [this] {
      BackgroundWrites& b = *BackgroundOf(this);
      b.collect(false);
      // While writes fail, flushes are made here, so that their errors reach the savers.
      if (flushFailing_) {
        FlushWrites();
        return;
      }
      if (b.writer->Busy() || queue_.empty()) return;
      std::vector<StorageWriter::File> files;
      files.reserve(queue_.size());
      bool foldersReady[2] = {false, false};
      for (const QueuedWrite& q : queue_) {
        const bool content = q.mode == ESaveMode::RemoteAsset;
        // The preference store, encryption that gives no bytes or a folder that cannot be made:
        // written here, as without the writer, which reports what fails.
        if (q.mode != ESaveMode::File && !content) {
          FlushWrites();
          return;
        }
        std::optional<std::vector<uint8_t>> bytes;
        try {
          bytes = q.encrypt == EEncrypt::AES ? FileUtils::EncryptStringToBytes_Aes(q.text)
                                             : std::vector<uint8_t>(q.text.begin(), q.text.end());
        } catch (const std::exception&) {
          bytes.reset();
        }
        const std::string& folder = content ? FileUtils::RemoteAssetFolder() : FileUtils::SaveFolder();
        bool& ready = foldersReady[content ? 1 : 0];
        if (!ready) ready = engine::FileSystem::DirectoryExists(folder) || engine::FileSystem::CreateDirectory(folder);
        if (!bytes || !ready) {
          FlushWrites();
          return;
        }
        files.push_back(StorageWriter::File{FileUtils::PathOf(q.path, q.mode), std::move(*bytes)});
      }
      b.handed = queue_.size();
      b.savedAgain.assign(b.handed, false);
      b.writer->Start(std::move(files));
    };
    // Without its table entry (the static state reset under a live storage) it writes as before.
    endOfFrame = [this, alive] {
      if (!alive.expired()) EndOfFrameWrites(*this);
    };
  }
  frameHook_ = engine::Engine::AddPhaseHook(engine::FramePhase::Destroy, hookName_, endOfFrame);
  engine::Engine::AddQuitHook(hookName_, flush);
  engine::Engine::AddPauseHook(hookName_, [this, alive](bool paused) {
    if (paused && !alive.expired()) FlushWrites();
  });
}

void StorageSystem::StopWriteBehind() {
  if (!writeBehind_) return;
  FlushWrites();
  ForgetBackground(this);  // the writer holds nothing now
  writeBehind_ = false;
  Forget(this);
  engine::Engine::RemovePhaseHook(frameHook_);
  engine::Engine::RemoveQuitHook(hookName_);
  engine::Engine::RemovePauseHook(hookName_);
}

bool StorageSystem::FlushWrites() {
  Drain(this);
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
  NoteSaving(this, ok);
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
  // A writer still running finishes its batch as it goes.
  ForgetBackground(this);
  ForgetNotice(this);
  if (!writeBehind_) return;
  Forget(this);
  engine::Engine::RemovePhaseHook(frameHook_);
  engine::Engine::RemoveQuitHook(hookName_);
  engine::Engine::RemovePauseHook(hookName_);
}

}  // namespace Vosk
