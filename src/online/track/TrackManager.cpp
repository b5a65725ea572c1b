/*
 * Collects the game's analytics and passes them to the bridge, keeping a saved record of counters
 * beside them. An event is built in a scratch list, gets the common parameters in Send, becomes
 * JSON text and goes out; observers are told only after the bridge call returned without throwing.
 * Frequent coin and fuel gains take another path: they are summed in the record and sent by
 * FlushCache, which Update drives. OnInit has to run first, since it finds the collaborators,
 * loads the record and sets the hooks that write it when a save is due.
 */
#include "online/track/TrackManager.h"

#include "data/assets/AssetsManager.h"

#include <limits>
#include <stdexcept>

#include "common/bridges/DeviceIdentifier.h"
#include "common/bridges/Pexo.h"
#include "common/events/LNotificationCenter.h"
#include "common/records/SavedRecords.h"
#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/scope/ILifeScope.h"
#include "framework/storage/StorageSystem.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "online/track/TrackNumbers.h"
#include "online/track/TrackVocabulary.h"
#include "runtime/core/StaticState.h"
#include "runtime/math/Math.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

// The parent scopes are searched only when the caller asks for it; a null scope gives null.
IAnalytics* IAnalytics::In(Vosk::ILifeScope* scope, bool findInParent) {
  return scope ? scope->Get<TrackManager>(findInParent) : nullptr;
}

namespace mc = MaroviaCommon;
namespace tv = TrackVocabulary;

namespace {

// Held apart from the manager, so observers stay subscribed when one manager is replaced by
// another.
struct TrackManagerStatics {
  sys::Event<TrackManager::EndPoint, const std::string&, const TrackManager::Parameters&> sent;
  sys::Event<const std::string&, const std::any&> properties;
};

TrackManagerStatics& TrackStatics() { return sys::Singleton<TrackManagerStatics>::I(); }

// Reasons whose coin gains are summed instead of sent one by one: bubble gains of 5, 7 and 8 leave
// as one event with amount 20.
bool TrackBatchedCoinReason(mc::AddPropertyType reason) {
  switch (reason) {
    case mc::AddPropertyType::Bubble:
    case mc::AddPropertyType::Task:
    case mc::AddPropertyType::Seek:
    case mc::AddPropertyType::daily_task:
    case mc::AddPropertyType::tip:
    case mc::AddPropertyType::drift:
    case mc::AddPropertyType::room_rev: return true;
    default: return false;
  }
}

}  // namespace

sys::Event<TrackManager::EndPoint, const std::string&, const TrackManager::Parameters&>& TrackManager::Sent() {
  return TrackStatics().sent;
}
sys::Event<const std::string&, const std::any&>& TrackManager::PropertySent() { return TrackStatics().properties; }

TrackManager::TrackManager() = default;
// The hooks capture this manager, so they must be gone before its memory is.
TrackManager::~TrackManager() { UnhookFrameEnd(); }

void TrackManager::OnInit() {
  Vosk::ILifeScope* scope = ThisScope();
  if (scope) {
    saveModel_ = scope->Get<MaroviaSaveModel>(false);
    userManager_ = scope->Get<UserManager>(false);
    roleCollectionManager_ = scope->Get<RoleCollectionManager>(false);
    assetsManager_ = scope->Get<AssetsManager>(false);
    remoteGameSavingManager_ = scope->Get<RemoteGameSavingManager>(false);
    storage_ = scope->Get<Vosk::StorageSystem>(true);
    tutorialManager_ = scope->Get<TutorialManager>(false);
  }
  // Without storage or a stored record, a fresh one is used, so the code after this can rely on a
  // record being there.
  if (storage_) trackSaveData = Utils::ReadDataByVer<std::shared_ptr<::Marovia::TrackSaveData>>(*storage_, TrackSaveData::SaveKey);
  if (!trackSaveData) trackSaveData = std::make_shared<::Marovia::TrackSaveData>();
  // A record without the coin table starts with the long interval of 600 s. FlushCache and ResGet
  // depend on the table and the interval being set.
  if (!trackSaveData->CoinDataCache) {
    trackSaveData->CoinDataCache = std::make_shared<sys::Dictionary<std::string, int32_t>>();
    trackSaveData->CacheDataCD = CacheDataCD1;
  }
  // Both seven-day windows start now unless the record already carries their start dates, which
  // are kept from session to session.
  const sys::DateTime now = TimeSystem::GetLocalTime();
  if (!trackSaveData->DiamondCostIn7DayDateEx)
    trackSaveData->DiamondCostIn7DayDateEx = std::make_shared<Vosk::DateTimeEx>(now);
  if (!trackSaveData->PayAndVideoPriceIn7DayDateEx)
    trackSaveData->PayAndVideoPriceIn7DayDateEx = std::make_shared<Vosk::DateTimeEx>(now);
  HookFrameEnd();
  AutoPopLayerManger::I().SetLifeScope(scope);
  if (saveModel_) {
    saveModel_->ListenPropertyChanged({this, "TrackManager.PropertyChanged"},
                                      [this](mc::PropertyType type, mc::PropertyChange change) { PropertyChanged(type, change); });
    saveModel_->ListenAddProperty({this, "TrackManager.ResGet"},
                                  [this](mc::PropertyType type, mc::AddPropertyType add, int32_t value, const std::string& id) {
                                    ResGet(type, add, value, id);
                                  });
  }
  LatestStartGameTime();
  SetChannel();
  SetPlayerRename(false);
  // The entry outlives nothing: a later game scope's manager takes the name over, and a call after
  // this one is gone gives null.
  LNotificationCenter::I().Remove(GetTrackDataName);
  // The entry holds only a weak reference, so it can outlast the manager without keeping it alive;
  // the check comes before the record is touched.
  std::weak_ptr<int> alive = alive_;
  LNotificationCenter::I().Add(GetTrackDataName, std::function<std::any(const sys::Args&)>([this, alive](const sys::Args&) {
                                 if (alive.expired()) return std::any();
                                 return std::any(trackSaveData);
                               }));
}

// Returns the emptied list so that a chain of Put calls can follow directly.
TrackEventList& TrackManager::Clear(TrackEventList& list) {
  list.Clear();
  return list;
}

// Old hooks go first, so a second call does not leave two sets behind. The object's address in the
// name keeps the hooks of two managers living at the same time apart.
void TrackManager::HookFrameEnd() {
  UnhookFrameEnd();
  hookName_ = "TrackManager.Save." + std::to_string(reinterpret_cast<uintptr_t>(this));
  std::weak_ptr<int> alive = alive_;
  // Before the storage's own end of frame (the last phase), so the record leaves with that frame.
  frameHook_ = engine::Engine::AddPhaseHook(engine::FramePhase::EndOfFrame, hookName_, [this, alive] {
    if (!alive.expired() && saveDue_) SaveData();
  });
  // The storage's own pause and quit flushes ran before these: what is due is written here.
  auto saveNow = [this, alive] {
    // With nothing due, a pause or quit costs no write. The flush is needed as SaveData alone only
    // hands the record to the storage.
    if (alive.expired() || !saveDue_) return;
    SaveData();
    if (storage_) storage_->FlushWrites();
  };
  engine::Engine::AddPauseHook(hookName_, [saveNow](bool paused) {
    if (paused) saveNow();
  });
  engine::Engine::AddQuitHook(hookName_, saveNow);
}

void TrackManager::UnhookFrameEnd() {
  // An empty name means that nothing is hooked, which lets both Disposeable and the destructor
  // call this.
  if (hookName_.empty()) return;
  engine::Engine::RemovePhaseHook(frameHook_);
  engine::Engine::RemovePauseHook(hookName_);
  engine::Engine::RemoveQuitHook(hookName_);
  hookName_.clear();
}

void TrackManager::Disposeable(bool disposing) {
  // A due save is written while the storage can still be used, before the hooks that would have
  // done it are removed.
  if (disposing && saveDue_) {
    SaveData();
    if (storage_) storage_->FlushWrites();
  }
  UnhookFrameEnd();
  PendingExecutor::Disposeable(disposing);
}

// A null record is ignored and the current one stays. The coin table is filled in as in OnInit,
// because ResGet uses it without a check.
void TrackManager::SetData(std::shared_ptr<::Marovia::TrackSaveData> data) {
  if (!data) return;
  trackSaveData = std::move(data);
  if (!trackSaveData->CoinDataCache) {
    trackSaveData->CoinDataCache = std::make_shared<sys::Dictionary<std::string, int32_t>>();
    trackSaveData->CacheDataCD = CacheDataCD1;
  }
  SaveData();
}

void TrackManager::SaveData() {
  // Cleared before the attempt, so a failing save is logged once and not repeated at every frame's
  // end until something changes again.
  saveDue_ = false;
  if (!storage_ || !trackSaveData) return;
  try {
    Utils::SaveDataByVer(*storage_, TrackSaveData::SaveKey, *trackSaveData);
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("[Track] the analytics record was not saved: ") + e.what());
  }
}

bool TrackManager::CheckNetworkAvailable() { return Brisel::Pexo::Pexo::CheckNetworkAvailable(); }

// ---- sending ----

void TrackManager::RefreshCommonParameters() {
  // Without a save model or its property data the level is reported as 0, so "stars" is present in
  // every event.
  const int32_t lv = saveModel_ && saveModel_->PropertySaveData ? saveModel_->PropertySaveData->Lv : 0;
  commonParameters_.Put("stars", lv);
  // The bridge keeps the identifier once it has one: asked again only while it has none.
  const TrackEventList::Entry* uid = commonParameters_.Find("uid");
  if (!uid || uid->text.empty()) commonParameters_.Put("uid", StagioSDK::Identifier::DeviceIdentifier::RequestIdentifier().Id);
  if (remoteGameSavingManager_) {
    // The account's fields go with the account: once signed out, events no longer carry them.
    const std::string& email = remoteGameSavingManager_->GetEmail();
    if (!email.empty()) commonParameters_.Put("emailid", email);
    else commonParameters_.Remove("emailid");
    // Removing the name matters because this list is kept between events: a value left in it would
    // go out with the next one.
    const std::string& uid = remoteGameSavingManager_->GetUid();
    if (!uid.empty()) commonParameters_.Put("firebaseid", uid);
    else commonParameters_.Remove("firebaseid");
  }
}

void TrackManager::Send(const std::string& key, TrackEventList* parameters) {
  // The bridge text is built from a list in any case, so an event without parameters borrows the
  // scratch list and carries just the common ones.
  if (!parameters) parameters = &Clear(outgoing_);
  RefreshCommonParameters();
  // A caller's parameter of a common name takes the common value where the caller put it.
  for (const TrackEventList::Entry& common : commonParameters_) parameters->Put(common);
  // AppendJson adds to what is there, so the previous event's text has to go first; the buffer
  // itself is kept.
  eventText_.clear();
  parameters->AppendJson(eventText_);
  try {
    Brisel::Pexo::Pexo::TrackEventText(EndPoint::Qv, key, eventText_);
  } catch (const std::exception& e) {
    engine::Debug::LogWarning("[Track] event " + key + ": " + e.what());
    return;
  }
  // Boxing allocates for each event, so it is skipped while nobody listens.
  auto& sent = TrackStatics().sent;
  if (sent.Empty()) return;
  Parameters boxed;
  parameters->CopyTo(boxed);
  sent.Invoke(EndPoint::Qv, key, boxed);
}

void TrackManager::TrackEvent(const std::string& key, std::shared_ptr<Parameters> parameters) {
  // The caller's dictionary is copied into the scratch list, so the common parameters never show
  // up in the caller's own object. An unsupported value costs only that parameter; the event still
  // goes out.
  Clear(outgoing_);
  if (parameters) {
    for (const auto& [name, value] : *parameters) {
      if (!outgoing_.PutAny(name, value))
        engine::Debug::LogWarning("[Track] " + key + ": parameter " + name + " is not a primitive value; dropped");
    }
  }
  Send(key, &outgoing_);
}

void TrackManager::SetUserProperty(const std::string& key, const std::any& value) {
  try {
    Brisel::Pexo::Pexo::SetUserProperty(EndPoint::Qv, key, value);
  } catch (const std::exception& e) {
    // Analytics never stops the game: a value of the wrong kind is logged and dropped.
    engine::Debug::LogWarning(std::string("[Track] user property ") + key + ": " + e.what());
    return;
  }
  TrackStatics().properties.Invoke(key, value);
}

// ---- gains and spends ----

void TrackManager::SendResGet(const std::string& resId, const std::string& reasonKey, int32_t amount) {
  // Uses general_, so a caller must not be holding a half-built event in that list.
  Clear(general_).Put("res_id", resId).Put("res_evt_key", reasonKey).Put("amount", amount);
  Send(resGetKey_, &general_);
}

void TrackManager::ResGet(mc::PropertyType propertyType, mc::AddPropertyType addType, int32_t value,
                          const std::string& resevtId) {
  // A gain without a reason, or of a resource with no reporting key, is neither sent nor summed.
  if (addType == mc::AddPropertyType::None) return;
  const std::string& resId = tv::GainResourceKey(propertyType);
  if (resId.empty()) return;
  const std::string& reasonKey = tv::GainReasonKey(addType);
  // The batched sum keeps only the reason and the amount; resevtId is not recorded for these
  // gains. The save waits for the frame's end because many such gains can fall into one frame.
  if (trackSaveData && propertyType == mc::PropertyType::Coin && TrackBatchedCoinReason(addType)) {
    int32_t* sum = trackSaveData->CoinDataCache->Find(reasonKey);
    if (sum) {
      *sum = TrackNumbers::Add(*sum, value);
    } else {
      trackSaveData->CoinDataCache->Set(reasonKey, value);
    }
    SaveAtFrameEnd();
    return;
  }
  // Fuel has a single batched reason, so one number is enough where coins need a table.
  if (trackSaveData && propertyType == mc::PropertyType::Oil && addType == mc::AddPropertyType::Online_stamina) {
    trackSaveData->FuelDataCache = TrackNumbers::Add(trackSaveData->FuelDataCache, value);
    SaveAtFrameEnd();
    return;
  }
  Clear(general_).Put("res_id", resId).Put("res_evt_key", reasonKey).Put("amount", value).Put("res_evt_id", resevtId);
  Send(resGetKey_, &general_);
}

// Only diamonds are reported here. A reason other than the two employee ones is still sent, with
// an empty "res_evt_key".
void TrackManager::ResGet(mc::PropertyType propertyType, mc::AddPropertyType addType, int32_t value, int32_t buildID) {
  if (addType == mc::AddPropertyType::None || propertyType != mc::PropertyType::Diamond) return;
  const char* reasonKey = addType == mc::AddPropertyType::auto_employee       ? "auto_employee"
                          : addType == mc::AddPropertyType::auto_employeelvup ? "auto_employeelvup"
                                                                              : "";
  Clear(general_).Put("res_id", "diamond").Put("res_evt_id", buildID).Put("res_evt_key", reasonKey).Put("amount", value);
  Send(resGetKey_, &general_);
}

void TrackManager::Update(float deltaTime) {
  // Time spent before loading is done does not count towards the next check.
  if (!MaroviaManager::I().LoadReady) return;
  checkTimer_ += deltaTime;
  if (checkTimer_ >= static_cast<float>(CacheDataCheckTime)) FlushCache();
}

// Runs once per check and counts in steps of 60 s. With the interval at 600, the tenth check sends
// the sums and switches to 300; five checks later they are sent again and the interval returns to
// 600. The counter is part of the record, so a session of 4 minutes leaves 240 for the next one to
// continue from.
void TrackManager::FlushCache() {
  checkTimer_ = 0.0f;
  if (!trackSaveData) return;
  TrackSaveData& d = *trackSaveData;
  d.CacheDataCDTimer = TrackNumbers::Add(d.CacheDataCDTimer, CacheDataCheckTime);
  if (d.CacheDataCDTimer >= d.CacheDataCD) {
    d.CacheDataCD = d.CacheDataCD == CacheDataCD1 ? CacheDataCD2 : CacheDataCD1;
    d.CacheDataCDTimer = 0;
    if (d.CoinDataCache) {
      for (const auto& [reason, sum] : *d.CoinDataCache) SendResGet("cash", reason, sum);
      // Emptied right after sending and before the save below, so that the stored record does not
      // hold sums already reported.
      d.CoinDataCache->Clear();
    }
    if (d.FuelDataCache > 0) {
      SendResGet("stamina", "online_stamina", d.FuelDataCache);
      d.FuelDataCache = 0;
    }
  }
  // Saved even when nothing was sent, to keep the advanced counter.
  SaveData();
}

bool TrackManager::InSevenDays(const std::shared_ptr<Vosk::DateTimeEx>& start) const {
  // A missing start date counts as inside the window. The limit is inclusive and works on
  // fractions of a day: 6.5 and exactly 7.0 days pass, 7.1 does not.
  if (!start) return true;
  return (TimeSystem::GetLocalTime() - start->DateTime()).TotalDays() <= 7.0;
}

void TrackManager::ResUse(mc::PropertyType propertyType, mc::UsePropertyType useType, int32_t value, int32_t buildingId,
                          int32_t level) {
  // Zero and negative amounts are not spends and leave no event.
  if (value < 1) return;
  const std::string& resId = tv::SpendResourceKey(propertyType);
  if (resId.empty()) return;
  Clear(general_).Put("res_id", resId);
  if (propertyType == mc::PropertyType::alldebris) general_.Put("res_evt_id", buildingId);
  // For the merge uses "res_evt_id" carries the level. If the debris case has already set it, the
  // level replaces the building id in the same position.
  switch (useType) {
    case mc::UsePropertyType::activity_merge:
    case mc::UsePropertyType::activity_merge_bubble:
    case mc::UsePropertyType::unlock_activity_merge:
    case mc::UsePropertyType::unlock_activity_merge2: general_.Put("res_evt_id", level); break;
    default: break;
  }
  general_.Put("res_evt_key", tv::SpendReasonKey(useType)).Put("amount", value);
  Send("res_use", &general_);
  // The event goes out whatever the date; only the running diamond total stops growing once its
  // window is over.
  if (propertyType == mc::PropertyType::Diamond && trackSaveData &&
      InSevenDays(trackSaveData->DiamondCostIn7DayDateEx)) {
    trackSaveData->DiamondCostIn7Day = TrackNumbers::Add(trackSaveData->DiamondCostIn7Day, value);
    SaveData();
  }
}

void TrackManager::PayAndVideoPrice(double value) {
  // After the seven days the sum stays frozen at its last value and nothing is saved.
  if (!trackSaveData || !InSevenDays(trackSaveData->PayAndVideoPriceIn7DayDateEx)) return;
  trackSaveData->PayAndVideoPriceIn7Day += value;
  SaveData();
}

// ---- attribution ----

void TrackManager::AdjustEvent_CN(const std::string& key) {
  // A token is what the attribution service counts; an empty one names no event.
  if (key.empty()) return;
  // A failed call is logged and ends here, so observers do not hear of an event that did not
  // leave.
  try {
    Brisel::Pexo::Pexo::TrackEvent(EndPoint::ADJUST, key);
  } catch (const std::exception& e) {
    engine::Debug::LogWarning("[Track] attribution " + key + ": " + e.what());
    return;
  }
  static const Parameters none;
  TrackStatics().sent.Invoke(EndPoint::ADJUST, key, none);
}

// Two marks guard the single sending: the key in the save model and the key in this device's
// preferences. Either one present stops the event.
void TrackManager::AdjustUserEvent_CN(const std::string& key) {
  if (key.empty()) return;
  if (saveModel_) {
    // A save that already lists the key ends the call at once, so a player who brings that save to
    // a new device does not trigger the event again.
    if (saveModel_->AdjustUserKeySaveData && saveModel_->AdjustUserKeySaveData->KeyDic.ContainsKey(key)) return;
    saveModel_->AddAdjustUserKey(key);
  }
  // The record travels with the cloud save; the preference marks this device.
  if (engine::PlayerPrefs::HasKey(key)) return;
  // Only the key's presence is tested, so the stored 0 has no meaning. It is set before sending,
  // which means a failed send is not tried again.
  engine::PlayerPrefs::SetInt(key, 0);
  AdjustEvent_CN(key);
}

void TrackManager::AdjustEvent(const std::string&) {}
void TrackManager::AdjustUserEvent(const std::string&) {}
void TrackManager::AdjustUserEventWithRevenue(const std::string&, const std::string&) {}

}  // namespace Marovia
