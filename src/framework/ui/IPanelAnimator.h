#pragma once
// How panels play their enter and quit animations. The default plays none: it puts the target in
// the animation's end state and reports the end at once. An animator that tweens installs itself
// with PanelAnimators::Set.
#include <functional>
#include <memory>

#include "engine/ui/RectTransform.h"
#include "framework/ui/UIEnums.h"

namespace Vosk {

// A running animation; Kill stops it without its completion.
class IPanelTween {
 public:
  virtual ~IPanelTween() = default;
  virtual void Kill() = 0;
};

class IPanelAnimator {
 public:
  virtual ~IPanelAnimator() = default;
  // bubble: the target starts at (0, -height / 2) and rises to bubbleTargetY; scale: from 0.5 to
  // 1. `onComplete` runs once at the end (never after Kill). Null when nothing keeps running.
  virtual std::shared_ptr<IPanelTween> Enter(EPanelAnimation kind, engine::RectTransform& target, float bubbleTargetY,
                                             std::function<void()> onComplete) = 0;
  // bubble: the target sinks to -height / 2; scale: down to 0.1.
  virtual std::shared_ptr<IPanelTween> Quit(EPanelAnimation kind, engine::RectTransform& target,
                                            std::function<void()> onComplete) = 0;
};

class NoPanelAnimator : public IPanelAnimator {
 public:
  std::shared_ptr<IPanelTween> Enter(EPanelAnimation kind, engine::RectTransform& target, float bubbleTargetY,
                                     std::function<void()> onComplete) override;
  std::shared_ptr<IPanelTween> Quit(EPanelAnimation kind, engine::RectTransform& target,
                                    std::function<void()> onComplete) override;
};

// The animator every panel uses; NoPanelAnimator until set. Reset with the static state.
class PanelAnimators {
 public:
  static IPanelAnimator& Current();
  static void Set(std::shared_ptr<IPanelAnimator> animator);
};

}  // namespace Vosk
