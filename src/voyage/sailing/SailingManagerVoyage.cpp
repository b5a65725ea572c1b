/*
 * Runs the voyage timer up to arrival and catches it up after time away. Tick hands frame time to
 * VoyageUpdate while the ship is not at the wharf; VoyageUpdate advances the timer, closes events
 * as the remaining time shrinks and calls Arrive when none is left. Arrive settles the voyage
 * before it resets the shared sailing record. HandleSailingOfflineData only moves the timer, so a
 * voyage that ran out during the absence still arrives through a later VoyageUpdate.
 */
#include "voyage/sailing/SailingManager.h"
#include "data/services/MainPanelMsg.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIExecutor.h"
#include "voyage/sailing/SailingManagerParts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "activities/carousel/ActivityCarouselManager.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/CollectionTables.h"
#include "data/records/ActivitySaveRecords.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/IVoyageEvents.h"
#include "game/sea/WaveControl.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IAnalytics.h"
#include "people/visitors/VisitorManager.h"
#include "runtime/core/Args.h"
#include "runtime/core/EnumNames.h"
#include "runtime/math/Math.h"
#include "seasonal/pass/PassCardManager.h"
#include "voyage/ports/PortBuildingManager.h"
#include "voyage/ports/PortCollectionManager.h"
#include "voyage/settle/SettleManager.h"
#include "voyage/stamina/StaminaManager.h"
#include "data/config/records/EventConfigRecords.h"

namespace Marovia {

// ---- the voyage timer ----

void SailingManager::Tick(float deltaTime) {
  const auto& game = MaroviaManager::I();
  // The voyage stands still until the game is loaded and the tutorial's MissionReward is set. A
  // pause stops the panel's update as well as the timer.
  if (!game.LoadReady || !saveModel_ || !saveModel_->TutorialData || !saveModel_->TutorialData->MissionReward ||
      game.PauseMark)
    return;
  if (!Record().IsAtWharf) VoyageUpdate(deltaTime);
  Send(mainUI_, MainPanelMsg::Update, deltaTime);
}

void SailingManager::VoyageUpdate(float deltaTime) {
  auto& sailing = Record();
  const float step = MaroviaManager::I().GameSpeed * deltaTime;
  const bool held = (activityCarouselManager_ && activityCarouselManager_->InActivityPage) ||
                    (portBuildingManager_ && portBuildingManager_->IsPortBuilding);
  // While an activity page or port building is open, the voyage sails on only until HoldSeconds
  // remain. It then freezes before the timer, the save and the events are touched.
  if (held) {
    sailing.RefreshResidueTime();
    if (sailing.ResidueTime() <= HoldSeconds) return;
  }
  // The step is scaled by GameSpeed: at speed 2 a frame of 0.5 seconds adds 1 second, to the
  // voyage and to the save interval alike.
  sailing.SailingTotalTimer += step;
  sailing.RefreshResidueTime();
  _saveDataTimer += step;
  if (_saveDataTimer >= SaveDataTarTime) {
    _saveDataTimer = 0.0f;
    saveModel_->SaveSailingData();
  }
  CloseSailingEvents(sailing.ResidueTime());
  // A long step may jump from above HoldSeconds to below zero, so held is tested again to keep the
  // ship from arriving under an open page.
  if (sailing.ResidueTime() > 0.0f || held) return;
  Arrive();
}

// Marks the groups that are due first and closes them afterwards, so several due types in a group
// lead to one close. The largest EventCloseTime in a group decides: with 30 and 10 it closes at 30
// seconds left. The close calls repeat on later steps of the voyage.
void SailingManager::CloseSailingEvents(float residueTime) {
  if (!assetsManager_ || !eventManager_) return;
  bool marked[4] = {false, false, false, false};
  for (auto type : sys::EnumValues<SailingEventType>()) {
    if (type == SailingEventType::None) continue;
    const EventControlDetail* row = assetsManager_->GetEventControlDetail(type);
    if (!row) continue;
    const EventControlGroup* group = assetsManager_->Collections().EventDetailGroupDic.Find(type);
    if (!group) continue;
    const auto g = static_cast<int32_t>(*group);
    // Groups 1 to 3 index the array directly and slot 0 stays unused; the range test keeps other
    // group values out of it.
    if (g < 1 || g > 3 || marked[g]) continue;
    if (residueTime <= static_cast<float>(row->EventCloseTime)) marked[g] = true;
  }
  if (marked[static_cast<int32_t>(EventControlGroup::SailingEvent)]) {
    eventManager_->CloseCurEventBegin();
    if (!eventManager_->FlotsamWindowOpen()) eventManager_->CloseCurEvent();
  }
  if (marked[static_cast<int32_t>(EventControlGroup::FindTreasure)]) {
    eventManager_->CloseTreasureBegin();
    if (!eventManager_->TreasureCountdownRuns()) eventManager_->CloseTreasureEvent();
  }
  if (marked[static_cast<int32_t>(EventControlGroup::TipEvent)]) {
    eventManager_->CloseTipBegin();
    eventManager_->CloseVisitorTipEvent();
  }
}

void SailingManager::Arrive() {
  auto& sailing = Record();
  if (eventManager_) eventManager_->EndEvent();
  // Must come before the resets below, because the settlement reads OilCost and the earnings from
  // the same record.
  if (settleManager_) settleManager_->AtPortSettle();
  sailing.CompleteSailCount = SaturatingAdd(sailing.CompleteSailCount, 1);
  sailing.ArrivePortCount = SaturatingAdd(sailing.ArrivePortCount, 1);
  sailing.SailingTotalTimer = 0.0f;
  sailing.OilCost = 0;
  sailing.SailMark = false;
  sailing.IsAtWharf = true;
  // The start port takes over the end port before that is cleared; in the other order both would
  // be None.
  sailing.StartPort = sailing.EndPort;
  sailing.EndPort = PortType::None;
  sailing.isFirstSail = false;
  saveModel_->StatisticalSailCount();
  // Compares against StartPort, so it has to follow the port change above.
  JigsawStep();
  _saveDataTimer = 0.0f;
  if (PassCardManager::I().GetEnterState()) {
    Send(mainUI_, MainPanelMsg::RefreshPassGiftBtn);
    Send(mainUI_, MainPanelMsg::RefreshPassGiftBtnTip);
  }
  saveModel_->SaveSailingData();
  if (auto* body = MaroviaManager::I().MaroviaBody())
    if (auto waves = body->waveControl) waves->Refresh();
  Send(mainUI_, MainPanelMsg::ReachTheWharf);
  if (trackManager_) trackManager_->SailEnd();
}

void SailingManager::JigsawStep() {
  if (!activityCarouselManager_ || !assetsManager_ || !saveModel_->JigsawPuzzleSaveData) return;
  const auto& open = activityCarouselManager_->CurActivityIds();
  if (std::find(open.begin(), open.end(), mc::ActivityId::JigsawPuzzle) == open.end()) return;
  const int32_t takeId = saveModel_->JigsawPuzzleSaveData->TakeId;
  const auto& rows = assetsManager_->Activities().JigsawPuzzleEventConfigDic;
  // An id past the number of rows means there is no further row to match, and the step ends here.
  if (takeId > static_cast<int32_t>(rows.Count())) return;
  const auto* row = rows.Find(takeId);
  if (!row || !*row) return;
  // The id moves on only if the port just reached is the one its row names.
  if ((*row)->PortId == Record().StartPort) saveModel_->AddJigsawPuzzleTakeId();
}

// ---- time away ----

void SailingManager::HandleSailingOfflineData(bool isFirst) {
  if (!saveModel_ || !userManager_) return;
  auto& sailing = Record();
  if (userManager_->OfflineMinutes >= 1) {
    if (IsAtPort()) {
      OfflineRevenueMin = 0;
    } else {
      sailing.RefreshResidueTime();
      // Example: 150 seconds away with 600 left is two whole minutes, so the timer gains 120
      // seconds and OfflineRevenueMin becomes 2.
      if (userManager_->OfflineSeconds < sailing.ResidueTime()) {
        OfflineRevenueMin = userManager_->OfflineMinutes;
        // Whole minutes only: the rest of the absence is not sailed.
        sailing.SailingTotalTimer += static_cast<float>(userManager_->OfflineMinutes) * 60.0f;
      } else {
        // The voyage ended during the absence, so only the time it still had counts, rounded up to
        // minutes: 95.4 seconds left become 95, then 2 minutes.
        const double s = sys::Math::Round(static_cast<double>(sailing.ResidueTime()));
        sailing.SailingTotalTimer = sailing.DuaTime;
        OfflineRevenueMin = static_cast<int32_t>(std::ceil(s / 60.0));
        saveModel_->SaveSailingData();
      }
      // What is left now, for whatever reads it before the next voyage step (the HUD's countdown
      // while a time-away pop-up holds the game).
      sailing.RefreshResidueTime();
    }
    // Runs after OfflineRevenueMin and the timer are up to date; a first call leaves it out.
    if (!isFirst) VisitorManager::I().CalcOfflineRevenue();
  }
  saveModel_->SaveSailingData();
}

}  // namespace Marovia
