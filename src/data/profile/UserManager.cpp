/*
 * Keeps the player's profile: loads or creates it, stamps play time and the last time seen, and
 * records rewards, heads and rating marks. OnInit has to run first, since it finds the storage and
 * the profile that the other methods use. Changes go into UserData and are then written whole by
 * SaveData. Update refreshes the exit date at intervals, and CalcOfflineTime later measures the
 * absence from that date. The static vibration helpers have no instance and reach the player's
 * settings through a shared weak pointer to the save model.
 */
#include "data/profile/UserManager.h"

#include <algorithm>
#include <cmath>

#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/MainPanelMsg.h"
#include "data/services/SaveModelNeighbours.h"
#include "engine/app/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/routine/TaskHost.h"
#include "engine/routine/Waits.h"
#include "framework/scope/Send.h"
#include "framework/storage/StorageSystem.h"
#include "framework/ui/UIExecutor.h"
#include "game/state/MaroviaManager.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "platform/android/Vibration.h"
#include "runtime/core/StaticState.h"
#include "runtime/math/Math.h"
#include "runtime/text/Formatter.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

// What the static vibration helpers read: the save model of the live game scope, held weakly so
// that a disposed scope leaves nothing dangling; and the host of delayed vibrations.
struct UserManagerStatics {
  std::weak_ptr<MaroviaSaveModel> saveModel;
  engine::TaskHost delayed;
};

UserManagerStatics& Statics() { return sys::Singleton<UserManagerStatics>::I(); }

// The pattern is taken by value because the coroutine resumes after the caller's argument is gone;
// its frame keeps the copy alive. A delay of 250 ms becomes 0.25 seconds.
engine::Task<void> VibrateLater(int32_t delayMs, std::vector<int64_t> pattern) {
  co_await engine::Delay(delayMs / 1000.0, true);
  UserManager::VibrateAndroid(pattern);
}

}  // namespace

void UserManager::OnInit() {
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope) return;
  // The profile is kept in the storage of "Main"; the game scope's own is the fallback.
  Vosk::ILifeScope* parent = scope->Parent();
  storage = parent ? parent->Get<Vosk::StorageSystem>(true) : nullptr;
  if (!storage) storage = scope->Get<Vosk::StorageSystem>(true);
  assetsManager = scope->Get<AssetsManager>(false);
  tutorialManager = ITutorialGuide::In(scope, false);
  remoteGameSavingManager = scope->Get<RemoteGameSavingManager>(false);
  Statics().saveModel = scope->GetShared<MaroviaSaveModel>(false);

  const std::string appVersion = engine::Application::version();
  // With no storage or no stored profile, a new one is made whose first and current versions are
  // both the running one.
  if (storage) UserData = Utils::ReadDataByVer<std::shared_ptr<::Marovia::UserData>>(*storage, ::Marovia::UserData::SaveKey);
  if (!UserData) UserData = std::make_shared<::Marovia::UserData>(appVersion, appVersion);
  if (!UserData->Name || UserData->Name->empty())
    UserData->Name = sys::Format("Player_{0}", engine::Random::Range(0, 999));
  UserData->SetDTMark();
  if (!UserData->ExitGameDate) UserData->ExitGameDate = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  // The version only moves up; FirstVersion stays as it was, because FirstVersionLowThan depends
  // on it.
  if (Utils::CompareVersion(UserData->Version.value_or(""), appVersion) < 0) UserData->Version = appVersion;
  gameTimer = engine::PlayerPrefs::GetFloat(GameTimerKey, 0.0f);
  if (!UserData->PersonalID || UserData->PersonalID->empty()) SetPersonalID(DefaultPersonalID);
  if (!UserData->UnlockHeadType) UserData->UnlockHeadType = std::make_shared<std::vector<mc::PlayerHeadType>>();
  SaveData();
  // Set last, as Update does nothing until the profile and timer are in place.
  isReady = true;
}

void UserManager::Update(float deltaTime) {
  // Time spent loading or logging out is not added to the play time, and the exit date is not
  // stamped meanwhile.
  if (!MaroviaManager::I().LoadReady || !isReady) return;
  if (remoteGameSavingManager && remoteGameSavingManager->InLogout) return;
  gameTimer += deltaTime;
  saveDataTimer += deltaTime;
  if (saveDataTimer >= TarSaveTime) {
    saveDataTimer = 0.0f;
    // The play time is handed to the preferences here, but PlayerPrefs::Save runs on its own timer
    // below.
    engine::PlayerPrefs::SetFloat(GameTimerKey, gameTimer);
    SetExitGameDate();
  }
  allDataSaveTimer += deltaTime;
  if (allDataSaveTimer >= AllDataSaveTime) {
    allDataSaveTimer = 0.0f;
    engine::PlayerPrefs::Save();
  }
}

// Does nothing without storage or a profile, so in that case changes last only as long as this
// object.
void UserManager::SaveData() {
  if (storage && UserData) Utils::SaveDataByVer(*storage, ::Marovia::UserData::SaveKey, UserData);
}

int32_t UserManager::GameTime() const { return sys::RoundToInt(gameTimer); }

int64_t UserManager::GameTimeForMinute() const {
  return sys::TruncToInt64(std::floor(static_cast<double>(gameTimer) / 60.0));
}

// Must run before Update stamps a new exit date, or the absence would be measured from that stamp.
// On an early return OfflineSeconds and OfflineMinutes keep their earlier values.
void UserManager::CalcOfflineTime(bool isFirst) {
  auto save = Statics().saveModel.lock();
  // Offline time counts only once the resident-visitor tutorial is done.
  if (!save || !save->CanCalcOfflineTime()) return;
  if (!UserData || !UserData->ExitGameDate) return;
  double span = (TimeSystem::GetLocalTime() - UserData->ExitGameDate->DateTime()).TotalSeconds();
  if (span <= MinOfflineSeconds) return;
  span = std::clamp(span, 0.0, MaxOfflineSeconds);
  OfflineSeconds = static_cast<float>(span);
  // Whole minutes only: 150 seconds give 2, while OfflineSeconds keeps the 150. Both are set
  // before the sailing code is called, so it can read them.
  OfflineMinutes = sys::TruncToInt32(std::floor(span / 60.0));
  Vosk::ILifeScope* scope = ThisScope();
  if (auto* sailing = ISailing::In(scope)) sailing->HandleSailingOfflineData(isFirst);
}

// Update calls this repeatedly, so after a sudden end of the game the stored date is at most about
// one save interval of counted play old.
void UserManager::SetExitGameDate() {
  if (!UserData) return;
  UserData->ExitGameDate = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  SaveData();
}

void UserManager::SetPersonalID(const std::string& id) {
  UserData->PersonalID = id;
  SaveData();
}

void UserManager::AddHeadType(mc::PlayerHeadType type) {
  if (!UserData->UnlockHeadType) UserData->UnlockHeadType = std::make_shared<std::vector<mc::PlayerHeadType>>();
  // Keeps the list free of duplicates and avoids a needless save.
  if (IsUnlockHeadType(type)) return;
  UserData->UnlockHeadType->push_back(type);
  SaveData();
}

bool UserManager::IsUnlockHeadType(mc::PlayerHeadType type) const {
  const auto& list = UserData->UnlockHeadType;
  return list && std::find(list->begin(), list->end(), type) != list->end();
}

void UserManager::RegainDiamond() {
  auto save = Statics().saveModel.lock();
  // Without the save model nothing can be granted: the diamonds stay owed.
  if (!save) return;
  save->AddDiamond(UserData->GiveDiamond, mc::AddPropertyType::compensate, false, "");
  // Cleared after the grant so that a second call does not pay the same diamonds again.
  UserData->GiveDiamond = 0;
  SaveData();
}

void UserManager::SetGiveDiamond(int32_t /*n*/) {}

void UserManager::SetShopPayDiamond(int32_t n) {
  UserData->ShopPayDiamond += n;
  SaveData();
}

void UserManager::CompleteCompensationReward() {
  UserData->CompensationRewardMark = true;
  SaveData();
}

bool UserManager::IsSocialMediaCompleted(mc::SocialMediaType type) const {
  const auto& list = UserData->GetRewardMediaTypes;
  return std::find(list.begin(), list.end(), type) != list.end();
}

// True only while the type is uncollected and its row offers diamonds; a type without a row gives
// false.
bool UserManager::IsShowSocialMediaGet(mc::SocialMediaType type) const {
  if (IsSocialMediaCompleted(type)) return false;
  for (const SocialMediaConfig* row : SocialMediaRows()) {
    if (row->ID == type) return row->Diamond > 0;
  }
  return false;
}

bool UserManager::IsSocialMediaAllCompleted() const {
  for (const SocialMediaConfig* row : SocialMediaRows()) {
    // Rows without a diamond reward are passed over, so they never hold back the result; with no
    // rows at all the answer is true.
    if (row->Diamond >= 1 && !IsSocialMediaCompleted(row->ID)) return false;
  }
  return true;
}

void UserManager::AddSocialMediaCompleted(mc::SocialMediaType type) {
  UserData->GetRewardMediaTypes.push_back(type);
  SaveData();
  Vosk::ILifeScope* scope = ThisScope();
  // The completion is already saved by now, so the panel can be absent without losing it.
  if (auto* hud = MainPanelIn(scope))
    Send(hud, MainPanelMsg::ShowSocialMediaBtnUI);
}

void UserManager::SetShowRate() {
  UserData->IsShowRate = true;
  SaveData();
}

void UserManager::SetCompleteRate() {
  UserData->CompleteRate = true;
  SaveData();
}

bool UserManager::FirstVersionLowThan(const std::string& version) const {
  return UserData && Utils::CompareVersion(UserData->FirstVersion.value_or(""), version) < 0;
}

// The pointers are borrowed from the loaded table, so use the list at once rather than storing it.
// Empty entries are left out, which lets callers skip null checks.
std::vector<const SocialMediaConfig*> UserManager::SocialMediaRows() const {
  std::vector<const SocialMediaConfig*> rows;
  if (!assetsManager) return rows;
  for (const auto& [type, row] : assetsManager->General().SocialMediaConfigDic) {
    if (row) rows.push_back(row.get());
  }
  return rows;
}

bool UserManager::VibrationOn() {
  // Counts as off when the save model is gone or has no settings yet.
  auto save = Statics().saveModel.lock();
  return save && save->UserSettings && save->UserSettings->OpenShake;
}

void UserManager::TapVibration(int32_t ms) {
  if (VibrationOn()) platform::Vibration::Vibrate(ms);
}
void UserManager::CoinAnimVibration() { TapVibration(10); }
void UserManager::ShipLvUpStarVibration() { TapVibration(10); }
void UserManager::ShipLvUpArrowVibration() { TapVibration(10); }

void UserManager::VibrateAndroid(const std::vector<int64_t>& pattern) {
  // The pattern alternates waiting and vibrating times in milliseconds, starting with a wait; -1
  // plays it once without repeating.
  if (VibrationOn()) platform::Vibration::VibratePattern(pattern, -1);
}
void UserManager::ShipLvUpZoomInVibration() { VibrateAndroid({0, 50, 50, 50, 50, 50}); }
// Waits 300 ms, then gives four pulses of 20 ms with 200 ms between them.
void UserManager::IntoShipVibration() { VibrateAndroid({300, 20, 200, 20, 200, 20, 200, 20}); }
void UserManager::BeginSailVibration() { VibrateAndroid({500, 3200}); }

void UserManager::SmogAnimVibration(int32_t delay) {
  // Checked now to avoid starting a pointless task, and again by VibrateAndroid after the delay,
  // so switching vibration off in between still silences it.
  if (!VibrationOn()) return;
  [[maybe_unused]] auto task = Statics().delayed.Run(VibrateLater(delay, {0, 50, 50, 50, 50, 50}));
}

UserManager::UserManager() = default;
UserManager::~UserManager() = default;

}  // namespace Marovia
