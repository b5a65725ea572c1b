/*
 * Runs the decoration part of the panel, from the overview of a building's points down to the
 * style strip of one point and back. DiyBtnOnClick enters the DIY mode, SelectDIYItem moves on to
 * DIYSelect and zooms to the point, and BackFromDIYSelect returns. On the way, _diyID keeps the
 * style the point had when the strip opened, _selectDiyId the last one saved and _previewDiyId the
 * one on show. Each mode change is followed by RefreshBuildingOptionView, which passes the mode on
 * to the world's views.
 */
#include "ui/building/DiyPanel.h"
#include "ui/building/DiyPanelParts.h"


#include <memory>
#include <stdexcept>
#include <string>

#include "engine/ui/Button.h"
#include "ui/hud/floor/GamePauseView.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "framework/scope/ScopeService.h"
#include "game/floor/FloorManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/RectTransform.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/MaroviaFloor.h"
#include "ui/deck/LockAreaView.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IAnalytics.h"
#include "data/services/ITutorialGuide.h"
#include "ui/building/BuildOrUpLevelView.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/DIYDesItem.h"
#include "ui/staff/EmployeeAttributesView.h"
#include "ui/building/MergeAttributesView.h"
#include "common/records/MergeRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/MoneyBtn.h"

namespace Marovia {

// Switches from the upgrade view to the decoration points. The upgrade preview is left before the
// points are shown, and the box tween runs backwards to clear the view.
void DiyPanel::DiyBtnOnClick() {
  if (!_upgradeBuilding) return;
  _diyMode = DIYMode::DIY;
  RefreshBuildingOptionView(_diyMode);
  // The right column and the attribute box leave the view to the decoration points.
  HideRightObj(false);
  if (sequence) sequence->PlayBackwards();
  SlideY(BackUpGradeBtn.Get(), HolderShownY);
  SlideY(DiyBtnObj.Get(), DiyBtnHiddenY);
  _upgradeBuilding->ExitUpgradePreview();
  _upgradeBuilding->ShowDIYOption(true);
  auto* tutorial = ITutorialGuide::In(ThisScope);
  if (tutorial) tutorial->DIYStep5();
  engine::Ref<DiyPanel> self(this);
  // The guide's next step waits until the camera has arrived, and by then the panel may be gone,
  // hence the Ref.
  UpgradeBuildingFocus(true, [self] {
    if (DiyPanel* p = self.Get())
      if (auto* t = ITutorialGuide::In(p->ThisScope)) t->DIYStep6();
  });
}

void DiyPanel::EnterDIY(int32_t bId) {
  _bId = bId;
  MaroviaManager::I().SetCurDIYBId(bId);
  MaroviaManager::I().ShowDiyCover(true);
  if (!_upgradeBuilding) _upgradeBuilding = BuildingManager::I().GetBuilding(bId, false);
  if (!_upgradeBuilding) {
    engine::Debug::LogWarning("DiyPanel: no building " + std::to_string(bId) + " to decorate");
    return;
  }
  BuildingManager::I().SetDIYBuildingZ(_upgradeBuilding, true);
  DiyBtnOnClick();
  auto* assets = Service<AssetsManager>(ThisScope);
  // A building whose type has no upgrade row gets no button back to the upgrade view. This follows
  // DiyBtnOnClick, which slides that button in.
  const bool upgradable = assets && _upgradeBuilding->Data && assets->GetBuildingUpgradeConfig(_upgradeBuilding->Data->Type);
  SetActive(BackUpGradeBtn.Get(), upgradable);
}

void DiyPanel::SelectDIYItem(mc::BuildingType type, const std::string& customId, const std::string& diyName) {
  // Taps count only in DIY mode with the camera at rest. Once the strip is open the mode is
  // DIYSelect, so a second tap on a point is ignored.
  if (_enterDIYPageMoving || !_upgradeBuilding || _diyMode != DIYMode::DIY) return;
  _upgradeBuilding->ShowDIYOption(false);
  EnableStripLayout();
  _diyMode = DIYMode::DIYSelect;
  RefreshBuildingOptionView(_diyMode);
  if (engine::RectTransform* strip = DIYDes.Get()) {
    // The strip is first put at its hidden height, keeping its x, so that it slides in from there
    // wherever an earlier tween left it.
    strip->SetAnchoredPosition({strip->anchoredPosition().x, StripHiddenY});
    SlideY(strip, StripShownY);
  }
  SlideY(DiyBtnObj.Get(), DiyBtnHiddenY);
  _buildID = std::to_string(_upgradeBuilding->bId);
  _diyCustomId = customId;
  const int32_t saved = _upgradeBuilding->Data ? _upgradeBuilding->Data->GetCurDIYItemOrderId(customId) : 0;
  // All three start equal; a point without saved data starts at style 0.
  _diyID = _selectDiyId = _previewDiyId = saved;
  _upgradeBuilding->ClearRedDotDIYItem();
  // Hides the cards of the previous point first. If that one had five styles and this one has
  // three, cards four and five stay off.
  for (auto& card : dIYDesItems) SetActive(card.Get(), false);
  size_t shown = 0;
  auto* assets = Service<AssetsManager>(ThisScope);
  const DIYItemInfo* found = nullptr;
  // The lookup throws for an unknown decoration. That is logged and the strip opens without cards,
  // while the zoom and the way back still work.
  try {
    if (assets) found = &assets->GetDIYItemInfo(type, diyName);
  } catch (const std::out_of_range& e) {
    engine::Debug::LogError(std::string("DiyPanel: ") + e.what());
  }
  if (found) {
    const DIYItemInfo& info = *found;
    // With seven styles and five cards, the first five are offered and the shortfall is logged.
    if (info.Details.size() > dIYDesItems.size()) {
      engine::Debug::LogError("DiyPanel: decoration " + diyName + " has " + std::to_string(info.Details.size()) +
                              " styles for " + std::to_string(dIYDesItems.size()) + " cards; the rest are not offered");
    }
    for (const DIYItemDetail& detail : info.Details) {
      if (shown >= dIYDesItems.size()) break;
      DIYDesItem* card = dIYDesItems[shown].Get();
      if (!card) continue;
      if (!card->ThisScope()) card->SetLifeScope(ThisScope);
      SetActive(card, true);
      card->Init(detail, customId, _upgradeBuilding, &info.Defaults);
      ++shown;
    }
  }
  HideRightObj(true);
  EnterFocusDIYItem(customId);
}

// Zooms to one point and pauses the camera under its own lock id, apart from the panel's LockId.
// ExitFocusDIYItem has to release the same id and undo the depth change.
void DiyPanel::EnterFocusDIYItem(const std::string& customId) {
  _curFocusDIYItemId = customId;
  BuildingManager::I().SetDIYBuildingZ(_upgradeBuilding, false);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, Lock_FocusDIYItem, false);
  engine::Ref<DiyPanel> self(this);
  _upgradeBuilding->SetFocusDIYItemZ(customId, true, [self] {
    DiyPanel* p = self.Get();
    // The guide points at the second card, so a point with fewer than two styles on show skips
    // this step.
    if (!p || p->dIYDesItems.size() < 2 || !p->dIYDesItems[1]) return;
    DIYDesItem* second = p->dIYDesItems[1].Get();
    if (!second->gameObject()->activeSelf()) return;
    if (auto* t = ITutorialGuide::In(p->ThisScope))
      t->DIYStep8(engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(second->transform())));
  });
}

void DiyPanel::ExitFocusDIYItem() {
  // The stored id doubles as the flag for a zoom in progress. Both the back step and OnHide call
  // this, and the second call finds the id empty and does nothing.
  if (!_upgradeBuilding || _curFocusDIYItemId.empty()) return;
  BuildingManager::I().SetDIYBuildingZ(_upgradeBuilding, true);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(false, Lock_FocusDIYItem, false);
  _upgradeBuilding->SetFocusDIYItemZ(_curFocusDIYItemId, false, nullptr);
  _curFocusDIYItemId.clear();
}

// Shows a style on the open point and optionally saves it. If the strip opened on style 1, saving
// 2 sets both the selected and the previewed id to 2; previewing 3 afterwards changes only the
// previewed id.
void DiyPanel::RefreshDIYItem(int32_t order, bool save) {
  if (!_upgradeBuilding || _diyCustomId.empty()) return;
  _previewDiyId = order;
  _isDIYSave = save;
  // A saved style is the point's chosen one: leaving the strip shows it again.
  if (save) _selectDiyId = order;
  _upgradeBuilding->ChangeDIYItem(_diyCustomId, order, save);
  for (auto& card : dIYDesItems) {
    if (DIYDesItem* c = card.Get(); c && c->gameObject()->activeSelf()) c->Refresh(order, true);
  }
}

// Never saves, but records the preview so that BackFromDIYSelect can tell that the saved style has
// to be put back.
void DiyPanel::DIYItemDesShow(const std::string& customId, int32_t order) {
  if (!_upgradeBuilding) return;
  _previewDiyId = order;
  _upgradeBuilding->ChangeDIYItem(customId, order, false);
}

void DiyPanel::BackFromDIYSelect() {
  // The mask stays on only while the button slides in; the tween's callback turns it off.
  SetActive(bottomMask.Get(), true);
  HideRightObj(false);
  _diyMode = DIYMode::DIY;
  RefreshBuildingOptionView(_diyMode);
  engine::Ref<DiyPanel> self(this);
  SlideY(BackUpGradeBtn.Get(), HolderShownY, [self] {
    if (DiyPanel* p = self.Get()) SetActive(p->bottomMask.Get(), false);
  });
  SlideY(DiyBtnObj.Get(), DiyBtnHiddenY);
  SlideY(DIYDes.Get(), StripHiddenY);
  ExitFocusDIYItem();
  if (!_upgradeBuilding) return;
  _upgradeBuilding->ShowDIYOption(true);
  // Reported only if the saved choice changed while the strip was open. Opened on 1 and left with
  // 2 saved reports 2; a mere preview of 3 reports nothing.
  if (_diyID != _selectDiyId) {
    if (auto* track = IAnalytics::In(ThisScope)) track->DIYElecteStyle(_buildID, _diyCustomId, _selectDiyId);
  }
  // A style only previewed goes: the point shows its saved style again.
  const int32_t saved = _upgradeBuilding->Data ? _upgradeBuilding->Data->GetCurDIYItemOrderId(_diyCustomId) : 0;
  if (_previewDiyId != saved) {
    _upgradeBuilding->ChangeDIYItem(_diyCustomId, saved, false);
    _previewDiyId = saved;
  }
  for (auto& card : dIYDesItems) {
    if (DIYDesItem* c = card.Get()) c->RemoveADListener();
  }
}

// Works from its argument and not from _diyMode, which lets OnHide pass None before it resets the
// field. Locked areas get their options back only in None, and the pause view shows only in Build
// and Upgrade.
void DiyPanel::RefreshBuildingOptionView(DIYMode mode) {
  MaroviaManager::I().SetCurDiyMode(mode);
  if (MaroviaBodyCtrl* body = MaroviaManager::I().MaroviaBody()) {
    body->RefreshBuildingOptionView();
    // Decks not loaded yet have no areas to tell; asking for them here would load them.
    if (body->HasFloorDic()) {
      for (auto& [floorId, floor] : body->GetFloorDic()) {
        if (!floor) continue;
        for (auto& [areaId, area] : floor->LockAreaViews) {
          if (area) area->SetOptionState(mode == DIYMode::None);
        }
      }
    }
  }
  if (_upgradeBuilding) _upgradeBuilding->ControlEmployeeOperateView(mode);
  SetActive(gamePauseView.Get(), mode == DIYMode::Build || mode == DIYMode::Upgrade);
}

}  // namespace Marovia
