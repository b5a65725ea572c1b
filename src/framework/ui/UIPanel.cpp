#include "framework/ui/UIPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "framework/ui/UIExecutor.h"

namespace Vosk {

namespace {
// The panel whose hide is completing (its OnHide runs), if any; hides complete one inside another
// when a panel's OnHide hides others.
UIPanel* completingHide = nullptr;
}  // namespace

UIPanel::UIPanel() = default;
UIPanel::~UIPanel() = default;

void UIPanel::Init(ILifeScope* scope, UIExecutor* executor, UISystem* system, std::function<void(EPanelAction)> action) {
  ThisScope = scope;
  Executor = executor;
  uiSystem = system;
  panelActionHandle = std::move(action);
  rectTransform = dynamic_cast<engine::RectTransform*>(transform());
  if (auto* rt = rectTransform.Get()) {
    rt->SetOffsetMin(engine::Vector2(0.0f, 0.0f));
    rt->SetOffsetMax(engine::Vector2(0.0f, 0.0f));
  }
}

void UIPanel::DeclareFields(engine::FieldList<UIPanel>& f) {
  f.Value("panelAnimation", &UIPanel::panelAnimation);
  f.Value("quipAnimation", &UIPanel::quipAnimation);
  f.Value("AniBubbleTarPosY", &UIPanel::AniBubbleTarPosY);
  f.Link("TweenTarget", &UIPanel::TweenTarget);
}

void UIPanel::ReadFields(const engine::ComponentFields& fields) {
  static const engine::FieldList<UIPanel> list = [] {
    engine::FieldList<UIPanel> l;
    DeclareFields(l);
    return l;
  }();
  list.Read(*this, fields);
}

void UIPanel::Show(const sys::Args& /*args*/) {
  gameObject()->SetActive(true);
  transform()->SetAsLastSibling();
  isHide = false;
  UpdatePanel();
  if (isShow) return;
  StopTween();
  if_update = false;
  isShow = true;
  EnterAnimation();
}

void UIPanel::Hide(bool hard) {
  if (isHide) {
    if (hard && tweener) {
      // A hard hide while the quit animation runs ends it now, so the close completes (and its
      // callback runs) although the instance may be destroyed right after.
      StopTween();
      OnAnimationCompleted(EPanelAction::quit);
    } else {
      Report(EPanelAction::quit);
    }
  } else {
    isHide = true;
    OnQuitBefore();
    StopTween();
    if (hard) {
      OnAnimationCompleted(EPanelAction::quit);
    } else {
      QuitAnimation();
    }
  }
  isShow = false;
  isTweenEnd = false;
}

void UIPanel::EnterAnimation() {
  auto* target = TweenTarget.Get();
  if (target && panelAnimation != EPanelAnimation::none) {
    if (panelAnimation == EPanelAnimation::bubble) {
      target->SetAnchoredPosition(engine::Vector2(0.0f, -0.5f * target->rect().height));
    } else {
      target->SetLocalScale(engine::Vector3(AniScale, AniScale, AniScale));
    }
    tweener = PanelAnimators::Current().Enter(panelAnimation, *target, AniBubbleTarPosY, Completion(EPanelAction::enter));
    return;
  }
  OnAnimationCompleted(EPanelAction::enter);
}

void UIPanel::QuitAnimation() {
  auto* target = TweenTarget.Get();
  if (target && quipAnimation != EPanelAnimation::none) {
    tweener = PanelAnimators::Current().Quit(quipAnimation, *target, Completion(EPanelAction::quit));
    return;
  }
  OnAnimationCompleted(EPanelAction::quit);
}

void UIPanel::OnAnimationCompleted(EPanelAction action) {
  if (action == EPanelAction::enter) {
    if_update = true;
    Report(EPanelAction::enter);
    return;
  }
  engine::Ref<UIPanel> self(this);
  // The close callback belongs to this hide. It is taken before the panel's own OnHide, whose
  // work (a guide that hides every panel, a follow-up pop-up) may hide this panel again, destroy it
  // or detach it from its executor, and it runs after that work, whatever it did, and before the
  // executor is told (which destroys the instance when asked to).
  std::function<void()> closed;
  if (Executor) closed = std::exchange(Executor->OnHideCb, nullptr);
  {
    struct Completing {
      UIPanel* outer;
      ~Completing() { completingHide = outer; }
    } completing{std::exchange(completingHide, this)};
    OnHide();
  }
  if (closed) closed();
  Report(EPanelAction::quit);
  // The executor may have destroyed the instance; deactivation is then pointless but harmless.
  if (self) gameObject()->SetActive(false);
}

void UIPanel::OnHide() {
  // Outside a hide's completion (a panel made without the UI system closing itself) the callback
  // runs here; within one it was taken by the completion.
  if (completingHide != this && Executor && Executor->OnHideCb) {
    auto cb = std::exchange(Executor->OnHideCb, nullptr);
    cb();
  }
  StopTween();
}

void UIPanel::Report(EPanelAction action) {
  // A copy: the executor may drop this panel (and its handle) while the call runs.
  auto handle = panelActionHandle;
  if (handle) handle(action);
}

void UIPanel::StopTween() {
  if (tweener) std::exchange(tweener, nullptr)->Kill();
}

std::function<void()> UIPanel::Completion(EPanelAction action) {
  engine::Ref<UIPanel> self(this);
  return [self, action] {
    if (auto* panel = self.Get()) {
      panel->tweener = nullptr;
      panel->OnAnimationCompleted(action);
    }
  };
}

}  // namespace Vosk
