/*
 * Builds the tweens behind a panel's enter and quit animations. Enter and Quit choose a builder by
 * animation kind, the builder wraps the rectangle in getter and setter lambdas, and Run attaches
 * the easing and the completion before wrapping the tween in a handle that can stop it. A kind
 * without a tween finishes on the spot, its completion called before the method returns null.
 */
#include "framework/ui/animation/TweenPanelAnimator.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UIPanel.h"

namespace Vosk {

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

engine::TweenerPtr ScaleTo(RectTransform& target, float to, float duration) {
  engine::Ref<RectTransform> ref(&target);
  return engine::Tweens::To(
      [ref] { return ref ? ref->localScale() : Vector3::one; },
      [ref](Vector3 v) {
        if (ref) ref->SetLocalScale(v);
      },
      Vector3(to, to, to), duration);
}

engine::TweenerPtr AnchorYTo(RectTransform& target, float to, float duration) {
  engine::Ref<RectTransform> ref(&target);
  return engine::Tweens::To(
      [ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
      [ref](float y) {
        if (!ref) return;
        // The position is read afresh on each step and only y replaced, so a change of x made
        // while the tween runs survives.
        Vector2 p = ref->anchoredPosition();
        p.y = y;
        ref->SetAnchoredPosition(p);
      },
      to, duration);
}

std::shared_ptr<IPanelTween> Run(engine::TweenerPtr tween, int32_t ease, std::function<void()> onComplete) {
  tween->SetEase(static_cast<engine::Ease>(ease))->OnComplete(std::move(onComplete));
  return std::make_shared<TweenPanelTween>(std::move(tween));
}

}  // namespace

std::shared_ptr<IPanelTween> TweenPanelAnimator::Enter(EPanelAnimation kind, RectTransform& target,
                                                       float bubbleTargetY, std::function<void()> onComplete) {
  switch (kind) {
    case EPanelAnimation::bubble:
      return Run(AnchorYTo(target, bubbleTargetY, UIPanel::AniEnterDuration), UIPanel::AniEnterEase,
                 std::move(onComplete));
    case EPanelAnimation::scale:
      return Run(ScaleTo(target, 1.0f, UIPanel::AniEnterDuration), UIPanel::AniEnterEase,
                 std::move(onComplete));
    default:
      break;
  }
  // A caller must be ready for its completion to run before it has received the return value,
  // which is null here.
  if (onComplete) onComplete();
  return nullptr;
}

std::shared_ptr<IPanelTween> TweenPanelAnimator::Quit(EPanelAnimation kind, RectTransform& target,
                                                      std::function<void()> onComplete) {
  switch (kind) {
    case EPanelAnimation::bubble:
      // The panel sinks to minus half its own height: one 800 units high ends at y = -400.
      return Run(AnchorYTo(target, -0.5f * target.rect().height, UIPanel::AniQuitDuration),
                 UIPanel::AniQuitEase, std::move(onComplete));
    case EPanelAnimation::scale:
      return Run(ScaleTo(target, UIPanel::AniQuitScale, UIPanel::AniQuitDuration), UIPanel::AniQuitEase,
                 std::move(onComplete));
    default:
      break;
  }
  if (onComplete) onComplete();
  return nullptr;
}

void TweenPanelTween::Kill() {
  if (tween_) tween_->Kill();
}

}  // namespace Vosk
