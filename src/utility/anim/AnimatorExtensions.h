/*
 * Offers three ways to put a callback on a clip. The first searches the animator's controller
 * clips by name, the second takes the one clip of an Animation component, and the third searches
 * only the clips a layer is playing now. The third can also take a callback off again, given the
 * handle it was added with.
 */
#pragma once
// Callbacks at the start, the end or a given time of an animator's clips, found by name.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/tilemap/AnimationClip.h"
#include "engine/tilemap/Animator.h"
#include "utility/anim/AnimationEventReceiver.h"

namespace Utility {

// Holds no state: the methods are static and work on the components passed in.
class AnimatorExtensions {
 public:
  // The first controller clip with that name, or null.
  static std::shared_ptr<engine::AnimationClip> GetAnimationClip(const engine::Animator* animator,
                                                                 const std::string& clipName);

  // The clip need not be playing. An unknown name logs an error and binds nothing.
  static void AddEndEvent(engine::Animator* animator, const std::string& clipName, const TimelineCallback& call);
  static void AddStartEvent(engine::Animator* animator, const std::string& clipName, const TimelineCallback& call);
  static void AddEventWithTime(engine::Animator* animator, const std::string& clipName, float time,
                               const TimelineCallback& call);

  // Does nothing when the component or its clip is null.
  static void AddEndEvent(engine::Animation* animation, const TimelineCallback& call);
  static void AddStartEvent(engine::Animation* animation, const TimelineCallback& call);
  static void AddEventWithTime(engine::Animation* animation, float time, const TimelineCallback& call);

  // Clips of the state playing on the layer.
  static void AddClipStartCallback(engine::Animator* animator, int32_t layerIndex, const std::string& clipName,
                                   const TimelineCallback& callback);
  // The end is the clip's length at the time of the call.
  static void AddClipEndCallback(engine::Animator* animator, int32_t layerIndex, const std::string& clipName,
                                 const TimelineCallback& callback);
  // A position of -1 means the end here too.
  static void AddClipCallback(engine::Animator* animator, int32_t layerIndex, const std::string& clipName,
                              float atPosition, const TimelineCallback& callback);
  // Call it while the clip is still playing on that layer, otherwise it is not found and the
  // callback stays bound.
  static void RemoveClipStartCallback(engine::Animator* animator, int32_t layerIndex, const std::string& clipName,
                                      const TimelineCallback& callback);
  static void RemoveClipEndCallback(engine::Animator* animator, int32_t layerIndex, const std::string& clipName,
                                    const TimelineCallback& callback);
  static void RemoveClipCallback(engine::Animator* animator, int32_t layerIndex, const std::string& clipName,
                                 float atPosition, const TimelineCallback& callback);

 private:
  // Position -1 stands for the clip's length.
  static void OnPlayingClip(engine::Animator* animator, int32_t layerIndex, const std::string& clipName,
                            float atPosition, const TimelineCallback& callback, bool bind);
  // The same position rule as OnPlayingClip, but it only binds.
  static void OnNamedClip(engine::Animator* animator, const std::string& clipName, float atPosition,
                          const TimelineCallback& call);
};

}  // namespace Utility
