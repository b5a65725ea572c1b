/*
 * Shows the next reward role with a progress bar and opens the reward notes on a click. Init
 * chooses what to show from a SolicitingDisplay and passes it to RefreshUI. ProgressAnima replays
 * Init in the middle of a pulse of the number. The display is kept as a bare pointer and read
 * again by that later call, so it must outlive the animation.
 */
#include "ui/voyage/AssuresRewardRoleView.h"

#include "data/config/records/RoleConfigRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/text/Formatter.h"
#include "ui/voyage/AssuresRewardReadMeUIExecutor.h"
#include "voyage/recruit/SolicitingDisplay.h"
#include "voyage/recruit/SolicitingManager.h"

namespace Marovia {

AssuresRewardRoleView::~AssuresRewardRoleView() = default;

std::type_index AssuresRewardRoleView::LifeScopeType() const { return Vosk::GameScopeType(); }

// Casts before dividing, as whole-number division would turn 3 / 10 into 0; the result is three
// tenths of ProgressMaxW. A target of 0 or less gives the full width and avoids dividing by zero.
float AssuresRewardRoleView::BarWidth(int32_t cur, int32_t target) {
  if (target <= 0) return ProgressMaxW;
  return static_cast<float>(cur) / static_cast<float>(target) * ProgressMaxW;
}

void AssuresRewardRoleView::Start() {
  engine::Ref<AssuresRewardRoleView> self(this);
  Utils::OnClick(btn.Get(), [self] {
    AssuresRewardRoleView* v = self.Get();
    Vosk::ILifeScope* scope = v ? v->ThisScope() : nullptr;
    if (auto* notes = scope ? scope->Get<AssuresRewardReadMeUIExecutor>(false) : nullptr) notes->Show({});
  });
}

// Kills the pulse so that it does not go on scaling a text that is being destroyed with the view.
void AssuresRewardRoleView::OnDestroy() {
  if (_seq) _seq->Kill();
  _seq.reset();
}

void AssuresRewardRoleView::Init(const SolicitingDisplay* display) {
  _display = display;
  if (!display) return;
  // Below the target the display's own numbers are shown, such as 3 of 10. At 10 of 10 that reward
  // is complete, so the view moves on to the manager's current row and starts it at 0.
  if (display->AdvancedSolicitingTimes < display->TargetSolicitingTimes) {
    RefreshUI(display->TargetRewardRole, display->AdvancedSolicitingTimes, display->TargetSolicitingTimes);
    return;
  }
  auto* soliciting = ThisScope() ? ThisScope()->Get<SolicitingManager>(false) : nullptr;
  const AccumulatedSolicitation* next = soliciting ? soliciting->GetCurAccumulatedSolicitationConfig() : nullptr;
  if (!next) {
    // With no further reward the whole strip is hidden. Nothing in Init shows it again, so the
    // caller has to activate it first.
    gameObject()->SetActive(false);
    return;
  }
  RefreshUI(next->Passengerid, 0, next->SolicitationFrequency);
}

void AssuresRewardRoleView::RefreshUI(MaroviaCommon::RoleType roleType, int32_t curValue, int32_t targetValue) {
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  if (engine::Image* icon = roleIcon.Get(); icon && assets) icon->SetSprite(assets->GetVisitorPopHeadSprite(roleType));
  if (engine::Text* t = progressMax.Get()) t->SetText(sys::Format("/{0}", targetValue));
  if (engine::Text* t = progressText.Get()) t->SetText(sys::Format("{0}", curValue));
  Utils::SetWidthWithCurrentAnchors(progressBar.Get(), BarWidth(curValue, targetValue));
}

// Enlarges the number, refreshes it at its largest, then shrinks it back to scale 1 and runs
// action. Without a text there is nothing to pulse, so the refresh and action happen at once.
void AssuresRewardRoleView::ProgressAnima(std::function<void()> action) {
  // Ends a pulse still running, since two would scale the same text against each other.
  if (_seq) _seq->Kill();
  engine::Text* text = progressText.Get();
  if (!text) {
    Init(_display);
    if (action) action();
    return;
  }
  engine::Ref<AssuresRewardRoleView> self(this);
  _seq = engine::Tweens::Sequence();
  _seq->Append(engine::TweenScale(text->transform(), PulseScale, PulseHalf));
  _seq->AppendCallback([self] {
    // Reads _display when the callback fires, so an Init made during the first half of the pulse
    // decides what is shown.
    if (AssuresRewardRoleView* v = self.Get()) v->Init(v->_display);
  });
  _seq->Append(engine::TweenScale(text->transform(), 1.0f, PulseHalf));
  _seq->OnComplete([action = std::move(action)] {
    if (action) action();
  });
}

ENGINE_COMPONENT_FIELDS(AssuresRewardRoleView, "AssuresRewardRoleView", [](engine::FieldList<AssuresRewardRoleView>& f) {
  f.Link("roleIcon", &AssuresRewardRoleView::roleIcon);
  f.Link("progressText", &AssuresRewardRoleView::progressText);
  f.Link("progressMax", &AssuresRewardRoleView::progressMax);
  f.Link("progressBar", &AssuresRewardRoleView::progressBar);
  f.Link("btn", &AssuresRewardRoleView::btn);
});

}  // namespace Marovia
