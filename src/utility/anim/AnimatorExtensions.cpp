/*
 * Finds a clip, turns the wanted position into a time on it and hands both to
 * AnimationClipExtensions together with the component's game object. Calls that take an animator
 * and a clip name go through OnNamedClip, or through OnPlayingClip when they also take a layer.
 * Calls on an Animation component use its own clip directly. A clip that cannot be found leaves
 * everything as it was.
 */
#include "utility/anim/AnimatorExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "runtime/text/Formatter.h"
#include "utility/anim/AnimationClipExtensions.h"

namespace Utility {
namespace {
// Marks the end of a clip whose length is not known until the clip is found. It is compared
// exactly, so a caller's own time of -1 also means the end, while -0.5 is passed on as it is.
constexpr float kAtEnd = -1.0f;
}

std::shared_ptr<engine::AnimationClip> AnimatorExtensions::GetAnimationClip(const engine::Animator* animator,
                                                                            const std::string& clipName) {
  if (!animator) return nullptr;
  // Empty entries are skipped and the name must match exactly, case included. Of two clips with
  // the same name the earlier one is returned.
  for (const auto& clip : animator->controllerClips) {
    if (clip && clip->name == clipName) return clip;
  }
  return nullptr;
}

void AnimatorExtensions::OnNamedClip(engine::Animator* animator, const std::string& clipName, float atPosition,
                                     const TimelineCallback& call) {
  auto clip = GetAnimationClip(animator, clipName);
  // A null animator ends here as well, since the search returns null for it. Past this point the
  // animator can be used without another test.
  if (!clip) {
    engine::Debug::LogError(clipName + ",该动画未找到!");
    return;
  }
  // For a clip of length 2.5, position -1 binds at 2.5, and positions 0 and 1.2 are kept.
  AnimationClipExtensions::BindCallback(*clip, animator->gameObject(), atPosition == kAtEnd ? clip->length : atPosition,
                                        call);
}

void AnimatorExtensions::AddEndEvent(engine::Animator* animator, const std::string& clipName,
                                     const TimelineCallback& call) {
  OnNamedClip(animator, clipName, kAtEnd, call);
}
void AnimatorExtensions::AddStartEvent(engine::Animator* animator, const std::string& clipName,
                                       const TimelineCallback& call) {
  OnNamedClip(animator, clipName, 0.0f, call);
}
void AnimatorExtensions::AddEventWithTime(engine::Animator* animator, const std::string& clipName, float time,
                                          const TimelineCallback& call) {
  OnNamedClip(animator, clipName, time, call);
}

// Without a component or a clip this does nothing and logs nothing, unlike the lookups by name.
void AnimatorExtensions::AddEndEvent(engine::Animation* animation, const TimelineCallback& call) {
  if (animation && animation->clip) AnimationClipExtensions::BindCallback(*animation->clip, animation->gameObject(), animation->clip->length, call);
}
void AnimatorExtensions::AddStartEvent(engine::Animation* animation, const TimelineCallback& call) {
  if (animation && animation->clip) AnimationClipExtensions::BindCallback(*animation->clip, animation->gameObject(), 0.0f, call);
}
// The time goes through unchanged here: -1 has no special meaning for an Animation component.
void AnimatorExtensions::AddEventWithTime(engine::Animation* animation, float time, const TimelineCallback& call) {
  if (animation && animation->clip) AnimationClipExtensions::BindCallback(*animation->clip, animation->gameObject(), time, call);
}

// Binding and unbinding share this path, so both work out the time in the same way. The clip must
// be among those the layer reports at the moment of the call, even to unbind: once the layer has
// moved on, a removal only logs the two warnings.
void AnimatorExtensions::OnPlayingClip(engine::Animator* animator, int32_t layerIndex, const std::string& clipName,
                                       float atPosition, const TimelineCallback& callback, bool bind) {
  std::shared_ptr<engine::AnimationClip> clip;
  if (animator) {
    for (const auto& c : animator->GetCurrentAnimatorClipInfo(layerIndex)) {
      if (c && c->name == clipName) {
        clip = c;
        break;
      }
    }
  }
  if (!clip) {
    engine::Debug::LogWarning(sys::Format("Clip with name {0} not found in layer with index {1}", clipName, layerIndex));
    engine::Debug::LogWarning("Failed to get animation clip for Animator component");
    return;
  }
  // The end is read from the clip again on each call, so adding and removing an end callback agree
  // as long as the clip's length is the same.
  const float at = atPosition == kAtEnd ? clip->length : atPosition;
  AnimationClipExtensions::BindOrUnbindCallback(*clip, animator->gameObject(), at, callback, bind);
}

void AnimatorExtensions::AddClipStartCallback(engine::Animator* animator, int32_t layerIndex,
                                              const std::string& clipName, const TimelineCallback& callback) {
  OnPlayingClip(animator, layerIndex, clipName, 0.0f, callback, true);
}
void AnimatorExtensions::AddClipEndCallback(engine::Animator* animator, int32_t layerIndex, const std::string& clipName,
                                            const TimelineCallback& callback) {
  OnPlayingClip(animator, layerIndex, clipName, kAtEnd, callback, true);
}
void AnimatorExtensions::AddClipCallback(engine::Animator* animator, int32_t layerIndex, const std::string& clipName,
                                         float atPosition, const TimelineCallback& callback) {
  OnPlayingClip(animator, layerIndex, clipName, atPosition, callback, true);
}
void AnimatorExtensions::RemoveClipStartCallback(engine::Animator* animator, int32_t layerIndex,
                                                 const std::string& clipName, const TimelineCallback& callback) {
  OnPlayingClip(animator, layerIndex, clipName, 0.0f, callback, false);
}
void AnimatorExtensions::RemoveClipEndCallback(engine::Animator* animator, int32_t layerIndex,
                                               const std::string& clipName, const TimelineCallback& callback) {
  OnPlayingClip(animator, layerIndex, clipName, kAtEnd, callback, false);
}
void AnimatorExtensions::RemoveClipCallback(engine::Animator* animator, int32_t layerIndex, const std::string& clipName,
                                            float atPosition, const TimelineCallback& callback) {
  OnPlayingClip(animator, layerIndex, clipName, atPosition, callback, false);
}

}  // namespace Utility
