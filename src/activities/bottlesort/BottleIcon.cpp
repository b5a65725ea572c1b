/*
 * Turns a tap on a flask into a pour, a take-back or the pop-up for missing bottles, with
 * isForwardAnima choosing between them. InitBottleIcon has to run first, since it stores the row
 * and scroll content that taps use. InitBottleClick then moves an already poured flask into its
 * slot through the row and flips the flag. The flights and the slot data are left to BottleItem.
 */
#include "activities/bottlesort/BottleIcon.h"

#include "activities/bottlesort/BottleItem.h"
#include "activities/bottlesort/PuzzleMatchManager.h"
#include "activities/bottlesort/PuzzleMatchPanel.h"
#include "activities/bottlesort/PuzzleMatchUIExecutor.h"
#include "activities/module/ActivityCommonExecutors.h"
#include "activities/module/ActivityLifetimeScope.h"
#include "common/audio/AudioManager.h"
#include "common/module/CommonModuleManager.h"
#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Marovia {

BottleIcon::~BottleIcon() = default;
std::type_index BottleIcon::LifeScopeType() const { return typeid(ActivityLifetimeScope); }

std::shared_ptr<engine::skeleton::TrackEntry> BottleIcon::PlayAnima(engine::skeleton::SkeletonGraphic* sk, BottleAnimState first,
                                                                   bool loop, BottleAnimState then) {
  if (!sk || first == BottleAnimState::none) return nullptr;
  // The skeleton may not have been set up yet, and its animation state is asked for just below.
  if (!sk->valid()) sk->Initialize(true);
  engine::skeleton::AnimationState* state = sk->AnimationState();
  if (!state) return nullptr;
  auto entry = state->SetAnimation(0, sys::EnumToString(first), loop);
  if (entry && then != BottleAnimState::none) state->AddAnimation(0, sys::EnumToString(then), true, 0.0f);
  return entry;
}

// This is the button's transform, not the icon's own: BottleItem moves it into a slot while the
// icon stays where it is in the tray.
engine::Transform* BottleIcon::bottleIconTran() const {
  engine::Button* b = bottleBtn.Get();
  return b ? b->transform() : nullptr;
}

void BottleIcon::InitBottleIcon(int32_t bottleID, BottleItem* newBottleItem, engine::RectTransform* content) {
  BottleID = bottleID;
  NewBottleItem = engine::Ref<BottleItem>(newBottleItem);
  content_ = engine::Ref<engine::RectTransform>(content);
  isForwardAnima = true;
  PlayAnima(bottleAnima.Get(), PuzzleMatchManager::GetBottleAnimaYaoHuang(bottleID), false,
            PuzzleMatchManager::GetBottleAnimaIdle(bottleID));
  // The handler holds a Ref and tests it on each click, so it does not rely on the icon still
  // existing.
  engine::Ref<BottleIcon> self(this);
  Utils::OnClick(bottleBtn.Get(), [self] {
    if (BottleIcon* icon = self.Get()) icon->OnTap();
  });
}

void BottleIcon::InitBottleClick() {
  if (BottleItem* row = NewBottleItem.Get()) row->InitBottleClick(this, BottleID);
  if (engine::GameObject* mark = bottleMask.Get()) mark->SetActive(false);
  isForwardAnima = false;
}

void BottleIcon::OnTap() {
  Vosk::ILifeScope* scope = ThisScope();
  auto* manager = scope ? scope->Get<PuzzleMatchManager>(false) : nullptr;
  auto* common = scope ? scope->Get<CommonModuleManager>(true) : nullptr;
  if (common && common->CurStep() == 1 && manager) {
    // During step 1 a flask reacts only if its sibling index equals tutModeIndex: with an index of
    // 2, taps on siblings 0 and 1 end here without a sound.
    const int32_t position = transform()->parent() ? transform()->GetSiblingIndex() : 0;
    if (manager->tutModeIndex != position) return;
    if (auto* ui = scope->Get<PuzzleMatchUIExecutor>(false)) ui->Invoke(PuzzleMatchPanel::TutMode1, {});
  }
  AudioManager::PlayOnce("activity_xiu");
  BottleItem* row = NewBottleItem.Get();
  auto resetScroll = [this] {
    if (engine::RectTransform* c = content_.Get())
      if (c->anchoredPosition().y != 0.0f) c->SetAnchoredPosition(engine::Vector2(c->anchoredPosition().x, 0.0f));
  };
  // Taking back is tested before the bottle count, so a poured flask can be returned even when
  // bottleNum is 0.
  if (!isForwardAnima) {
    isForwardAnima = true;
    resetScroll();
    if (row) row->PlayBackwards(BottleID);
  } else if (manager && manager->bottleNum > 0) {
    isForwardAnima = false;
    if (engine::GameObject* mark = bottleMask.Get()) mark->SetActive(false);
    resetScroll();
    if (row) row->AddBottle(this, BottleID);
  } else if (auto* notEnough = scope ? scope->Get<ActivityNotEnoughExecutor>(false) : nullptr) {
    notEnough->Show(sys::MakeArgs(MaroviaCommon::ActivityId::PuzzleMatch));
  }
}

// NewBottleItem and content_ are not declared here because InitBottleIcon supplies them at run
// time.
void BottleIcon::DeclareFields(engine::FieldList<BottleIcon>& f) {
  f.Link("bottleBtn", &BottleIcon::bottleBtn);
  f.Link("bottleMask", &BottleIcon::bottleMask);
  f.Link("bottleAnima", &BottleIcon::bottleAnima);
  f.Value("BottleID", &BottleIcon::BottleID);
}

ENGINE_COMPONENT_FIELDS(BottleIcon, "BottleIcon", &BottleIcon::DeclareFields);

}  // namespace Marovia
