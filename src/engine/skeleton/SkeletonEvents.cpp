/*
 * Copies an asset's animation into a shared read-only Animation and sorts its events by time,
 * since TrackEntry::SetTrackTime stops its scan at the first event still ahead.
 */
#include "engine/skeleton/SkeletonEvents.h"

#include <algorithm>

namespace engine::skeleton {

std::shared_ptr<const Animation> Animation::From(const engine::SkeletonAnimation& data) {
  auto a = std::make_shared<Animation>();
  a->Name = data.name;
  a->Duration = data.duration;
  for (const auto& e : data.events) a->Events.push_back(Event{EventData{e.name}, e.time});
  // Events of one time keep their listed order.
  std::stable_sort(a->Events.begin(), a->Events.end(), [](const Event& x, const Event& y) { return x.Time < y.Time; });
  return a;
}

}  // namespace engine::skeleton
