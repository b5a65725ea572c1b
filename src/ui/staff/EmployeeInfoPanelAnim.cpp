/*
 * Moves the staff panel in and out, browses the appearance previews and plays the level-up
 * effects. An arrow click picks a stage, ShowStage updates the toggles and the lock tip, and a
 * coroutine loads that stage's skeleton if needed and starts its idle animation. InitPreviewAnima
 * has to run before any of these loads, because it notes which skeletons were not loaded yet, and
 * OnHide releases from that list. Opening builds one tween sequence, and closing plays the same
 * sequence backwards.
 */
#include "ui/staff/EmployeeInfoPanel.h"
#include "framework/scope/Send.h"
#include "ui/staff/EmployeeInfoPanelParts.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "common/managers/PropertyAnimaManager.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/ui/UISystem.h"
#include "data/services/ITutorialGuide.h"
#include "ui/building/AttributesInfoItem.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/staff/EmployeeUpgradeCostView.h"
#include "ui/staff/StaffUi.h"

namespace Marovia {

// Needs employeeUpgradeConfig to be set already. Stages that share a skeleton add its name only
// once, because the list is a set.
void EmployeeInfoPanel::InitPreviewAnima() {
  const int32_t rows = employeeUpgradeConfig->MaxLv();
  for (int32_t i = 0; i < StageCount; ++i) {
    const EmployeeUpgradeInfo* row = Row(GetAnimIndex(i, rows));
    if (row && assets_ && !assets_->HadLoadEmployeeSkData(row->SkName)) notLoadedEmployeeSkNames.insert(row->SkName);
    if (static_cast<size_t>(i) < employeeAnima.size()) SetActive(employeeAnima[static_cast<size_t>(i)], false);
  }
}

void EmployeeInfoPanel::PlayLevelUpEffect() {
  engine::skeleton::SkeletonGraphic* back = levelUpBack.Get();
  engine::skeleton::SkeletonGraphic* front = levelUpFront.Get();
  if (back) {
    SetActive(back, true);
    // A forced initialise rebuilds the skeleton, so the effect starts from its first frame even
    // when a previous run was cut short.
    back->Initialize(true);
    if (back->AnimationState()) back->AnimationState()->SetAnimation(0, "hou", false);
  }
  if (front) {
    SetActive(front, true);
    front->Initialize(true);
    if (auto* state = front->AnimationState()) {
      auto entry = state->SetAnimation(0, "qian", false);
      engine::Ref<engine::skeleton::SkeletonGraphic> b(back), f(front);
      if (entry) {
        // The end of the front animation hides both layers, so the back layer is cut off if it
        // runs longer. The Refs cover the case where either graphic is destroyed before then.
        entry->Complete.Add([b, f](engine::skeleton::TrackEntry*) {
          for (auto* sk : {b.Get(), f.Get()}) {
            if (!sk) continue;
            sk->Initialize(true);
            sk->gameObject()->SetActive(false);
          }
        });
      }
    }
  }
}

void EmployeeInfoPanel::PreiveBtnClick(int32_t delta) {
  if (preiveIndex < 0 || preiveIndex >= StageCount || !employeeUpgradeConfig) return;
  const bool manager = employeeUpgradeConfig->EType == EmployeeType::Manager;
  if (!manager) {
    // Both arrows are switched on first, and the branches below then hide the one at the edge.
    // From stage 1, a delta of 1 gives 2 and hides the right arrow; from stage 0, a delta of -1 is
    // held at 0 and hides the left one. For a manager, hidden arrows are not brought back.
    SetActive(leftArrow, true);
    SetActive(rightArrow, true);
  }
  const int32_t stage = preiveIndex + delta;
  if (stage <= 0) {
    preiveIndex = 0;
    SetActive(leftArrow, false);
  } else if (stage == 1) {
    preiveIndex = 1;
  } else {
    preiveIndex = 2;
    SetActive(rightArrow, false);
  }
  ShowStage(preiveIndex);
}

void EmployeeInfoPanel::ShowStage(int32_t stage) {
  for (size_t i = 0; i < previePointToggles.size(); ++i) {
    if (engine::Toggle* t = previePointToggles[i].Get()) t->SetIsOn(static_cast<int32_t>(i) == stage);
  }
  const bool manager = employeeUpgradeConfig->EType == EmployeeType::Manager;
  if (!manager) {
    SetActive(lockTipBg, !(employeeSaveData == nullptr && stage == 0));
    // Integer division turns the level into the stage reached: levels 1 to 4 give 0, 5 to 9 give
    // 1, and 10 gives 2. At level 7, stage 0 shows the "better" text, stage 1 shows no tip, and
    // stage 2 shows the lock with level 10. Someone not yet hired counts as stage 0.
    const int32_t reached = employeeSaveData ? employeeSaveDataLv / 5 : 0;
    if (stage < reached) {
      if (engine::Text* t = lockTipText.Get()) t->SetText(StaffUi::Localised("Staff_title_better"));
      SetActive(lockIcon, false);
    } else if (stage == reached) {
      SetActive(lockTipBg, false);
    } else {
      if (engine::Text* t = lockTipText.Get()) {
        t->SetText(StaffUi::LocalisedFormat("Staff_des_appearance", sys::MakeArgs(lockShipIndex[stage])));
      }
      SetActive(lockIcon, true);
    }
  }
  (void)tasks_.Run(ShowPreiveAnima(stage));
}

engine::Task<void> EmployeeInfoPanel::ShowPreiveAnima(int32_t stage) {
  for (size_t i = 0; i < employeeAnima.size(); ++i) SetActive(employeeAnima[i], static_cast<int32_t>(i) == stage);
  if (static_cast<size_t>(stage) >= employeeAnima.size()) co_return;
  engine::Ref<engine::skeleton::SkeletonGraphic> sk = employeeAnima[static_cast<size_t>(stage)];
  const EmployeeUpgradeInfo* row = Row(GetAnimIndex(stage, employeeUpgradeConfig->MaxLv()));
  if (!sk || !row) co_return;
  if (!sk->skeletonDataAsset() && assets_) {
    // The task host goes with the panel, so `this` is valid after the wait.
    engine::Ref<engine::SkeletonDataAsset> data = co_await assets_->GetEmployeeSkData(employeeUpgradeConfig->EType, row->SkName);
    // The graphic may have been destroyed or the load may have failed during the wait, so both are
    // tested again.
    if (!sk || !data) co_return;
    // If the player has moved to another stage meanwhile, the data still goes to this stage's
    // hidden graphic, and a later visit needs no second load.
    sk->SetSkeletonDataAsset(data);
  }
  if (!sk->skeletonDataAsset()) co_return;
  sk->Initialize(true);
  if (sk->AnimationState()) sk->AnimationState()->SetAnimation(0, StaffUi::IdleAnimName(employeeUpgradeConfig->EType), true);
}

engine::Task<void> EmployeeInfoPanel::PreloadEmployeeSkData() {
  for (int32_t i = 0; i < StageCount && static_cast<size_t>(i) < employeeAnima.size(); ++i) {
    engine::Ref<engine::skeleton::SkeletonGraphic> sk = employeeAnima[static_cast<size_t>(i)];
    const EmployeeUpgradeInfo* row = Row(GetAnimIndex(i, employeeUpgradeConfig->MaxLv()));
    if (!sk || !row || sk->skeletonDataAsset() || !assets_) continue;
    engine::Ref<engine::SkeletonDataAsset> data = co_await assets_->GetEmployeeSkData(employeeUpgradeConfig->EType, row->SkName);
    // ShowPreiveAnima may have filled the same graphic while this load was waiting. Without the
    // second test, initialising again would restart an animation that is already playing.
    if (!sk || !data || sk->skeletonDataAsset()) continue;
    sk->SetSkeletonDataAsset(data);
    sk->Initialize(true);
    if (sk->AnimationState()) sk->AnimationState()->SetAnimation(0, StaffUi::IdleAnimName(employeeUpgradeConfig->EType), true);
  }
}

void EmployeeInfoPanel::ShowAnim(bool isShow) {
  engine::RectTransform* target = TweenTarget.Get();
  if (!target) {
    // Without a tween target there is nothing to slide, so closing hides the panel at once.
    if (!isShow && Executor) Executor->Hide(true, true);
    return;
  }
  if (isShow) {
    if (showSeq_) showSeq_->Kill();
    const float panelH = rectTransform ? rectTransform->rect().height : 0.0f;
    // Places the target just below the panel, assuming centred anchors and pivots. With a panel
    // height of 1920 and a target height of 800 this gives -1360, which puts the target's top edge
    // at -960, the panel's bottom edge.
    const float startY = -(panelH + target->rect().height) / 2.0f;
    target->SetAnchoredPosition({0.0f, startY});
    engine::Ref<EmployeeInfoPanel> self(this);
    showSeq_ = engine::Tweens::Sequence();
    showSeq_->Append(engine::TweenAnchorPosY(target, 0.0f, showAnimDua)->SetEase(engine::Ease::OutSine));
    if (engine::Image* mask = bgMask.Get()) {
      Utils::SetAlpha(mask, 0.0f);
      showSeq_->Join(engine::TweenFade(mask, 0.7f, showAnimDua));
    }
    // Auto-kill is off because closing plays this finished sequence backwards. The tutorial step
    // waits for completion, so it is given the action button at its resting place.
    showSeq_->SetAutoKill(false)->OnComplete([self] {
      auto* p = self.Get();
      if (!p) return;
      p->isTweenEnd = true;
      if (auto* tutorial = ITutorialGuide::In(p->ThisScope)) tutorial->RecruitEmployeeStep6(engine::Ref<engine::RectTransform>(Utils::rectTransform(p->actionBtn.Get())));
    });
    return;
  }
  engine::Ref<EmployeeInfoPanel> self(this);
  if (!showSeq_) {
    if (Executor) Executor->Hide(true, true);
    return;
  }
  // The executor hides the panel only once the sequence is back at its start, so the slide-out
  // stays visible. Closing during the slide-in reverses from the point reached.
  showSeq_->OnRewind([self] {
    auto* p = self.Get();
    if (p && p->Executor) p->Executor->Hide(true, true);
  });
  showSeq_->PlayBackwards();
}

void EmployeeInfoPanel::HidePanel() {
  // Later calls stop here, so the message to the DIY panel and the reversed slide are started only
  // once.
  if (closing_) return;
  closing_ = true;
  if (auto* diy = Service<DiyUIExecutor>(ThisScope)) {
    Send(diy, DiyUIMsg::HideRightObj, true);
  }
  ShowAnim(false);
}

void EmployeeInfoPanel::UpLevelAnima() {
  // Gives null for an unset reference instead of dereferencing it.
  const auto tf = [](const auto& ref) -> engine::Transform* { return ref ? ref->transform() : nullptr; };
  StaffUi::LevelUpPulse(upLevelSeq_, lightBar.Get(),
                        {tf(curValueText), tf(nextValueText), tf(lvText), tf(attributeIconText)});
  if (AttributesInfoItem* rows = attributesInfoItem.Get(); rows && employeeUpgradeConfig)
    rows->UpLevelAnima(employeeUpgradeConfig->EType);
}

}  // namespace Marovia
