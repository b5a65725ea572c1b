/*
 * Gathers the whole save into one map of texts, uploads it as a file of the player's cloud
 * account, and restores such a map from the cloud or from a tester snapshot. One table of entries
 * drives both directions: AddAllValue writes it out in order, and ParsingValues looks keys up in
 * it. A restore parses the whole map before ApplyMap changes anything, then stops further saving
 * until the restart. Uploads and snapshots share _internalDataDic, which must be cleared before it
 * is filled. Asynchronous callbacks hold a weak pointer to alive_ and give up once the manager is
 * gone.
 */
#include "online/cloudsave/RemoteGameSavingManager.h"

#include <utility>

#include "backend/core/FirebaseAccount.h"
#include "common/bridges/BriselLogin.h"
#include "common/bridges/MaroviaSdk.h"
#include "common/events/LNotificationCenter.h"
#include "common/module/CommonModuleManager.h"
#include "common/records/ActivityRecords.h"
#include "common/records/MergeRecords.h"
#include "common/records/SavedRecords.h"
#include "common/time/TimeSystem.h"
#include "common/timers/LTimer.h"
#include "common/utils/Utils.h"
#include "data/profile/UserManager.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/CounterRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/PortRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/json/JsonUtils.h"
#include "framework/scope/ILifeScope.h"
#include "framework/storage/StorageSystem.h"
#include "game/state/MaroviaManager.h"
#include "online/cloudsave/InternalGameSavingManager.h"
#include "online/notification/NotificationManager.h"
#include "online/track/TrackManager.h"
#include "online/track/TrackVocabulary.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/text/NumberFormat.h"
#include "runtime/text/NumberParse.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "seasonal/halloween/HalloweenModelManager.h"
#include "store/offers/GiftManager.h"
#include "store/offers/StoreManager.h"
#include "ui/hud/common/RestartPanelExecutor.h"
#include "utility/dispatch/MainThreadDispatch.h"
#include "voyage/offline/OfflineIAPManager.h"

#include "online/cloudsave/CloudSaveMap.h"

namespace Marovia {

using namespace cloudmap;

namespace {

// The nested map's text as a map of texts; false when it is not one.
bool CloudTextMap(const std::string& text, sys::Dictionary<std::string, std::string>& out) {
  // Strict on purpose of the format: {"a":"1"} is accepted, {"a":1} is not. On false the output
  // may be partly filled, so callers drop it.
  const sys::Json json = sys::TryParseJson(text);
  if (!json.is_object()) return false;
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (!it.value().is_string()) return false;
    out[it.key()] = it.value().get<std::string>();
  }
  return true;
}

// The keys are not used, since the save model's write takes the record alone. One unreadable
// record rejects the whole nested map; an empty map succeeds with no records.
template <class T>
bool CloudParseNested(const std::string& text, std::vector<std::shared_ptr<T>>& records) {
  sys::Dictionary<std::string, std::string> map;
  if (!CloudTextMap(text, map)) return false;
  for (const auto& [k, v] : map) {
    std::shared_ptr<T> record = Vosk::JsonUtils::ToObject<std::shared_ptr<T>>(v);
    if (!record) return false;
    records.push_back(std::move(record));
  }
  return true;
}

}  // namespace

// Built once and not changed afterwards, so pointers into it stay valid. The four parts are
// appended in a fixed order, which is the order the map is written in.
const std::vector<CloudSaver::Entry>& RemoteGameSavingManager::Entries() {
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> v;
    AppendShipEntries(v);
    AppendCollectionsEntries(v);
    AppendOffersEntries(v);
    AppendServicesEntries(v);
    return v;
  }();
  return entries;
}

// The lookup keeps positions, built on first use. An unknown key gives null.
const CloudSaver::Entry* RemoteGameSavingManager::FindEntry(const std::string& key) {
  static const sys::Dictionary<std::string, size_t> byKey = [] {
    sys::Dictionary<std::string, size_t> d;
    const auto& all = Entries();
    for (size_t i = 0; i < all.size(); ++i) d[all[i].key] = i;
    return d;
  }();
  const size_t* at = byKey.Find(key);
  return at ? &Entries()[*at] : nullptr;
}

RemoteGameSavingManager::RemoteGameSavingManager() = default;
// The callbacks test whether alive_ has expired, so they must capture it weakly: a strong copy
// would keep it from expiring.
RemoteGameSavingManager::~RemoteGameSavingManager() { *alive_ = false; }

void RemoteGameSavingManager::OnInit() {
  // What is missing after the read is filled with defaults in memory; they reach storage with the
  // next SaveFirebaseUserData.
  if (auto* storage = Find<Vosk::StorageSystem>())
    FirebaseUserInfo = Utils::ReadDataByVer<std::shared_ptr<::Marovia::FirebaseUserInfo>>(*storage, FirebaseUserInfoPath);
  if (!FirebaseUserInfo) FirebaseUserInfo = std::make_shared<::Marovia::FirebaseUserInfo>();
  // An account without upload times starts from the current local time, so both times are set from
  // here on.
  if (!FirebaseUserInfo->ManualUploadDT)
    FirebaseUserInfo->ManualUploadDT = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  if (!FirebaseUserInfo->AutoUploadDT)
    FirebaseUserInfo->AutoUploadDT = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  _internalDataDic.Clear();
}

// ---- account ----

bool RemoteGameSavingManager::IsLogin() const {
  auto* login = Brisel::Login::BriselLogin::Instance();
  return login && login->IsLogin();
}

void RemoteGameSavingManager::LogOut() {
  if (auto* login = Brisel::Login::BriselLogin::Instance()) login->Logout();
}

namespace {
// GetUid and GetEmail return references, so their fallback needs an object that outlives the call.
const std::string kNoAccountText;
}

// The reference points into the account record; copy it if it must survive a change of that
// record.
const std::string& RemoteGameSavingManager::GetUid() const {
  return FirebaseUserInfo && FirebaseUserInfo->UserId ? *FirebaseUserInfo->UserId : kNoAccountText;
}

const std::string& RemoteGameSavingManager::GetEmail() const {
  return FirebaseUserInfo && FirebaseUserInfo->Email ? *FirebaseUserInfo->Email : kNoAccountText;
}

// Returns a copy, with each link from the manager to the name tested first.
std::string RemoteGameSavingManager::GetUserName() const {
  auto* user = Find<UserManager>();
  return user && user->UserData && user->UserData->Name ? *user->UserData->Name : std::string();
}

// A storage failure is only logged: the account stays right in memory, but a restart would bring
// back the older one.
void RemoteGameSavingManager::SaveFirebaseUserData() {
  auto* storage = Find<Vosk::StorageSystem>();
  if (!storage || !FirebaseUserInfo) return;
  try {
    Utils::SaveDataByVer(*storage, FirebaseUserInfoPath, *FirebaseUserInfo);
  } catch (const Vosk::StorageIOException& e) {
    engine::Debug::LogError(std::string("Could not save the cloud-save account: ") + e.what());
  }
}

// Stored at once, so the link to the cloud copy survives a restart. An empty id makes the next
// upload create a new copy.
void RemoteGameSavingManager::SetBsFileId(const std::string& id) {
  if (!FirebaseUserInfo) FirebaseUserInfo = std::make_shared<::Marovia::FirebaseUserInfo>();
  FirebaseUserInfo->BsFileId = id;
  SaveFirebaseUserData();
}

// A new time object is stored rather than the old one changed, and the account is saved right
// away.
void RemoteGameSavingManager::ResetManualUploadDT() {
  if (!FirebaseUserInfo) FirebaseUserInfo = std::make_shared<::Marovia::FirebaseUserInfo>();
  FirebaseUserInfo->ManualUploadDT = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  SaveFirebaseUserData();
}

void RemoteGameSavingManager::ShowBsLogin(ResultCallback callback) {
  auto* login = Brisel::Login::BriselLogin::Instance();
  // Without the login bridge the callback runs before this method returns, so callers must be
  // ready for that.
  if (!login) {
    if (callback) callback(false);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  login->ShowLogin([this, alive, callback = std::move(callback)](bool success) {
    // When the manager is gone the caller's callback is dropped as well, here and in the other
    // asynchronous methods.
    if (alive.expired()) return;
    auto* track = Find<TrackManager>();
    if (track) track->Login_CN(success);
    if (success) {
      // On success the account is saved before the event goes out, and the caller's callback comes
      // last.
      if (track) track->AdjustUserEvent_CN(TrackVocabulary::AttributionTokens::account_login);
      SaveFirebaseUserData();
      if (track) track->Login(FirebaseExt::FirebaseAccount::Unknown, "set_login", "success");
      LNotificationCenter::I().Post(LoginSuccessEvent);
    } else if (track) {
      track->Login(FirebaseExt::FirebaseAccount::Unknown, "set_login", "unsuccessful");
    }
    if (callback) callback(success);
  });
}

// The callback reports the login alone. It runs after the download has been started, without
// waiting for its outcome.
void RemoteGameSavingManager::ShowBsLoginAndDownloadData(ResultCallback callback) {
  std::weak_ptr<bool> alive = alive_;
  ShowBsLogin([this, alive, callback = std::move(callback)](bool success) {
    if (alive.expired()) return;
    if (success) {
      SyncDataToLocal([this, alive](RemoteGameSavingState state, float) {
        // The panel is shown from the main thread. The manager may go away before the queued call
        // runs, so alive is tested again inside it.
        Stagio_Tools::Components::MainThreadDispatch::InvokeAsync([this, alive, state] {
          if (alive.expired() || state != RemoteGameSavingState::Success) return;
          if (auto* restart = Find<RestartPanelExecutor>())
            restart->Show(sys::MakeArgs(std::string("Setting_des_downloadsuccessful"),
                                        std::string("Setting_des_downloadconfirmation")));
        });
      });
    }
    if (callback) callback(success);
  });
}

// ---- the map ----

void RemoteGameSavingManager::AddDataValue(const std::string& key, std::string value) {
  // Two table entries with one key would silently lose a value, so this throws. It also throws
  // when the map is filled a second time without being cleared.
  if (_internalDataDic.ContainsKey(key)) throw std::invalid_argument("The cloud-save map already holds '" + key + "'");
  _internalDataDic.Add(key, std::move(value));
}

void RemoteGameSavingManager::AddPlayerPrefsString(const std::string& key, bool skipEmpty) {
  // A preference that was never set is left out, so restoring the map elsewhere does not create
  // it.
  if (!engine::PlayerPrefs::HasKey(key)) return;
  std::string value = engine::PlayerPrefs::GetString(key, "");
  if (skipEmpty && value.empty()) return;
  AddDataValue(key, std::move(value));
}

void RemoteGameSavingManager::AddPlayerPrefsInt(const std::string& key) {
  // The default 0 is not reached, because the key is known to exist; a missing integer is left out
  // instead of becoming 0.
  if (engine::PlayerPrefs::HasKey(key)) AddDataValue(key, sys::ToString(engine::PlayerPrefs::GetInt(key, 0)));
}

void RemoteGameSavingManager::AddPlayerPrefsFloat(const std::string& key) {
  if (engine::PlayerPrefs::HasKey(key)) AddDataValue(key, sys::ToString(engine::PlayerPrefs::GetFloat(key, 0.0f)));
}

// Each value is a record's JSON as text, not as an object, because CloudTextMap accepts only
// strings on the way back. Without a save model the result is "{}", which reads back as no
// records.
std::string RemoteGameSavingManager::BuildNestedMap(const std::string& key) {
  sys::Json nested = sys::Json::object();
  auto* model = Find<MaroviaSaveModel>();
  if (model && key == VisitorInfoSaveKey) {
    // Ids whose record does not load are skipped, here and for the buildings below.
    if (model->VisitorIdSaveData)
      for (int32_t id : model->VisitorIdSaveData->AllIds)
        if (auto info = model->LoadVisitorInfo(id))
          nested[MaroviaSaveModel::VisitorInfoSaveKey(id)] = Vosk::JsonUtils::ToJson(*info);
  } else if (model && model->BuildingListSaveData) {
    // Any key other than the visitor and staff ones means the building records themselves.
    const bool staff = key == BuildingEmployeeDataKey;
    for (const auto& [type, ids] : model->BuildingListSaveData->AllBuildingDic) {
      for (int32_t id : ids) {
        if (staff) {
          if (auto e = model->LoadBuildingEmployeeData(id))
            nested[MaroviaSaveModel::BuildingEmployeeDataSaveKey(id)] = Vosk::JsonUtils::ToJson(*e);
        } else if (auto b = model->LoadBuildingData(id)) {
          nested[MaroviaSaveModel::BuildingDataSaveKey(id)] = Vosk::JsonUtils::ToJson(*b);
        }
      }
    }
  }
  return nested.dump();
}

// Expects an empty _internalDataDic.
void RemoteGameSavingManager::AddAllValue() {
  auto* storage = Find<Vosk::StorageSystem>();
  for (const Entry& e : Entries()) {
    // Has to come before the switch, which builds this entry's text.
    if (e.key == "AdjustUserKeySaveDataPath") {
      // The device's attribution markers travel in the record, so a restored game sends none twice.
      if (auto* model = Find<MaroviaSaveModel>())
        for (const char* k : TrackVocabulary::AdjustUserKeys)
          if (engine::PlayerPrefs::HasKey(k)) model->AddAdjustUserKey(k);
    }
    switch (e.kind) {
      case CloudEntryKind::Record:
      case CloudEntryKind::Ignored:
        // A RecordStored entry that storage does not hold is left out rather than written as
        // defaults; without a storage system all such entries are left out.
        if (e.include == CloudEntryInclude::RecordStored && !(storage && Utils::HasKey(*storage, e.key))) break;
        // An Ignored entry takes this path too and so needs a build function, although
        // ParsingValues skips it when the map is read.
        AddDataValue(e.key, e.build(*this));
        break;
      case CloudEntryKind::Nested: AddDataValue(e.key, BuildNestedMap(e.key)); break;
      case CloudEntryKind::PrefInt:
        // Always writes 0 for a missing integer; otherwise the key is left out.
        if (e.include == CloudEntryInclude::Always)
          AddDataValue(e.key, sys::ToString(engine::PlayerPrefs::GetInt(e.key, 0)));
        else
          AddPlayerPrefsInt(e.key);
        break;
      case CloudEntryKind::PrefFloat: AddPlayerPrefsFloat(e.key); break;
      case CloudEntryKind::PrefText: AddPlayerPrefsString(e.key, e.include == CloudEntryInclude::PrefNotEmpty); break;
    }
    if (e.key == "TrackSaveDataPath") engine::PlayerPrefs::Save();
  }
}

// Rebuilds the map an upload also uses. An upload still waiting for its listing will send these
// newer values.
std::string RemoteGameSavingManager::GetInternalDataJson() {
  _internalDataDic.Clear();
  AddAllValue();
  return Vosk::JsonUtils::ToJson(_internalDataDic);
}

// Collects the writes without running them. The first bad value ends it with nullopt and a text
// naming the key, and the game is unchanged at that point.
std::optional<std::vector<RemoteGameSavingManager::Write>> RemoteGameSavingManager::ParsingValues(
    const sys::Dictionary<std::string, std::string>& map, std::string& error) {
  std::vector<Write> writes;
  for (const auto& [key, value] : map) {
    const Entry* e = FindEntry(key);
    // Keys this build does not know are passed over, so a map with extra entries can still be
    // restored.
    if (!e || e->kind == CloudEntryKind::Ignored) continue;
    switch (e->kind) {
      case CloudEntryKind::Record: {
        // An empty function means the text did not read as the record.
        std::function<void()> write = e->parse(*this, value);
        if (!write) {
          error = "'" + key + "' does not read as its record";
          return std::nullopt;
        }
        writes.push_back({std::move(write), false});
        break;
      }
      case CloudEntryKind::Nested: {
        // May be null; the writes below test it when they run and then do nothing.
        auto* model = Find<MaroviaSaveModel>();
        if (key == VisitorInfoSaveKey) {
          std::vector<std::shared_ptr<VisitorInfo>> records;
          if (!CloudParseNested(value, records)) {
            error = "'" + key + "' does not read as a map of visitor records";
            return std::nullopt;
          }
          // The records are moved into the write, which owns them until ApplyMap has run it. The
          // false marks it as no preference change.
          writes.push_back({[model, records = std::move(records)] {
                              if (model)
                                for (const auto& r : records) model->SaveVisitorInfo(r);
                            },
                            false});
        } else if (key == BuildingEmployeeDataKey) {
          std::vector<std::shared_ptr<BuildingEmployeeSaveData>> records;
          if (!CloudParseNested(value, records)) {
            error = "'" + key + "' does not read as a map of staff records";
            return std::nullopt;
          }
          writes.push_back({[model, records = std::move(records)] {
                              if (model)
                                for (const auto& r : records) model->SaveBuildingEmployeeData(r);
                            },
                            false});
        } else {
          std::vector<std::shared_ptr<BuildingSaveData>> records;
          if (!CloudParseNested(value, records)) {
            error = "'" + key + "' does not read as a map of building records";
            return std::nullopt;
          }
          // Stored only: the live buildings keep their state until the restart.
          writes.push_back({[model, records = std::move(records)] {
                              if (model)
                                for (const auto& r : records) model->SaveBuildingData(r, false);
                            },
                            false});
        }
        break;
      }
      case CloudEntryKind::PrefInt: {
        int32_t number = 0;
        // Example: "12" is accepted, while "2147483648" is one above the largest 32-bit value and
        // rejects the whole map.
        if (!sys::TryParseInt32(value, number)) {
          error = "'" + key + "' is not a 32-bit integer";
          return std::nullopt;
        }
        // The key is copied into the write because the write outlives this pass over the map. The
        // true lets ApplyMap flush after it.
        writes.push_back({[key = key, number] { engine::PlayerPrefs::SetInt(key, number); }, true});
        break;
      }
      case CloudEntryKind::PrefFloat: {
        float number = 0.0f;
        if (!sys::TryParseFloat(value, number)) {
          error = "'" + key + "' is not a number";
          return std::nullopt;
        }
        writes.push_back({[key = key, number] { engine::PlayerPrefs::SetFloat(key, number); }, true});
        break;
      }
      case CloudEntryKind::PrefText:
        // Any text is valid here, so this kind cannot reject a map.
        writes.push_back({[key = key, value = value] { engine::PlayerPrefs::SetString(key, value); }, true});
        break;
      case CloudEntryKind::Ignored: break;
    }
  }
  return writes;
}

// With flushEach the preferences are saved after each preference write, as snapshots do; cloud
// copies rely on the single save at the end.
bool RemoteGameSavingManager::ApplyMap(const sys::Dictionary<std::string, std::string>& map, bool flushEach) {
  std::string error;
  std::optional<std::vector<Write>> writes = ParsingValues(map, error);
  // Nothing has been written yet, so the game is released and continues with its old state.
  if (!writes) {
    engine::Debug::LogWarning("[RemoteGameSaving] the save was not restored: " + error);
    InLogout = false;
    MaroviaManager::I().Resume(DataSyncPauseId);
    return false;
  }
  // Both are set before the first write and not undone on success: the running game still holds
  // the old state and must not go on until the restart.
  InLogout = true;
  MaroviaManager::I().Pause(DataSyncPauseId);
  if (auto* common = Find<CommonModuleManager>()) common->SetUserRestoreMark();
  // Keep this loop ahead of StopSaving below, because the restored records are themselves saves.
  for (const Write& w : *writes) {
    w.apply();
    // Only a preference entry changes the preference store: flushing after the others writes the same file again.
    if (flushEach && w.preference) engine::PlayerPrefs::Save();
  }
  // Needed even with flushEach false, when no preference has been saved so far.
  engine::PlayerPrefs::Save();
  // The application quits next; until then nothing that holds the old game may write over it.
  if (auto* storage = Find<Vosk::StorageSystem>()) storage->StopSaving = true;
  return true;
}

// Takes the decoded map text, not the Base64 of the service's answer. Each value must be a string,
// a stricter reading than BsDownloadData's.
bool RemoteGameSavingManager::InternalGameSavedDataSyncToLocal(const std::string& json) {
  sys::Dictionary<std::string, std::string> map;
  if (!CloudTextMap(json, map)) {
    engine::Debug::LogWarning("[RemoteGameSaving] the snapshot is not a save map");
    return false;
  }
  return ApplyMap(map, true);
}

// ---- upload and download ----

const Brisel::Login::SavedData* RemoteGameSavingManager::ChooseCopy(const std::vector<Brisel::Login::SavedData>& copies,
                                                                    const std::string& tarFileId) {
  // The result points into the given list, so it is valid only as long as that list.
  const Brisel::Login::SavedData* candidate = nullptr;
  for (const Brisel::Login::SavedData& copy : copies) {
    if (!copy.Files().ContainsKey(BsSavedDataFileName)) continue;
    // With an id given, only that copy will do: if it is not listed the result is null, not the
    // newest copy.
    if (!tarFileId.empty()) {
      if (copy.Meta.Id == tarFileId) return &copy;
      continue;
    }
    // Copies with a negative time are left out of the choice of the newest.
    if (copy.Meta.LastUpdated < 0) continue;
    // Equal times go to the later one in the list: for 10, 30, 30 the third copy is chosen.
    if (!candidate || copy.Meta.LastUpdated >= candidate->Meta.LastUpdated) candidate = &copy;
  }
  return candidate;
}

// The callback must not be empty. It gets false when no listing could be had, true without a copy
// when the listing has no match, and true with the copy otherwise.
void RemoteGameSavingManager::BsFindTargetSaveData(
    const std::string& tarFileId, std::function<void(bool, std::optional<Brisel::Login::SavedData>)> callback) {
  auto* sdk = Marovia::Sdk::MaroviaSdk::Instance();
  if (!sdk || !Brisel::Login::BriselLogin::Instance()) {
    callback(false, std::nullopt);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  sdk->GetSavedData([alive, tarFileId, callback = std::move(callback)](
                        std::shared_ptr<std::vector<Brisel::Login::SavedData>> list) {
    if (alive.expired()) return;
    if (!list) {
      callback(false, std::nullopt);
      return;
    }
    // The choice is copied for the callback, since the pointer is good only while the list exists.
    const Brisel::Login::SavedData* chosen = ChooseCopy(*list, tarFileId);
    callback(true, chosen ? std::optional<Brisel::Login::SavedData>(*chosen) : std::nullopt);
  });
}

void RemoteGameSavingManager::SyncDataToRemote(SyncCallback callback) {
  // A call during a running upload does nothing, and its callback is not called.
  if (_isUploading) return;
  _isUploading = true;
  // Tells this upload from later ones. If upload 3 times out and 4 has begun, a late answer to 3
  // no longer matches the serial and cannot end 4.
  const int32_t serial = ++_uploadSerial;
  // The values are gathered now, before the listing is asked for.
  _internalDataDic.Clear();
  AddAllValue();
  const std::string stored = FirebaseUserInfo && FirebaseUserInfo->BsFileId ? *FirebaseUserInfo->BsFileId : "";
  std::weak_ptr<bool> alive = alive_;
  // Whichever comes first, the library's answer or the time-out, ends the upload; the other is
  // then ignored.
  auto once = std::make_shared<SyncCallback>(std::move(callback));
  // The timer, the listing and the upload hold copies of this function, which share one callback
  // through the pointer. The running flag is cleared before the callback, so the callback may
  // start the next upload.
  SyncCallback finish = [this, alive, serial, once](RemoteGameSavingState state, float progress) {
    if (alive.expired() || serial != _uploadSerial || !_isUploading) return;
    _isUploading = false;
    LTimer::Instance().StopTimer(LTimerScheme::A(), "CloudUploadTimeOut" + std::to_string(serial));
    if (*once) (*once)(state, progress);
  };
  // The serial is part of the timer's name, so stopping one upload's timer leaves another's alone.
  LTimer::Instance().Delay(LTimerScheme::A(), "CloudUploadTimeOut" + std::to_string(serial), UploadTimeOutSeconds,
                           [alive, serial, finish](LTimerInfo& info) {
                             if (!info.Completed || alive.expired()) return;
                             engine::Debug::LogWarning("RemoteGameSavingManager: upload " + std::to_string(serial) +
                                                       " got no answer; it failed");
                             finish(RemoteGameSavingState::Failed, 0.0f);
                           });
  BsFindTargetSaveData(stored, [this, alive, serial, finish](bool ok, std::optional<Brisel::Login::SavedData> target) {
    // The time-out may have ended this upload while the listing was under way; nothing is sent
    // then.
    if (alive.expired() || serial != _uploadSerial || !_isUploading) return;
    if (!ok) {
      finish(RemoteGameSavingState::Failed, 0.0f);
      return;
    }
    // The stored copy is no longer listed. Clearing the id makes BsUploadData create a new copy
    // instead of naming one that is gone.
    if (!target) SetBsFileId("");
    BsUploadData(finish);
  });
}

// Sends what _internalDataDic holds at this moment, so it must have been filled beforehand.
void RemoteGameSavingManager::BsUploadData(SyncCallback callback) {
  auto* login = Brisel::Login::BriselLogin::Instance();
  if (!login) {
    if (callback) callback(RemoteGameSavingState::Failed, 0.0f);
    return;
  }
  const std::string json = Vosk::JsonUtils::ToJson(_internalDataDic);
  const std::string id = FirebaseUserInfo && FirebaseUserInfo->BsFileId ? *FirebaseUserInfo->BsFileId : "";
  auto* user = Find<UserManager>();
  std::weak_ptr<bool> alive = alive_;
  login->SaveData(
      BsSavedDataFileName, std::vector<uint8_t>(json.begin(), json.end()), user ? user->GameTime() : 0,
      [this, alive, callback = std::move(callback)](const std::string& answer) {
        if (alive.expired()) return;
        // Either of these answers means failure; any other text is taken as the id of the written
        // copy.
        if (answer == "INVALID" || answer.empty()) {
          if (callback) callback(RemoteGameSavingState::Failed, 0.0f);
          return;
        }
        // A copy was written, even when its answer comes after the time-out: the next upload
        // writes over it rather than adding another.
        SetBsFileId(answer);
        // After a time-out this changes nothing, since finish ignores an upload that has already
        // ended; the id above is kept all the same.
        if (callback) callback(RemoteGameSavingState::Success, 1.0f);
      },
      {}, id.empty() ? std::nullopt : std::optional<std::string>(id), true);
}

// The empty id asks for the newest copy, whichever one this device last wrote.
void RemoteGameSavingManager::SyncDataToLocal(SyncCallback callback) {
  std::weak_ptr<bool> alive = alive_;
  BsFindTargetSaveData("", [this, alive, callback = std::move(callback)](bool ok,
                                                                          std::optional<Brisel::Login::SavedData> copy) {
    if (alive.expired()) return;
    if (!ok || !copy) {
      if (callback) callback(RemoteGameSavingState::Failed, 0.0f);
      return;
    }
    BsDownloadData(*copy, callback);
  });
}

// Answers nullopt for each kind of failure; the caller learns no reason.
void RemoteGameSavingManager::GetChinaFileContent(const std::string& address,
                                                  std::function<void(std::optional<std::string>)> done) {
  auto* store = Find<InternalGameSavingManager>();
  if (!store) {
    done(std::nullopt);
    return;
  }
  engine::Task<InternalGameSavingResult> fetch = tasks_.Run(store->GetFileContent(address, false));
  std::weak_ptr<bool> alive = alive_;
  // The task is captured by its own handler so that its result can still be read there.
  fetch.OnCompleted([alive, fetch, done = std::move(done)] {
    if (alive.expired()) return;
    if (!fetch.IsCompletedSuccessfully()) {
      done(std::nullopt);
      return;
    }
    const InternalGameSavingResult& r = fetch.Result();
    // A file that was not found counts as success but has no object, so both are tested.
    if (!r.Result || !r.ContentDic) {
      done(std::nullopt);
      return;
    }
    done(r.ContentDic->dump());
  });
}

void RemoteGameSavingManager::BsDownloadData(const Brisel::Login::SavedData& copy, SyncCallback callback) {
  // The search is fixed to position 0, so the scheme must stand at the very start and in lower
  // case.
  const std::string* address = copy.Files().Find(BsSavedDataFileName);
  // Only a secure address is fetched: a listing cannot send the game anywhere else.
  if (!address || address->rfind("https://", 0) != 0) {
    engine::Debug::LogWarning("[RemoteGameSaving] the cloud copy has no https address");
    if (callback) callback(RemoteGameSavingState::Failed, 0.0f);
    return;
  }
  // From here on uploads write over this copy. The id is stored before the download, so it stays
  // even if the download fails.
  SetBsFileId(copy.Meta.Id);
  std::weak_ptr<bool> alive = alive_;
  GetChinaFileContent(*address, [this, alive, callback = std::move(callback)](std::optional<std::string> body) {
    if (alive.expired()) return;
    const sys::Json json = body ? sys::TryParseJson(*body) : sys::Json();
    // An empty object is refused: applying it would restore nothing and still stop all saving.
    if (!json.is_object() || json.empty()) {
      if (callback) callback(RemoteGameSavingState::Failed, 0.0f);
      return;
    }
    // Values that are not strings are turned back into JSON text, so a number 5 becomes "5" and a
    // record stored as an object still reaches its parser.
    sys::Dictionary<std::string, std::string> map;
    for (auto it = json.begin(); it != json.end(); ++it)
      map[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
    const bool applied = ApplyMap(map, false);
    if (callback) callback(applied ? RemoteGameSavingState::Success : RemoteGameSavingState::Failed, applied ? 1.0f : 0.0f);
  });
}

// ---- delete ----

void RemoteGameSavingManager::DeleteLocalData() {
  // Clears all preferences, not only those in the table, and the save makes that lasting.
  if (auto* storage = Find<Vosk::StorageSystem>()) storage->DeletaAllData();
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::Save();
}

// The cloud copies go first. If they cannot be listed or deleted, the callback gets false and the
// local game is left as it was.
void RemoteGameSavingManager::DeleteAllData(ResultCallback callback) {
  auto* sdk = Marovia::Sdk::MaroviaSdk::Instance();
  auto* login = Brisel::Login::BriselLogin::Instance();
  if (!sdk || !login) {
    if (callback) callback(false);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  // Reached only when no cloud copy is left.
  auto finish = [this, alive, callback] {
    if (alive.expired()) return;
    LogOut();
    // Set before the deletion, so that objects still holding the old game do not write it back.
    if (auto* storage = Find<Vosk::StorageSystem>()) storage->StopSaving = true;
    DeleteLocalData();
    // Success is reported half a second after the local data was deleted, and only if the timer
    // ran to its end.
    LTimer::Instance().Delay(LTimerScheme::A(), LTimerKey::DeleteSaveData, 0.5f, [callback](LTimerInfo& info) {
      if (info.Completed && callback) callback(true);
    });
  };
  sdk->GetSavedData([alive, callback, finish](std::shared_ptr<std::vector<Brisel::Login::SavedData>> list) {
    if (alive.expired()) return;
    // No list means the request failed, unlike an empty list, which means there is nothing to
    // delete in the cloud.
    if (!list) {
      if (callback) callback(false);
      return;
    }
    if (list->empty()) {
      finish();
      return;
    }
    // Takes every listed copy, including those without this game's data file, which ChooseCopy
    // would pass over.
    std::vector<std::string> ids;
    for (const auto& copy : *list) ids.push_back(copy.Meta.Id);
    // Looked up again, because the instance found before the request may be gone by the time the
    // answer comes.
    auto* login = Brisel::Login::BriselLogin::Instance();
    if (!login) {
      if (callback) callback(false);
      return;
    }
    login->DeleteSavedData(ids, {}, [callback, finish](bool ok) {
      if (!ok) {
        if (callback) callback(false);
        return;
      }
      finish();
    });
  });
}

}  // namespace Marovia
