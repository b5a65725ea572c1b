/*
 * Ties callbacks to times on an animation clip by keeping two things in step: an event in the clip
 * and a callback in the receiver component on the game object. Binding and unbinding share one
 * routine, which checks its input first and logs a warning instead of failing. The event carries
 * its own time as the float parameter, which is the same key the callback is registered under.
 */
#include "utility/anim/AnimationClipExtensions.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "runtime/text/Formatter.h"

namespace Utility {
namespace {

// The floats are compared exactly, which works because binding stores atPosition unchanged in both
// fields. Unbind with the very same value; one computed another way may differ in the last bit and
// not match.
bool SameEvent(const engine::AnimationEvent& e, float atPosition) {
  return e.functionName == AnimationClipExtensions::OnTimelineEventRaisedMethodName &&
         e.floatParameter == atPosition && e.time == atPosition;
}

}  // namespace

void AnimationClipExtensions::BindCallback(engine::AnimationClip& clip, engine::GameObject* animEvtReceiverObject,
                                           float atPosition, const TimelineCallback& callback) {
  BindOrUnbindCallback(clip, animEvtReceiverObject, atPosition, callback, true);
}

void AnimationClipExtensions::UnbindCallback(engine::AnimationClip& clip, engine::GameObject* animEvtReceiverObject,
                                             float atPosition, const TimelineCallback& callback) {
  BindOrUnbindCallback(clip, animEvtReceiverObject, atPosition, callback, false);
}

void AnimationClipExtensions::BindOrUnbindCallback(engine::AnimationClip& clip,
                                                   engine::GameObject* animEvtReceiverObject, float atPosition,
                                                   const TimelineCallback& callback, bool bind) {
  const char* action = bind ? "register" : "unregister";
  if (!animEvtReceiverObject) {
    engine::Debug::LogWarning(sys::Format("Trying to {0} callback for null animation event receiver game object", action));
    return;
  }
  if (!callback) {
    engine::Debug::LogWarning(sys::Format("Trying to {0} null callback for animation clip", action));
    return;
  }
  // Both ends are allowed: a clip of length 2 accepts 0 and 2 but refuses 2.1.
  if (atPosition < 0.0f || atPosition > clip.length) {
    engine::Debug::LogWarning(sys::Format("Trying to {0} callback for position outside of clip timeline", action));
    return;
  }
  if (bind) {
    auto* receiver = animEvtReceiverObject->GetComponent<AnimationEventReceiver>();
    // The receiver is added on first use, so objects need no preparation before binding.
    if (!receiver) receiver = animEvtReceiverObject->AddComponent<AnimationEventReceiver>();
    receiver->RegisterTimelineCallback(atPosition, callback);
    const auto& events = clip.events();
    // One event serves all callbacks at a time. Two callbacks bound at 0.5 share it; a second
    // event there would raise that time twice per pass.
    if (std::none_of(events.begin(), events.end(), [&](const engine::AnimationEvent& e) { return SameEvent(e, atPosition); })) {
      clip.AddEvent(engine::AnimationEvent{OnTimelineEventRaisedMethodName, atPosition, atPosition});
    }
    return;
  }
  auto* receiver = animEvtReceiverObject->GetComponent<AnimationEventReceiver>();
  if (!receiver) {
    engine::Debug::LogWarning("Trying to unregister callback for game object without AnimationEventReceiver component");
    return;
  }
  // The clip's event is touched only when the receiver answers true; otherwise it stays for later
  // use.
  if (!receiver->UnregisterTimelineCallback(atPosition, callback)) return;
  // The list is edited as a copy and handed back through SetEvents, so the clip changes in one
  // step and stays untouched if no event matches.
  std::vector<engine::AnimationEvent> events = clip.events();
  auto it = std::find_if(events.begin(), events.end(), [&](const engine::AnimationEvent& e) { return SameEvent(e, atPosition); });
  if (it == events.end()) {
    engine::Debug::LogWarning(sys::Format("Failed to remove animation event for clip {0}", clip.name));
    return;
  }
  events.erase(it);
  clip.SetEvents(std::move(events));
}

}  // namespace Utility
