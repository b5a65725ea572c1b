#include "ReportEvents.h"

#include <cstdio>
#include <string>

#include "engine/core/Time.h"
#include "events/EventManager.h"
#include "runtime/core/EnumNames.h"

namespace runner {

void EventsReport::Poll() {
  Marovia::EventManager* events = events_.Get();
  if (!events) return;
  using G = Marovia::EventControlGroup;
  const double t = engine::Time::unscaledTimeAsDouble();
  for (G group : {G::SailingEvent, G::FindTreasure, G::TipEvent}) {
    const auto g = static_cast<size_t>(group);
    const Marovia::SailingEventType now = events->Reserved(group);
    const Marovia::SailingEventType was = running_[g];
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
    const bool acted = group == G::SailingEvent   ? events->sceneryEventOperation
                       : group == G::FindTreasure ? events->treasureHadOperation
                                                  : events->visitorTipEventOperation;
    acted_[g] = acted_[g] || acted;
  }
}

}  // namespace runner
