/*
 * Prints the grants paid by event pop-ups and the start and close of events in three control
 * groups. A listener on the save queues the grants and Poll prints them, even when there is no
 * event manager. For the groups, Poll compares each reserved event with the one remembered in
 * running_ and notes in acted_ whether the player did something, which the closing line then
 * tells.
 */
#include "ReportEvents.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "events/EventManager.h"
#include "runtime/core/EnumNames.h"

namespace runner {

void EventsReport::ListenGrants() {
  Marovia::MaroviaSaveModel* save = save_.Get();
  // One registration for each save object: the same pointer returns early, another one is listened
  // to anew.
  if (!save || save == listened_) return;
  listened_ = save;
  namespace mc = MaroviaCommon;
  save->ListenAddProperty({this, "runner events"}, [this](mc::PropertyType type, mc::AddPropertyType reason, int32_t value,
                                                        const std::string&) {
    // The reasons only the event pop-ups pay with.
    if (reason != mc::AddPropertyType::drift && reason != mc::AddPropertyType::Seek && reason != mc::AddPropertyType::Randombox &&
        reason != mc::AddPropertyType::tip && reason != mc::AddPropertyType::Scenery)
      return;
    // Only queued here; Poll prints it with the time of that poll. Because the callback writes to
    // grants_ through this, the report must still exist when the save calls it.
    grants_.push_back(sys::EnumToString(type) + " " + std::to_string(value) + " reason " +
                      std::to_string(static_cast<int32_t>(reason)) + " (" + sys::EnumToString(reason) + ")");
  });
}

void EventsReport::Poll() {
  const double t = engine::Time::unscaledTimeAsDouble();
  ListenGrants();
  for (const std::string& grant : grants_) std::printf("marovia: %.2f s event grant: %s\n", t, grant.c_str());
  grants_.clear();
  Marovia::EventManager* events = events_.Get();
  if (!events) return;
  // The groups' kinds are read again only after they changed; while none runs an event there
  // is nothing else to look at.
  const bool changed = events != lookedAt_ || events_.drops() != drops_ || events->ReservedChanges() != reservedChanges_;
  const bool running = std::any_of(running_.begin(), running_.end(),
                                   [](Marovia::SailingEventType e) { return e != Marovia::SailingEventType::None; });
  // A running event keeps the polls going even without a change, because the operation flags below
  // have to be sampled while it runs.
  if (!changed && !running) return;
  lookedAt_ = events;
  drops_ = events_.drops();
  reservedChanges_ = events->ReservedChanges();
  using G = Marovia::EventControlGroup;
  for (G group : {G::SailingEvent, G::FindTreasure, G::TipEvent}) {
    const auto g = static_cast<size_t>(group);
    // Without a change the remembered event stands in for the manager's, so was and now are equal
    // and neither line prints.
    const Marovia::SailingEventType now = changed ? events->Reserved(group) : running_[g];
    const Marovia::SailingEventType was = running_[g];
    // A group going straight from one event to another prints the close of the old one and then
    // the start of the new one. The arrays are indexed by the group's enum value, so a group added
    // to the loop needs room in both.
    if (was != now && was != Marovia::SailingEventType::None)
      std::printf("marovia: %.2f s event close: group %d %s %s\n", t, static_cast<int>(g),
                  sys::EnumToString(was).c_str(), acted_[g] ? "acted" : "auto");
    if (was != now && now != Marovia::SailingEventType::None)
      std::printf("marovia: %.2f s event start: group %d %s\n", t, static_cast<int>(g), sys::EnumToString(now).c_str());
    running_[g] = now;
    if (now == Marovia::SailingEventType::None) {
      acted_[g] = false;
      continue;
    }
    // Each group has its own operation flag in the manager.
    const bool acted = group == G::SailingEvent   ? events->sceneryEventOperation
                       : group == G::FindTreasure ? events->treasureHadOperation
                                                  : events->visitorTipEventOperation;
    // Once set, the mark stays until the group is empty, so a flag the manager clears before the
    // close still counts as acted.
    acted_[g] = acted_[g] || acted;
  }
}

}  // namespace runner
