#pragma once
// Plays clips on layers. Headless: each layer has a current state with its clips and a time that
// advances with the frame; events whose time is passed are raised on the object's listeners.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/tilemap/AnimationClip.h"

namespace engine {

class Animator : public MonoBehaviour {
 public:
  // The clips of the controller; an animator without a controller lists none.
  std::vector<std::shared_ptr<AnimationClip>> controllerClips;

  // Starts the clip on the layer as the only clip of its current state (from time 0).
  void Play(const std::shared_ptr<AnimationClip>& clip, int32_t layer = 0);
  // Enters the named state on the layer: its clip is the controller's clip of that name, if any;
  // a state without a clip still counts as the current one.
  void Play(const std::string& stateName, int32_t layer = 0);
  // The state entered last on the layer by name; "" before any, or after a clip was played.
  std::string CurrentStateName(int32_t layer = 0) const;
  // Clips of the state currently playing on the layer (empty when nothing plays there).
  std::vector<std::shared_ptr<AnimationClip>> GetCurrentAnimatorClipInfo(int32_t layer) const;
  float LayerTime(int32_t layer) const;
  // Advances every layer by `seconds` and raises the events passed (the clip loops).
  void Advance(float seconds);

  void Update() override;

 private:
  struct LayerState {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    std::string state;
    float time = 0.0f;
    bool started = false;
  };
  std::vector<LayerState> layers_;
};

// Raises the clip's events with times in [from, to) (from 0 inclusive on a fresh start) on every
// listener component of the object.
void RaiseAnimationEvents(GameObject* target, const AnimationClip& clip, float from, float to, bool includeFrom);

// The older single-clip animation component.
class Animation : public MonoBehaviour {
 public:
  std::shared_ptr<AnimationClip> clip;
};

}  // namespace engine
