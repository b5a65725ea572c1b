#pragma once
// The panels' tweened enter and quit animations, in the engine's scaled time: the entrance scales
// up from 0.5 or rises from below in 0.35 s (out-quint), the exit scales down to 0.1 or sinks in
// 0.15 s (in-quint).
//
// The tween writes through a guarded handle and is not bound to the animated rectangle's life: a
// rectangle destroyed mid-animation still lets the animation run out and report its end, so a
// hiding panel always finishes hiding. Kill (a new animation, or the panel destroyed) stops it
// without its completion.
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"
#include "framework/ui/IPanelAnimator.h"

namespace Vosk {

class TweenPanelAnimator : public IPanelAnimator {
 public:
  std::shared_ptr<IPanelTween> Enter(EPanelAnimation kind, engine::RectTransform& target, float bubbleTargetY,
                                     std::function<void()> onComplete) override;
  std::shared_ptr<IPanelTween> Quit(EPanelAnimation kind, engine::RectTransform& target,
                                    std::function<void()> onComplete) override;
};

// The running tween of one panel animation.
class TweenPanelTween : public IPanelTween {
 public:
  explicit TweenPanelTween(engine::TweenPtr tween) : tween_(std::move(tween)) {}
  void Kill() override;
  const engine::TweenPtr& tween() const { return tween_; }

 private:
  engine::TweenPtr tween_;
};

}  // namespace Vosk
