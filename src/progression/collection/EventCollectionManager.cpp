/*
 * Runs the special-event page of the book by joining the shared SailingEventPage template to the
 * event table and the event parts of the save. EventPageTraits tells the template where rows,
 * rewards, red marks and met events live, and the manager hands it the save and assets it looks up
 * in its scope. Queries pass straight through to the page. OnUnlockedNewEvent does more: it marks
 * the entry, then tells the HUD, saves, tells the book panel and reports to tracking.
 */
#include "progression/collection/EventCollectionManager.h"

#include "engine/core/Debug.h"
#include "events/EventManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "online/track/TrackManager.h"
#include "progression/collection/IllustratedPanelMsg.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "progression/collection/SailingEventPage.h"
#include "runtime/core/EnumNames.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "data/assets/CollectionTables.h"
#include "data/config/records/CollectionConfigRecords.h"

namespace Marovia {

struct EventPageTraits {
  using Detail = EventCollectionDetail;
  static const ConfigDic<int32_t, EventCollectionConfig>& Rows(const AssetsManager& a) { return a.Collections()._eventCollectionConfigDic; }
  // Every row of the event table belongs to the book, unlike the found-goods table, where rows of
  // no event are left out.
  static bool InBook(const EventCollectionConfig&) { return true; }
  static const std::string& Icon(const EventCollectionConfig& row) { return row.EventIcon; }
  static EventCollectedRewardSaveData* Rewards(const MaroviaSaveModel& s) { return s.EventCollectedRewardSaveData.get(); }
  static void AddReward(EventCollectedRewardSaveData& r, SailingEventType t, int32_t v) { r.AddUnlockEvent(t, v); }
  // The save is const, yet the dictionary comes back writable, because it sits behind a pointer
  // and constness does not reach through that. Null means the save holds no red-mark data.
  static sys::Dictionary<SailingEventType, bool>* RedMarks(const MaroviaSaveModel& s) {
    return s.EventCollectSaveData ? &s.EventCollectSaveData->EventCollectRedMarkDic : nullptr;
  }
  static void SaveRedMarks(MaroviaSaveModel& s) { s.SaveEventCollectRedMark(); }
  static const std::shared_ptr<sys::Dictionary<SailingEventType, bool>>& MetMap(const VisitorEventSaveData& r) {
    return r.SailingEventDic;
  }
};

namespace {
using EventPage = SailingEventPage<EventPageTraits>;
}

EventCollectionManager::EventCollectionManager() : page_(std::make_unique<EventPage>()) {}
// Defined here and not in the header, where SailingEventPage is only declared: the unique_ptr
// needs the complete type to delete the page.
EventCollectionManager::~EventCollectionManager() = default;

void EventCollectionManager::OnInit() { page_->Reset(); }

// Looked up anew on each call and never kept. Null without a scope, and callers pass that null on
// to the page.
MaroviaSaveModel* EventCollectionManager::Save() const {
  return ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
}

AssetsManager* EventCollectionManager::Assets() const {
  return ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
}

const EventCollectionManager::List& EventCollectionManager::EventCollectDetailList() {
  return page_->Entries(Save(), Assets());
}

bool EventCollectionManager::IsEventUnLocked(SailingEventType tempEventType) const {
  return EventPage::IsMet(Save(), tempEventType);
}

int32_t EventCollectionManager::UnlockNum() const {
  return EventPage::MetCount(Save());
}

EventCollectionDetail* EventCollectionManager::GetEventDetailByTypeInList(SailingEventType tempEventType) {
  return page_->Find(Save(), Assets(), tempEventType);
}

// Reads the mark from the page's entry, so a type without an entry gives false; GetEventIsRedMark
// asks the save instead.
bool EventCollectionManager::GetIsHasRedMarkById(SailingEventType tempEventType) {
  const EventCollectionDetail* detail = GetEventDetailByTypeInList(tempEventType);
  return detail && detail->RedMark;
}

bool EventCollectionManager::GetEventIsRedMark(SailingEventType tempEventId) const {
  return EventPage::StoredRedMark(Save(), tempEventId);
}

void EventCollectionManager::ClearRedMarkById(SailingEventType tempEventType) {
  page_->ClearRedMark(Save(), tempEventType);
}

void EventCollectionManager::OnUnlockedNewEvent(SailingEventType sailingEventType) {
  if (sailingEventType == SailingEventType::None) return;
  auto* save = Save();
  auto* assets = Assets();
  // The lookup comes first because the entry shows that the page can display the event, and it is
  // also the object MarkMet works on.
  EventCollectionDetail* detail = page_->Find(save, assets, sailingEventType);
  if (!detail) {
    // Without an entry the mark could never be acknowledged, so none is set.
    engine::Debug::LogWarning(std::string("[Book] no event entry for ") + sys::EnumToString(sailingEventType));
    return;
  }
  EventPage::MarkMet(save, *detail);
  Send(ThisScope()->Get<MainUIExecutor>(false), MainPanelMsg::RefreshCollectTip, true);
  // Saving follows MarkMet so that the new mark is part of what gets stored.
  if (save) save->SaveEventCollectRedMark();
  Send(ThisScope()->Get<IllustratedPanelUIExecutor>(false), IllustratedPanelMsg::UnLockEvent, IllustratedType::SpecialEvent, sailingEventType);
  // Tracking gets the id of the collection row, not the enum value, so without a row nothing is
  // reported.
  const EventCollectionConfig* row = assets ? assets->GetEventCollectionConfig(sailingEventType) : nullptr;
  if (auto* track = ThisScope()->Get<TrackManager>(false); track && row)
    track->IllustratedCollectEvent(IllustratedType::SpecialEvent, row->Id);
}

void EventCollectionManager::TestAddEvent() {
  auto* events = ThisScope() ? ThisScope()->Get<EventManager>(false) : nullptr;
  if (!events) return;
  for (const auto& detail : EventCollectDetailList()) {
    if (detail->IsUnlocked) continue;
    events->AddSailingEvent(detail->Id);
    // Leaving right after the first add also means the loop never steps on through a list that the
    // unlock may have re-sorted.
    return;
  }
}

void EventCollectionManager::TestAddAllEvent() {
  auto* save = Save();
  auto* assets = Assets();
  auto* events = ThisScope() ? ThisScope()->Get<EventManager>(false) : nullptr;
  if (!events || !assets) return;
  // Walks the config table and not the page's list, so a re-sort of the list during an add cannot
  // disturb the loop.
  for (const auto& [type, row] : assets->Collections()._eventTypeCollectionConfigDic) {
    (void)row;
    const EventCollectionDetail* detail = page_->Find(save, assets, type);
    if (detail && !detail->IsUnlocked) events->AddSailingEvent(type);
  }
}

}  // namespace Marovia
