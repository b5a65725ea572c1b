/*
 * Drives timed construction and upgrades from start to finish. Buildings with work in progress sit
 * in _updateBuildings; OnUpdate polls that list, refreshes the progress views and tells a building
 * to complete once its remaining time reaches zero. The completion methods then update save data,
 * views, missions and visitors and take the building off the list. BusyBuildEngineer mirrors the
 * length of that list, so each change to it is followed by a recount. The same remaining times
 * feed the diamond price and the ad offer for speeding work up.
 */
#include "facilities/core/BuildingManager.h"
#include "data/services/MainPanelMsg.h"
#include "facilities/core/BuildingManagerParts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/i18n/I18n.h"
#include "framework/scope/Send.h"
#include "data/services/IMissions.h"
#include "framework/ui/UIExecutor.h"
#include "ui/building/BuildSpeedUpUIExecutor.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "facilities/core/Building.h"
#include "common/time/TimeSystem.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "engine/random/Random.h"
#include "data/services/ITutorialGuide.h"
#include "people/visitors/VisitorManager.h"
#include "people/visitors/Visitor.h"
#include "facilities/core/DeckFsmImpl.h"
#include "game/floor/FloorManager.h"
#include "game/floor/MaroviaFloor.h"
#include "game/state/MaroviaManager.h"
#include "runtime/text/Formatter.h"
#include "ui/building/BuildingOptionView.h"
#include "runtime/core/EnumNames.h"
#include "runtime/math/Math.h"
#include "ui/hud/UICommon.h"
#include "common/audio/AudioCommon.h"
#include "common/audio/AudioManager.h"
#include "data/records/VisitorRecords.h"
#include "data/services/IAnalytics.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"
#include "data/profile/UserManager.h"
#include "facilities/kinds/GuestRoom.h"

namespace Marovia {

void BuildingManager::OnUpdate(float deltaTime) {
  if (scope_.Gone("OnUpdate")) return;
  _updateTimer += deltaTime;
  // The list is polled at intervals, not every frame. With a GameSpeed of 2 and an UpgradeTime of
  // 1, a pass runs once 2 units of deltaTime have gathered. Any excess is dropped by the reset,
  // which does not shift the finish, because that is judged by the remaining time in the save
  // data.
  if (_updateTimer < MaroviaManager::I().GameSpeed * UpgradeTime) return;
  _updateTimer = 0.0f;
  // A building completed here leaves the list; the one behind it takes its index and is looked at
  // in the next pass.
  for (size_t i = 0; i < _updateBuildings.size(); ++i) {
    // Access is by index and the size is read again each round, because completing a building can
    // erase it from this vector during the loop, which would break an iterator.
    Building* b = _updateBuildings[i];
    if (!b->Data) continue;
    BuildingSaveData& d = *b->Data;
    // Must come before the views are updated, since it writes the time text they are about to
    // show.
    RefreshBuildRemainingTime(d);
    BuildingOptionView* view = body_ ? body_->GetBuildingOptionView(b->bId) : nullptr;
    if (d.IsUpgrading()) {
      if (view) view->UpdateBuildPorgress(BuildingState::Upgrading, d.UpgradeProgress(), d.UpgradeRemainingTimeStr().value_or(""));
      if (d.UpgradeRemainingTime() <= 0.0) b->CompleteUpgrade();
    } else if (d.IsBuilding()) {
      if (view) view->UpdateBuildPorgress(BuildingState::Building, d.BuildProgress(), d.BuildRemainingTimeStr().value_or(""));
      if (d.BuildRemainingTime() <= 0.0) {
        // The view and the tutorial are told before CompleteBuild runs, so at this point the
        // building is still in its Building state.
        if (view) view->Refresh();
        if (tutorial_) tutorial_->BuildRestaurantStep6();
        b->CompleteBuild();
      }
    }
  }
}

// The method is const for the manager but writes the text into bData. A building that is neither
// being built nor upgraded keeps its old text.
void BuildingManager::RefreshBuildRemainingTime(BuildingSaveData& bData) const {
  auto text = [](sys::TimeSpan span) -> std::optional<std::string> {
    // A language table without the text leaves it unset instead of stopping the pass.
    auto format = StagioSDK::I18n::Instance().GetTextOrNull("Destination_text_time");
    if (!format) return std::nullopt;
    // Total minutes, so a span of an hour or more keeps its hours.
    const auto minutes = std::max<int64_t>(static_cast<int64_t>(std::floor(span.TotalMinutes())), 0);
    // A span of 1 hour, 5 minutes and 7 seconds gives 65 and 7. A span already 30 seconds past its
    // end floors to -1 minute, and both parts are clamped to 0.
    return StagioSDK::StagioSDKTextUtils::Format(*format, sys::MakeArgs(minutes, std::max(span.Seconds(), 0)));
  };
  if (bData.IsBuilding()) {
    bData.SetBuildRemainingTimeStr(text(bData.BuildTs()));
  } else if (bData.IsUpgrading()) {
    bData.SetUpgradeRemainingTimeStr(text(bData.UpgradeTs()));
  }
}

// A building already in the list is not added again, because each entry counts as one busy
// engineer.
void BuildingManager::AddUpdateBuilding(Building* building) {
  if (!building || std::find(_updateBuildings.begin(), _updateBuildings.end(), building) != _updateBuildings.end())
    return;
  _updateBuildings.push_back(building);
  // The timer keeps running while the list is empty, so the first entry resets it and gets a full
  // interval before its first pass.
  if (_updateBuildings.size() == 1) _updateTimer = 0.0f;
  RefreshBusyBuildEngineer();
  Send(mainUI_, MainPanelMsg::RefreshBuildEngineerUI);
}

// Removing a building that is not in the list does no harm, but the speed-up panel is hidden and
// the messages are sent all the same.
void BuildingManager::RemoveUpdateBuilding(Building* building) {
  if (buildSpeedUp_) buildSpeedUp_->Hide(true, true);
  _updateBuildings.erase(std::remove(_updateBuildings.begin(), _updateBuildings.end(), building),
                         _updateBuildings.end());
  // The recount comes before the message so that the panel reads the new number of busy engineers.
  RefreshBusyBuildEngineer();
  Send(mainUI_, MainPanelMsg::RefreshBuildEngineerUI);
  if (missions_) missions_->RefreshAllItems();
}

// Needs a building with save data. The data is settled first, so that later steps and lookups
// already see this building as finished.
void BuildingManager::CompleteBuild(Building* building) {
  HandleCompleteBuildData(building);
  RemoveUpdateBuilding(building);
  if (BuildingOptionView* view = body_ ? body_->GetBuildingOptionView(building->bId) : nullptr) {
    view->Refresh();
    view->PushBuildingEngineer();
  }
  if (missions_) missions_->NotifiRefreshUI();
  AudioManager::PlayOnce(AudioCommon::Build_Complete);
  const BuildingConfig* row = GetBuildingInfo(building->Data->Id);
  if (row) ReplenishNormalVisitors(row->Tag);
  Send(mainUI_, MainPanelMsg::CompleteBuild);
  if (building->Data->IsGuestRoom() && soliciting_) soliciting_->CheckResidentListBtnTips(true);
  RefreshEmployeeManagementInfo(false);
}

// Fills free places only after a guest room is finished and only while not at port. A capacity of
// 40 with 33 saved visitors asks for 7 more; with 45 saved the result is clamped to 0. The return
// value is the number asked for, which can exceed the number that actually arrived.
int32_t BuildingManager::ReplenishNormalVisitors(BuildingTag tag) {
  if (tag != BuildingTag::GuestRoom) return 0;
  if (sailing_ && sailing_->IsAtPort()) return 0;
  const int32_t saved = saveModel_ && saveModel_->VisitorIdSaveData
                            ? static_cast<int32_t>(saveModel_->VisitorIdSaveData->AllIds.size())
                            : 0;
  const int32_t n = std::max(0, MaroviaManager::I().GetTotalCapacity() - saved);
  for (int32_t i = 0; i < n; ++i) {
    Visitor* visitor = VisitorManager::I().ReplenishNormalVisitor();
    if (!visitor) continue;  // the pool had no visitor to give
    DeckFsmImpl::I().VisitorOutsideToInside(visitor, engine::Random::Range(0, 10));
    if (MaroviaManager::I().PauseMark) visitor->AnimSpeed(0);
    // A new visitor is drawn only if it is on the floor being viewed and no DIY mode is active;
    // otherwise it exists but stays hidden.
    const bool shown = MaroviaManager::I().CurDiyMode() == DIYMode::None && visitor->Data &&
                       visitor->Data->Floor == FloorManager::CurFloorId();
    visitor->ShowContent(shown);
  }
  Send(mainUI_, MainPanelMsg::RefreshCapacity);
  return n;
}

// Does nothing for a null building, one without data or one at its top level. It neither charges
// coins nor checks for an idle engineer, so the caller has to do both beforehand.
void BuildingManager::BuildingUpgrade(Building* building) {
  if (!building || !building->Data || building->IsMaxLevel()) return;
  // Recorded before the state changes; HandleUpgradeBuildData makes the matching call with false
  // before it raises the level.
  if (missions_) missions_->SetBuildUpgradeLastProgress(building->Data->Id, true);
  const BuildingConfigLevel* next = building->NextLevelInfo();
  building->Data->BuildingState = BuildingState::Upgrading;
  building->Data->SetUpgradeDT(TimeSystem::GetLocalTime(), next ? next->UpgradeTime : 0);
  if (saveModel_) saveModel_->SaveBuildingData(building->Data, true);
  AddUpdateBuilding(building);
  // Runs after the state is set to Upgrading, so the room judges its income view by the new state.
  // The cast gives null for other kinds of building.
  if (auto* room = dynamic_cast<GuestRoom*>(building)) room->CheckIncomeView();
  if (BuildingOptionView* view = body_ ? body_->GetBuildingOptionView(building->bId) : nullptr) view->Refresh();
}

// Must run once per finished building, because the floor count rises by one on each call.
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
    // DIY choices cached for this building are moved into its own data. The cache entry is removed
    // only after the loop, as cached points into that dictionary.
    if (const auto* cached = list.DIYCacheDic.Find(d.Id)) {
      for (const auto& c : *cached) d.DIYItemAddOrderId(c.CustomId.value_or(""), c.Order);
      list.RemoveDiyCacheData(d.Id);
      saveModel_->SaveBuildingListData();
    }
  }
  // Saved last so that the flag, the buff and the DIY items moved above are all included.
  if (saveModel_) saveModel_->SaveBuildingData(building->Data, true);
}

// Handles only the views and the list. The level and the state are changed in
// HandleUpgradeBuildData, not here.
void BuildingManager::CompleteUpgrade(Building* building) {
  if (BuildingOptionView* view = body_ ? body_->GetBuildingOptionView(building->bId) : nullptr) {
    view->Refresh();
    view->PushBuildingEngineer();
  }
  RemoveUpdateBuilding(building);
  // The rent view comes back once the room is idle again.
  if (auto* room = dynamic_cast<GuestRoom*>(building)) room->CheckIncomeView();
}

// Applies the finished upgrade to the save data. The level rises before RefreshBuff, and the
// switch below copies values out of the refreshed buff, so these steps must keep their order.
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
    // Tested after the level has risen: with 5 level entries, going from 4 to 5 records the
    // building as full.
    if (IsMaxLevel(*bData)) saveModel_->AddFullLevelBuilding(bData->Type, bData->Id);
  }
  if (track_) track_->BuildingLvUp(entrance, *bData);
  if (mainUI_) {
    Send(mainUI_, MainPanelMsg::RefreshMission);
    if (bData->IsGuestRoom()) Send(mainUI_, MainPanelMsg::RefreshCapacity);
  }
}

// A building without a config row or without level entries counts as being at its maximum. With 3
// entries, level 2 can still rise and level 3 cannot.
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

// With 2 engineers and 1 busy there is one free; with 2 busy there is none. Missing save data also
// means none.
bool BuildingManager::HadIdleBuildEngineer() const {
  return saveModel_ && saveModel_->PropertySaveData && BusyBuildEngineer < saveModel_->PropertySaveData->BuildEnengineer;
}

void BuildingManager::RefreshBusyBuildEngineer() { BusyBuildEngineer = static_cast<int32_t>(_updateBuildings.size()); }

// Also rewrites the time text in bData as a side effect. A building with no work in progress gives
// 0.
double BuildingManager::RemainingSeconds(BuildingSaveData& bData) const {
  RefreshBuildRemainingTime(bData);
  if (bData.IsUpgrading()) return bData.UpgradeRemainingTime();
  if (bData.IsBuilding()) return bData.BuildRemainingTime();
  return 0.0;
}

// Picks the building that will finish first, or null if none is being worked on. Because of <=,
// the later entry wins a tie: with 40, 25 and 25 seconds left, the third is returned.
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

// The price per minute is spread over seconds and rounded up. At 30 per minute, 45 seconds cost
// 22.5, charged as 23. A result too large for int32_t is capped instead of wrapping.
int32_t BuildingManager::SpeedUpCost(double remainingSeconds, int32_t perMinute) {
  const float ratio = static_cast<float>(perMinute) / 60.0f;
  return sys::SaturatingCast<int32_t>(std::ceil(remainingSeconds * static_cast<double>(ratio)));
}

// Under 30 seconds no ad is offered. Above that, the time is rounded up to whole minutes before
// comparing: with a limit of 5, 299 seconds count as 5 and pass, while 301 count as 6 and do not.
bool BuildingManager::AdMaySkip(double remainingSeconds, float adShowMinutes) {
  if (remainingSeconds < 30.0) return false;
  return std::ceil(remainingSeconds / 60.0) <= static_cast<double>(adShowMinutes);
}

const GlobalSettings* BuildingManager::Settings() const {
  return settingsModel_ ? settingsModel_->Settings.get() : nullptr;
}

// A result of 0 can mean missing data or settings as well as no time left, so it does not prove
// that a speed-up is free.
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

// Compares coins with the cost of the first level only and deducts nothing. Having exactly the
// cost is enough, and a building without level entries costs 0.
bool BuildingManager::EnoughToBuild(int32_t bId) const {
  const BuildingConfig* row = GetBuildingInfo(bId);
  if (!row || !saveModel_) return false;
  const int32_t cost = row->LvInfos.empty() ? 0 : row->LvInfos.front().CoinCost;
  return saveModel_->GetCoin() >= BigNum(cost);
}

}  // namespace Marovia
