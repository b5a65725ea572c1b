// The start-up load of the save model: the services it talks to, the records read before the
// player's language is known, with the defaults of a new game, the language and the saved dates.
// The later records are read in MaroviaSaveModelLoadProgress.cpp, the activities' in
// MaroviaSaveModelLoadActivity.cpp: each record read instantiates its own storage and JSON code.
#include "data/save/MaroviaSaveModel.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "common/i18n/I18n.h"
#include "common/records/ActivityRecords.h"
#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/CounterRecords.h"
#include "data/records/OfferedLanguages.h"
#include "data/records/PortRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModelIo.h"
#include "data/services/MainPanelMsg.h"
#include "data/services/SaveModelNeighbours.h"
#include "data/settings/GlobalSettings.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/scope/ILifeScope.h"
#include "framework/storage/FileUtils.h"
#include "framework/storage/StorageSystem.h"
#include "data/services/IContentPacks.h"
#include "data/services/IAnalytics.h"
#include "platform/android/Vibration.h"
#include "data/services/IMissions.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {
void ClampLoadedValues(MaroviaSaveModel& model);
}  // namespace

// ---- start-up load ----

void MaroviaSaveModel::Init(StartupLoad) {
  Vosk::DateTimeEx::SetNowSource([] { return TimeSystem::GetLocalTime(); });  // unreadable saved dates
  LookUpServices();
  if (storageSystem_) WatchSaving(*this, *storageSystem_);
  LoadStartupKeys();
  CheckSavedDates();
  ClampLoadedValues(*this);
  Vosk::ILifeScope* scope = ThisScope();
  mainUIExecutor_ = MainPanelIn(scope);
  visitorId_ = engine::PlayerPrefs::GetInt(VisitorIdKey, 0);
  InitActivity();
}

void MaroviaSaveModel::LookUpServices() {
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope) return;
  storageSystem_ = scope->Get<Vosk::StorageSystem>(true);
  assetsManager_ = scope->Get<AssetsManager>(false);
  missionManager_ = IMissions::In(scope, false);
  trackManager_ = IAnalytics::In(scope, false);
  portCollectionManager_ = IPortCollection::In(scope);
  userManager_ = scope->Get<UserManager>(false);
  sailingManager_ = ISailing::In(scope);
  rewardWheelManager_ = IRewardWheel::In(scope);
  portBuildingManager_ = IPortBuildings::In(scope);
  notificationManager_ = IAdReminders::In(scope);
  activityCarouselManager_ = IActivityCarousel::In(scope);
  leaderboardSimulateManager_ = ILeaderboardSpend::In(scope);
  activityTrackManager_ = IAnalytics::In(scope, false);
  remoteAssetPackMgr_ = IContentPacks::In(scope, true);
  globalSettingsModel_ = scope->Get<MaroviaGlobalSettingsModel>(false);
}

void MaroviaSaveModel::LoadStartupKeys() {
  BuildingListSaveData = Read<::Marovia::BuildingListSaveData>(BuildingListSaveData::SaveKey);
  if (!BuildingListSaveData) RebuildBuildingList(*this);
  else ReconcileBuildingList(*this, assetsManager_, storageSystem_);

  PropertySaveData = Read<::Marovia::PropertySaveData>(PropertySaveData::SaveKey);
  propertyWithoutSettings_ = false;
  if (!PropertySaveData) {
    PropertySaveData = FirstRunProperty();
    SaveProperty();
  }

  PortBuildingData = OrNew(Read<::Marovia::PortBuildingData>(PortBuildingData::SaveKey));
  VisitorIdSaveData = Read<::Marovia::VisitorIdSaveData>(VisitorIdSaveData::SaveKey);
  if (!VisitorIdSaveData) RebuildVisitorIds(*this);
  else ReconcileVisitorIds(*this);

  SailingSaveData = OrNew(Read<::Marovia::SailingSaveData>(SailingSaveData::SaveKey));
  if (sailingManager_) sailingManager_->InitSailingData();

  const bool tutorialStored = storageSystem_ && storageSystem_->HasKey(TutorialData::SaveKey, RecordMode());
  TutorialData = Read<::Marovia::TutorialData>(TutorialData::SaveKey);
  if (!TutorialData && tutorialStored && PropertySaveData->Lv > 1) {
    // A damaged record on a ship past its first level: the intro would play again over a grown
    // ship and build what is built. The guides count as seen.
    TutorialData = std::make_shared<::Marovia::TutorialData>();
    TutorialData->CloseAll();
    engine::Debug::LogWarning(sys::Format("'{0}' is unreadable on a level-{1} ship: every guide counts as seen",
                                          ::Marovia::TutorialData::SaveKey, PropertySaveData->Lv));
    SaveTutorialData();
  }
  TutorialData = OrNew(TutorialData);

  ShopAdData = Read<::Marovia::ShopAdData>(ShopAdData::SaveKey);
  if (!ShopAdData) {
    ShopAdData = std::make_shared<::Marovia::ShopAdData>();
    ShopAdData->dateTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  }

  VisitorEventSaveData = OrNew(Read<::Marovia::VisitorEventSaveData>(VisitorEventSaveData::SaveKey));
  VisitorEventSaveData->Init();

  SettleSaveData = OrNew(Read<::Marovia::SettleSaveData>(SettleSaveData::SaveKey));

  InitUserSettings();

  SpeedUpSaveData = OrNew(Read<::Marovia::SpeedUpSaveData>(SpeedUpSaveData::SaveKey));
  if (!SpeedUpSaveData->ADDateTime)
    SpeedUpSaveData->ADDateTime = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());

  RoleCollectionListSaveData = OrNew(Read<::Marovia::RoleCollectionListSaveData>(RoleCollectionListSaveData::SaveKey));
  MaroviaSkinSaveData = OrNew(Read<::Marovia::MaroviaSkinSaveData>(MaroviaSkinSaveData::SaveKey));
  RoleCollectedRewardSaveData =
      OrNew(Read<::Marovia::RoleCollectedRewardSaveData>(RoleCollectedRewardSaveData::SaveKey));
  PortCollectedRewardSaveData =
      OrNew(Read<::Marovia::PortCollectedRewardSaveData>(PortCollectedRewardSaveData::SaveKey));
  EventCollectedRewardSaveData =
      OrNew(Read<::Marovia::EventCollectedRewardSaveData>(EventCollectedRewardSaveData::SaveKey));
  FindGoodsCollectedRewardSaveData =
      OrNew(Read<::Marovia::FindGoodsCollectedRewardSaveData>(FindGoodsCollectedRewardSaveData::SaveKey));

  // The player's language is known from here on.
  StagioSDK::I18n::Init(StagioSDK::SystemLanguageExtend::FromFlag(UserSettings->LanguageFlag));

  LoadProgressKeys();
}

std::shared_ptr<::Marovia::PropertySaveData> MaroviaSaveModel::FirstRunProperty() {
  const ::Marovia::GlobalSettings* settings = Settings();
  if (!settings) {
    // Written now, a record of zeros would stay for ever: the game runs on it unsaved instead.
    engine::Debug::LogError(
        "No global settings: the new game's currencies are not written until a start that has them");
    propertyWithoutSettings_ = true;
    return std::make_shared<::Marovia::PropertySaveData>(BigNum(0), 0);
  }
  auto property = std::make_shared<::Marovia::PropertySaveData>(BigNum(settings->BeginMoney), settings->BeginDiamond);
  property->EmployeeCertificate = settings->BeginCertificate;
  if (property->EmployeeCertificate > 0 && trackManager_) {
    trackManager_->ResGet(PropertyType::EmployeeCertificate, AddPropertyType::Init_certificate,
                          property->EmployeeCertificate, std::string());
  }
  return property;
}

void MaroviaSaveModel::InitUserSettings() {
  UserSettings = Read<::Marovia::UserSettings>(UserSettings::SaveKey);
  if (!UserSettings)
    UserSettings = std::make_shared<::Marovia::UserSettings>(StagioSDK::I18n::Instance().CurrentLanguageExtend().Flag());
  // Not saved: the switch comes back when the record is read on a device that can vibrate.
  if (!platform::Vibration::HasVibrator()) UserSettings->OpenShake = false;
  const auto& offered = OfferedLanguages::Flags();
  if (std::find(offered.begin(), offered.end(), UserSettings->LanguageFlag) == offered.end()) {
    UserSettings->LanguageFlag = StagioSDK::SystemLanguageExtend::English().Flag();
    SaveUserSettings();
  }
}

void MaroviaSaveModel::CheckSavedDates() {
  // The records mend an unreadable date when it is first read; reading these now puts the
  // warnings in the start-up log.
  PropertySaveData->GetStaminaDT();
  if (ShopAdData && ShopAdData->dateTimeEx) ShopAdData->dateTimeEx->DateTime();
  if (SpeedUpSaveData && SpeedUpSaveData->ADDateTime) SpeedUpSaveData->ADDateTime->DateTime();
}

namespace {

// Saved values no game writes (a level below 1, negative diamonds, fuel, experience or
// certificates, a voyage with more left than its length or longer than any, a departure for no
// port) brought into range as they are read, logged and saved. Only those: fuel above
// the tank's size comes from grants and stays, and a level above the level table is lowered when
// that table is read.
void ClampLoadedValues(MaroviaSaveModel& model) {
  bool propertyChanged = false;
  auto clamp = [](auto& value, auto low, auto high, const char* record, const char* field, bool& changed) {
    using V = std::decay_t<decltype(value)>;
    V fixed = value;
    if (!(fixed >= static_cast<V>(low))) fixed = static_cast<V>(low);  // NaN too
    if (fixed > static_cast<V>(high)) fixed = static_cast<V>(high);
    if (fixed == value) return;
    engine::Debug::LogWarning(sys::Format("Saved {0}.{1} {2} is out of range; read as {3}", record, field, value, fixed));
    value = fixed;
    changed = true;
  };
  constexpr int32_t intMax = std::numeric_limits<int32_t>::max();
  if (model.PropertySaveData) {
    auto& p = *model.PropertySaveData;
    const bool lvLow = p.Lv < 1;
    clamp(p.Lv, 1, intMax, "PropertyPath", "Lv", propertyChanged);
    if (lvLow) p.Exp = 0;
    clamp(p.Diamond, 0, intMax, "PropertyPath", "Diamond", propertyChanged);
    clamp(p.Oil, 0, intMax, "PropertyPath", "Oil", propertyChanged);
    clamp(p.MaxOil, 0, intMax, "PropertyPath", "MaxOil", propertyChanged);
    clamp(p.Exp, 0, intMax, "PropertyPath", "Exp", propertyChanged);
    clamp(p.EmployeeCertificate, 0, intMax, "PropertyPath", "EmployeeCertificate", propertyChanged);
  }
  if (propertyChanged) model.SaveProperty();
  bool sailingChanged = false;
  if (model.SailingSaveData) {
    auto& v = *model.SailingSaveData;
    // No voyage lasts 30 days; a longer one overflows the count of ticks it is timed in and never ends.
    constexpr float longest = 30.0f * 86400.0f;
    clamp(v.DuaTime, 0.0f, longest, "SailingPath", "DuaTime", sailingChanged);
    // Negative time sailed would leave more of the voyage than its whole length.
    clamp(v.SailingTotalTimer, 0.0f, longest, "SailingPath", "SailingTotalTimer", sailingChanged);
    // Boarding for no destination while moored: it would arrive at no port, send the passengers
    // off and count a voyage. The ship stays moored.
    if (v.SailMark && v.IsAtWharf && v.EndPort == PortType::None) {
      engine::Debug::LogWarning("Saved SailingPath starts a voyage at the wharf with no destination; read as moored");
      v.SailMark = false;
      sailingChanged = true;
    }
  }
  if (sailingChanged) model.SaveSailingData();
}

}  // namespace

const ::Marovia::GlobalSettings* MaroviaSaveModel::Settings() const {
  return globalSettingsModel_ && globalSettingsModel_->Loaded ? globalSettingsModel_->Settings.get() : nullptr;
}

}  // namespace Marovia
