/*
 * Tracks one clip and one time per layer and turns elapsed time into event calls. Play resets a
 * layer, Update feeds the frame's time to Advance, and Advance hands each stretch of clip time to
 * RaiseAnimationEvents, which calls the listeners on the object.
 */
#include "engine/tilemap/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

void RaiseAnimationEvents(GameObject* target, const AnimationClip& clip, float from, float to, bool includeFrom) {
  if (!target) return;
  const std::vector<AnimationEvent> events = clip.events();  // a listener may change the clip
  for (const AnimationEvent& e : events) {
    // The end is included and the start normally is not, so windows that meet at a time raise its
    // event once. includeFrom admits an event exactly at the start.
    const bool inside = (includeFrom ? e.time >= from : e.time > from) && e.time <= to;
    if (!inside) continue;
    for (auto* listener : target->GetComponents<IAnimationEventListener>()) listener->OnAnimationEvent(e);
  }
}

void Animator::Play(const std::shared_ptr<AnimationClip>& clip, int32_t layer) {
  if (layer < 0) return;
  // Playing on layer 2 first also creates layers 0 and 1, which stay empty and are skipped by
  // Advance.
  if (static_cast<size_t>(layer) >= layers_.size()) layers_.resize(static_cast<size_t>(layer) + 1);
  LayerState& s = layers_[static_cast<size_t>(layer)];
  s.clips.clear();
  s.state.clear();
  // A null clip leaves the layer reset with nothing playing.
  if (clip) s.clips.push_back(clip);
  s.time = 0.0f;
  s.started = false;
}

void Animator::Play(const std::string& stateName, int32_t layer) {
  if (layer < 0) return;
  std::shared_ptr<AnimationClip> found;
  for (const auto& clip : controllerClips)
    if (clip && clip->name == stateName) {
      found = clip;
      break;
    }
  // Must come before the name is stored: this call clears the state and, even with no clip found,
  // creates the layer indexed next.
  Play(found, layer);
  layers_[static_cast<size_t>(layer)].state = stateName;
}

std::string Animator::CurrentStateName(int32_t layer) const {
  if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return "";
  return layers_[static_cast<size_t>(layer)].state;
}

std::vector<std::shared_ptr<AnimationClip>> Animator::GetCurrentAnimatorClipInfo(int32_t layer) const {
  if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return {};
  return layers_[static_cast<size_t>(layer)].clips;
}

float Animator::LayerTime(int32_t layer) const {
  if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return 0.0f;
  return layers_[static_cast<size_t>(layer)].time;
}

void Animator::Advance(float seconds) {
  for (auto& s : layers_) {
    if (s.clips.empty() || !s.clips.front()) continue;
    const std::shared_ptr<AnimationClip> clip = s.clips.front();
    const bool fresh = !s.started;
    s.started = true;
    const float from = s.time;
    const float to = from + seconds;
    // Landing exactly on the end does not wrap, so the next window starts there and excludes it. A
    // length of zero or less stays here too, keeping zero away from fmod.
    if (clip->length <= 0.0f || to <= clip->length) {
      RaiseAnimationEvents(gameObject(), *clip, from, to, fresh);
      s.time = clip->length <= 0.0f ? 0.0f : to;
      continue;
    }
    // Past the end: the rest of this pass, then the start of the next (a frame spans at most one
    // wrap of events).
    RaiseAnimationEvents(gameObject(), *clip, from, clip->length, fresh);
    // With length 1.0, time 0.9 and a step of 0.3, the windows are 0.9 to 1.0, then 0 to 0.2.
    s.time = std::fmod(to, clip->length);
    RaiseAnimationEvents(gameObject(), *clip, 0.0f, s.time, true);
  }
}

void Animator::Update() { Advance(Time::deltaTime()); }

// Templates place animators for views to find; their clips come from code.
ENGINE_COMPONENT_FIELDS(Animator, "Animator", [](FieldList<Animator>&) {});
ENGINE_LINK_ANCHOR(Animator);

}  // namespace engine
