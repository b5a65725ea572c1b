/*
 * Binds the building manager to a game scope, lets go of it again, and answers a few resource and
 * reward queries. Init stores the services, empties the registries, gives each building type an
 * empty map and subscribes to property changes; DropScope, run through the scope binding, clears
 * the service pointers and registered buildings. SetInitialWater fills unset water, power and fuel
 * from the first level of three fixed buildings. The reward methods multiply building earnings or
 * the ship level's reward, and the integer ones saturate instead of wrapping.
 */
#include "facilities/core/BuildingManager.h"
#include "data/config/records/BuildingPrefabName.h"
#include "data/services/MainPanelMsg.h"
#include "facilities/core/BuildingManagerParts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/scope/Send.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "facilities/core/Building.h"
#include "framework/scope/ILifeScope.h"
#include "common/time/TimeSystem.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "framework/ui/UIExecutor.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/deck/DeckJPSUtility.h"
#include "engine/random/Random.h"
#include "data/services/IMissions.h"
#include "data/services/ITutorialGuide.h"
#include "people/visitors/VisitorManager.h"
#include "people/visitors/Visitor.h"
#include "facilities/core/DeckFsmImpl.h"
#include "game/floor/FloorManager.h"
#include "game/floor/MaroviaFloor.h"
#include "game/state/MaroviaManager.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/records/FeatureRecords.h"
#include "ui/building/BuildSpeedUpUIExecutor.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "runtime/core/EnumNames.h"
#include "runtime/math/Math.h"
#include "common/collections/ObjPool.h"
#include "common/audio/AudioManager.h"
#include "data/records/VisitorRecords.h"
#include "data/services/IContentPacks.h"
#include "data/services/IAnalytics.h"
#include "voyage/lobby/LobbyManager.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"
#include "data/profile/UserManager.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Marovia {

namespace {

// Ascending as unsigned: every declared type in value order, None (-1) last.
std::vector<B> RegistryTypeOrder() {
  std::vector<B> types = sys::EnumValues<B>();
  std::sort(types.begin(), types.end(), [](B a, B b) {
    // As unsigned, -1 reads as 4294967295 and sorts last; a signed comparison would put it first.
    return static_cast<uint32_t>(static_cast<int32_t>(a)) < static_cast<uint32_t>(static_cast<int32_t>(b));
  });
  return types;
}
}  // namespace

// Constructor and destructor are defined here because the unique_ptr pool members need the
// complete ObjPool type, which the header only forward-declares.
BuildingManager::BuildingManager() = default;
BuildingManager::~BuildingManager() = default;

std::string BuildingManager::GetBuildingPrefabName(const BuildingConfig& bConfig) const {
  return BuildingPrefabName(bConfig);
}

// Accepts a null scope: the lookups guarded by `scope ?` then leave their pointers null, and the
// methods below test those pointers before use.
void BuildingManager::Init(MaroviaBodyCtrl* body, Vosk::ILifeScope* scope, engine::Transform* tmpCon) {
  body_ = body;
  scope_.Bind(scope, [this] { DropScope(); });
  tmpCon_ = tmpCon;
  assetsManager_ = scope ? scope->Get<AssetsManager>(false) : nullptr;
  saveModel_ = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr;
  mainUI_ = MainPanelIn(scope);
  settingsModel_ = scope ? scope->Get<MaroviaGlobalSettingsModel>(false) : nullptr;
  jps_ = scope ? scope->Get<DeckJPSUtility>(false) : nullptr;
  track_ = scope ? IAnalytics::In(scope, false) : nullptr;
  missions_ = scope ? IMissions::In(scope, false) : nullptr;
  tutorial_ = scope ? ITutorialGuide::In(scope, false) : nullptr;
  soliciting_ = scope ? scope->Get<SolicitingManager>(false) : nullptr;
  buildSpeedUp_ = scope ? scope->Get<BuildSpeedUpUIExecutor>(false) : nullptr;
  sailing_ = scope ? scope->Get<SailingManager>(false) : nullptr;
  packs_ = IContentPacks::In(scope, true);
  lobby_ = scope ? scope->Get<LobbyManager>(false) : nullptr;
  // State left by an earlier Init is wiped from here on, so a repeated Init starts with no
  // building registered and no engineer busy.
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
      // The token is a member and expires with the manager, so the captured `this` is not touched
      // afterwards.
      if (!alive.expired()) OnPropertyChanged(type, c);
    });
  }
  // Has to follow the service look-ups, since it works through saveModel_ and reports through
  // track_.
  SetInitialWater();
}

// The pointers are borrowed from the scope, not owned, so they are set to null and nothing is
// deleted.
void BuildingManager::DropScope() {
  body_.Reset();
  tmpCon_.Reset();
  saveModel_ = nullptr;
  mainUI_ = nullptr;
  assetsManager_ = nullptr;
  settingsModel_ = nullptr;
  jps_ = nullptr;
  track_ = nullptr;
  missions_ = nullptr;
  tutorial_ = nullptr;
  soliciting_ = nullptr;
  buildSpeedUp_ = nullptr;
  sailing_ = nullptr;
  lobby_ = nullptr;
  packs_ = nullptr;
  // Empties the inner maps but keeps the type keys, so a look-up by type after the drop still
  // finds a map, now empty.
  for (auto& [type, byId] : _allBuilding) byId.Clear();
  AllServiceCenterDic.Clear();
  _updateBuildings.clear();
  _cacheBuildingDic.Clear();
  ResetEmployeeManagement();
}

// Does nothing until property data is loaded. Zero counts as not yet set, so a value that is
// already non-zero is left alone and repeated calls do not overwrite it.
void BuildingManager::SetInitialWater() {
  if (!saveModel_ || !saveModel_->PropertySaveData) return;
  // A missing row or one without levels yields 0. With a first-level EffectValue of 300, Water 0
  // becomes 300 while Water 120 stays 120.
  auto firstEffect = [this](int32_t bId) {
    const BuildingConfig* row = GetBuildingInfo(bId);
    return row && !row->LvInfos.empty() ? row->LvInfos.front().EffectValue : 0;
  };
  const PropertySaveData& p = *saveModel_->PropertySaveData;
  if (p.Water == 0) saveModel_->SetWater(firstEffect(UseWaterBuildingId));
  if (p.Power == 0) saveModel_->SetPower(firstEffect(UsePowerBuildingId));
  // Tests the fuel maximum, not the current fuel. The amount is looked up once so that the
  // analytics entry and the stored maximum carry the same number.
  if (p.MaxOil == 0) {
    const int32_t fuel = firstEffect(UseFuelBuildingId);
    if (track_) track_->ResGet(MaroviaCommon::PropertyType::Oil, MaroviaCommon::AddPropertyType::Init_stamina, fuel, std::string());
    saveModel_->SetOilMax(fuel);
  }
}

void BuildingManager::FocusLowerHoldBuilding(B bType) {
  if (scope_.Gone("FocusLowerHoldBuilding")) return;
  int32_t id = 0;
  switch (bType) {
    case B::LH_WaterRoom: id = UseWaterBuildingId; break;
    case B::LH_PowerRoom: id = UsePowerBuildingId; break;
    case B::LH_DynamicRoom: id = UseFuelBuildingId; break;
    // Returning here means the message below is sent only with one of the three ids, not with the
    // initial 0.
    default: return;
  }
  auto* diy = scope_ ? scope_->Get<DiyUIExecutor>(false) : nullptr;
  if (!diy) return;
  diy->Show();
  Send(diy, DiyUIMsg::EnterUpgrade, id, BuildingUpgradeEntrance::None);
}

// Answers false as well when there is no content pack service.
bool BuildingManager::IsBuildingDownload(AssetDeliveryType type) const { return packs_ && packs_->IsDownload(type); }

// Counts completed buildings only, since construction sites are left out by the false argument. A
// building without a config row adds just its buff earning.
int32_t BuildingManager::RewardVideoCoin(int32_t multiple) {
  int64_t sum = 0;
  for (Building* b : GetAllBuildings(false)) {
    const BuildingConfig* row = GetBuildingInfo(b->Data->Id);
    // Refreshed before Buff() is read below, so the sum does not rest on an earlier buff.
    b->Data->RefreshBuff(row);
    // The cast on the first operand makes the whole addition 64-bit; 2,000,000,000 + 500,000,000
    // would not fit in 32 bits.
    sum += static_cast<int64_t>(row ? row->Earning() : 0) + b->Data->Buff().Earning;
  }
  // Widened: many buildings times a large multiple stays a coin amount instead of wrapping.
  const double product = static_cast<double>(multiple) * static_cast<double>(sum);
  // For example, a sum of 1,500,000 times 2,000 is 3,000,000,000, which is held at 2,147,483,647.
  return sys::SaturatingCast<int32_t>(product);
}

// The reward is 0 without assets or save model, and so is the result. The multiplication is done
// in double, so a large product reaches the saturating cast intact.
int32_t BuildingManager::ShopRewardCoin(int32_t multiple) const {
  const int32_t reward = assetsManager_ && saveModel_ ? assetsManager_->GetMaroviaLvGradeReward(saveModel_->GetLv()) : 0;
  return sys::SaturatingCast<int32_t>(static_cast<double>(multiple) * static_cast<double>(reward));
}

// Keeps the fraction: 1.5 times a reward of 101 gives 151.5, and rounding is left to the caller.
// The argument's type picks the overload, so a plain double such as 1.5 is ambiguous and has to be
// written 1.5f.
float BuildingManager::ShopRewardCoin(float multiple) const {
  const int32_t reward = assetsManager_ && saveModel_ ? assetsManager_->GetMaroviaLvGradeReward(saveModel_->GetLv()) : 0;
  return multiple * static_cast<float>(reward);
}

}  // namespace Marovia
