/*
 * Draws the merge-key count held in the save and keeps it current. Init finds the save model,
 * subscribes to the change relay and draws once; from then on the relay calls RefreshUI, which
 * either writes the count directly or starts a tween. Both ways end in Write, whose InitKeyNum is
 * the start of the next count. OnDisable ends the subscription, so Init has to run again before
 * changes reach the counter.
 */
#include "ui/hud/counters/MergeUnlockKeyBtn.h"

#include "common/managers/PropertyAnimaManager.h"
#include "common/records/MergeRecords.h"
#include "common/tween/TweenTools.h"
#include "common/utils/Utils.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace Marovia {

namespace {

// Removal finds the listener by this pair, so subscribing and both removals must build it from the
// same pointer and name.
sys::EventKey RelayKey(const MergeUnlockKeyBtn* c) { return {c, "MergeUnlockKeyBtn.RefreshUI"}; }

}  // namespace

MergeUnlockKeyBtn::~MergeUnlockKeyBtn() = default;

std::type_index MergeUnlockKeyBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

// Reads 0 while there is no save model or no building merge data, so the counter can be drawn
// before either exists.
int32_t MergeUnlockKeyBtn::Keys() const {
  return _saveModel && _saveModel->BuildingMergeData ? _saveModel->BuildingMergeData->MergeUnlockKey : 0;
}

void MergeUnlockKeyBtn::Init(bool isClick) {
  if (!_saveModel && BindScope()) _saveModel = ThisScope()->Get<MaroviaSaveModel>(false);
  isClick_ = isClick;
  engine::Ref<MergeUnlockKeyBtn> self(this);
  PropertyAnimaManager::I().RemoveMergeKeyPropertyChanged(RelayKey(this));
  PropertyAnimaManager::I().ListenMergeKeyPropertyChanged(RelayKey(this), [self](MaroviaCommon::PropertyChange c, bool anim) {
    if (MergeUnlockKeyBtn* b = self.Get()) b->RefreshUI(c, anim);
  });
  RefreshUI(MaroviaCommon::PropertyChange::None, false);
  Utils::OnClick(keyBtn.Get(), [self] {
    MergeUnlockKeyBtn* b = self.Get();
    if (!b || !b->isClick_) return;
    if (auto* toast = b->ThisScope() ? b->ThisScope()->Get<ToastUIExecutor>(false) : nullptr)
      toast->Show(sys::MakeArgs(HudText::Get(ToastKey)));
  });
}

void MergeUnlockKeyBtn::Write(int32_t value) {
  InitKeyNum = value;
  if (engine::Text* t = keyText.Get()) t->SetText(std::to_string(value));
}

void MergeUnlockKeyBtn::RefreshUI(MaroviaCommon::PropertyChange, bool anim) {
  if (anim) {
    DiamondConAnimation();
    return;
  }
  Write(Keys());
}

void MergeUnlockKeyBtn::DiamondConAnimation() {
  if (!keyText) return;
  if (countTween_) countTween_->Kill();
  engine::Ref<MergeUnlockKeyBtn> self(this);
  // Each step is remembered as written, so a count restarted half way goes on from what shows.
  countTween_ = TweenTools::ToiL(InitKeyNum, Keys(), CountDua, [self](int32_t v, bool end) {
    // The last step reads the save again: a count from 5 to 8 ends on 9 if another key arrived
    // meanwhile.
    if (MergeUnlockKeyBtn* b = self.Get()) b->Write(end ? b->Keys() : v);
  });
  countTween_->SetDelay(CountDelay);
}

void MergeUnlockKeyBtn::OnDisable() { PropertyAnimaManager::I().RemoveMergeKeyPropertyChanged(RelayKey(this)); }

void MergeUnlockKeyBtn::OnDestroy() {
  if (countTween_) countTween_->Kill();
}

void MergeUnlockKeyBtn::ReadFields(const engine::ComponentFields& f) {
  f.Reference("keyText", keyText);
  f.Reference("keyBtn", keyBtn);
}

ENGINE_TEMPLATE_COMPONENT(MergeUnlockKeyBtn, "MergeUnlockKeyBtn");

}  // namespace Marovia
