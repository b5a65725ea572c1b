/*
 * Shows a board's icon and level-reward progress in a pop-up and leads the player from there to
 * the building's attributes. Init fills the item and wires its button; a tap checks the staff
 * again and ends in a toast or in a focus on the building. The static functions take a scope and a
 * building id instead of an item, so they still work once the item has gone with its pop-up.
 * GoToMergeBoard uses the same focus path for a board that still needs unlocking.
 */
#include "merge/popups/BuildingMergeUnlockItem.h"

#include "common/records/MergeRecords.h"

#include "merge/MergeUnlockKeyInfoUIExecutor.h"

#include "merge/BuildingMergeManager.h"

#include <functional>

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "game/state/MaroviaManager.h"
#include "merge/MergeUnlockInfoUIExecutor.h"
#include "facilities/core/BuildingUpgradeEntrance.h"
#include "ui/building/BuildingAttributes.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace Marovia {

BuildingMergeUnlockItem::~BuildingMergeUnlockItem() = default;
std::type_index BuildingMergeUnlockItem::LifeScopeType() const { return Vosk::GameScopeType(); }

// May be called again for another building: services already found are kept, while the order row,
// the progress and the click handler are set anew.
void BuildingMergeUnlockItem::Init(int32_t buildId, bool isDiy) {
  _buildId = buildId;
  _isDiy = isDiy;
  if (!_assetsManager) _assetsManager = Vosk::Service<AssetsManager>(thisScope_);
  if (!_saveModel) _saveModel = Vosk::Service<MaroviaSaveModel>(thisScope_);
  // Cleared first so that a building without an order row does not keep the row of the building
  // shown before.
  _mergeOpenOrder = nullptr;
  if (_assetsManager) {
    const auto* row = _assetsManager->Merge().MergeOpenOrderConfigs.Find(buildId);
    _mergeOpenOrder = row && *row ? row->get() : nullptr;
    if (_mergeOpenOrder && buildIcon) buildIcon->SetSprite(_assetsManager->GetFacilitySprite(_mergeOpenOrder->TextureName));
  }
  // A board without level rewards has nothing to count: an empty bar rather than a division by 0.
  MaroviaSaveModel::MergeUnClaimable progress;
  if (_saveModel && _assetsManager && _assetsManager->Merge().MergeRewardConfigs.ContainsKey(buildId))
    progress = _saveModel->GetMergeUnClaimableData(buildId);
  if (buildProText) buildProText->SetText(std::to_string(progress.count) + "/" + std::to_string(progress.total));
  if (engine::RectTransform* bar = buildProgress.Get()) {
    // The casts matter: in whole numbers 3 / 12 would be 0 and the bar would stay empty until the
    // last reward. As floats it gives a quarter of maxW.
    const float share = progress.total > 0 ? static_cast<float>(progress.count) / static_cast<float>(progress.total) : 0.0f;
    bar->SetSizeDelta({maxW * share, bar->sizeDelta().y});
  }
  if (buildProText) buildProText->gameObject()->SetActive(progress.active);
  if (unlockText) unlockText->gameObject()->SetActive(!progress.active);
  if (engine::Button* b = btn.Get()) {
    // Without this a second Init would leave two handlers, and one tap would run BtnClick twice.
    // The handler holds a Ref instead of a bare this, so a click that comes after the item is gone
    // does nothing.
    b->onClick().RemoveAllListeners();
    engine::Ref<BuildingMergeUnlockItem> self(this);
    Utils::OnClick(b, [self] {
      if (BuildingMergeUnlockItem* item = self.Get()) item->BtnClick();
    });
  }
}

// Works out whether the board may be opened. The flag is dropped first, so each early return for
// missing data leaves the board locked.
void BuildingMergeUnlockItem::RefreshMergeAttributesView() {
  isUnLockMerge = false;
  if (!_assetsManager) return;
  const EmployeeConfig* staff = _assetsManager->GetEmployeeConfig(_buildId);
  Building* building = BuildingManager::I().GetBuilding(_buildId, true);
  _building = engine::Ref<Building>(building);
  if (!staff || !building || !building->BuildingEmployeeSaveData) return;
  int32_t slots = 0, hired = 0;
  for (const EmployeeInfo& e : staff->Employees) {
    // Managers are left out of both counts. A building with one manager and four other posts
    // passes at four hired, whether or not the manager is.
    if (e.EType != EmployeeType::Manager) ++slots;
  }
  for (const auto& [eId, record] : building->BuildingEmployeeSaveData->EmployeeDatas) {
    if (record && record->EmployeeType != EmployeeType::Manager) ++hired;
  }
  // Equal counts include 0 and 0, so a building with no posts besides managers passes on staff
  // alone; it still needs a level-reward row.
  isUnLockMerge = slots == hired && _assetsManager->Merge().MergeRewardConfigs.ContainsKey(_buildId);
}

// Staff may have been hired since Init, so the condition is worked out on each tap.
void BuildingMergeUnlockItem::BtnClick() {
  RefreshMergeAttributesView();
  Vosk::ILifeScope* scope = thisScope_;
  if (!isUnLockMerge) {
    const BuildingConfig* info = _assetsManager ? _assetsManager->GetBuildingInfo(_buildId) : nullptr;
    // The building's name is itself a text key: it is looked up first and the result is put into
    // the message.
    if (auto* toast = Vosk::Service<ToastUIExecutor>(scope))
      toast->Show(sys::MakeArgs(HudText::Format("Merge_des_unlock", sys::MakeArgs(HudText::Get(info ? info->BName : "")))));
    return;
  }
  // Copied before Hide, because members must not be read after it; scope is a local for the same
  // reason.
  const int32_t id = _buildId;
  const bool diy = _isDiy;
  // This item goes with the pop-up it is hiding.
  if (auto* popUp = Vosk::Service<MergeUnlockInfoUIExecutor>(scope)) popUp->Hide(true, true);
  if (diy) {
    // In DIY mode the focus is not run here but travels with the message to the DIY panel. It
    // captures plain values, never the item.
    std::function<void()> then = [scope, id] { FocusBuildingMergeAttributes(scope, id); };
    Vosk::Send(Vosk::Service<DiyUIExecutor>(scope), DiyUIMsg::SetSailHideDiyPanel, then);
  } else {
    FocusBuildingMergeAttributes(scope, id);
  }
}

void BuildingMergeUnlockItem::FocusBuildingMergeAttributes() { FocusBuildingMergeAttributes(thisScope_, _buildId); }

// Needs both the building and its option view; without either it returns quietly and then is not
// called.
void BuildingMergeUnlockItem::FocusBuildingMergeAttributes(Vosk::ILifeScope* scope, int32_t buildId, std::function<void()> then,
                                                           BuildingAttributes section) {
  Building* building = BuildingManager::I().GetBuilding(buildId, false);
  BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(buildId);
  if (!building || !view) return;
  // The callback may run after this function has returned, so it captures everything by value. The
  // panel is shown before it gets its messages, and then comes last so that whatever it opens
  // follows the attributes view.
  view->Focus([scope, buildId, then, section] {
    auto* diy = Vosk::Service<DiyUIExecutor>(scope);
    if (!diy) return;
    diy->Show({});
    Vosk::Send(diy, DiyUIMsg::EnterUpgrade, buildId, BuildingUpgradeEntrance::None);
    Vosk::Send(diy, DiyUIMsg::ShowBuildingAttributesView, section);
    if (then) then();
  });
}

void BuildingMergeUnlockItem::GoToMergeBoard(Vosk::ILifeScope* scope, BuildingAttributes section) {
  auto* merge = Vosk::Service<BuildingMergeManager>(scope);
  if (!merge) return;
  const auto [bId, needsUnlock] = merge->GetMergeBuildingID();
  Building* building = BuildingManager::I().GetBuilding(bId, false);
  if (!building) return;
  // A board that needs no unlocking is entered directly, without a focus, and section plays no
  // part.
  if (!needsUnlock) {
    if (auto* assets = Vosk::Service<AssetsManager>(scope)) assets->EnterBuildingMerge(*building);
    return;
  }
  auto* save = Vosk::Service<MaroviaSaveModel>(scope);
  const BuildingMergeInfo* board = save ? save->GetBuildingMergeInfo(bId) : nullptr;
  // Round 2 and later lead to the key pop-up; round 1, or a board with no saved record, leads to
  // the unlock pop-up. The choice is made now and carried into the callback.
  const bool laterRound = board && board->mergeRound > 1;
  // Held as a Ref because the pop-up opens only after the focus, when a bare pointer might no
  // longer be valid.
  const engine::Ref<Building> target(building);
  FocusBuildingMergeAttributes(
      scope, bId,
      [scope, target, laterRound] {
        const sys::Args args = sys::MakeArgs(target, true);
        if (laterRound) {
          if (auto* keys = Vosk::Service<MergeUnlockKeyInfoUIExecutor>(scope)) keys->Show(args);
        } else if (auto* unlock = Vosk::Service<MergeUnlockInfoUIExecutor>(scope)) {
          unlock->Show(args);
        }
      },
      section);
}

// Links the widgets only. The building id, the services and the click handler come from Init, so
// the button does nothing of its own before Init has run.
void BuildingMergeUnlockItem::DeclareFields(engine::FieldList<BuildingMergeUnlockItem>& f) {
  f.Link("btn", &BuildingMergeUnlockItem::btn);
  f.Link("buildIcon", &BuildingMergeUnlockItem::buildIcon);
  f.Link("buildProText", &BuildingMergeUnlockItem::buildProText);
  f.Link("buildProgress", &BuildingMergeUnlockItem::buildProgress);
  f.Link("unlockText", &BuildingMergeUnlockItem::unlockText);
}

ENGINE_COMPONENT_FIELDS(BuildingMergeUnlockItem, "BuildingMergeUnlockItem", &BuildingMergeUnlockItem::DeclareFields);

}  // namespace Marovia
