#pragma once
// Storage by key for a scope: immediate writes (SaveData), reads, deletes, and a write-behind
// cache (CommitData) flushed on the fixed step once AutoSaveInterval has passed and when the
// system is disposed. Modes and encryption default to the settings' StorageSettings; the AES key
// is taken from those settings when they hold one.
//
// With StorageSettings.WriteBehind the immediate writes are serialised at once and queued, one
// text per key and store, and written in queue order at the end of every frame (after the
// deferred destroys), on a pause, on quit and at disposal. Reads and HasKey see queued texts and
// deletes drop them. StopSaving is not looked at here: the savers that must stop (Utils) consult
// it before they save, and what they saved before it was set, or may still save, is written.
// Each file is still replaced atomically, so a process killed mid-frame loses at most that
// frame's saves and leaves every file whole. A write that fails keeps it and everything after it
// queued for the next flush, logged once until a flush succeeds; while the flushes fail, saves
// wait in the queue in their order (none written out of turn), retried by each frame's flush.
// Code that reads a save file directly calls FlushAllWrites first. Starting removes the
// temporary files that writes of an earlier, killed run left behind.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/json/JsonUtils.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "framework/storage/FileUtils.h"
#include "runtime/collections/Dictionary.h"

namespace Vosk {

class StorageSystem : public AbstractSystem, public virtual IFixedUpdate {
  SYS_TYPE(StorageSystem, "Vosk.StorageSystem", AbstractSystem, IFixedUpdate)
  StorageSystem();
  ~StorageSystem() override;
 public:
  void OnInit() override;
  void FixedUpdate(float fixedDeltaTime) override;

  template <class T>
  void SaveData(const std::string& path, const T& data) {
    SaveData(path, data, Storage().SaveMode, Storage().Encrypt);
  }
  template <class T>
  void SaveData(const std::string& path, const T& data, ESaveMode saveMode, EEncrypt encrypt) {
    if (!writeBehind_) {
      FileUtils::SaveData(path, data, saveMode, encrypt);
      return;
    }
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      SaveBehind(path, std::string(std::string_view(data)), saveMode, encrypt);
    } else {
      SaveBehind(path, JsonUtils::ToJson(data), saveMode, encrypt);
    }
  }
  // Writes every queued immediate save now (see above); false when a write failed.
  bool FlushWrites();
  // FlushWrites of every storage that writes behind; false when a write failed.
  static bool FlushAllWrites();
  size_t QueuedWriteCount() const { return queue_.size(); }
  // The keys of the queued writes, in queue order.
  std::vector<std::string> QueuedWritePaths() const {
    std::vector<std::string> paths;
    for (const QueuedWrite& q : queue_) paths.push_back(q.path);
    return paths;
  }
  bool WriteBehind() const { return writeBehind_; }

  // A pending commit of the key is read first.
  template <class T>
  T ReadData(const std::string& path) {
    return ReadData<T>(path, Storage().SaveMode, Storage().Encrypt);
  }
  template <class T>
  T ReadData(const std::string& path, ESaveMode saveMode, EEncrypt encrypt) {
    if (const std::string* pending = cache.Find(path)) return JsonUtils::ToObject<T>(*pending);
    if (const QueuedWrite* queued = FindQueued(path, saveMode)) {
      if (queued->text.empty()) return T{};
      return JsonUtils::ToObject<T>(queued->text);
    }
    return FileUtils::ReadData<T>(path, saveMode, encrypt);
  }

  // A key that only waits in the commit cache is not seen; a queued immediate save is.
  bool HasKey(const std::string& path, ESaveMode saveMode, EEncrypt encrypt = EEncrypt::None) {
    if (FindQueued(path, saveMode)) return true;
    return FileUtils::HasKey(path, saveMode, encrypt);
  }
  void DeleteData(const std::string& path);
  void DeleteData(const std::string& path, ESaveMode saveMode);
  // A record that reads but contradicts what the game knows: moved aside as an unreadable one is
  // (FileUtils), so the key reads as missing and nothing of it is lost.
  void KeepAside(const std::string& path, ESaveMode saveMode, std::string_view reason);
  // Deletes everything stored, and the queued immediate saves with it; the cache is left as it is.
  void DeletaAllData() {
    ClearQueue();
    FileUtils::DeleteAllData();
  }

  // Queues the object's JSON under the key, replacing a pending text of that key.
  template <class T>
  void CommitData(const std::string& path, const T& data) {
    std::string text = JsonUtils::ToJson(data);
    if (!FileUtils::IsValidKey(path))  // refused now rather than at the flush
      throw std::invalid_argument("Invalid storage key '" + path + "': a key is a plain file name");
    cache.Set(path, std::move(text));
  }
  // Writes every pending entry in commit order, then empties the cache; a failure keeps them all.
  void Push();
  size_t PendingCount() const { return static_cast<size_t>(cache.Count()); }

  const StorageSettings& Storage() const;

  // Set once, when the player's data is deleted online; savers that consult it write nothing.
  bool StopSaving = false;

 protected:
  void Disposeable(bool disposing) override;

 private:
  struct QueuedWrite {
    std::string path;
    std::string text;
    ESaveMode mode = ESaveMode::Preferences;
    EEncrypt encrypt = EEncrypt::None;
  };
  static std::string QueueKey(const std::string& path, ESaveMode mode);
  void SaveBehind(const std::string& path, std::string text, ESaveMode mode, EEncrypt encrypt);
  void Queue(const std::string& path, std::string text, ESaveMode mode, EEncrypt encrypt);
  const QueuedWrite* FindQueued(const std::string& path, ESaveMode mode) const;
  void Unqueue(const std::string& path, ESaveMode mode);
  void ClearQueue();
  void StartWriteBehind();
  void StopWriteBehind();

  std::shared_ptr<const VoskSettings> settings;
  float timer = 0.0f;
  sys::Dictionary<std::string, std::string> cache;
  bool writeBehind_ = false;
  bool flushFailing_ = false;
  // In the order first queued; the index finds a key's entry.
  std::vector<QueuedWrite> queue_;
  std::unordered_map<std::string, size_t> queueIndex_;
  uint64_t frameHook_ = 0;
  std::string hookName_;
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace Vosk
