#pragma once
// Binds callbacks to times of a clip: the clip gets one event per time, the object's receiver the
// callbacks.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tilemap/AnimationClip.h"
#include "utility/anim/AnimationEventReceiver.h"

namespace Utility {

class AnimationClipExtensions {
 public:
  static constexpr const char* OnTimelineEventRaisedMethodName = "OnTimelineEventRaised";

  static void BindCallback(engine::AnimationClip& clip, engine::GameObject* animEvtReceiverObject, float atPosition,
                           const TimelineCallback& callback);
  static void UnbindCallback(engine::AnimationClip& clip, engine::GameObject* animEvtReceiverObject, float atPosition,
                             const TimelineCallback& callback);
  static void BindOrUnbindCallback(engine::AnimationClip& clip, engine::GameObject* animEvtReceiverObject,
                                   float atPosition, const TimelineCallback& callback, bool bind);
};

}  // namespace Utility
