#include "facilities/core/BuildingManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/i18n/I18n.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "facilities/core/Building.h"
#include "framework/scope/ILifeScope.h"
#include "common/time/TimeSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/deck/DeckJPSUtility.h"
#include "engine/random/Random.h"
#include "progression/ProgressionManagers.h"
#include "tutorial/TutorialManager.h"
#include "people/visitors/VisitorManager.h"
#include "people/visitors/Visitor.h"
#include "facilities/core/DeckFsmImpl.h"
#include "game/floor/FloorManager.h"
#include "game/floor/MaroviaFloor.h"
#include "game/state/MaroviaManager.h"
#include "runtime/text/Formatter.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/records/FeatureRecords.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/BuyEngineerUIExecutor.h"
#include "ui/building/BuildSpeedUpUIExecutor.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/deck/LockAreaView.h"
#include "runtime/core/EnumNames.h"
#include "runtime/math/Math.h"
#include "ui/hud/HudExecutors.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "common/collections/ObjPool.h"
#include "ui/building/BuildingEngineer.h"
#include "ui/building/DIYOptionView.h"
#include "ui/building/EmployeeUnlockView.h"
#include "ui/building/EmployeeUpgradeBtn.h"
#include "ui/deck/ManualOperationView.h"
#include "ui/deck/ResidentView.h"
#include "ui/deck/ServeManualView.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/UICommon.h"
#include "common/audio/AudioCommon.h"
#include "common/audio/AudioManager.h"
#include "data/records/VisitorRecords.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "online/track/TrackManager.h"
#include "voyage/lobby/LobbyManager.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"
#include "data/profile/UserManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "ui/hud/HudExecutors.h"

namespace Marovia {

namespace {
using B = MaroviaCommon::BuildingType;

// Ascending as unsigned: every declared type in value order, None (-1) last.
std::vector<B> RegistryTypeOrder() {
  std::vector<B> types = sys::EnumValues<B>();
  std::sort(types.begin(), types.end(), [](B a, B b) {
    return static_cast<uint32_t>(static_cast<int32_t>(a)) < static_cast<uint32_t>(static_cast<int32_t>(b));
  });
  return types;
}
}  // namespace

BuildingManager::BuildingManager() = default;
BuildingManager::~BuildingManager() = default;

std::string BuildingManager::GetBuildingPrefabName(const BuildingConfig& bConfig) const {
  switch (bConfig.BType) {
    case B::PresidentialSuite:
      return bConfig.Flip ? "PresidentialSuiteLeft" : "PresidentialSuiteRight";
    case B::GuestRoomLv2:
      return bConfig.Flip ? "GuestRoomLv2_F" : "GuestRoomLv2_Z";
    case B::GuestRoomLv1:
      return bConfig.Flip ? "GuestRoomLv1_F" : "GuestRoomLv1_Z";
    default:
      return sys::EnumToString(bConfig.BType);
  }
}

void BuildingManager::Init(MaroviaBodyCtrl* body, Vosk::ILifeScope* scope, engine::Transform* tmpCon) {
  body_ = body;
  scope_ = scope;
  tmpCon_ = tmpCon;
  assetsManager_ = scope ? scope->Get<AssetsManager>(false) : nullptr;
  saveModel_ = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr;
  mainUI_ = scope ? scope->Get<MainUIExecutor>(false) : nullptr;
  settingsModel_ = scope ? scope->Get<MaroviaGlobalSettingsModel>(false) : nullptr;
  jps_ = scope ? scope->Get<DeckJPSUtility>(false) : nullptr;
  track_ = scope ? scope->Get<TrackManager>(false) : nullptr;
  missions_ = scope ? scope->Get<MissionManager>(false) : nullptr;
  tutorial_ = scope ? scope->Get<TutorialManager>(false) : nullptr;
  soliciting_ = scope ? scope->Get<SolicitingManager>(false) : nullptr;
  buildSpeedUp_ = scope ? scope->Get<BuildSpeedUpUIExecutor>(false) : nullptr;
  sailing_ = scope ? scope->Get<SailingManager>(false) : nullptr;
  packs_ = scope ? scope->Get<RemoteAssetPackMgr>(true) : nullptr;
  lobby_ = scope ? scope->Get<LobbyManager>(false) : nullptr;
  _unrecoveredBIds.clear();
  _cacheBuildingDic.Clear();
  AllServiceCenterDic.Clear();
  _allBuilding.Clear();
  for (B type : RegistryTypeOrder()) _allBuilding.Add(type, {});
  _floorCompleteBuildDic.Clear();
  _updateBuildings.clear();
  OldUserIgnoreBIdsDic.Clear();
  _updateTimer = 0.0f;
  BusyBuildEngineer = 0;
  CreatePools();
  ResetEmployeeManagement();
  if (saveModel_) {
    // The save model may outlive this manager between tests: the handler checks the token.
    std::weak_ptr<char> alive = lifeToken_;
    saveModel_->ListenPropertyChanged({this, "OnPropertyChanged"}, [this, alive](MaroviaCommon::PropertyType type, MaroviaCommon::PropertyChange c) {
      if (!alive.expired()) OnPropertyChanged(type, c);
    });
  }
  SetInitialWater();
}

void BuildingManager::SetInitialWater() {
  if (!saveModel_ || !saveModel_->PropertySaveData) return;
  auto firstEffect = [this](int32_t bId) {
    const BuildingConfig* row = GetBuildingInfo(bId);
    return row && !row->LvInfos.empty() ? row->LvInfos.front().EffectValue : 0;
  };
  const PropertySaveData& p = *saveModel_->PropertySaveData;
  if (p.Water == 0) saveModel_->SetWater(firstEffect(UseWaterBuildingId));
  if (p.Power == 0) saveModel_->SetPower(firstEffect(UsePowerBuildingId));
  if (p.MaxOil == 0) saveModel_->SetOilMax(firstEffect(UseFuelBuildingId));
}

void BuildingManager::FocusLowerHoldBuilding(B bType) {
  int32_t id = 0;
  switch (bType) {
    case B::LH_WaterRoom: id = UseWaterBuildingId; break;
    case B::LH_PowerRoom: id = UsePowerBuildingId; break;
    case B::LH_DynamicRoom: id = UseFuelBuildingId; break;
    default: return;
  }
  auto* diy = scope_ ? scope_->Get<DiyUIExecutor>(false) : nullptr;
  if (!diy) return;
  diy->Show();
  diy->Invoke(static_cast<int32_t>(DiyUIMsg::EnterUpgrade), sys::MakeArgs(id, BuildingUpgradeEntrance::None));
}

int32_t BuildingManager::RewardVideoCoin(int32_t multiple) {
  int64_t sum = 0;
  for (Building* b : GetAllBuildings(false)) {
    const BuildingConfig* row = GetBuildingInfo(b->Data->Id);
    b->Data->RefreshBuff(row);
    sum += static_cast<int64_t>(row ? row->Earning() : 0) + b->Data->Buff().Earning;
  }
  // Widened: many buildings times a large multiple stays a coin amount instead of wrapping.
  const double product = static_cast<double>(multiple) * static_cast<double>(sum);
  return sys::SaturatingCast<int32_t>(product);
}

int32_t BuildingManager::ShopRewardCoin(int32_t multiple) const {
  const int32_t reward = assetsManager_ && saveModel_ ? assetsManager_->GetMaroviaLvGradeReward(saveModel_->GetLv()) : 0;
  return sys::SaturatingCast<int32_t>(static_cast<double>(multiple) * static_cast<double>(reward));
}

float BuildingManager::ShopRewardCoin(float multiple) const {
  const int32_t reward = assetsManager_ && saveModel_ ? assetsManager_->GetMaroviaLvGradeReward(saveModel_->GetLv()) : 0;
  return multiple * static_cast<float>(reward);
}

BigNum BuildingManager::GetResidentInCome(const VisitorConfig& vConfig, const BuildingConfig& bConfig) {
  const float x = bConfig.ResidentCoefficient * static_cast<float>(vConfig.HousingIncome) *
                  static_cast<float>(bConfig.ChargingTime()) / 60.0f;
  return BigNum(std::floor(static_cast<double>(x)), 0);
}

namespace {
ActivityPropInfo PropEntry(const std::vector<ActivityPropInfo>& infos, int32_t completeCount) {
  if (infos.empty()) return {};
  std::vector<int32_t> starts;
  starts.reserve(infos.size());
  for (const auto& i : infos) starts.push_back(i.Start);
  return infos[BuildingManager::PropEntryIndex(starts, completeCount)];
}
}  // namespace

ActivityPropInfo BuildingManager::GetActivityPropCount(MaroviaCommon::ActivityId activityId,
                                                       int32_t completeCount) const {
  if (!assetsManager_) return {};
  const auto* row = assetsManager_->ActivityPropConfigDic.Find(activityId);
  return row && *row ? PropEntry((*row)->Infos, completeCount) : ActivityPropInfo{};
}

ActivityPropInfo BuildingManager::GetBuildingPropCount(const BuildingSaveData& bData) const {
  if (!assetsManager_) return {};
  // A building without a merge event row has no target.
  const auto* row = assetsManager_->_mergeEventConfigDic.Find(bData.Id);
  return row && *row ? PropEntry((*row)->Infos, bData.MergeCompleteCount) : ActivityPropInfo{};
}

void BuildingManager::UnlockBuildings(int32_t floorId) {
  if (body_) (void)body_->tasks().Run(UnlockBuildingsAsync(floorId));
}

engine::Task<void> BuildingManager::UnlockBuildingsAsync(int32_t floorId) {
  if (!body_ || !assetsManager_ || !saveModel_) co_return;
  engine::Ref<MaroviaFloor>* floorRef = body_->GetFloorDic().Find(floorId);
  if (!floorRef || !floorRef->Get()) co_return;
  std::vector<const BuildingConfig*> rows;
  for (const auto& [id, row] : assetsManager_->BuildingInfoDic) {
    if (row && row->Floor == floorId && assetsManager_->ContentPresent(assetsManager_->QueryAssetDeliveryTypeByBId(id)))
      rows.push_back(row.get());
  }
  std::vector<int32_t> areas;
  for (const BuildingConfig* row : rows) {
    if (saveModel_->LoadBuildingData(row->Id)) continue;
    co_await CreateBuilding(BuildingUpgradeEntrance::None, row->BType, row->Id, true);
    const bool open = saveModel_->LockRubbishAreaData && saveModel_->LockRubbishAreaData->IsAreaUnlock(row->ShadowID);
    if (!open && std::find(areas.begin(), areas.end(), row->ShadowID) == areas.end()) areas.push_back(row->ShadowID);
  }
  floorRef = body_->GetFloorDic().Find(floorId);
  MaroviaFloor* floor = floorRef ? floorRef->Get() : nullptr;
  for (int32_t area : areas) {
    engine::Ref<LockAreaView>* view = floor ? floor->LockAreaViews.Find(area) : nullptr;
    if (view && view->Get()) (*view)->OnClearBtnClick();
  }
  if (jps_) jps_->Bake(floorId);
  if (mainUI_) {
    mainUI_->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshCapacity), {});
    mainUI_->Invoke(static_cast<int32_t>(MainPanelMsg::CompleteBuild), {});
  }
}

const BuildingConfig* BuildingManager::GetBuildingInfo(int32_t bId) const {
  return assetsManager_ ? assetsManager_->GetBuildingInfo(bId) : nullptr;
}

// --- Registry and lookups ---

void BuildingManager::RegisterBuilding(Building* building, B type, int32_t id) {
  if (!_allBuilding.ContainsKey(type)) _allBuilding.Add(type, {});
  auto& inner = _allBuilding[type];
  if (!inner.ContainsKey(id)) inner.Add(id, building);
}

Building* BuildingManager::GetBuilding(B type, int32_t id, bool ignoreBuilding) const {
  const auto* inner = _allBuilding.Find(type);
  if (!inner) return nullptr;
  Building* const* b = inner->Find(id);
  if (!b || !*b) return nullptr;
  if (!ignoreBuilding && !((*b)->Data && (*b)->Data->CompleteBuild)) return nullptr;
  return *b;
}

Building* BuildingManager::GetBuilding(int32_t bId, bool ignoreBuilding) const {
  const BuildingConfig* row = GetBuildingInfo(bId);
  return row ? GetBuilding(row->BType, row->Id, ignoreBuilding) : nullptr;
}

Building* BuildingManager::GetBuildingByType(B bType) const {
  const auto* inner = _allBuilding.Find(bType);
  if (!inner) return nullptr;
  for (const auto& [id, b] : *inner) return b;
  return nullptr;
}

std::vector<Building*> BuildingManager::GetAllBuildings(bool ignoreBuilding) const {
  std::vector<Building*> out;
  for (const auto& [type, inner] : _allBuilding) {
    for (const auto& [id, b] : inner) {
      if (ignoreBuilding || (b->Data && b->Data->CompleteBuild)) out.push_back(b);
    }
  }
  return out;
}

std::vector<int32_t> BuildingManager::QueryBuildingIds(B type) const {
  if (!saveModel_ || !saveModel_->BuildingListSaveData) return {};
  const auto* ids = saveModel_->BuildingListSaveData->AllBuildingDic.Find(type);
  return ids ? *ids : std::vector<int32_t>{};
}

std::vector<Building*> BuildingManager::GetBuildings(B type, bool ignoreBuilding) const {
  std::vector<Building*> out;
  for (int32_t id : QueryBuildingIds(type)) {
    if (Building* b = GetBuilding(type, id, ignoreBuilding)) out.push_back(b);
  }
  return out;
}

std::vector<Building*> BuildingManager::GetGuestRoomsByFloorId(int32_t floorId) const {
  std::vector<Building*> out;
  for (Building* b : GetAllGuestRooms())
    if (b->Config && b->Config->Floor == floorId && b->Config->Tag == BuildingTag::GuestRoom) out.push_back(b);
  return out;
}

Building* BuildingManager::GetServiceCenter(int32_t floorId) const {
  Building* const* desk = AllServiceCenterDic.Find(floorId);
  return desk ? *desk : nullptr;
}

std::vector<Building*> BuildingManager::GetAllGuestRooms() const {
  std::vector<Building*> out;
  for (B type : UICommon::GuestRoomTypes()) {
    if (const auto* inner = _allBuilding.Find(type)) {
      for (const auto& [id, b] : *inner) {
        if (b->Data && b->Data->CompleteBuild) out.push_back(b);
      }
    }
  }
  return out;
}

void BuildingManager::AddFloorCompleteBuildCount(int32_t floor) {
  if (!_floorCompleteBuildDic.ContainsKey(floor)) _floorCompleteBuildDic.Add(floor, 0);
  _floorCompleteBuildDic[floor] += 1;
}

int32_t BuildingManager::GetFloorCompleteBuildCount(int32_t floor) const {
  const int32_t* n = _floorCompleteBuildDic.Find(floor);
  return n ? *n : 0;
}

void BuildingManager::RefreshUseWaterAndElectric() {
  UseWater = 0;
  UseElectric = 0;
  for (Building* b : GetAllBuildings(false)) {
    b->Data->RefreshWaterAndElectric(GetBuildingInfo(b->Data->Id));
    UseWater += b->Data->UseWater();
    UseElectric += b->Data->UseElectric();
  }
}

size_t BuildingManager::PropEntryIndex(const std::vector<int32_t>& starts, int32_t completeCount) {
  const int64_t reached = static_cast<int64_t>(completeCount) + 1;
  for (size_t i = starts.size(); i-- > 0;) {
    if (starts[i] <= reached) return i;
  }
  return 0;
}

// --- Timers ---

void BuildingManager::OnUpdate(float deltaTime) {
  _updateTimer += deltaTime;
  if (_updateTimer < MaroviaManager::I().GameSpeed * UpgradeTime) return;
  _updateTimer = 0.0f;
  // A building completed here leaves the list; the one behind it takes its index and is looked at
  // in the next pass.
  for (size_t i = 0; i < _updateBuildings.size(); ++i) {
    Building* b = _updateBuildings[i];
    if (!b->Data) continue;
    BuildingSaveData& d = *b->Data;
    RefreshBuildRemainingTime(d);
    if (d.IsUpgrading()) {
      if (d.UpgradeRemainingTime() <= 0.0) b->CompleteUpgrade();
    } else if (d.IsBuilding()) {
      if (d.BuildRemainingTime() <= 0.0) b->CompleteBuild();
    }
  }
}

void BuildingManager::RefreshBuildRemainingTime(BuildingSaveData& bData) const {
  auto text = [](sys::TimeSpan span) -> std::optional<std::string> {
    // A language table without the text leaves it unset instead of stopping the pass.
    auto format = StagioSDK::I18n::Instance().GetTextOrNull("Destination_text_time");
    if (!format) return std::nullopt;
    // Total minutes, so a span of an hour or more keeps its hours.
    const auto minutes = std::max<int64_t>(static_cast<int64_t>(std::floor(span.TotalMinutes())), 0);
    return StagioSDK::StagioSDKTextUtils::Format(*format, sys::MakeArgs(minutes, std::max(span.Seconds(), 0)));
  };
  if (bData.IsBuilding()) {
    bData.SetBuildRemainingTimeStr(text(bData.BuildTs()));
  } else if (bData.IsUpgrading()) {
    bData.SetUpgradeRemainingTimeStr(text(bData.UpgradeTs()));
  }
}

void BuildingManager::AddUpdateBuilding(Building* building) {
  if (!building || std::find(_updateBuildings.begin(), _updateBuildings.end(), building) != _updateBuildings.end())
    return;
  _updateBuildings.push_back(building);
  if (_updateBuildings.size() == 1) _updateTimer = 0.0f;
  RefreshBusyBuildEngineer();
  if (mainUI_) mainUI_->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshBuildEngineerUI), {});
  if (missions_) missions_->RefreshAllItems();
}

void BuildingManager::RemoveUpdateBuilding(Building* building) {
  if (buildSpeedUp_) buildSpeedUp_->Hide(true, true);
  _updateBuildings.erase(std::remove(_updateBuildings.begin(), _updateBuildings.end(), building),
                         _updateBuildings.end());
  RefreshBusyBuildEngineer();
  if (mainUI_) mainUI_->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshBuildEngineerUI), {});
}

void BuildingManager::CompleteBuild(Building* building) {
  HandleCompleteBuildData(building);
  RemoveUpdateBuilding(building);
  if (BuildingOptionView* view = body_ ? body_->GetBuildingOptionView(building->bId) : nullptr) view->Refresh();
  if (missions_) missions_->NotifiRefreshUI();
  AudioManager::PlayOnce(AudioCommon::Build_Complete);
  const BuildingConfig* row = GetBuildingInfo(building->Data->Id);
  if (row) ReplenishNormalVisitors(row->Tag);
  if (mainUI_) mainUI_->Invoke(static_cast<int32_t>(MainPanelMsg::CompleteBuild), {});
  if (building->Data->IsGuestRoom() && soliciting_) soliciting_->CheckResidentListBtnTips(true);
  RefreshEmployeeManagementInfo(false);
}

int32_t BuildingManager::ReplenishNormalVisitors(BuildingTag tag) {
  if (tag != BuildingTag::GuestRoom) return 0;
  if (sailing_ && sailing_->IsAtPort()) return 0;
  const int32_t saved = saveModel_ && saveModel_->VisitorIdSaveData
                            ? static_cast<int32_t>(saveModel_->VisitorIdSaveData->AllIds.size())
                            : 0;
  const int32_t n = std::max(0, MaroviaManager::I().GetTotalCapacity() - saved);
  for (int32_t i = 0; i < n; ++i) {
    Visitor* visitor = VisitorManager::I().ReplenishNormalVisitor();
    if (!visitor) continue;  // no visitor to add until the pool exists
    DeckFsmImpl::I().VisitorOutsideToInside(visitor, engine::Random::Range(0, 10));
    if (MaroviaManager::I().PauseMark) visitor->AnimSpeed(0);
    const bool shown = MaroviaManager::I().CurDiyMode() == DIYMode::None && visitor->Data &&
                       visitor->Data->Floor == FloorManager::CurFloorId();
    visitor->ShowContent(shown);
  }
  if (mainUI_) mainUI_->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshCapacity), {});
  return n;
}

void BuildingManager::BuildingUpgrade(Building* building) {
  if (!building || !building->Data || building->IsMaxLevel()) return;
  if (missions_) missions_->SetBuildUpgradeLastProgress(building->Data->Id, true);
  const BuildingConfigLevel* next = building->NextLevelInfo();
  building->Data->BuildingState = BuildingState::Upgrading;
  building->Data->SetUpgradeDT(TimeSystem::GetLocalTime(), next ? next->UpgradeTime : 0);
  if (saveModel_) saveModel_->SaveBuildingData(building->Data, true);
  AddUpdateBuilding(building);
  if (BuildingOptionView* view = body_ ? body_->GetBuildingOptionView(building->bId) : nullptr) view->Refresh();
}

void BuildingManager::HandleCompleteBuildData(Building* building) {
  BuildingSaveData& d = *building->Data;
  d.CompleteBuild = true;
  d.BuildingState = BuildingState::None;
  const BuildingConfig* row = GetBuildingInfo(d.Id);
  d.RefreshBuff(row);
  if (track_) track_->UnlockBuilding(building);
  if (row) AddFloorCompleteBuildCount(row->Floor);
  if (d.Type == B::GuestRoomLv1 && tutorial_) tutorial_->ResidentVisitor();
  if (saveModel_ && saveModel_->BuildingListSaveData) {
    auto& list = *saveModel_->BuildingListSaveData;
    if (const auto* cached = list.DIYCacheDic.Find(d.Id)) {
      for (const auto& c : *cached) d.DIYItemAddOrderId(c.CustomId.value_or(""), c.Order);
      list.RemoveDiyCacheData(d.Id);
      saveModel_->SaveBuildingListData();
    }
  }
  if (saveModel_) saveModel_->SaveBuildingData(building->Data, true);
}

void BuildingManager::CompleteUpgrade(Building* building) {
  if (BuildingOptionView* view = body_ ? body_->GetBuildingOptionView(building->bId) : nullptr) view->Refresh();
  RemoveUpdateBuilding(building);
}

void BuildingManager::HandleUpgradeBuildData(BuildingUpgradeEntrance entrance,
                                             const std::shared_ptr<BuildingSaveData>& bData) {
  if (!bData) return;
  bData->BuildingState = BuildingState::None;
  if (missions_) missions_->SetBuildUpgradeLastProgress(bData->Id, false);
  bData->Level += 1;
  bData->RefreshBuff(GetBuildingInfo(bData->Id));
  if (saveModel_) {
    switch (bData->Type) {
      case B::LH_DynamicRoom: saveModel_->SetOilMax(bData->Buff().OilMax); break;
      case B::LH_PowerRoom: saveModel_->SetPower(bData->Buff().Power); break;
      case B::LH_WaterRoom: saveModel_->SetWater(bData->Buff().Water); break;
      default: break;
    }
    saveModel_->SaveBuildingData(bData, false);
    if (IsMaxLevel(*bData)) saveModel_->AddFullLevelBuilding(bData->Type, bData->Id);
  }
  if (track_) track_->BuildingLvUp(entrance, *bData);
  if (mainUI_) {
    mainUI_->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshMission), {});
    if (bData->IsGuestRoom()) mainUI_->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshCapacity), {});
  }
}

bool BuildingManager::IsMaxLevel(const BuildingSaveData& bData) const {
  const BuildingConfig* row = GetBuildingInfo(bData.Id);
  const size_t n = row ? row->LvInfos.size() : 0;
  return n == 0 || bData.Level >= static_cast<int32_t>(n);
}

// --- Build engineers ---

bool BuildingManager::IsBuildEnengineerMax() const {
  return saveModel_ && saveModel_->PropertySaveData &&
         saveModel_->PropertySaveData->BuildEnengineer >= UICommon::MaxBuildEngineerNum;
}

bool BuildingManager::HadIdleBuildEngineer() const {
  return saveModel_ && saveModel_->PropertySaveData && BusyBuildEngineer < saveModel_->PropertySaveData->BuildEnengineer;
}

void BuildingManager::RefreshBusyBuildEngineer() { BusyBuildEngineer = static_cast<int32_t>(_updateBuildings.size()); }

double BuildingManager::RemainingSeconds(BuildingSaveData& bData) const {
  RefreshBuildRemainingTime(bData);
  if (bData.IsUpgrading()) return bData.UpgradeRemainingTime();
  if (bData.IsBuilding()) return bData.BuildRemainingTime();
  return 0.0;
}

Building* BuildingManager::FindEngineerWorkingBuilding() const {
  Building* best = nullptr;
  double bestLeft = std::numeric_limits<double>::infinity();
  for (Building* b : _updateBuildings) {
    if (!b->Data) continue;
    const double left = RemainingSeconds(*b->Data);
    if (left <= bestLeft) {
      bestLeft = left;
      best = b;
    }
  }
  return best;
}

int32_t BuildingManager::SpeedUpCost(double remainingSeconds, int32_t perMinute) {
  const float ratio = static_cast<float>(perMinute) / 60.0f;
  return sys::SaturatingCast<int32_t>(std::ceil(remainingSeconds * static_cast<double>(ratio)));
}

bool BuildingManager::AdMaySkip(double remainingSeconds, float adShowMinutes) {
  if (remainingSeconds < 30.0) return false;
  return std::ceil(remainingSeconds / 60.0) <= static_cast<double>(adShowMinutes);
}

const GlobalSettings* BuildingManager::Settings() const {
  return settingsModel_ ? settingsModel_->Settings.get() : nullptr;
}

int32_t BuildingManager::DiamondSpeedUpCost(Building* building) const {
  if (!building || !building->Data || !Settings()) return 0;
  return SpeedUpCost(RemainingSeconds(*building->Data), Settings()->BuildSpeedUpMinute);
}

bool BuildingManager::CanWatchAdSpeedUp(Building* building) const {
  if (!building || !building->Data || !Settings()) return false;
  BuildingSaveData& d = *building->Data;
  const double left = RemainingSeconds(d);
  if (!d.IsBuilding() && !d.IsUpgrading()) return false;
  return AdMaySkip(left, Settings()->BuildSpeedUpAdShow);
}

bool BuildingManager::EnoughToBuild(int32_t bId) const {
  const BuildingConfig* row = GetBuildingInfo(bId);
  if (!row || !saveModel_) return false;
  const int32_t cost = row->LvInfos.empty() ? 0 : row->LvInfos.front().CoinCost;
  return saveModel_->GetCoin() >= BigNum(cost);
}

void BuildingManager::StartBuildJump(int32_t bId, std::function<void()> hideAction, BuildingUpgradeEntrance entrance) {
  const BuildingConfig* row = GetBuildingInfo(bId);
  if (!row || !assetsManager_) return;
  const AssetDeliveryType pack = assetsManager_->QueryAssetDeliveryTypeByBId(bId);
  if (!assetsManager_->ContentPresent(pack)) {
    if (auto* download = scope_ ? scope_->Get<GPDownloadUIExecutor>(false) : nullptr)
      download->Show(sys::MakeArgs(pack));
    return;
  }
  if (hideAction) hideAction();
  if (!FloorManager::IsFloorUnlock(row->Floor)) {
    if (auto* hint = scope_ ? scope_->Get<FloorUnlockHintUIExecutor>(false) : nullptr)
      hint->Show(sys::MakeArgs(row->Floor));
    return;
  }
  BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(bId);
  if (HadIdleBuildEngineer()) {
    const bool areaOpen = saveModel_ && saveModel_->LockRubbishAreaData &&
                          saveModel_->LockRubbishAreaData->IsAreaUnlock(row->ShadowID);
    if (areaOpen) {
      if (view) view->Focus(nullptr);
      if (auto* diy = scope_ ? scope_->Get<DiyUIExecutor>(false) : nullptr) {
        diy->Show();
        diy->Invoke(static_cast<int32_t>(DiyUIMsg::EnterBuild), entrance == BuildingUpgradeEntrance::None
                                                                     ? sys::MakeArgs(bId)
                                                                     : sys::MakeArgs(bId, entrance));
      }
      return;
    }
    engine::Ref<MaroviaFloor>* floor = body_ ? body_->GetFloorDic().Find(row->Floor) : nullptr;
    engine::Ref<LockAreaView>* area = floor && floor->Get() ? (*floor)->LockAreaViews.Find(row->ShadowID) : nullptr;
    if (area && area->Get()) (*area)->Focus(nullptr);
    return;
  }
  if (IsBuildEnengineerMax()) {
    if (view) view->Focus(nullptr);
    if (Building* b = FindEngineerWorkingBuilding()) {
      if (auto* speedUp = scope_ ? scope_->Get<BuildSpeedUpUIExecutor>(false) : nullptr)
        speedUp->Show(sys::MakeArgs(engine::Ref<Building>(b), true));
    }
    return;
  }
  if (auto* buy = scope_ ? scope_->Get<BuyEngineerUIExecutor>(false) : nullptr) buy->Show(sys::MakeArgs(false));
}

engine::skeleton::SkeletonAnimation* BuildingManager::BuildSmogAnim() const { return _buildSmogAnim.Get(); }

void BuildingManager::PlaySmogAnim(engine::Transform* con, float scale) {
  using engine::skeleton::SkeletonAnimation;
  if (!con) return;
  if (!_buildSmogAnim.Get()) {
    engine::Ref<engine::Template> t = assetsManager_ ? assetsManager_->GetViewPrefab("BuildSmogAnim") : nullptr;
    engine::GameObject* obj = t.Get() ? engine::Instantiate(t.Get(), con) : nullptr;
    SkeletonAnimation* anim = obj ? obj->GetComponent<SkeletonAnimation>() : nullptr;
    if (!anim) {
      engine::Debug::LogError("BuildSmogAnim: no view template with a skeleton animation");
      if (obj) engine::Component::Destroy(obj);
      return;
    }
    _buildSmogAnim = anim;
  }
  SkeletonAnimation* anim = _buildSmogAnim.Get();
  anim->transform()->SetParent(con, false);
  anim->transform()->SetLocalScale({scale, scale, scale});
  anim->transform()->SetLocalPosition({0, 0, 0});
  anim->gameObject()->SetActive(true);
  if (auto* state = anim->AnimationState()) {
    // Keyed: one completion handler however often the smoke plays.
    state->Complete.Set({this, "SmogAnimComplete"}, [this](engine::skeleton::TrackEntry* e) { SmogAnimComplete(e); });
    state->ClearTrack(0);
    state->SetAnimation(0, "animation", false);
  }
  UserManager::SmogAnimVibration(400);
}

void BuildingManager::SmogAnimComplete(engine::skeleton::TrackEntry*) {
  engine::skeleton::SkeletonAnimation* anim = _buildSmogAnim.Get();
  if (!anim) return;
  if (auto* state = anim->AnimationState()) state->Complete.Remove({this, "SmogAnimComplete"});
  anim->gameObject()->SetActive(false);
}

void BuildingManager::RefreshAllMergeDisplayItem() {}

// --- Recovery and placement ---

engine::Transform* BuildingManager::FloorTransform(int32_t floorId) const {
  if (!body_) return nullptr;
  engine::Ref<MaroviaFloor>* floor = body_->GetFloorDic().Find(floorId);
  return floor && floor->Get() ? (*floor)->transform() : nullptr;
}

engine::Vector3 BuildingManager::GetBuildingPos(int32_t bId) const {
  BuildingOptionView* view = body_ ? body_->GetBuildingOptionView(bId) : nullptr;
  return view ? view->BuildingPos : engine::Vector3{};
}

void BuildingManager::ParkBuilding(int32_t floorId, int32_t bId) {
  if (!OldUserIgnoreBIdsDic.ContainsKey(floorId)) OldUserIgnoreBIdsDic.Add(floorId, {});
  auto& ids = OldUserIgnoreBIdsDic[floorId];
  if (std::find(ids.begin(), ids.end(), bId) == ids.end()) ids.push_back(bId);
}

void BuildingManager::AddServiceCenter(int32_t floorId, Building* building) {
  // The building table gives each floor at most one service counter.
  if (AllServiceCenterDic.ContainsKey(floorId))
    throw std::logic_error(sys::Format("Floor {0} has a second service counter: building {1}", floorId, building->bId));
  AllServiceCenterDic.Add(floorId, building);
}

engine::Task<void> BuildingManager::RecoverBuilding(engine::Transform*) {
  std::vector<int32_t> ids;
  if (saveModel_ && saveModel_->BuildingListSaveData) {
    for (const auto& [type, list] : saveModel_->BuildingListSaveData->AllBuildingDic)
      ids.insert(ids.end(), list.begin(), list.end());
  }
  for (int32_t id : ids) {
    std::shared_ptr<BuildingSaveData> record = saveModel_->LoadBuildingData(id);
    const BuildingConfig* row = GetBuildingInfo(id);
    if (row && row->isDefault && !FloorManager::IsFloorUnlock(row->Floor)) {
      ParkBuilding(row->Floor, id);
      continue;
    }
    // A deck that is not loaded, or whose content pack is missing, takes its buildings back when
    // it loads; the records stay as they are.
    if (row && (!FloorTransform(row->Floor) ||
                (assetsManager_ && !assetsManager_->ContentPresent(assetsManager_->QueryAssetDeliveryTypeByBId(id))))) {
      ParkBuilding(row->Floor, id);
      continue;
    }
    co_await RecoverSingleBuilding(row, record);
  }
  RefreshUseWaterAndElectric();
}

engine::Task<void> BuildingManager::RecoverSingleBuilding(const BuildingConfig* buildConfig,
                                                          std::shared_ptr<BuildingSaveData> buildingData) {
  if (!buildConfig || !buildingData) {
    const int32_t id = buildConfig ? buildConfig->Id : (buildingData ? buildingData->Id : 0);
    engine::Debug::LogError(sys::Format("Building {0} has no {1}: skipped, its saved data kept", id,
                                        buildConfig ? "readable record" : "table row"));
    _unrecoveredBIds.insert(id);
    co_return;
  }
  const int32_t id = buildingData->Id;
  if (GetBuilding(buildingData->Type, id, true)) co_return;  // already placed
  buildingData->RefreshBuff(buildConfig);
  const std::string name = GetBuildingPrefabName(*buildConfig);
  engine::Ref<engine::Template> prefab;
  if (assetsManager_) prefab = co_await assetsManager_->GetBuildingPrefab(name);
  engine::GameObject* obj =
      prefab.Get() ? engine::Instantiate(prefab.Get(), body_ ? body_->transform() : nullptr) : nullptr;
  Building* building = obj ? obj->GetComponent<Building>() : nullptr;
  if (!building) {
    engine::Debug::LogError(sys::Format("Building {0}: no template \"{1}\" with a building: skipped, its saved data kept",
                                        id, name));
    if (obj) engine::Component::Destroy(obj);
    _unrecoveredBIds.insert(id);
    co_return;
  }
  if (GetBuilding(buildingData->Type, id, true)) {  // placed by another caller during the load
    engine::Component::Destroy(obj);
    co_return;
  }
  obj->SetName(name);
  RegisterBuilding(building, buildingData->Type, id);
  obj->SetActive(true);
  if (!building->ThisScope()) building->SetLifeScope(scope_);  // outside the game scope's own type
  building->Init();
  if (buildingData->IsUpgrading() && buildingData->UpgradeTs().TotalSeconds() < 0) {
    HandleUpgradeBuildData(BuildingUpgradeEntrance::None, buildingData);
    if (saveModel_) saveModel_->SaveBuildingData(buildingData, false);
  }
  const int32_t floor = buildConfig->Floor;
  if (engine::Transform* floorT = FloorTransform(floor)) building->transform()->SetParent(floorT, true);
  DeckJPSUtility* jps = jps_;
  engine::Ref<Building> self(building);
  const engine::Vector3 pos = GetBuildingPos(id);
  building->SetSaveData(buildingData, [jps, self, floor, pos] {
    if (jps && self) jps->AddChildren(floor, self->transform(), pos);
  });
  if (buildingData->CompleteBuild) {
    AddFloorCompleteBuildCount(floor);
  } else if (buildingData->IsBuilding() && buildingData->BuildTs().TotalSeconds() <= 0) {
    HandleCompleteBuildData(building);
  }
  if (buildingData->IsBuilding() || buildingData->IsUpgrading()) AddUpdateBuilding(building);
  building->CheckBuildState();
  if (buildConfig->Tag == BuildingTag::ServiceCounter) AddServiceCenter(floor, building);
}

engine::Task<Building*> BuildingManager::GetBuildingObj(const BuildingConfig* buildConfig) {
  const std::string name = GetBuildingPrefabName(*buildConfig);
  engine::Transform* floorT = FloorTransform(buildConfig->Floor);
  if (engine::Ref<Building>* kept = _cacheBuildingDic.Find(name)) {
    engine::Ref<Building> cached = *kept;
    _cacheBuildingDic.Remove(name);
    if (cached && floorT) {
      cached->gameObject()->SetActive(true);
      cached->transform()->SetParent(floorT, false);
      cached->transform()->SetLocalPosition(GetBuildingPos(buildConfig->Id));
      co_return cached.Get();  // set up when it was first made
    }
  }
  engine::Ref<engine::Template> prefab;
  if (assetsManager_) prefab = co_await assetsManager_->GetBuildingPrefab(name);
  if (!prefab.Get() || !floorT) co_return nullptr;
  engine::GameObject* obj = engine::Instantiate(prefab.Get(), floorT);
  Building* building = obj ? obj->GetComponent<Building>() : nullptr;
  if (!building) {
    if (obj) engine::Component::Destroy(obj);
    co_return nullptr;
  }
  obj->SetName(name);
  building->transform()->SetLocalPosition(GetBuildingPos(buildConfig->Id));
  if (!building->ThisScope()) building->SetLifeScope(scope_);
  building->Init();
  co_return building;
}

engine::Task<bool> BuildingManager::CreateBuilding(BuildingUpgradeEntrance entrance, B buildingType, int32_t bId,
                                                   bool isDefault) {
  // A building kept back at recovery keeps its record: a new one would reset it.
  if (GetBuilding(buildingType, bId, true) || _unrecoveredBIds.count(bId)) co_return false;
  const BuildingConfig* row = GetBuildingInfo(bId);
  if (!row) {
    engine::Debug::LogError(sys::Format("Building {0} has no table row: not placed", bId));
    co_return false;
  }
  Building* building = co_await GetBuildingObj(row);
  if (!building) {
    engine::Debug::LogError(sys::Format("Building {0}: no template or deck to place it on: not placed", bId));
    co_return false;
  }
  if (GetBuilding(buildingType, bId, true)) {  // placed by another caller during the load
    engine::Component::Destroy(building->gameObject());
    co_return false;
  }
  building->Entrance = entrance;
  const int32_t floor = row->Floor;
  const engine::Vector3 pos = GetBuildingPos(bId);
  auto record = std::make_shared<BuildingSaveData>(bId, buildingType);
  RegisterBuilding(building, buildingType, bId);
  BuildingOptionView* view = body_ ? body_->GetBuildingOptionView(bId) : nullptr;
  if (isDefault) {
    record->CompleteBuild = true;
    record->RefreshBuff(row);
    if (view) view->ShowPlaceholder(false);
    AddFloorCompleteBuildCount(floor);
    if (row->Tag == BuildingTag::ServiceCounter) AddServiceCenter(floor, building);
  } else {
    record->BuildingState = BuildingState::Building;
    record->SetBuildDT(TimeSystem::GetLocalTime(), row->BuildTime());
  }
  if (jps_) {
    jps_->AddChildren(floor, building->transform(), pos);
    if (!isDefault) jps_->Bake(floor);
  }
  if (saveModel_) {
    saveModel_->SaveBuildingData(record, true);
    if (saveModel_->BuildingListSaveData) {
      saveModel_->BuildingListSaveData->AddBuilding(*record);
      saveModel_->SaveBuildingListData();
    }
  } else {
    building->SetSaveData(record, nullptr);
  }
  if (view) view->Refresh();
  if (!isDefault) {
    AddUpdateBuilding(building);
    if (mainUI_) mainUI_->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshMission), {});
  }
  building->CheckBuildState();
  RefreshUseWaterAndElectric();
  co_return true;
}

}  // namespace Marovia
