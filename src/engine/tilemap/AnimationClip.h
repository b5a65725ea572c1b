#pragma once
// An animation clip as far as timing goes: its name, length and the events it raises at given
// times. Clips are shared assets: every object playing a clip sees the same events.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AnimationEvent {
  std::string functionName;
  float floatParameter = 0.0f;
  float time = 0.0f;
};

class AnimationClip {
 public:
  std::string name;
  float length = 1.0f;

  const std::vector<AnimationEvent>& events() const { return events_; }
  // Events stay ordered by time; equal times keep the order they were added in.
  void AddEvent(const AnimationEvent& e);
  void SetEvents(std::vector<AnimationEvent> events);

 private:
  std::vector<AnimationEvent> events_;
};

// Receives the events of the clips its object plays (by the event's function name).
class IAnimationEventListener {
 public:
  virtual ~IAnimationEventListener() = default;
  // True when the function name is one this listener answers.
  virtual bool OnAnimationEvent(const AnimationEvent& e) = 0;
};

}  // namespace engine
