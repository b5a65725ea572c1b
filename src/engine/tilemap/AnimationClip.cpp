/*
 * Keeps a clip's events sorted by time, for single additions and whole lists alike.
 */
#include "engine/tilemap/AnimationClip.h"

#include <algorithm>

namespace engine {

void AnimationClip::AddEvent(const AnimationEvent& e) {
  // Finds the place after equal times: adding 0.5 to {0.2, 0.5, 0.9} inserts at index 2.
  auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                             [](float t, const AnimationEvent& other) { return t < other.time; });
  events_.insert(at, e);
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  events_ = std::move(events);
}

}  // namespace engine
