/*
 * Shows the state of one building's merge board and turns taps into the matching screen. The
 * record is looked up in the save model on each use instead of being kept, so the lock test, the
 * refresh and the tap see its current state. Init makes sure the record exists and then refreshes;
 * after that SetPropNum switches between the normal and full displays as the count changes. While
 * locked, the lock display replaces both and count updates are dropped.
 */
#include "ui/deck/MergePropView.h"

#include <algorithm>
#include <string>

#include "common/records/MergeRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tilemap/Animator.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "facilities/core/Building.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "framework/scope/GameScopeType.h"
#include "merge/MergeUnlockInfoUIExecutor.h"
#include "merge/MergeUnlockKeyInfoUIExecutor.h"
#include "runtime/core/Args.h"
#include "runtime/core/EnumNames.h"
#include "runtime/text/Formatter.h"
#include "ui/UiShown.h"
#include "ui/building/ScaleButton2D.h"
#include "ui/deck/DeckViewCommon.h"
#include "ui/hud/common/NumMeshRenderer.h"

namespace Marovia {

MergePropView::~MergePropView() = default;

std::type_index MergePropView::LifeScopeType() const { return Vosk::GameScopeType(); }

// Returns null without a building, a scope, save data or an entry for the building's id. The
// record belongs to the save model, so callers use the pointer at once and do not store it.
BuildingMergeInfo* MergePropView::MergeInfo() const {
  Building* b = building.Get();
  auto* save = thisScope_ ? thisScope_->Get<MaroviaSaveModel>(false) : nullptr;
  if (!b || !save || !save->BuildingMergeData) return nullptr;
  const auto* info = save->BuildingMergeData->BuildingMergeInfoDic.Find(b->bId);
  return info && *info ? info->get() : nullptr;
}

// Either the board or its current round being locked is enough. A missing record reads as not
// locked, so callers that must tell the two apart check MergeInfo first.
bool MergePropView::IsLocked() const {
  const BuildingMergeInfo* info = MergeInfo();
  return info && (info->BuildingMergeState == MaroviaCommon::BuildingMergeState::Lock ||
                  info->mergeRoundState == MaroviaCommon::BuildingMergeState::Lock);
}

void MergePropView::Init(Building* b) {
  building = engine::Ref<Building>(b);
  if (ScaleButton2D* button = btn.Get()) {
    engine::Ref<MergePropView> self(this);
    button->Init([self] {
      if (MergePropView* v = self.Get()) v->OnClick();
    });
  }
  SetActive(lockCon, false);
  auto* save = thisScope_ ? thisScope_->Get<MaroviaSaveModel>(false) : nullptr;
  // The record has to be created before the refresh below, which switches the whole object off
  // when it finds none.
  if (b && save && !MergeInfo()) save->InitBuildingMergeData(b->bId);
  RefreshMergePropView();
  UpdateText();
}

void MergePropView::UpdateText() {
  const bool cn = Utils::IsChinese();
  SetActive(maxCn, cn);
  SetActive(maxEn, !cn);
}

// Picks between three outcomes: no record hides the object, a lock shows only the lock display,
// and otherwise the normal display comes up with the full one hidden until SetPropNum decides. The
// icons load in the background, so they may appear after the rest.
void MergePropView::RefreshMergePropView() {
  if (!MergeInfo()) {
    gameObject()->SetActive(false);
    return;
  }
  if (IsLocked()) {
    SetActive(lockCon, true);
    SetActive(notFullCon, false);
    SetActive(fullCon, false);
    SetActive(maxImgCon, false);
    return;
  }
  SetActive(lockCon, false);
  SetActive(notFullCon, true);
  if (NumMeshRenderer* t = propText.Get()) t->gameObject()->SetActive(true);
  SetActive(fullCon, false);
  (void)tasks().Run(LoadIcons());
}

engine::Task<void> MergePropView::LoadIcons() {
  auto* assets = thisScope_ ? thisScope_->Get<AssetsManager>(false) : nullptr;
  Building* b = building.Get();
  if (!assets || !b || !b->Config) co_return;
  // The type is read before the wait, so the building is not touched again after it. It fills the
  // {0} in the format: a type named X asks for pic_merge_item_X_1.
  const MaroviaCommon::BuildingType type = b->Config->BType;
  // The view's task host cancels the load when the view goes, so `this` stays valid here.
  std::shared_ptr<engine::Sprite> sp =
      co_await assets->GetBuildingMergeSprite(type, sys::Format(SpriteNameFormat, sys::EnumToString(type)));
  // A missing sprite leaves the current textures in place.
  if (!sp) co_return;
  if (SpriteMeshRenderer* r = iconSprite.Get()) r->SetTexture(sp);
  if (SpriteMeshRenderer* r = fullIconSprite.Get()) r->SetTexture(sp);
}

void MergePropView::SetProgress(float progress) {
  // Caps the top end only: 1.4 is stored and drawn as 1, and 0.4 stays as it is.
  const float p = std::min(progress, 1.0f);
  progressMain = p;
  if (engine::SpriteRenderer* bar = progressBar.Get()) {
    DeckViewCommon::SetBarWidth(bar, p);
    bar->gameObject()->SetActive(true);
  }
}

void MergePropView::SetPropNum(int32_t propNum, float progress) {
  // Going on while locked would switch the normal or full display on over the lock.
  if (IsLocked()) return;
  // The limit itself still counts as normal: 9 keeps the usual display, 10 switches to the full
  // one.
  const bool isMax = propNum > FullCount;
  // Both texts get the number, so whichever display is switched on below already shows the right
  // count.
  const std::string text = std::to_string(propNum);
  if (NumMeshRenderer* t = propText.Get()) t->SetText(text);
  if (NumMeshRenderer* t = fullPropText.Get()) t->SetText(text);
  SetProgress(progress);
  SetActive(maxImgCon, isMax);
  SetActive(fullCon, isMax);
  SetActive(notFullCon, !isMax);
  // The icon moves only while there is something to collect and room left: at 1 to 9, not at 0 and
  // not at 10.
  if (engine::Animator* a = iconAnimator.Get()) a->SetEnabled(!isMax && propNum > 0);
}

void MergePropView::OnClick() {
  const BuildingMergeInfo* info = MergeInfo();
  Building* b = building.Get();
  // A record also proves that thisScope_ is set, because MergeInfo returns null without it; the
  // scope lookups below rely on this.
  if (!info || !b) return;
  if (!IsLocked()) {
    if (auto* assets = thisScope_->Get<AssetsManager>(false)) assets->EnterBuildingMerge(*b);
    return;
  }
  const sys::Args args = sys::MakeArgs(engine::Ref<Building>(b), false);
  // Locked boards split by round: round 2 and later open the key pop-up, round 1 or lower opens
  // the plain unlock pop-up. Both get the same arguments.
  if (info->mergeRound > 1) {
    if (auto* keyInfo = thisScope_->Get<MergeUnlockKeyInfoUIExecutor>(false)) keyInfo->Show(args);
  } else if (auto* unlockInfo = thisScope_->Get<MergeUnlockInfoUIExecutor>(false)) {
    unlockInfo->Show(args);
  }
}

ENGINE_COMPONENT_FIELDS(MergePropView, "MergePropView", [](engine::FieldList<MergePropView>& f) {
  f.Link("iconAnimator", &MergePropView::iconAnimator);
  f.Link("propText", &MergePropView::propText);
  f.Link("fullPropText", &MergePropView::fullPropText);
  f.Link("progressBar", &MergePropView::progressBar);
  f.Link("btn", &MergePropView::btn);
  f.Link("iconSprite", &MergePropView::iconSprite);
  f.Link("fullIconSprite", &MergePropView::fullIconSprite);
  f.Link("notFullCon", &MergePropView::notFullCon);
  f.Link("fullCon", &MergePropView::fullCon);
  f.Link("maxImgCon", &MergePropView::maxImgCon);
  f.Link("maxEn", &MergePropView::maxEn);
  f.Link("maxCn", &MergePropView::maxCn);
  f.Link("lockCon", &MergePropView::lockCon);
  f.Link("Bg", &MergePropView::Bg);
});

}  // namespace Marovia
