/*
 * Keeps lists of callbacks under clip times and runs the list of a time when a clip event reports
 * it. An event enters through OnAnimationEvent, which checks its function name and hands its float
 * parameter to OnTimelineEventRaised as the lookup key.
 */
#include "utility/anim/AnimationEventReceiver.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "runtime/text/Formatter.h"
#include "utility/anim/AnimationClipExtensions.h"

namespace Utility {

void AnimationEventReceiver::RegisterTimelineCallback(float atPosition, const TimelineCallback& callback) {
  if (!callback) {
    engine::Debug::LogWarning("Trying to register null animation timeline callback");
    return;
  }
  // The first callback at a time creates its list. A handle added twice is stored twice and runs
  // twice.
  animationTimelineCallbacks[atPosition].push_back(callback);
}

bool AnimationEventReceiver::UnregisterTimelineCallback(float atPosition, const TimelineCallback& callback) {
  if (!callback) {
    engine::Debug::LogWarning("Trying to unregister null animation timeline callback");
    return false;
  }
  // Times are matched exactly: a callback stored at 0.5 is not found at 0.5001.
  auto it = animationTimelineCallbacks.find(atPosition);
  if (it == animationTimelineCallbacks.end()) {
    engine::Debug::LogWarning(
        sys::Format("Trying to unregister animation timeline callback not registered at timeline position {0}", atPosition));
    return false;
  }
  auto& list = it->second;
  // Compares handles, not functions, and removes one entry per call, the earliest.
  auto found = std::find(list.begin(), list.end(), callback);
  if (found == list.end()) {
    engine::Debug::LogWarning("Failed to unregister animation timeline callback since it was not registered");
    return false;
  }
  list.erase(found);
  if (list.empty()) animationTimelineCallbacks.erase(it);
  return true;
}

void AnimationEventReceiver::OnTimelineEventRaised(float atPosition) {
  auto it = animationTimelineCallbacks.find(atPosition);
  if (it == animationTimelineCallbacks.end() || it->second.empty()) {
    engine::Debug::LogWarning(sys::Format("Callbacks not registered for timeline position {0}", atPosition));
    return;
  }
  // A callback may bind or unbind others: run the list as it was.
  const std::vector<TimelineCallback> calls = it->second;
  for (const auto& call : calls) (*call)();
}

bool AnimationEventReceiver::OnAnimationEvent(const engine::AnimationEvent& e) {
  // False leaves an event with another name unhandled.
  if (e.functionName != AnimationClipExtensions::OnTimelineEventRaisedMethodName) return false;
  OnTimelineEventRaised(e.floatParameter);
  return true;
}

}  // namespace Utility
