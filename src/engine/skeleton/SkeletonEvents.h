#pragma once
// What a playing animation carries and raises: the animation (name, length, its events) and the
// named event handed to Event listeners when the animation's time passes it.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SkeletonDataAsset.h"

namespace engine::skeleton {

struct EventData {
  std::string Name;
};

// One raised event: its data and its time within the animation.
struct Event {
  EventData Data;
  float Time = 0.0f;
};

// An animation of a skeleton's data, copied out of the data asset so that a playing track does not
// depend on the asset staying loaded.
struct Animation {
  std::string Name;
  float Duration = 0.0f;
  std::vector<Event> Events;  // in time order

  static std::shared_ptr<const Animation> From(const engine::SkeletonAnimation& data);
};

}  // namespace engine::skeleton
