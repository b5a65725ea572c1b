/*
 * Carries a building through its levels and decides when its content is visible. CompleteBuild and
 * CompleteUpgrade are the two ends of a timed job: each runs the building's own steps first and
 * then reports to BuildingManager. CheckBuildState, HideContent and FloorChange all switch the
 * same container, so the last call wins. The level queries guard Upgrade, which relies on them for
 * its null checks.
 */
#include "facilities/core/Building.h"

#include <algorithm>
#include <cmath>

#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/MainPanelMsg.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIExecutor.h"
#include "game/deck/DeckJPSUtility.h"
#include "game/floor/FloorManager.h"
#include "common/audio/AudioManager.h"
#include "game/state/MaroviaManager.h"
#include "ui/building/BuildingOptionView.h"
#include "runtime/core/EnumNames.h"
#include "ui/deck/BuildCompleteView.h"
#include "ui/deck/BuildingCollectCoin.h"
#include "ui/deck/MergePropView.h"
#include "game/camera/SceneViewCtrl.h"

namespace Marovia {

void Building::BakeWalkGrid() {
  if (DeckJPSUtility* jps = thisScope_ ? thisScope_->Get<DeckJPSUtility>(false) : nullptr)
    jps->BakeChildren(bId, transform());
}

// Missing config or data counts as the maximum, so an incomplete building is never upgraded. With
// five entries in LvInfos, level 5 is the maximum and level 4 is not.
bool Building::IsMaxLevel() const {
  if (!UpgradeConfig || !Config || Config->LvInfos.empty() || !Data) return true;
  return Data->Level >= static_cast<int32_t>(Config->LvInfos.size());
}

// Levels count from 1 and the list from 0, so the current level is also the index of the next one:
// level 1 reads LvInfos[1], the second entry. At the last level there is none and the result is
// null.
const BuildingConfigLevel* Building::NextLevelInfo() const {
  if (!Config || !Data || Data->Level < 0 || Data->Level >= static_cast<int32_t>(Config->LvInfos.size())) return nullptr;
  return &Config->LvInfos[static_cast<size_t>(Data->Level)];
}

bool Building::EnoughToUpgrade() const {
  const BuildingConfigLevel* next = IsMaxLevel() ? nullptr : NextLevelInfo();
  return next && saveModel_ && saveModel_->GetCoin() >= BigNum(next->CoinCost);
}

void Building::Upgrade() {
  if (IsMaxLevel()) return;
  // IsMaxLevel returned false, so Config, UpgradeConfig and Data are all set from here on.
  BuildingManager& bm = BuildingManager::I();
  // The decorations the next level offers are new to the player.
  if (UpgradeConfig && Data->Level >= 1 && Data->Level - 1 < static_cast<int32_t>(UpgradeConfig->Upgrade.size())) {
    // Upgrade has no entry for the first level, so going from level 1 to 2 reads index 0 and from
    // 3 to 4 index 2. This must come before HandleUpgradeBuildData, because it needs the level
    // from before the upgrade.
    const auto& next = UpgradeConfig->Upgrade[static_cast<size_t>(Data->Level - 1)];
    if (!next.DIYIds.empty()) {
      if (!Data->RedDotDIYItemIds) Data->RedDotDIYItemIds = std::make_shared<std::vector<std::string>>();
      Data->RedDotDIYItemIds->insert(Data->RedDotDIYItemIds->end(), next.DIYIds.begin(), next.DIYIds.end());
    }
  }
  bm.HandleUpgradeBuildData(Entrance, Data);
  if (Config) bm.ReplenishNormalVisitors(Config->Tag);
  HandleTriggersByLevel(false, false);
  FsmBuildingUpgrade();
  bm.RefreshUseWaterAndElectric();
  if (Config && Config->Floor == FloorManager::CurFloorId()) PlaySmogAnim();
  // While the player is decorating, the state machine is not told to go on from here.
  if (MaroviaManager::I().CurDiyMode() == DIYMode::None) FsmContinueToRun();
}

void Building::CompleteBuild() {
  // Reset first, because CompleteBuildAnim sets it only on the path where the banner plays. Its
  // early returns call CheckBuildState before the manager has completed the record, hence the
  // second call below.
  _completeBannerPlays = false;
  CompleteBuildAnim();
  BuildingManager::I().CompleteBuild(this);
  // The record is complete only now; a playing banner shows the content 0.6 s in instead.
  if (!_completeBannerPlays) CheckBuildState();
}

void Building::CompleteUpgrade() {
  Upgrade();
  BuildingManager::I().CompleteUpgrade(this);
}

// Shows the end of a build. Without a banner, or with the building on another deck, it only
// refreshes state; otherwise smoke and banner play and the banner's callback shows the content.
void Building::CompleteBuildAnim() {
  BuildCompleteView* banner = buildCompleteView.Get();
  if (!banner) {
    CheckBuildState();
    return;
  }
  MaroviaManager& state = MaroviaManager::I();
  auto* camera = thisScope_ ? thisScope_->Get<SceneViewCtrl>(false) : nullptr;
  // The camera is left alone while the player decorates, looks from outside or already has
  // something in focus. The building's deck is not part of this test.
  const bool canFocus = state.CurDiyMode() == DIYMode::None && !FloorManager::IsOutsideNow() &&
                        !(camera && camera->IsFocus());
  if (canFocus) FocusCenter();
  if (!Config || Config->Floor != FloorManager::CurFloorId()) {
    Send(MainPanelIn(thisScope_), MainPanelMsg::RefreshCapacity);
    CheckBuildState();
    return;
  }
  PlaySmogAnim();
  _completeBannerPlays = true;
  // The banner outlasts this call, so its callback holds a Ref and does nothing if the building
  // has gone.
  engine::Ref<Building> self(this);
  banner->Play(this, FsmCapacity(), [self] {
    if (Building* b = self.Get()) b->CheckBuildState();
  });
  if (Marovia::MergePropView* view = MergePropView.Get()) {
    if (state.CurDiyMode() != DIYMode::None) view->gameObject()->SetActive(false);
    else ShowMergePropView();
  }
}

void Building::RefreshMergePropView() {
  if (Marovia::MergePropView* view = MergePropView.Get()) view->RefreshMergePropView();
}

void Building::FocusCenter() {
  if (BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(bId)) view->Focus(nullptr);
}

// The container is visible only for a complete building on the current deck; a missing record or
// config hides it.
void Building::CheckBuildState() {
  const bool built = Data && Data->CompleteBuild;
  if (engine::GameObject* c = buildingContainer.Get())
    c->SetActive(built && Config && Config->Floor == FloorManager::CurFloorId());
}

void Building::HideContent(bool hide) {
  // An unfinished building is left as it is, so HideContent(false) cannot reveal content before
  // the build is done.
  if (!Data || !Data->CompleteBuild) return;
  if (engine::GameObject* c = buildingContainer.Get()) c->SetActive(!hide);
}

void Building::UpdateMergePropProgress(float settlementProgress) {
  Marovia::MergePropView* view = MergePropView.Get();
  if (!view || !Data) return;
  // With 10 or more merges held for this building the bar is not moved any further.
  if (saveModel_ && saveModel_->GetBuildingMergeNum(bId) >= 10) return;
  const int32_t count = BuildingManager::I().GetBuildingPropCount(*Data).Count;
  // Also keeps the division below from running with zero.
  if (count <= 0) return;
  const auto n = static_cast<float>(count);
  // Collected props and the running settlement each count as a share of the total. With a count of
  // 4, 1 collected and a settlement of 0.5, the bar shows 0.125 + 0.25 = 0.375.
  view->SetProgress(settlementProgress / n + static_cast<float>(Data->MergePropCollect) / n);
}

void Building::FloorChange(int32_t floor) {
  // The outside view leaves the decks as they were: hiding a container stops the walks and
  // routines of the people inside it, which the simulation needs while the ship is seen from outside.
  if (floor == FloorManager::OutsideFloorId) return;
  // Without a config the deck is unknown, so the content is hidden on every deck change.
  HideContent(!Config || floor != Config->Floor);
}

void Building::SaveData() {
  if (saveModel_ && Data) saveModel_->SaveBuildingData(Data, true);
}

}  // namespace Marovia
