/*
 * Ties the merge activity's production progress to the staff of its building, and turns a slot tap
 * into either a tip or a jump to the upgrade screen. Show finds the building through the activity
 * table, fills the texts and the bar, then calls RefreshUI, which sets up the slots from that same
 * building and records an entry for each used slot. OnSlotClick answers from those entries, so
 * RefreshUI has to run before a tap can do anything. The tip runs on one sequence, which KillTip
 * ends before a new tip, on hide and on destruction.
 */
#include "ui/hud/common/MergeAutoPanel.h"

#include <algorithm>

#include "common/utils/Utils.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "runtime/core/Args.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/MergeAutoExecutor.h"
#include "ui/hud/common/PopupCamera.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// Covers a panel destroyed without OnHide; after OnHide the sequence pointer is already empty and
// this does nothing.
MergeAutoPanel::~MergeAutoPanel() { KillTip(); }

// Only the cashier's picture depends on the level: up to 4 gives the first, 5 to 9 the second, 10
// and above the third.
std::string MergeAutoPanel::HeadName(EmployeeType type, int32_t level) {
  switch (type) {
    case EmployeeType::Cashier:
      return level < 5 ? "employee_head_cashier1" : level < 10 ? "employee_head_cashier2" : "employee_head_cashier3";
    case EmployeeType::Chef: return "employee_head_cooker1";
    case EmployeeType::Waiter: return "employee_head_emalewaiter1";
    default: return "";
  }
}

std::string MergeAutoPanel::LevelLabel(int32_t level, bool atMax) {
  return atMax ? "Max" : "Lv" + std::to_string(level);
}

// 3 of 12 gives 0.25 * 672 = 168. The check comes first because Show passes 0 of 0 when the
// building has no data, and that division would give NaN as a width.
float MergeAutoPanel::ProgressWidth(int32_t collected, int32_t needed) {
  if (needed <= 0) return 0.0f;
  return static_cast<float>(collected) / static_cast<float>(needed) * BarWidth;
}

void MergeAutoPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // The handler keeps a Ref and tests it when the tap arrives, instead of relying on a bare this
  // pointer.
  engine::Ref<MergeAutoPanel> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (MergeAutoPanel* p = self.Get()) p->Close();
  });
  // The tip starts hidden; OnSlotClick turns it on, and the rewind of its sequence turns it off
  // again.
  if (engine::RectTransform* tip = maxTip.Get()) tip->gameObject()->SetActive(false);
}

void MergeAutoPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  PopupCamera::Pause(ThisScope, true, PanelName);
  PopupCamera::PauseGame(PanelName);
  auto* assets = ThisScope ? ThisScope->Get<AssetsManager>(false) : nullptr;
  // Cleared first, so a missing asset manager or activity row can't leave the building of an
  // earlier Show in place. Without building data both counts are 0: the text reads "0/0" and the
  // bar is empty.
  _building = nullptr;
  if (assets) {
    const auto* row = assets->Activities().ActivityPropConfigDic.Find(mc::ActivityId::MergeActivity);
    if (row && *row) _building = BuildingManager::I().GetBuilding((*row)->BuildId, true);
  }
  const BuildingSaveData* data = _building ? _building->Data.get() : nullptr;
  const int32_t collected = data ? data->MergePropCollect : 0;
  const int32_t needed =
      data ? BuildingManager::I().GetActivityPropCount(mc::ActivityId::MergeActivity, data->MergeCompleteCount).Count : 0;
  if (engine::Text* t = progressText.Get()) t->SetText(std::to_string(collected) + "/" + std::to_string(needed));
  if (engine::RectTransform* bar = progressBar.Get())
    bar->SetSizeDelta({ProgressWidth(collected, needed), bar->sizeDelta().y});
  // The sentence gets what is still lacking, not what is collected: with 3 of 12 it is given 9.
  if (engine::Text* t = desText.Get())
    t->SetText(HudText::Format("Merge_des_production", sys::MakeArgs(needed - collected, HudText::Get("Merge_des_name_1"))));
  // Has to follow the lookup above, since the slots are built from _building.
  RefreshUI();
  ShowAnim(true, nullptr, true);
}

void MergeAutoPanel::RefreshUI() {
  // Emptied before the early return, so without a container every tap fails the range check in
  // OnSlotClick.
  _slots.clear();
  engine::RectTransform* con = staffCon.Get();
  if (!con) return;
  auto* assets = ThisScope ? ThisScope->Get<AssetsManager>(false) : nullptr;
  const EmployeeConfig* staff = assets && _building && _building->Data ? assets->GetEmployeeConfig(_building->Data->Id) : nullptr;
  const auto* saved = _building ? _building->BuildingEmployeeSaveData.get() : nullptr;
  int32_t maxed = 0;
  for (int32_t i = 0; i < con->childCount(); ++i) {
    engine::Transform* slot = con->GetChild(i);
    // A slot without a staff member of the building stays hidden.
    const bool used = staff && i < static_cast<int32_t>(staff->Employees.size());
    slot->gameObject()->SetActive(used);
    if (!used) continue;
    const EmployeeInfo& info = staff->Employees[static_cast<size_t>(i)];
    const auto record = saved ? saved->GetEmployeeData(info.EId) : nullptr;
    // A staff member without a saved record counts as level 0 and is labelled "Lv0" as long as the
    // top level is above 0.
    const int32_t level = record ? record->Lv : 0;
    const int32_t top = assets ? assets->GetEmployeeUpgradeConfig(info.EId).MaxLv() : 0;
    const bool atMax = level >= top;
    if (atMax) ++maxed;
    // A child is used when its index is below the staff count, so used slots come first without
    // gaps and _slots[i] belongs to child i. OnSlotClick relies on this when it uses one index for
    // both.
    _slots.push_back({info.EId, atMax});
    if (auto* bg = slot->gameObject()->GetComponent<engine::Image>()) bg->SetSprite(atMax ? slotMaxSp : slotUpSp);
    if (engine::Transform* head = slot->Find("head")) {
      if (auto* image = head->gameObject()->GetComponent<engine::Image>(); image && assets) {
        const std::string name = HeadName(info.EType, level);
        // For a kind without a picture the image keeps the sprite it already had.
        if (!name.empty()) image->SetSprite(assets->GetEmployeeHeadSprite(name));
      }
    }
    if (engine::Transform* lv = slot->Find("lv")) {
      if (auto* text = lv->gameObject()->GetComponent<engine::Text>()) text->SetText(LevelLabel(level, atMax));
    }
    engine::Ref<MergeAutoPanel> self(this);
    Utils::OnClick(slot->gameObject()->GetComponent<engine::Button>(), [self, i] {
      if (MergeAutoPanel* p = self.Get()) p->OnSlotClick(i);
    });
  }
  // With no slots, 0 maxed would equal a size of 0, so the check for an empty list is what keeps
  // the "all at the top" text away.
  if (engine::Text* t = tipsText.Get())
    t->SetText(HudText::Get(!_slots.empty() && maxed == static_cast<int32_t>(_slots.size()) ? "Merge_des_tips2"
                                                                                          : "Merge_des_tips1"));
}

void MergeAutoPanel::OnSlotClick(int32_t slot) {
  if (slot < 0 || slot >= static_cast<int32_t>(_slots.size())) return;
  // A copy, not a reference: _slots goes away with the panel in Close, and eId is still needed for
  // the last message.
  const Slot s = _slots[static_cast<size_t>(slot)];
  if (s.atMax) {
    engine::RectTransform* tip = maxTip.Get();
    engine::RectTransform* con = staffCon.Get();
    if (!tip || !con) return;
    auto* rect = static_cast<engine::RectTransform*>(con->GetChild(slot));
    // A tip still running is ended first, or its callbacks would play back or hide the tip now
    // being opened for this slot.
    KillTip();
    tip->gameObject()->SetActive(true);
    // The world position puts the tip on the slot even if their parents differ. The anchored
    // offset then raises it by half the slot's height plus 12, so by 62 for a slot 100 high.
    tip->SetPosition(rect->position());
    const engine::Vector2 at = tip->anchoredPosition();
    tip->SetAnchoredPosition({at.x, at.y + rect->rect().height / 2.0f + 12.0f});
    tip->SetLocalScale({0.0f, 0.0f, 0.0f});
    engine::Ref<MergeAutoPanel> self(this);
    _tipSeq = engine::Tweens::Sequence();
    _tipSeq->Append(engine::TweenScale(tip, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
    _tipSeq->AppendInterval(0.5f);
    // The finished sequence has to stay alive because OnComplete plays it backwards. Back at its
    // start it fires OnRewind, which hides the tip.
    _tipSeq->SetAutoKill(false);
    _tipSeq->OnComplete([self] {
      if (MergeAutoPanel* p = self.Get(); p && p->_tipSeq) p->_tipSeq->PlayBackwards();
    });
    _tipSeq->OnRewind([self] {
      MergeAutoPanel* p = self.Get();
      if (p && p->maxTip) p->maxTip->gameObject()->SetActive(false);
    });
    return;
  }
  // Resolved before closing: the close destroys this panel.
  Vosk::ILifeScope* scope = ThisScope;
  const int32_t bId = _building && _building->Data ? _building->Data->Id : 0;
  Close();
  auto* diy = scope ? scope->Get<DiyUIExecutor>(false) : nullptr;
  if (!diy) return;
  // Keep this order: the panel is shown, then told the building, then the staff member within it.
  // The building id is 0 if there was no building data.
  diy->Show({});
  Send(diy, DiyUIMsg::EnterUpgrade, bId);
  Send(diy, DiyUIMsg::UpgradeEmployee, s.eId);
}

void MergeAutoPanel::Close() {
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

// Works with no sequence too, so callers need not check whether a tip was ever shown.
void MergeAutoPanel::KillTip() {
  if (_tipSeq) _tipSeq->Kill();
  _tipSeq.reset();
}

void MergeAutoPanel::OnHide() {
  PopupCamera::Resume(ThisScope, PanelName);
  KillTip();
  if (auto* assets = ThisScope ? ThisScope->Get<AssetsManager>(false) : nullptr) assets->ReleaseEmployeeHeadAtlas();
  CommonPopUpPanel::OnHide();
}

void MergeAutoPanel::DeclareFields(engine::FieldList<MergeAutoPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("closeBtn", &MergeAutoPanel::closeBtn);
  f.Link("progressText", &MergeAutoPanel::progressText);
  f.Link("progressBar", &MergeAutoPanel::progressBar);
  f.Link("desText", &MergeAutoPanel::desText);
  f.Link("staffCon", &MergeAutoPanel::staffCon);
  f.Link("tipsText", &MergeAutoPanel::tipsText);
  f.Link("maxTip", &MergeAutoPanel::maxTip);
  f.Value("slotMaxSp", &MergeAutoPanel::slotMaxSp);
  f.Value("slotUpSp", &MergeAutoPanel::slotUpSp);
}

ENGINE_COMPONENT_FIELDS(MergeAutoPanel, "MergeAutoPanel", &MergeAutoPanel::DeclareFields);

MergeAutoExecutor::MergeAutoExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
MergeAutoExecutor::~MergeAutoExecutor() = default;
const sys::TypeInfo& MergeAutoExecutor::PanelType() const { return sys::TypeOf<MergeAutoPanel>(); }

bool MergeAutoExecutor::Escape() {
  if (!ITutorialGuide::Runs(ThisScope())) Hide(true, true);
  return true;
}

}  // namespace Marovia
