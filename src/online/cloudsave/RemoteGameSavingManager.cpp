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

namespace Marovia {

using CloudSaver = RemoteGameSavingManager;

enum class CloudEntryKind { Record, Nested, PrefInt, PrefFloat, PrefText, Ignored };
enum class CloudEntryInclude { Always, RecordStored, PrefPresent, PrefNotEmpty };

struct RemoteGameSavingManager::Entry {
  std::string key;
  CloudEntryKind kind = CloudEntryKind::Record;
  CloudEntryInclude include = CloudEntryInclude::Always;
  // Record entries: the owner's record as JSON text.
  std::function<std::string(CloudSaver&)> build;
  // Record entries: the write of a parsed value; empty when the value does not read as the record.
  std::function<std::function<void()>(CloudSaver&, const std::string&)> parse;
};

template <class T>
T* RemoteGameSavingManager::Find() const {
  Vosk::ILifeScope* scope = ThisScope();
  return scope ? scope->Get<T>(true) : nullptr;
}

namespace {

template <class T>
CloudSaver::Entry CloudRecord(const char* key, std::function<std::shared_ptr<T>(CloudSaver&)> get,
                     std::function<void(CloudSaver&, std::shared_ptr<T>)> put,
                     CloudEntryInclude include = CloudEntryInclude::Always) {
  CloudSaver::Entry e;
  e.key = key;
  e.include = include;
  // A missing record is written as its defaults, so the map always reads back whole.
  e.build = [get](CloudSaver& m) {
    std::shared_ptr<T> record = get(m);
    return record ? Vosk::JsonUtils::ToJson(*record) : Vosk::JsonUtils::ToJson(T{});
  };
  e.parse = [put](CloudSaver& m, const std::string& value) -> std::function<void()> {
    std::shared_ptr<T> record = Vosk::JsonUtils::ToObject<std::shared_ptr<T>>(value);
    if (!record) return {};
    return [&m, put, record] { put(m, record); };
  };
  return e;
}

CloudSaver::Entry CloudPref(const char* key, CloudEntryKind kind, CloudEntryInclude include) {
  CloudSaver::Entry e;
  e.key = key;
  e.kind = kind;
  e.include = include;
  return e;
}

CloudSaver::Entry CloudSpecial(const char* key, CloudEntryKind kind) { return CloudPref(key, kind, CloudEntryInclude::Always); }

// The nested map's text as a map of texts; false when it is not one.
bool CloudTextMap(const std::string& text, sys::Dictionary<std::string, std::string>& out) {
  const sys::Json json = sys::TryParseJson(text);
  if (!json.is_object()) return false;
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (!it.value().is_string()) return false;
    out[it.key()] = it.value().get<std::string>();
  }
  return true;
}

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

// The save model's own records: the field that holds it and the operation that writes it.
#define CLOUD_SAVE_MODEL_RECORD(key, Type, field, save)                                                        \
  CloudRecord<::Marovia::Type>(                                                                               \
      key, [](CloudSaver& m) { auto* s = m.Find<MaroviaSaveModel>(); return s ? s->field : nullptr; },                 \
      [](CloudSaver& m, std::shared_ptr<::Marovia::Type> r) {                                                          \
        if (auto* s = m.Find<MaroviaSaveModel>()) {                                                           \
          s->field = std::move(r);                                                                            \
          s->save();                                                                                          \
        }                                                                                                     \
      })

// The offers' records, reached through their singleton.
#define CLOUD_GIFT_RECORD(key, Type, field, save, include)                                                   \
  CloudRecord<::Marovia::Type>(                                                                               \
      key, [](CloudSaver&) { return GiftManager::I().field; },                                                         \
      [](CloudSaver&, std::shared_ptr<::Marovia::Type> r) {                                                            \
        GiftManager::I().field = std::move(r);                                                                \
        GiftManager::I().save();                                                                              \
      },                                                                                                      \
      include)

const std::vector<CloudSaver::Entry>& RemoteGameSavingManager::Entries() {
  using K = CloudEntryKind;
  using I = CloudEntryInclude;
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> v;
    v.push_back(CLOUD_SAVE_MODEL_RECORD("PropertyPath", PropertySaveData, PropertySaveData, SaveProperty));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("BuildingListPath", BuildingListSaveData, BuildingListSaveData, SaveBuildingListData));
    v.push_back(CloudSpecial(BuildingDataKey, K::Nested));
    v.push_back(CloudSpecial(BuildingEmployeeDataKey, K::Nested));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("LockRubbishAreaDataPath", LockRubbishAreaData, LockRubbishAreaData,
                                        SaveLockRubbishAreaData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("VisitorIdDataPath", VisitorIdSaveData, VisitorIdSaveData, SaveVisitorIdData));
    v.push_back(CloudPref(MaroviaSaveModel::VisitorIdKey, K::PrefInt, I::Always));
    v.push_back(CloudSpecial(VisitorInfoSaveKey, K::Nested));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("SolicitingSaveDataDataPath", SolicitingSaveData, SolicitingSaveData,
                                        SaveSolicitingData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("SailingPath", SailingSaveData, SailingSaveData, SaveSailingData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("SpeedUpSaveDataPath", SpeedUpSaveData, SpeedUpSaveData, SaveSpeedUpData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("StatisticalPath", StatisticalSaveData, StatisticalSaveData, SaveStatisticalData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("VisitorEventSaveDataPath", VisitorEventSaveData, VisitorEventSaveData,
                                        SaveVisitorEventData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("LobbyMgrListDataPath", LobbyMgrListSaveData, LobbyMgrListData,
                                        SaveLobbyMgrListData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("SettleSaveDataPath", SettleSaveData, SettleSaveData, SaveSettleData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("MissionDataPath", MissionSaveData, MissionSaveData, SaveMissionData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("TutorialDataPath", TutorialData, TutorialData, SaveTutorialData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("RewardWheelDataSaveDataPath", RewardWheelSaveData, RewardWheelSaveData,
                                        SaveRewardWheelSaveData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("SignDaySaveDataPath", SignDaySaveData, SignDaySaveData, SaveSignDaySaveData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("UserSettingsDataPath", UserSettings, UserSettings, SaveUserSettings));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("ShopAdDataPath", ShopAdData, ShopAdData, SaveShopADDate));
    v.push_back(CloudPref(MaroviaSaveModel::ReduceDiamondAdjustFirstKey, K::PrefText, I::PrefPresent));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("DIYAdjustSaveData", DiyAdjustData, diyAdjustData, SaveDIYAdjustData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("RoleCollectionListSaveDataPath", RoleCollectionListSaveData,
                                        RoleCollectionListSaveData, SaveRoleCollectionData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("CollectProgressSaveDataPath", CollectProgressSaveData, CollectProgressSaveData,
                                        SaveCollectionProgress));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("PortCollectRedMarkSaveDataPath", PortCollectSaveData, PortCollectSaveData,
                                        SavePortCollectRedMark));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("EventCollectRedMarkSaveDataPath", EventCollectSaveData, EventCollectSaveData,
                                        SaveEventCollectRedMark));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("FindGoodsCollectRedMarkSaveDataPath", FindGoodsCollectSaveData,
                                        FindGoodsCollectSaveData, SaveFindGoodsCollectRedMark));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("RoleCollectedRewardSaveDataPath", RoleCollectedRewardSaveData,
                                        RoleCollectedRewardSaveData, SaveRoleCollectedReward));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("PortCollectedRewardSaveDataPath", PortCollectedRewardSaveData,
                                        PortCollectedRewardSaveData, SavePortCollectedReward));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("EventCollectedRewardSaveDataPath", EventCollectedRewardSaveData,
                                        EventCollectedRewardSaveData, SaveEventCollectedReward));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("FindGoodsCollectedRewardSaveDataPath", FindGoodsCollectedRewardSaveData,
                                        FindGoodsCollectedRewardSaveData, SaveFindGoodsCollectedReward));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("MaroviaSkinSaveDataPath", MaroviaSkinSaveData, MaroviaSkinSaveData,
                                        SaveMaroviaSkinData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("StoreIAPDataPath", StoreIAPData, StoreIAPData, SaveStoreIAPData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("PassCardSaveDataPath", PassCardSaveData, PassCardSaveData, SavePassCardSaveData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("PortBuildingDataPath", PortBuildingData, PortBuildingData, SavePortBuildingData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("AdjustUserKeySaveDataPath", AdjustUserKeySaveData, AdjustUserKeySaveData,
                                        SaveAdjustUserKeyData));
    v.push_back(CloudRecord<::Marovia::UserData>(
        "UserDataPath", [](CloudSaver& m) { auto* u = m.Find<UserManager>(); return u ? u->UserData : nullptr; },
        [](CloudSaver& m, std::shared_ptr<::Marovia::UserData> r) {
          if (auto* u = m.Find<UserManager>()) {
            u->UserData = std::move(r);
            u->SaveData();
          }
        }));
    v.push_back(CLOUD_GIFT_RECORD("UnderWayGiftSaveData", UnderWayGiftData, UnderWayGiftData, SaveUnderWayGift, I::Always));
    v.push_back(CLOUD_GIFT_RECORD("SavingGiftStartData", GiftSaveData, giftSaveData, SaveSavingGiftData, I::RecordStored));
    v.push_back(CloudPref("IsFirstShowSavingGiftPanel", K::PrefText, I::PrefPresent));
    v.push_back(CLOUD_GIFT_RECORD("SailingStarGiftData", SailingStarGiftData, SailingStarData, SetSalingStarData,
                                  I::RecordStored));
    v.push_back(CLOUD_GIFT_RECORD("ProgressGiftSaveData", ProgressGiftData, ProgressGiftData, SaveProgressData, I::Always));
    v.push_back(CLOUD_GIFT_RECORD("ShopDoubleDiamondSaveData", ShopDoubleDiamondData, ShopDoubleDiamondData,
                                  SaveShopDoubleDiamondData, I::Always));
    v.push_back(CLOUD_GIFT_RECORD("FirstGiftSaveData", FirstGiftData, FirstGiftData, SaveFirstGiftData, I::RecordStored));
    v.push_back(CLOUD_GIFT_RECORD("EndlessGiftSaveData", EndlessGiftData, EndlessGiftData, SaveEndlessGiftData,
                                  I::RecordStored));
    v.push_back(CLOUD_GIFT_RECORD("DailyGiftSaveData", DailyGiftData, DailyGiftData, SaveDailyGiftData, I::RecordStored));
    v.push_back(CLOUD_GIFT_RECORD("InterstitialGiftSaveData", InterstitialGiftData, InterstitialGiftData,
                                  SaveInterstitialGiftData, I::Always));
    v.push_back(CLOUD_GIFT_RECORD("ShinMergeGiftSaveData", ShinMergeGiftData, ShinMergeGiftData, SaveShinMergeGift,
                                  I::Always));
    v.push_back(CLOUD_GIFT_RECORD("ResGiftLimitationSaveData", ResGiftLimitationData, ResGiftLimitationData,
                                  SaveResGiftLimitationData, I::Always));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("OpenGridActivitySaveDataPath", OpenGridActivityData, OpenGridActivityData,
                                        SaveOpenGridActivityData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("LeaderboardSaveDataPath", LeaderboardSaveData, LeaderboardSaveData,
                                        SaveLeaderboardData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("PuzzleMatchSaveDataPath", PuzzleMatchData, PuzzleMatchData, SaveMagicCauldronData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("JigsawPuzzleSaveDataPath", JigsawPuzzleSaveData, JigsawPuzzleSaveData,
                                        SaveJigsawPuzzleSaveData));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("ActivityCarouselSaveDataPath", ActivityCarouselSaveData,
                                        ActivityCarouselSaveData, SaveActivityCarouselData));
    {
      // Uploaded, never restored.
      Entry merge = CLOUD_SAVE_MODEL_RECORD(MergeActivitySaveDataPath, MergeActivityData, MergeActivityData, SaveProperty);
      merge.kind = K::Ignored;
      merge.parse = nullptr;
      v.push_back(std::move(merge));
    }
    v.push_back(CLOUD_SAVE_MODEL_RECORD("BuildingMergeSaveDataPath", BuildingMergeData, BuildingMergeData,
                                        SaveBuildingMergeData));
    v.push_back(CloudRecord<NotificationSaveData>(
        NotificationSaveData::SaveKey,
        [](CloudSaver& m) {
          auto* n = m.Find<NotificationManager>();
          return n ? n->Data() : nullptr;
        },
        [](CloudSaver& m, std::shared_ptr<NotificationSaveData> r) {
          if (auto* n = m.Find<NotificationManager>()) n->SetData(std::move(r));
        }));
    v.push_back(CloudRecord<OfflineIAPData>(
        "OfflineIAPSaveData", [](CloudSaver&) { return OfflineIAPManager::I().OfflineIAPData_; },
        [](CloudSaver&, std::shared_ptr<OfflineIAPData> r) {
          OfflineIAPManager::I().OfflineIAPData_ = std::move(r);
          OfflineIAPManager::I().SaveData();
        }));
    v.push_back(CloudRecord<::Marovia::StoreRecordData>(
        "StoreRecordDataPath", [](CloudSaver& m) { auto* s = m.Find<StoreManager>(); return s ? s->StoreRecordData : nullptr; },
        [](CloudSaver& m, std::shared_ptr<::Marovia::StoreRecordData> r) {
          if (auto* s = m.Find<StoreManager>()) {
            s->StoreRecordData = std::move(r);
            s->SaveData();
          }
        }));
    v.push_back(CloudPref("ABTestInfoSaveKey", K::PrefText, I::PrefNotEmpty));
    v.push_back(CloudPref("USDREVENUE", K::PrefText, I::PrefPresent));
    v.push_back(CloudPref("first_channel", K::PrefInt, I::PrefPresent));
    v.push_back(CloudPref("first_ad_game_time", K::PrefInt, I::PrefPresent));
    v.push_back(CloudPref("MaroviaLevelUpTrackKey", K::PrefInt, I::PrefPresent));
    v.push_back(CloudPref("sum_video", K::PrefInt, I::PrefPresent));
    v.push_back(CloudPref("sum_money", K::PrefFloat, I::PrefPresent));
    v.push_back(CloudPref("PlayerAdjustADRevenue", K::PrefInt, I::PrefPresent));
    v.push_back(CloudPref(UserManager::GameTimerKey, K::PrefFloat, I::PrefPresent));
    v.push_back(CloudRecord<::Marovia::TrackSaveData>(
        "TrackSaveDataPath", [](CloudSaver& m) { auto* t = m.Find<TrackManager>(); return t ? t->Data() : nullptr; },
        [](CloudSaver& m, std::shared_ptr<::Marovia::TrackSaveData> r) {
          if (auto* t = m.Find<TrackManager>()) {
            t->SetData(std::move(r));
            t->SaveData();
          }
        }));
    v.push_back(CLOUD_SAVE_MODEL_RECORD("GuestLotterySaveDataPath", GuestLotterySaveData, GuestLotterySaveData,
                                        SaveGuestLotteryData));
    v.push_back(CloudRecord<::Marovia::HalloweenSaveData>(
        HalloweenModelManager::HalloweenSaveDataPath,
        [](CloudSaver& m) {
          auto* h = m.Find<HalloweenModelManager>();
          return h ? h->SharedSaveData() : nullptr;
        },
        [](CloudSaver& m, std::shared_ptr<::Marovia::HalloweenSaveData> r) {
          if (auto* h = m.Find<HalloweenModelManager>()) {
            h->ReplaceSaveData(std::move(r));
            h->SaveData();
          }
        }));
    v.push_back(CloudRecord<ChristmasActivitySaveData>(
        ChristmasActivitySaveData::SaveKey,
        [](CloudSaver& m) -> std::shared_ptr<ChristmasActivitySaveData> {
          auto* c = m.Find<ChristmasActivityManager>();
          return c ? std::make_shared<ChristmasActivitySaveData>(c->ChristmasActivityData()) : nullptr;
        },
        [](CloudSaver& m, std::shared_ptr<ChristmasActivitySaveData> r) {
          if (auto* c = m.Find<ChristmasActivityManager>()) {
            c->ChristmasActivityData() = *r;
            c->SaveData();
          }
        }));
    return v;
  }();
  return entries;
}

#undef CLOUD_SAVE_MODEL_RECORD
#undef CLOUD_GIFT_RECORD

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
RemoteGameSavingManager::~RemoteGameSavingManager() { *alive_ = false; }

void RemoteGameSavingManager::OnInit() {
  if (auto* storage = Find<Vosk::StorageSystem>())
    FirebaseUserInfo = Utils::ReadDataByVer<std::shared_ptr<::Marovia::FirebaseUserInfo>>(*storage, FirebaseUserInfoPath);
  if (!FirebaseUserInfo) FirebaseUserInfo = std::make_shared<::Marovia::FirebaseUserInfo>();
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

std::string RemoteGameSavingManager::GetUid() const {
  return FirebaseUserInfo && FirebaseUserInfo->UserId ? *FirebaseUserInfo->UserId : std::string();
}

std::string RemoteGameSavingManager::GetEmail() const {
  return FirebaseUserInfo && FirebaseUserInfo->Email ? *FirebaseUserInfo->Email : std::string();
}

std::string RemoteGameSavingManager::GetUserName() const {
  auto* user = Find<UserManager>();
  return user && user->UserData && user->UserData->Name ? *user->UserData->Name : std::string();
}

void RemoteGameSavingManager::SaveFirebaseUserData() {
  auto* storage = Find<Vosk::StorageSystem>();
  if (!storage || !FirebaseUserInfo) return;
  try {
    Utils::SaveDataByVer(*storage, FirebaseUserInfoPath, *FirebaseUserInfo);
  } catch (const Vosk::StorageIOException& e) {
    engine::Debug::LogError(std::string("Could not save the cloud-save account: ") + e.what());
  }
}

void RemoteGameSavingManager::SetBsFileId(const std::string& id) {
  if (!FirebaseUserInfo) FirebaseUserInfo = std::make_shared<::Marovia::FirebaseUserInfo>();
  FirebaseUserInfo->BsFileId = id;
  SaveFirebaseUserData();
}

void RemoteGameSavingManager::ResetManualUploadDT() {
  if (!FirebaseUserInfo) FirebaseUserInfo = std::make_shared<::Marovia::FirebaseUserInfo>();
  FirebaseUserInfo->ManualUploadDT = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  SaveFirebaseUserData();
}

void RemoteGameSavingManager::ShowBsLogin(ResultCallback callback) {
  auto* login = Brisel::Login::BriselLogin::Instance();
  if (!login) {
    if (callback) callback(false);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  login->ShowLogin([this, alive, callback = std::move(callback)](bool success) {
    if (alive.expired()) return;
    auto* track = Find<TrackManager>();
    if (track) track->Login_CN(success);
    if (success) {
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

void RemoteGameSavingManager::ShowBsLoginAndDownloadData(ResultCallback callback) {
  std::weak_ptr<bool> alive = alive_;
  ShowBsLogin([this, alive, callback = std::move(callback)](bool success) {
    if (alive.expired()) return;
    if (success) {
      SyncDataToLocal([this, alive](RemoteGameSavingState state, float) {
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
  if (_internalDataDic.ContainsKey(key)) throw std::invalid_argument("The cloud-save map already holds '" + key + "'");
  _internalDataDic.Add(key, std::move(value));
}

void RemoteGameSavingManager::AddPlayerPrefsString(const std::string& key, bool skipEmpty) {
  if (!engine::PlayerPrefs::HasKey(key)) return;
  std::string value = engine::PlayerPrefs::GetString(key, "");
  if (skipEmpty && value.empty()) return;
  AddDataValue(key, std::move(value));
}

void RemoteGameSavingManager::AddPlayerPrefsInt(const std::string& key) {
  if (engine::PlayerPrefs::HasKey(key)) AddDataValue(key, sys::ToString(engine::PlayerPrefs::GetInt(key, 0)));
}

void RemoteGameSavingManager::AddPlayerPrefsFloat(const std::string& key) {
  if (engine::PlayerPrefs::HasKey(key)) AddDataValue(key, sys::ToString(engine::PlayerPrefs::GetFloat(key, 0.0f)));
}

std::string RemoteGameSavingManager::BuildNestedMap(const std::string& key) {
  sys::Json nested = sys::Json::object();
  auto* model = Find<MaroviaSaveModel>();
  if (model && key == VisitorInfoSaveKey) {
    if (model->VisitorIdSaveData)
      for (int32_t id : model->VisitorIdSaveData->AllIds)
        if (auto info = model->LoadVisitorInfo(id))
          nested[MaroviaSaveModel::VisitorInfoSaveKey(id)] = Vosk::JsonUtils::ToJson(*info);
  } else if (model && model->BuildingListSaveData) {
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

void RemoteGameSavingManager::AddAllValue() {
  auto* storage = Find<Vosk::StorageSystem>();
  for (const Entry& e : Entries()) {
    if (e.key == "AdjustUserKeySaveDataPath") {
      // The device's attribution markers travel in the record, so a restored game sends none twice.
      if (auto* model = Find<MaroviaSaveModel>())
        for (const char* k : TrackVocabulary::AdjustUserKeys)
          if (engine::PlayerPrefs::HasKey(k)) model->AddAdjustUserKey(k);
    }
    switch (e.kind) {
      case CloudEntryKind::Record:
      case CloudEntryKind::Ignored:
        if (e.include == CloudEntryInclude::RecordStored && !(storage && Utils::HasKey(*storage, e.key))) break;
        AddDataValue(e.key, e.build(*this));
        break;
      case CloudEntryKind::Nested: AddDataValue(e.key, BuildNestedMap(e.key)); break;
      case CloudEntryKind::PrefInt:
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

std::string RemoteGameSavingManager::GetInternalDataJson() {
  _internalDataDic.Clear();
  AddAllValue();
  return Vosk::JsonUtils::ToJson(_internalDataDic);
}

std::optional<std::vector<RemoteGameSavingManager::Write>> RemoteGameSavingManager::ParsingValues(
    const sys::Dictionary<std::string, std::string>& map, std::string& error) {
  std::vector<Write> writes;
  for (const auto& [key, value] : map) {
    const Entry* e = FindEntry(key);
    if (!e || e->kind == CloudEntryKind::Ignored) continue;
    switch (e->kind) {
      case CloudEntryKind::Record: {
        std::function<void()> write = e->parse(*this, value);
        if (!write) {
          error = "'" + key + "' does not read as its record";
          return std::nullopt;
        }
        writes.push_back({std::move(write), false});
        break;
      }
      case CloudEntryKind::Nested: {
        auto* model = Find<MaroviaSaveModel>();
        if (key == VisitorInfoSaveKey) {
          std::vector<std::shared_ptr<VisitorInfo>> records;
          if (!CloudParseNested(value, records)) {
            error = "'" + key + "' does not read as a map of visitor records";
            return std::nullopt;
          }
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
        if (!sys::TryParseInt32(value, number)) {
          error = "'" + key + "' is not a 32-bit integer";
          return std::nullopt;
        }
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
        writes.push_back({[key = key, value = value] { engine::PlayerPrefs::SetString(key, value); }, true});
        break;
      case CloudEntryKind::Ignored: break;
    }
  }
  return writes;
}

bool RemoteGameSavingManager::ApplyMap(const sys::Dictionary<std::string, std::string>& map, bool flushEach) {
  std::string error;
  std::optional<std::vector<Write>> writes = ParsingValues(map, error);
  if (!writes) {
    engine::Debug::LogWarning("[RemoteGameSaving] the save was not restored: " + error);
    InLogout = false;
    MaroviaManager::I().Resume(DataSyncPauseId);
    return false;
  }
  InLogout = true;
  MaroviaManager::I().Pause(DataSyncPauseId);
  if (auto* common = Find<CommonModuleManager>()) common->SetUserRestoreMark();
  for (const Write& w : *writes) {
    w.apply();
    // Only a preference entry changes the preference store: flushing after the others writes the same file again.
    if (flushEach && w.preference) engine::PlayerPrefs::Save();
  }
  engine::PlayerPrefs::Save();
  // The application quits next; until then nothing that holds the old game may write over it.
  if (auto* storage = Find<Vosk::StorageSystem>()) storage->StopSaving = true;
  return true;
}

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
  const Brisel::Login::SavedData* candidate = nullptr;
  for (const Brisel::Login::SavedData& copy : copies) {
    if (!copy.Files().ContainsKey(BsSavedDataFileName)) continue;
    if (!tarFileId.empty()) {
      if (copy.Meta.Id == tarFileId) return &copy;
      continue;
    }
    if (copy.Meta.LastUpdated < 0) continue;
    if (!candidate || copy.Meta.LastUpdated >= candidate->Meta.LastUpdated) candidate = &copy;
  }
  return candidate;
}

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
    const Brisel::Login::SavedData* chosen = ChooseCopy(*list, tarFileId);
    callback(true, chosen ? std::optional<Brisel::Login::SavedData>(*chosen) : std::nullopt);
  });
}

void RemoteGameSavingManager::SyncDataToRemote(SyncCallback callback) {
  if (_isUploading) return;
  _isUploading = true;
  _internalDataDic.Clear();
  AddAllValue();
  const std::string stored = FirebaseUserInfo && FirebaseUserInfo->BsFileId ? *FirebaseUserInfo->BsFileId : "";
  std::weak_ptr<bool> alive = alive_;
  BsFindTargetSaveData(stored, [this, alive, callback = std::move(callback)](
                                   bool ok, std::optional<Brisel::Login::SavedData> target) {
    if (alive.expired()) return;
    if (!ok) {
      _isUploading = false;
      if (callback) callback(RemoteGameSavingState::Failed, 0.0f);
      return;
    }
    if (!target) SetBsFileId("");
    BsUploadData(callback);
  });
}

void RemoteGameSavingManager::BsUploadData(SyncCallback callback) {
  auto* login = Brisel::Login::BriselLogin::Instance();
  if (!login) {
    _isUploading = false;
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
        _isUploading = false;
        if (answer == "INVALID" || answer.empty()) {
          if (callback) callback(RemoteGameSavingState::Failed, 0.0f);
          return;
        }
        SetBsFileId(answer);
        if (callback) callback(RemoteGameSavingState::Success, 1.0f);
      },
      {}, id.empty() ? std::nullopt : std::optional<std::string>(id), true);
}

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

void RemoteGameSavingManager::GetChinaFileContent(const std::string& address,
                                                  std::function<void(std::optional<std::string>)> done) {
  auto* store = Find<InternalGameSavingManager>();
  if (!store) {
    done(std::nullopt);
    return;
  }
  engine::Task<InternalGameSavingResult> fetch = tasks_.Run(store->GetFileContent(address, false));
  std::weak_ptr<bool> alive = alive_;
  fetch.OnCompleted([alive, fetch, done = std::move(done)] {
    if (alive.expired()) return;
    if (!fetch.IsCompletedSuccessfully()) {
      done(std::nullopt);
      return;
    }
    const InternalGameSavingResult& r = fetch.Result();
    if (!r.Result || !r.ContentDic) {
      done(std::nullopt);
      return;
    }
    done(r.ContentDic->dump());
  });
}

void RemoteGameSavingManager::BsDownloadData(const Brisel::Login::SavedData& copy, SyncCallback callback) {
  const std::string* address = copy.Files().Find(BsSavedDataFileName);
  // Only a secure address is fetched: a listing cannot send the game anywhere else.
  if (!address || address->rfind("https://", 0) != 0) {
    engine::Debug::LogWarning("[RemoteGameSaving] the cloud copy has no https address");
    if (callback) callback(RemoteGameSavingState::Failed, 0.0f);
    return;
  }
  SetBsFileId(copy.Meta.Id);
  std::weak_ptr<bool> alive = alive_;
  GetChinaFileContent(*address, [this, alive, callback = std::move(callback)](std::optional<std::string> body) {
    if (alive.expired()) return;
    const sys::Json json = body ? sys::TryParseJson(*body) : sys::Json();
    if (!json.is_object() || json.empty()) {
      if (callback) callback(RemoteGameSavingState::Failed, 0.0f);
      return;
    }
    sys::Dictionary<std::string, std::string> map;
    for (auto it = json.begin(); it != json.end(); ++it)
      map[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
    const bool applied = ApplyMap(map, false);
    if (callback) callback(applied ? RemoteGameSavingState::Success : RemoteGameSavingState::Failed, applied ? 1.0f : 0.0f);
  });
}

// ---- delete ----

void RemoteGameSavingManager::DeleteLocalData() {
  if (auto* storage = Find<Vosk::StorageSystem>()) storage->DeletaAllData();
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::Save();
}

void RemoteGameSavingManager::DeleteAllData(ResultCallback callback) {
  auto* sdk = Marovia::Sdk::MaroviaSdk::Instance();
  auto* login = Brisel::Login::BriselLogin::Instance();
  if (!sdk || !login) {
    if (callback) callback(false);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  auto finish = [this, alive, callback] {
    if (alive.expired()) return;
    LogOut();
    if (auto* storage = Find<Vosk::StorageSystem>()) storage->StopSaving = true;
    DeleteLocalData();
    LTimer::Instance().Delay(LTimerScheme::A(), LTimerKey::DeleteSaveData, 0.5f, [callback](LTimerInfo& info) {
      if (info.Completed && callback) callback(true);
    });
  };
  sdk->GetSavedData([alive, callback, finish](std::shared_ptr<std::vector<Brisel::Login::SavedData>> list) {
    if (alive.expired()) return;
    if (!list) {
      if (callback) callback(false);
      return;
    }
    if (list->empty()) {
      finish();
      return;
    }
    std::vector<std::string> ids;
    for (const auto& copy : *list) ids.push_back(copy.Meta.Id);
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
