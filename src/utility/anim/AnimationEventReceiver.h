#pragma once
// Calls code at chosen times of the clips its object plays. Clip events name the operation
// "OnTimelineEventRaised" with their time as the parameter; the callbacks live here, per object.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/tilemap/AnimationClip.h"

namespace Utility {

// A callback is identified by its handle, so it can be unbound again. Null is no callback.
using TimelineCallback = std::shared_ptr<const std::function<void()>>;
inline TimelineCallback MakeTimelineCallback(std::function<void()> fn) {
  return std::make_shared<const std::function<void()>>(std::move(fn));
}

class AnimationEventReceiver : public engine::MonoBehaviour, public engine::IAnimationEventListener {
 public:
  std::map<float, std::vector<TimelineCallback>> animationTimelineCallbacks;

  void RegisterTimelineCallback(float atPosition, const TimelineCallback& callback);
  // True when the callback was registered at that time and is now removed.
  bool UnregisterTimelineCallback(float atPosition, const TimelineCallback& callback);
  void OnTimelineEventRaised(float atPosition);

  bool OnAnimationEvent(const engine::AnimationEvent& e) override;
};

}  // namespace Utility
