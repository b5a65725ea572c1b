/*
 * Fills and drives the staff section inside a building panel. ShowInPanel finds or creates the
 * section and hands it a facility through Init, which looks up the services, redraws through
 * Refresh and binds the buttons the first time. Refresh splits the configured staff into the
 * manager and the rest, deals the rest onto pooled cards and then draws the automation stage.
 * Clicks read the state left by the latest Refresh, so one binding serves whichever facility is on
 * show. The facility is held as a raw pointer between calls.
 */
#include "ui/staff/EmployeeAttributesView.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetLoadHelpers.h"
#include "data/assets/AssetsManager.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIPanel.h"
#include "framework/scope/GameScopeType.h"
#include "ui/UiShown.h"
#include "ui/building/DiyEmpItem.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/common/PopUpDetailView.h"
#include "ui/staff/StaffUi.h"

namespace Marovia {

using StaffUi::Service;

EmployeeAttributesView::~EmployeeAttributesView() = default;

std::type_index EmployeeAttributesView::LifeScopeType() const { return Vosk::GameScopeType(); }

void EmployeeAttributesView::DeclareFields(engine::FieldList<EmployeeAttributesView>& f) {
  f.Link("receiveBtn", &EmployeeAttributesView::receiveBtn);
  f.Link("receiveBtnBg", &EmployeeAttributesView::receiveBtnBg);
  f.Link("tipBtn", &EmployeeAttributesView::tipBtn);
  f.Link("managerItem", &EmployeeAttributesView::managerItem);
  f.Link("receiveBtnTips", &EmployeeAttributesView::receiveBtnTips);
  f.Link("empItemGrid", &EmployeeAttributesView::empItemGrid);
  f.Link("progressObj", &EmployeeAttributesView::progressObj);
  f.Link("rewardText", &EmployeeAttributesView::rewardText);
  f.Link("empName", &EmployeeAttributesView::empName);
  f.Link("empLv", &EmployeeAttributesView::empLv);
  f.Link("revenueText", &EmployeeAttributesView::revenueText);
  f.Link("progreeText", &EmployeeAttributesView::progreeText);
  f.Link("conditionText", &EmployeeAttributesView::conditionText);
  f.Link("diyEmpItem", &EmployeeAttributesView::diyEmpItem);
  f.Link("empBg", &EmployeeAttributesView::empBg);
  f.Link("empIcon", &EmployeeAttributesView::empIcon);
  f.Link("progreeImage", &EmployeeAttributesView::progreeImage);
  f.Link("popUpDetailView", &EmployeeAttributesView::popUpDetailView);
}

ENGINE_COMPONENT_FIELDS(EmployeeAttributesView, "EmployeeAttributesView", &EmployeeAttributesView::DeclareFields);

namespace {

// The panel's attribute box holds the section; a panel without one holds it itself.
engine::Transform* SectionParent(const Vosk::UIPanel& panel) {
  engine::Transform* root = panel.transform();
  engine::Transform* box = root->Find("BuildingAttributesRect");
  return box ? box : root;
}

}  // namespace

EmployeeAttributesView* EmployeeAttributesView::InPanel(const Vosk::UIPanel& panel) {
  // Inactive objects are searched too, so a section hidden by a null facility is found again
  // instead of a second one being made beside it.
  return SectionParent(panel)->gameObject()->GetComponentInChildren<EmployeeAttributesView>(true);
}

EmployeeAttributesView* EmployeeAttributesView::ShowInPanel(Vosk::UIPanel& panel, Building* facility) {
  EmployeeAttributesView* view = InPanel(panel);
  // Hiding never loads the template: a panel that has not shown staff yet simply gets null back.
  if (!facility) {
    if (view) SetActive(view, false);
    return view;
  }
  if (!view) {
    auto handle = assetloads::LoadNow<engine::Template>(TemplateAddress);
    engine::Template* tpl = handle.Result().Get();
    engine::GameObject* root = tpl ? tpl->Instantiate(SectionParent(panel)) : nullptr;
    // The instance owns nothing of the template, so the load is given back at once.
    if (handle.IsValid()) engine::Addressables::Release(handle);
    view = root ? root->GetComponent<EmployeeAttributesView>() : nullptr;
    if (!view) {
      // An instance without the component could not be found by InPanel next time, so it is
      // destroyed here rather than left behind in the panel.
      if (root) engine::Destroy(root);
      engine::Debug::LogError(std::string("EmployeeAttributesView: no section template at ") + TemplateAddress);
      return nullptr;
    }
  }
  // Woken first: waking takes the game scope, which would drop a scope lent before.
  SetActive(view, true);
  // A scope found on waking is kept, and the panel's is lent only when there was none. This has to
  // come before Init, which looks its services up through the scope.
  if (!view->ThisScope()) view->SetLifeScope(panel.ThisScope);
  view->Init(facility, false);
  return view;
}

void EmployeeAttributesView::RefreshInPanel(Vosk::UIPanel& panel) {
  EmployeeAttributesView* view = InPanel(panel);
  if (view && view->gameObject()->activeSelf()) view->Refresh();
}

// Runs on every show, so each part must bear repeating: services are looked up only while missing,
// the buttons are bound once under bound_, and the data is redrawn every time.
void EmployeeAttributesView::Init(Building* facility, bool isReceive) {
  (void)isReceive;
  building = facility;
  if (!assets_) {
    assets_ = Service<AssetsManager>(thisScope_);
    // The weak reference does not keep the manager alive; OnDestroy locks it to learn whether
    // there is still a manager to give the atlas back to.
    if (thisScope_) assetsOwner_ = thisScope_->GetShared<AssetsManager>(true);
  }
  if (!save_) save_ = Service<MaroviaSaveModel>(thisScope_);
  if (!diy_) diy_ = Service<DiyUIExecutor>(thisScope_);
  Refresh();
  if (!bound_) {
    bound_ = true;
    // The handlers hold a Ref and test it at click time, since they may be called when the view is
    // no longer there.
    engine::Ref<EmployeeAttributesView> self(this);
    Utils::OnClick(receiveBtn.Get(), [self] {
      if (auto* v = self.Get()) v->ReceiveClick();
    });
    Utils::OnClick(managerItem.Get(), [self] {
      auto* v = self.Get();
      // employeeInfo keeps its old value when a facility has no manager, so hasManager_ must be
      // tested before its EId is sent.
      if (!v || !v->hasManager_ || !v->diy_) return;
      Send(v->diy_, DiyUIMsg::UpgradeEmployee, v->employeeInfo.EId);
    });
    Utils::OnClick(tipBtn.Get(), [self] {
      auto* v = self.Get();
      if (PopUpDetailView* tip = v ? v->popUpDetailView.Get() : nullptr) tip->Show(TipMaxW, TipMaxH, v->describeStr);
    });
  }
  // The original only serves as a pattern for cloning. Refresh switches each card on by itself, so
  // hiding the original leaves the cards showing.
  SetActive(diyEmpItem, false);
}

// Reuses a hidden card if the pool has one and clones the original otherwise. The result is null
// when the pool is empty and either the original or the grid is missing; the caller sets up and
// activates the card.
DiyEmpItem* EmployeeAttributesView::PopCard() {
  if (!pool_.empty()) {
    DiyEmpItem* card = pool_.back();
    pool_.pop_back();
    return card;
  }
  DiyEmpItem* original = diyEmpItem.Get();
  if (!original || !empItemGrid) return nullptr;
  DiyEmpItem* card = engine::Instantiate(original, empItemGrid.Get());
  // Activation looks the game scope up; outside the game the section's own scope serves.
  if (!card->ThisScope()) card->SetLifeScope(thisScope_);
  return card;
}

// Rebuilds everything from the facility's current data, so it can be called after any change. Does
// nothing before Init has supplied a facility.
void EmployeeAttributesView::Refresh() {
  if (!building) return;
  employeeInfos.clear();
  employeeConfig = building->EmployeeConfig;
  if (!employeeConfig && assets_) {
    const auto* record = building->BuildingEmployeeSaveData.get();
    // The id in the staff record takes precedence; the building's own id serves when there is no
    // record yet.
    employeeConfig = assets_->GetEmployeeConfig(record ? record->BId : building->bId);
  }
  // Cards go back to the pool before any is taken out. Going from five staff to three reuses three
  // cards and leaves two hidden for later.
  for (DiyEmpItem* card : cards_) {
    SetActive(card, false);
    pool_.push_back(card);
  }
  cards_.clear();

  // Cleared before the scan, so a facility without a manager row does not show the previous one's
  // manager.
  hasManager_ = false;
  if (employeeConfig) {
    for (const EmployeeInfo& e : employeeConfig->Employees) {
      if (e.EType == EmployeeType::Manager) {
        employeeInfo = e;  // the last one wins
        hasManager_ = true;
      } else {
        employeeInfos.push_back(e);
      }
    }
  }
  RefreshManager();

  for (const EmployeeInfo& e : employeeInfos) {
    DiyEmpItem* card = PopCard();
    // Without a card to show, the loop stops but the automation part below is still drawn.
    if (!card) break;
    card->transform()->SetParent(empItemGrid->transform(), false);
    card->Init(e, building);
    card->transform()->SetLocalRotation(engine::Quaternion::identity);
    card->transform()->SetLocalScale(engine::Vector3::one);
    SetActive(card, true);
    cards_.push_back(card);
  }

  const StaffUi::AutomationStage st = StaffUi::Automation(*building, employeeConfig);
  SetActive(receiveBtnTips, st.waiting);
  SetActive(receiveBtn, st.waiting);
  SetActive(progressObj, !st.waiting);
  receiveBgSpName_ = st.waiting ? "btn_green" : "btn_white";
  if (engine::Image* bg = receiveBtnBg.Get(); bg && assets_) bg->SetSprite(assets_->GetCommonSprite(receiveBgSpName_));

  const float p = building->AutomateProgree();
  if (engine::Text* t = progreeText.Get()) t->SetText(StaffUi::ProgressText(p));
  // Only the width follows the progress: at 0.5 the bar is 308 wide out of 616, and its height
  // stays as it was.
  if (engine::RectTransform* bar = progreeImage.Get()) bar->SetSizeDelta({p * progreeMax, bar->sizeDelta().y});
  if (engine::Text* t = conditionText.Get()) t->SetText(st.condition);
  if (engine::Text* t = rewardText.Get()) t->SetText("+" + std::to_string(st.reward));
  describeStr = st.describe;
  // In the second stage the revenue line keeps what it showed.
  if (!st.stage2) {
    if (engine::Text* t = revenueText.Get()) t->SetText(building->ManagerRevenue());
  }
}

// Draws the manager from employeeInfo, so Refresh must have set it first. A staff record for that
// id means hired, with head and level; no record means the vacant look.
void EmployeeAttributesView::RefreshManager() {
  // A facility without a manager slot shows no manager card.
  SetActive(managerItem, hasManager_);
  if (!hasManager_) return;
  const EmployeeUpgradeConfig* upgrade = StaffUi::UpgradeConfig(assets_, employeeInfo.EId);
  if (engine::Text* t = empName.Get()) t->SetText(upgrade ? StaffUi::Localised(upgrade->NameKey) : std::string());
  const auto* staff = building->BuildingEmployeeSaveData.get();
  const auto record = staff ? staff->GetEmployeeData(employeeInfo.EId) : nullptr;
  SetActive(empIcon, record != nullptr);
  if (record) {
    empBgSpName_ = HiredBg;
    if (engine::Image* bg = empBg.Get(); bg && assets_) bg->SetSprite(assets_->GetCommonSprite(empBgSpName_));
    const EmployeeUpgradeInfo* row = nullptr;
    if (upgrade) {
      // Finds the upgrade row for the recorded level. With no match, row stays null: the head
      // picture is left unchanged and the level is printed as a number.
      for (const EmployeeUpgradeInfo& info : upgrade->Upgrades) {
        if (info.Lv == record->Lv) {
          row = &info;
          break;
        }
      }
    }
    if (engine::Image* head = empIcon.Get(); head && assets_ && row) head->SetSprite(assets_->GetEmployeeHeadSprite(row->Head));
    // Compares addresses to see whether the row is the final one. With rows for levels 1, 2 and 3,
    // a record at 3 reads Max and one at 2 reads Lv2. A non-null row also guarantees that back()
    // has an element.
    const bool last = upgrade && row && row == &upgrade->Upgrades.back();
    if (engine::Text* t = empLv.Get()) {
      t->SetText(last ? "<color=#BC3400>Max</color>" : "<color=#13A814>Lv" + std::to_string(record->Lv) + "</color>");
    }
  } else {
    empBgSpName_ = VacantManagerBg;
    if (engine::Image* bg = empBg.Get(); bg && assets_) bg->SetSprite(assets_->LoadDIYUIAtlas(empBgSpName_));
    if (engine::Text* t = empLv.Get()) {
      t->SetText("<color=#523C23>" + StaffUi::Localised("Passenger_des_vacant") + "</color>");
    }
  }
}

void EmployeeAttributesView::ReceiveClick() {
  if (!building || !employeeConfig) return;
  const auto paid = StaffUi::PayAutomationReward(thisScope_, *building, *employeeConfig);
  // At the top level the tip is hidden at once; the other outcomes change nothing here.
  if (paid == StaffUi::AutomationPaid::MaxLevel) SetActive(receiveBtnTips, false);
}

void EmployeeAttributesView::OnDestroy() {
  // The cards are children of the grid and go with the section.
  pool_.clear();
  // Only the pointers are dropped; nothing is destroyed through them.
  cards_.clear();
  if (std::shared_ptr<AssetsManager> assets = assetsOwner_.lock()) assets->ReleaseDiyUIAtlas();
}

}  // namespace Marovia
