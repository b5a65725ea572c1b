/*
 * Holds the one animator that panels share, and implements the variant that jumps straight to the
 * end state. The slot starts with a TweenPanelAnimator; Set swaps it or, given null, puts a new
 * TweenPanelAnimator back.
 */
#include "framework/ui/IPanelAnimator.h"

#include "framework/ui/animation/TweenPanelAnimator.h"
#include "runtime/core/StaticState.h"

namespace Vosk {

namespace {
struct AnimatorSlot {
  std::shared_ptr<IPanelAnimator> animator = std::make_shared<TweenPanelAnimator>();
};
}  // namespace

std::shared_ptr<IPanelTween> NoPanelAnimator::Enter(EPanelAnimation kind, engine::RectTransform& target,
                                                    float bubbleTargetY, std::function<void()> onComplete) {
  if (kind == EPanelAnimation::bubble) {
    target.SetAnchoredPosition(engine::Vector2(0.0f, bubbleTargetY));
  } else if (kind == EPanelAnimation::scale) {
    target.SetLocalScale(engine::Vector3::one);
  }
  // Runs before the return, so completion code cannot count on the caller having received the
  // result of Enter yet.
  if (onComplete) onComplete();
  return nullptr;
}

std::shared_ptr<IPanelTween> NoPanelAnimator::Quit(EPanelAnimation kind, engine::RectTransform& target,
                                                   std::function<void()> onComplete) {
  if (kind == EPanelAnimation::bubble) {
    engine::Vector2 p = target.anchoredPosition();
    // Only y moves: a height of 200 puts it at -100.
    target.SetAnchoredPosition(engine::Vector2(p.x, -0.5f * target.rect().height));
  } else if (kind == EPanelAnimation::scale) {
    target.SetLocalScale(engine::Vector3(0.1f, 0.1f, 0.1f));
  }
  if (onComplete) onComplete();
  return nullptr;
}

// The slot owns the object, and a later Set may destroy it, so fetch the reference again for each
// use.
IPanelAnimator& PanelAnimators::Current() { return *sys::Singleton<AnimatorSlot>::I().animator; }

void PanelAnimators::Set(std::shared_ptr<IPanelAnimator> animator) {
  sys::Singleton<AnimatorSlot>::I().animator = animator ? std::move(animator) : std::make_shared<TweenPanelAnimator>();
}

}  // namespace Vosk
