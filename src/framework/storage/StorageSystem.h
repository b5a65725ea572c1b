#pragma once
// Storage by key for a scope: immediate writes (SaveData), reads, deletes, and a write-behind
// cache (CommitData) flushed on the fixed step once AutoSaveInterval has passed and when the
// system is disposed. Modes and encryption default to the settings' StorageSettings; the AES key
// is taken from those settings when they hold one.
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/json/JsonUtils.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "framework/storage/FileUtils.h"
#include "runtime/collections/Dictionary.h"

namespace Vosk {

class StorageSystem : public AbstractSystem, public virtual IFixedUpdate {
  SYS_TYPE(StorageSystem, "Vosk.StorageSystem", AbstractSystem, IFixedUpdate)
  ~StorageSystem() override;
 public:
  void OnInit() override;
  void FixedUpdate(float fixedDeltaTime) override;

  template <class T>
  void SaveData(const std::string& path, const T& data) {
    FileUtils::SaveData(path, data, Storage().SaveMode, Storage().Encrypt);
  }
  template <class T>
  void SaveData(const std::string& path, const T& data, ESaveMode saveMode, EEncrypt encrypt) {
    FileUtils::SaveData(path, data, saveMode, encrypt);
  }

  // A pending commit of the key is read first.
  template <class T>
  T ReadData(const std::string& path) {
    return ReadData<T>(path, Storage().SaveMode, Storage().Encrypt);
  }
  template <class T>
  T ReadData(const std::string& path, ESaveMode saveMode, EEncrypt encrypt) {
    if (const std::string* pending = cache.Find(path)) return JsonUtils::ToObject<T>(*pending);
    return FileUtils::ReadData<T>(path, saveMode, encrypt);
  }

  // A key that only waits in the cache is not seen.
  bool HasKey(const std::string& path, ESaveMode saveMode, EEncrypt encrypt = EEncrypt::None) {
    return FileUtils::HasKey(path, saveMode, encrypt);
  }
  void DeleteData(const std::string& path);
  void DeleteData(const std::string& path, ESaveMode saveMode);
  // Deletes everything stored; the cache is left as it is.
  void DeletaAllData() { FileUtils::DeleteAllData(); }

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
  std::shared_ptr<const VoskSettings> settings;
  float timer = 0.0f;
  sys::Dictionary<std::string, std::string> cache;
};

}  // namespace Vosk
