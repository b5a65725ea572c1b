/*
 * Runs the staff automation pop-up from opening to closing. Show picks the staff to display, makes
 * their cards, calls Refresh for the stage texts and then starts one of two entrance animations,
 * both kept in showSeq_. Closing by button, message or payment goes through Close, which acts once
 * per Show, and OnHide then stops the animation and releases the atlas. The close button and the
 * hiring reward also lead on to BuildingMergeTutorial, which works from a scope and a facility
 * alone because the pop-up may be gone by then.
 */
#include "ui/staff/EmployeeAutomationPanel.h"
#include "framework/scope/Send.h"
#include "ui/staff/EmployeeAutomationPanelMsg.h"

#include <algorithm>
#include <memory>

#include "common/records/MergeRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "framework/ui/UISystem.h"
#include "data/services/ITutorialGuide.h"
#include "ui/UiShown.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/UICommon.h"
#include "ui/staff/EmployeeAutomationExecutor.h"
#include "ui/staff/EmployeeInfoExecutor.h"
#include "ui/staff/EmployeeItem.h"
#include "ui/staff/StaffUi.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using StaffUi::Service;

EmployeeAutomationPanel::~EmployeeAutomationPanel() = default;

ENGINE_COMPONENT_FIELDS(EmployeeAutomationPanel, "EmployeeAutomationPanel",
                        [](engine::FieldList<EmployeeAutomationPanel>& f) {
                          f.Base(&Vosk::UIPanel::DeclareFields);
                          f.Link("CloseBtn", &EmployeeAutomationPanel::CloseBtn);
                          f.Link("receiveBtn", &EmployeeAutomationPanel::receiveBtn);
                          f.Link("receiveBtnBg", &EmployeeAutomationPanel::receiveBtnBg);
                          f.Link("Tips", &EmployeeAutomationPanel::Tips);
                          f.Link("noScrollView", &EmployeeAutomationPanel::noScrollView);
                          f.Link("content", &EmployeeAutomationPanel::content);
                          f.Link("ScrollView", &EmployeeAutomationPanel::ScrollView);
                          f.Link("light", &EmployeeAutomationPanel::light);
                          f.Link("titleImage", &EmployeeAutomationPanel::titleImage);
                          f.Link("visitorInfoMask", &EmployeeAutomationPanel::visitorInfoMask);
                          f.Link("conditionText", &EmployeeAutomationPanel::conditionText);
                          f.Link("describeText", &EmployeeAutomationPanel::describeText);
                          f.Link("progreeText", &EmployeeAutomationPanel::progreeText);
                          f.Link("rewardText", &EmployeeAutomationPanel::rewardText);
                          f.Link("titleText", &EmployeeAutomationPanel::titleText);
                          f.Link("employeeItem", &EmployeeAutomationPanel::employeeItem);
                          f.Link("progreeImage", &EmployeeAutomationPanel::progreeImage);
                          f.Link("progreeUIShiny", &EmployeeAutomationPanel::progreeUIShiny);
                          f.Link("receiveUIShiny", &EmployeeAutomationPanel::receiveUIShiny);
                          // Registered as a value, not a link to an object. SlideIn uses it as the
                          // length of both the move and the mask's fade.
                          f.Value("showAnimDua", &EmployeeAutomationPanel::showAnimDua);
                        });

void EmployeeAutomationPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  building = sys::ArgAt<Building*>(args, 0);
  // The second argument may be left out, which counts as false and gives the plain slide-in.
  isReceive = args.size() > 1 && sys::ArgAt<bool>(args, 1);
  // Close sets this flag, so it must be cleared here or a panel shown again could not be closed.
  closed_ = false;
  auto* assets = Service<AssetsManager>(ThisScope);
  // The facility's own config is preferred; the lookup by building id is the fallback. If both
  // fail, the pop-up opens without cards.
  employeeConfig = building ? building->EmployeeConfig : nullptr;
  if (!employeeConfig && building && assets) employeeConfig = assets->GetEmployeeConfig(building->bId);

  // Hired staff in hiring order, then the rest in row order; the manager has no card.
  employeeInfos.clear();
  if (employeeConfig && building) {
    // Returns null for an id the config does not list, so a saved record without a row is skipped
    // below instead of producing a broken card.
    const auto findRow = [this](int32_t eId) -> const EmployeeInfo* {
      for (const EmployeeInfo& e : employeeConfig->Employees)
        if (e.EId == eId) return &e;
      return nullptr;
    };
    if (building->BuildingEmployeeSaveData) {
      for (const auto& [eId, record] : building->BuildingEmployeeSaveData->EmployeeDatas) {
        const EmployeeInfo* row = findRow(eId);
        if (row && row->EType != EmployeeType::Manager) employeeInfos.push_back(*row);
      }
    }
    // Second pass for those not hired, so nobody hired is listed twice. With rows 1 (the manager),
    // 2, 3 and 4 and only 4 hired, the first pass gives 4 and this one adds 2 and 3.
    for (const EmployeeInfo& e : employeeConfig->Employees) {
      const bool hired = building->BuildingEmployeeSaveData && building->BuildingEmployeeSaveData->IsUnlock(e.EId);
      if (!hired && e.EType != EmployeeType::Manager) employeeInfos.push_back(e);
    }
  }
  // Exactly one of the two containers is switched on, and the cards are created in that one. A
  // count equal to ScrollFrom already scrolls.
  const bool scroll = employeeInfos.size() >= ScrollFrom;
  SetActive(noScrollView, !scroll);
  SetActive(ScrollView, scroll);
  engine::RectTransform* row = scroll ? content.Get() : noScrollView.Get();
  SetActive(employeeItem, false);
  cardItem.clear();
  for (const EmployeeInfo& e : employeeInfos) {
    EmployeeItem* original = employeeItem.Get();
    if (!original || !row) break;
    EmployeeItem* card = engine::Instantiate(original, row);
    card->gameObject()->SetActive(true);
    // Activation looks the game scope up; outside the game the panel's own scope serves.
    if (!card->ThisScope()) card->SetLifeScope(ThisScope);
    card->transform()->SetLocalRotation(engine::Quaternion::identity);
    card->transform()->SetLocalScale(engine::Vector3::one);
    // The scope has to be in place before Init is called on the card.
    card->Init(e, building);
    cardItem.push_back(card);
  }
  // Texts, bar and button are filled in before the entrance starts, so the pop-up does not come in
  // with old values.
  Refresh();
  if (isReceive) {
    ReceiveAnim();
  } else {
    SlideIn();
  }
  engine::Ref<EmployeeAutomationPanel> self(this);
  Utils::OnClick(CloseBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnCloseBtnClick();
  });
  Utils::OnClick(receiveBtn.Get(), [self] {
    if (auto* p = self.Get()) p->ReceiveClick();
  });
}

// Redraws the stage-dependent parts only; the cards are left alone.
void EmployeeAutomationPanel::Refresh() {
  if (!building) return;
  const StaffUi::AutomationStage st = StaffUi::Automation(*building, employeeConfig);
  SetActive(Tips, st.waiting);
  SetActive(progreeUIShiny, st.waiting);
  SetActive(receiveUIShiny, st.waiting);
  if (engine::Text* t = titleText.Get()) {
    // A waiting reward decides the title first, so a second stage with a reward waiting shows
    // automation2, not automation3.
    t->SetText(StaffUi::Localised(st.waiting  ? "Facilities_title_automation2"
                                  : st.stage2 ? "Facilities_title_automation3"
                                              : "Facilities_title_automation"));
  }
  receiveBgSpName_ = st.waiting ? "btn_green" : "btn_white";
  if (auto* assets = Service<AssetsManager>(ThisScope); assets && receiveBtnBg) {
    receiveBtnBg->SetSprite(assets->GetCommonSprite(receiveBgSpName_));
  }
  const float p = building->AutomateProgree();
  if (engine::Text* t = progreeText.Get()) t->SetText(StaffUi::ProgressText(p));
  // The width is the progress times progreeMax, so half progress gives half the full width; the
  // height is kept.
  if (engine::RectTransform* bar = progreeImage.Get()) bar->SetSizeDelta({p * progreeMax, bar->sizeDelta().y});
  if (engine::Text* t = conditionText.Get()) t->SetText(st.condition);
  if (engine::Text* t = rewardText.Get()) t->SetText("+" + std::to_string(st.reward));
  if (engine::Text* t = describeText.Get()) t->SetText(st.describe);
}

// The plain entrance: the window rises from below the panel while the mask fades in. isTweenEnd
// becomes true at the end, or at once when there is no window to move.
void EmployeeAutomationPanel::SlideIn() {
  engine::RectTransform* target = TweenTarget.Get();
  if (!target) {
    isTweenEnd = true;
    return;
  }
  const float panelH = rectTransform ? rectTransform->rect().height : 0.0f;
  // Half of both heights together puts the window just out of sight. With centred anchors and
  // pivot, a panel 1920 high and a window 800 high give -1360, so the window's top edge lies at
  // -960, the panel's bottom edge.
  target->SetAnchoredPosition({0.0f, -(panelH + target->rect().height) / 2.0f});
  engine::Ref<EmployeeAutomationPanel> self(this);
  showSeq_ = engine::Tweens::Sequence();
  showSeq_->Append(engine::TweenAnchorPosY(target, 0.0f, showAnimDua)->SetEase(engine::Ease::OutBack));
  if (engine::Image* mask = visitorInfoMask.Get()) {
    Utils::SetAlpha(mask, 0.0f);
    // Joined to the move, so both run together and last equally long. The mask stops at 0.7 and
    // stays partly see-through.
    showSeq_->Join(engine::TweenFade(mask, 0.7f, showAnimDua));
  }
  showSeq_->OnComplete([self] {
    if (auto* p = self.Get()) p->isTweenEnd = true;
  });
}

// The entrance for a reward that has become ready: window, title and card backgrounds grow in
// overlapping steps on one sequence. Everything is shrunk or hidden first, so nothing appears at
// full size before its turn. It needs cardItem filled, which Show does beforehand.
void EmployeeAutomationPanel::ReceiveAnim() {
  engine::RectTransform* target = TweenTarget.Get();
  if (target) target->SetLocalScale(engine::Vector3::zero);
  for (engine::RectTransform* title : {titleImage.Get(), Utils::rectTransform(titleText.Get())}) {
    // Only the width starts at zero, so the title unfolds sideways instead of growing from a
    // point.
    if (title) title->SetLocalScale({0.0f, 1.0f, 1.0f});
  }
  for (EmployeeItem* card : cardItem) SetActive(card->ItemAnimaBg, false);
  SetActive(light, true);
  engine::Ref<EmployeeAutomationPanel> self(this);
  showSeq_ = engine::Tweens::Sequence();
  if (target) showSeq_->Append(engine::TweenScale(target, engine::Vector3::one, 0.44f)->SetEase(engine::Ease::OutBack));
  for (engine::RectTransform* title : {titleImage.Get(), Utils::rectTransform(titleText.Get())}) {
    // Starts at 0.2 while the window is still growing until 0.44, and so ends at 0.64.
    if (title) showSeq_->Insert(0.2f, engine::TweenScale(title, engine::Vector3::one, 0.44f)->SetEase(engine::Ease::OutBack));
  }
  // The cards' backgrounds grow one after the other.
  float end = 0.44f;
  for (size_t k = 0; k < cardItem.size(); ++k) {
    engine::Image* bg = cardItem[k]->ItemAnimaBg.Get();
    if (!bg) continue;
    // Each card starts 0.05 after the one before. The first runs from 0.14 to 0.58, the fifth from
    // 0.34 to 0.78. A card without a background is skipped but still takes up its time slot.
    const float at = 0.14f + 0.05f * static_cast<float>(k);
    // The callback fires later, so it holds a Ref and tests it in case the image has gone by then.
    engine::Ref<engine::Image> bgRef(bg);
    showSeq_->InsertCallback(at, [bgRef] {
      if (engine::Image* b = bgRef.Get()) {
        b->gameObject()->SetActive(true);
        b->transform()->SetLocalScale(engine::Vector3::zero);
      }
    });
    showSeq_->Insert(at, engine::TweenScale(bg->transform(), engine::Vector3::one, 0.44f)->SetEase(engine::Ease::OutBack));
    end = std::max(end, at + 0.44f);
  }
  showSeq_->OnComplete([self] {
    auto* p = self.Get();
    if (!p) return;
    p->isTweenEnd = true;
    // The cards' own animations wait for the whole sequence, so they do not start while
    // backgrounds are still growing.
    for (EmployeeItem* card : p->cardItem) card->PlayAnimation();
  });
  (void)end;
}

void EmployeeAutomationPanel::Invoke(int32_t msgID, const sys::Args&) {
  const auto msg = static_cast<EmployeeAutomationPanelMsg>(msgID);
  if (msg == EmployeeAutomationPanelMsg::InvokeHidePanel) Close();
}

// The single way out. closed_ turns a second request during the hiding into nothing. Without an
// executor there is nobody to hide the panel, so the clean-up in OnHide is called directly.
void EmployeeAutomationPanel::Close() {
  if (closed_) return;
  closed_ = true;
  if (Executor) {
    Executor->Hide(true, true);
  } else {
    OnHide();
  }
}

// Unlike the InvokeHidePanel message, which only closes, the close button also goes on to the
// building merge tutorial.
void EmployeeAutomationPanel::OnCloseBtnClick() {
  Close();
  BuildingMergeTutorial(ThisScope, building);
}

// Hides the staff info pop-up, asks DiyUIExecutor to hide its panel and passes along the step to
// take afterwards. It touches no panel members, so it can run after the pop-up has closed. Without
// that executor nothing further happens.
void EmployeeAutomationPanel::BuildingMergeTutorial(Vosk::ILifeScope* scope, Building* facility) {
  if (auto* staff = Service<EmployeeInfoExecutor>(scope)) staff->Hide(true, true);
  auto* diy = Service<DiyUIExecutor>(scope);
  if (!diy) return;
  // Services and merge state are read when this step runs, not when it is created, so a change
  // made in between is respected. The tutorial starts only if the building's merge state is Unlock
  // at that moment.
  std::function<void()> then = [scope, facility] {
    auto* save = Service<MaroviaSaveModel>(scope);
    auto* tutorial = ITutorialGuide::In(scope);
    if (!save || !tutorial || !facility) return;
    const BuildingMergeInfo* merge = save->GetBuildingMergeInfo(facility->bId);
    if (merge && merge->BuildingMergeState == mc::BuildingMergeState::Unlock) tutorial->StartBuildingMerge(facility);
  };
  Send(diy, DiyUIMsg::SetSailHideDiyPanel, then);
}

void EmployeeAutomationPanel::ReceiveClick() {
  if (!building || !employeeConfig) return;
  // Copied to locals so that the callback captures these two values and not the panel.
  Vosk::ILifeScope* scope = ThisScope;
  Building* facility = building;
  // The pop-up is gone by the time the hiring reward is collected.
  const auto paid = StaffUi::PayAutomationReward(ThisScope, *building, *employeeConfig,
                                                 [scope, facility] { BuildingMergeTutorial(scope, facility); });
  // Nothing was paid, so the pop-up stays open.
  if (paid == StaffUi::AutomationPaid::None) return;
  Close();
  if (paid == StaffUi::AutomationPaid::MaxLevel) {
    // The staff section in the building panel may still show the old stage after this payment, so
    // a refresh is requested.
    Send(Service<DiyUIExecutor>(ThisScope), DiyUIMsg::RefreshAutomation);
  }
}

// Stops an entrance that is still running before the panel goes, then releases the atlas and
// leaves the rest to the base class. The sequence is reset, so a repeated call does not kill it
// twice.
void EmployeeAutomationPanel::OnHide() {
  if (showSeq_) {
    showSeq_->Kill();
    showSeq_.reset();
  }
  if (auto* assets = Service<AssetsManager>(ThisScope)) assets->ReleaseAutomationAtlas();
  UIPanel::OnHide();
}

EmployeeAutomationExecutor::EmployeeAutomationExecutor() {
  // The panel is loaded synchronously from the path shared through UICommon.
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
EmployeeAutomationExecutor::~EmployeeAutomationExecutor() = default;
const sys::TypeInfo& EmployeeAutomationExecutor::PanelType() const { return sys::TypeOf<EmployeeAutomationPanel>(); }

bool EmployeeAutomationExecutor::Escape() {
  // Sent as a message to itself, so it ends in Close with its guard and does not start the merge
  // tutorial the way the close button does.
  if (!ITutorialGuide::Runs(ThisScope())) Send(this, EmployeeAutomationPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
