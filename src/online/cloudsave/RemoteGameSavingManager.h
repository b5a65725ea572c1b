#pragma once
// The cloud save: logs the player in through the account library, builds the whole-save map
// (every saved record and a set of preferences, keyed by storage key, one JSON object whose
// values are texts), uploads it as the cloud file "GameData", downloads the newest copy and
// applies it through each record's owner, and deletes the cloud copies and all local data.
//
// Applying a map is all or nothing: every entry is read and checked first (records as their
// record type, nested maps as maps of records, numeric preferences as numbers); a map with any
// bad entry writes nothing and reports a failure. Once a map is written, record saving stops
// until the application quits, so nothing holding the old game can write it back.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/bridges/SavedData.h"
#include "engine/routine/TaskHost.h"
#include "framework/scope/AbstractRoles.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

struct FirebaseUserInfo;

SYS_ENUM(RemoteGameSavingState, int32_t, Loading = 0, Success = 1, Failed = 2)

class RemoteGameSavingManager : public Vosk::AbstractExecutor {
  SYS_TYPE(RemoteGameSavingManager, "Marovia.RemoteGameSavingManager", Vosk::AbstractExecutor)
 public:
  RemoteGameSavingManager();
  ~RemoteGameSavingManager() override;

  static constexpr const char* BsSavedDataFileName = "GameData";
  static constexpr const char* BuildingDataKey = "BuildingDataKey";
  static constexpr const char* BuildingEmployeeDataKey = "BuildingEmployeeDataKey";
  static constexpr const char* VisitorInfoSaveKey = "VisitorInfoSaveKey";
  static constexpr const char* DataSyncPauseId = "DataSyncPauseId";
  static constexpr const char* FirebaseUserInfoPath = "FirebaseUserInfoPath";
  static constexpr const char* MergeActivitySaveDataPath = "MergeActivitySaveDataPath";
  static constexpr const char* LoginSuccessEvent = "LoginSuccess";
  // An upload the account library leaves unanswered this long fails, so its page can close.
  static constexpr float UploadTimeOutSeconds = 30.0f;

  // One entry of the map: how it is built and how it is read back (the table lives in the source).
  struct Entry;

  using SyncCallback = std::function<void(RemoteGameSavingState, float)>;
  using ResultCallback = std::function<void(bool)>;

  // No module messages.
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any defaultValue, const sys::Args&) override { return defaultValue; }
  // Reads the account record (a new, unsaved one when none is stored) and stamps missing upload times.
  void OnInit() override;

  // While set, the profile's play timer and periodic saves, fuel regeneration and the offers'
  // timers stand still.
  bool InLogout = false;

  virtual bool IsLogin() const;
  void LogOut();
  // Empty while signed out; valid until the account record changes (analytics reads them per event).
  virtual const std::string& GetUid() const;
  virtual const std::string& GetEmail() const;
  std::string GetUserName() const;
  // Shows the account login; reports it, saves the account record and posts "LoginSuccess" on
  // success; then calls back with the result (callback may be empty).
  void ShowBsLogin(ResultCallback callback);
  // The login; after a successful one the newest cloud copy is downloaded and applied, ending in
  // the restart notice. The callback (may be empty) gets the login's result right after the
  // download has started.
  virtual void ShowBsLoginAndDownloadData(ResultCallback callback);

  // Builds and uploads the map; dropped without a callback while an upload runs.
  void SyncDataToRemote(SyncCallback callback);
  // Downloads the newest cloud copy and applies it.
  void SyncDataToLocal(SyncCallback callback);
  // The map, built afresh, as compact JSON.
  std::string GetInternalDataJson();
  // Applies a map given as JSON text (a tester snapshot); false when it does not read as a valid
  // map, in which case nothing was written. The preferences are flushed after every entry.
  bool InternalGameSavedDataSyncToLocal(const std::string& json);
  // Deletes every cloud copy, then all local data; true 0.5 s after the local data is gone.
  void DeleteAllData(ResultCallback callback);
  // Deletes every stored record and preference.
  void DeleteLocalData();
  virtual void ResetManualUploadDT();
  // The body of a cloud file at an https address (a plain GET without credentials), as a JSON
  // object; absent when the fetch failed or the answer is not an object.
  void GetChinaFileContent(const std::string& address, std::function<void(std::optional<std::string>)> done);

  const std::shared_ptr<::Marovia::FirebaseUserInfo>& UserInfo() const { return FirebaseUserInfo; }
  const sys::Dictionary<std::string, std::string>& InternalDataDic() const { return _internalDataDic; }

  // The copy to download: the one with the largest LastUpdated among those holding "GameData"
  // (the later listed on a tie; negative times never qualify). With a target id, the first copy
  // of that id holding "GameData". Null when none qualifies.
  static const Brisel::Login::SavedData* ChooseCopy(const std::vector<Brisel::Login::SavedData>& copies,
                                                    const std::string& tarFileId);

 protected:
  std::shared_ptr<::Marovia::FirebaseUserInfo> FirebaseUserInfo;

 private:
  static const std::vector<Entry>& Entries();
  // The map's entries in table order, listed in four sources (RemoteGameSavingMap*.cpp).
  static void AppendShipEntries(std::vector<Entry>& v);
  static void AppendCollectionsEntries(std::vector<Entry>& v);
  static void AppendOffersEntries(std::vector<Entry>& v);
  static void AppendServicesEntries(std::vector<Entry>& v);
  static const Entry* FindEntry(const std::string& key);

  void AddAllValue();
  void AddDataValue(const std::string& key, std::string value);
  void AddPlayerPrefsString(const std::string& key, bool skipEmpty);
  void AddPlayerPrefsInt(const std::string& key);
  void AddPlayerPrefsFloat(const std::string& key);
  std::string BuildNestedMap(const std::string& key);

  struct Write {
    std::function<void()> apply;
    bool preference = false;
  };
  // Checks every entry and gives the writes that apply them, in map order; absent when any entry
  // is bad (`error` names it).
  std::optional<std::vector<Write>> ParsingValues(const sys::Dictionary<std::string, std::string>& map,
                                                                  std::string& error);
  // The whole apply: check, then pause, mark, write, flush. False (and nothing written) for a bad map.
  bool ApplyMap(const sys::Dictionary<std::string, std::string>& map, bool flushEach);

  void SetBsFileId(const std::string& id);
  void SaveFirebaseUserData();
  void BsUploadData(SyncCallback callback);
  void BsFindTargetSaveData(const std::string& tarFileId,
                            std::function<void(bool, std::optional<Brisel::Login::SavedData>)> callback);
  void BsDownloadData(const Brisel::Login::SavedData& copy, SyncCallback callback);

  template <class T>
  T* Find() const;

  sys::Dictionary<std::string, std::string> _internalDataDic;
  bool _isUploading = false;
  // Counts uploads, so that the answer or the time-out of an earlier one is told apart.
  int32_t _uploadSerial = 0;
  // Guards the callbacks of the account library and the fetch against a disposed manager.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  engine::TaskHost tasks_;
};

}  // namespace Marovia
