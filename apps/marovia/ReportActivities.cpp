/*
 * Compares the activity groups of the save's rotation record with a remembered list and prints the
 * differences. Poll first checks in place whether the list still matches, and gathers the entries
 * again only on a mismatch. A record object other than the last one is listed whole and becomes
 * the new baseline; the same record is compared for status changes, departures and arrivals, in
 * that order. Without a save or a record nothing is touched.
 */
#include "ReportActivities.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/records/ActivityRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "runtime/core/EnumNames.h"

namespace runner {

namespace {

std::string ActivityName(MaroviaCommon::ActivityId id) { return std::string(sys::EnumToString(id)); }
std::string StatusName(int32_t status) {
  return std::string(sys::EnumToString(static_cast<MaroviaCommon::ActivityDetailStatus>(status)));
}

}  // namespace

void ActivitiesReport::Poll() {
  auto* save = save_.Get();
  const auto* record = save ? save->ActivityCarouselSaveData.get() : nullptr;
  if (!record) return;
  // Most frames hold the same entries in the same order and states as the last look: checked in
  // place, without copying a pointer.
  if (record_ == record) {
    size_t i = 0;
    bool same = true;
    for (const auto& [groupId, group] : record->GroupDic) {
      if (!group) continue;
      for (const auto& entry : group->Activities) {
        if (!entry) continue;
        same = i < seen_.size() && seen_[i].entry == entry && seen_[i].status == static_cast<int32_t>(entry->Status);
        if (!same) break;
        ++i;
      }
      if (!same) break;
    }
    // The count catches entries missing from the end: with three remembered and only the first two
    // left, same stays true but i is 2, so the full comparison below runs.
    if (same && i == seen_.size()) return;
  }
  const double t = engine::Time::unscaledTimeAsDouble();
  std::vector<std::shared_ptr<Marovia::ActivityDetailSaveData>> now;
  for (const auto& [groupId, group] : record->GroupDic)
    if (group)
      for (const auto& entry : group->Activities)
        if (entry) now.push_back(entry);
  // The record's identity decides between listing and comparing: against another record's entries
  // the remembered ones could all look departed.
  if (record_ != record) {
    record_ = record;
    seen_.clear();
    std::string groups;
    for (const auto& [groupId, group] : record->GroupDic) {
      if (!group) continue;
      groups += " " + std::to_string(groupId) + " [";
      bool first = true;
      for (const auto& entry : group->Activities) {
        if (!entry) continue;
        groups += (first ? "" : ", ") + ActivityName(entry->Id) + " " + StatusName(static_cast<int32_t>(entry->Status));
        first = false;
      }
      groups += "]";
    }
    std::printf("marovia: %.2f s activity groups:%s\n", t, groups.empty() ? " none" : groups.c_str());
    for (const auto& entry : now) seen_.push_back({entry, static_cast<int32_t>(entry->Status)});
    return;
  }
  // Statuses go first, while seen_ still has the departed entries, so one that changed and then
  // left gets both lines. The shared pointer in Seen keeps such an entry readable after its group
  // let go of it.
  for (auto& s : seen_) {
    const int32_t status = static_cast<int32_t>(s.entry->Status);
    if (status != s.status)
      std::printf("marovia: %.2f s activity %s: %s -> %s\n", t, ActivityName(s.entry->Id).c_str(),
                  StatusName(s.status).c_str(), StatusName(status).c_str());
    s.status = status;
  }
  for (auto it = seen_.begin(); it != seen_.end();) {
    if (std::find(now.begin(), now.end(), it->entry) != now.end()) {
      ++it;
      continue;
    }
    std::printf("marovia: %.2f s activity %s: left its group\n", t, ActivityName(it->entry->Id).c_str());
    it = seen_.erase(it);
  }
  // Entries are matched by pointer over all groups together, so one moved to another group prints
  // neither a departure nor an arrival.
  for (const auto& entry : now) {
    if (std::any_of(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.entry == entry; })) continue;
    std::printf("marovia: %.2f s activity %s: new, %s\n", t, ActivityName(entry->Id).c_str(),
                StatusName(static_cast<int32_t>(entry->Status)).c_str());
    seen_.push_back({entry, static_cast<int32_t>(entry->Status)});
  }
}

}  // namespace runner
