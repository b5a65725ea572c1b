/*
 * Runs the found-goods page of the book on the same SailingEventPage template as the special
 * events, with its own table, reward data, red marks and found map. FindGoodsPageTraits supplies
 * those sources, and the manager fetches save and assets from its scope and passes them in with
 * the calls. OnUnlockedNewFindGoods turns a first find into a marked entry, a HUD tip, a save, a
 * message to the book panel and a tracking report, in that order.
 */
#include "progression/collection/FindGoodsCollectionManager.h"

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
#include "data/config/records/EventConfigRecords.h"

namespace Marovia {

// The member names must match those of the event traits, since the template reaches both sets by
// name; the wrappers hide that the save classes name their own methods and fields differently.
struct FindGoodsPageTraits {
  using Detail = FindGoodsCollectionDetail;
  static const ConfigDic<int32_t, FindGoodsCollectionConfig>& Rows(const AssetsManager& a) {
    return a.Collections().FindGoodsCollectionConfigDic;
  }
  // Rows of no event are not part of the book.
  static bool InBook(const FindGoodsCollectionConfig& row) { return row.EventType != SailingEventType::None; }
  static const std::string& Icon(const FindGoodsCollectionConfig& row) { return row.ArticleTexture; }
  static FindGoodsCollectedRewardSaveData* Rewards(const MaroviaSaveModel& s) {
    return s.FindGoodsCollectedRewardSaveData.get();
  }
  static void AddReward(FindGoodsCollectedRewardSaveData& r, SailingEventType t, int32_t v) { r.AddUnlockFindGoods(t, v); }
  // Points into the save data itself, so a change made through it edits the save in memory;
  // SaveRedMarks is the separate step that stores it. Null when the save has no found-goods marks.
  static sys::Dictionary<SailingEventType, bool>* RedMarks(const MaroviaSaveModel& s) {
    return s.FindGoodsCollectSaveData ? &s.FindGoodsCollectSaveData->FindGoodsCollectRedMarkDic : nullptr;
  }
  static void SaveRedMarks(MaroviaSaveModel& s) { s.SaveFindGoodsCollectRedMark(); }
  // FindGoodsDic and SailingEventDic have the same type and key, so returning the wrong one would
  // compile and show met events as found goods.
  static const std::shared_ptr<sys::Dictionary<SailingEventType, bool>>& MetMap(const VisitorEventSaveData& r) {
    return r.FindGoodsDic;
  }
};

namespace {
using GoodsPage = SailingEventPage<FindGoodsPageTraits>;
}

// Creates the page in this file, where the template and its traits are complete; the header only
// declares them.
FindGoodsCollectionManager::FindGoodsCollectionManager() : page_(std::make_unique<GoodsPage>()) {}
FindGoodsCollectionManager::~FindGoodsCollectionManager() = default;

void FindGoodsCollectionManager::OnInit() { page_->Reset(); }

MaroviaSaveModel* FindGoodsCollectionManager::Save() const {
  return ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
}

AssetsManager* FindGoodsCollectionManager::Assets() const {
  return ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
}

const FindGoodsCollectionManager::List& FindGoodsCollectionManager::FindGoodsCollectDetailList() {
  return page_->Entries(Save(), Assets());
}

bool FindGoodsCollectionManager::IsFindGoodsUnLocked(SailingEventType tempEventType) const {
  return GoodsPage::IsMet(Save(), tempEventType);
}

// Counts from the save alone through a static call, so it neither builds nor sorts the entry list.
int32_t FindGoodsCollectionManager::UnlockNum() const {
  return GoodsPage::MetCount(Save());
}

FindGoodsCollectionDetail* FindGoodsCollectionManager::GetFindGoodsDetailByTypeInList(SailingEventType tempEventType) {
  return page_->Find(Save(), Assets(), tempEventType);
}

// Goes through the entry list, building it if needed, and gives false when the type has no entry.
bool FindGoodsCollectionManager::GetIsHasRedMarkById(SailingEventType tempEventType) {
  const FindGoodsCollectionDetail* detail = GetFindGoodsDetailByTypeInList(tempEventType);
  return detail && detail->RedMark;
}

bool FindGoodsCollectionManager::GetFindGoodsIsRedMark(SailingEventType tempEventId) const {
  return GoodsPage::StoredRedMark(Save(), tempEventId);
}

void FindGoodsCollectionManager::ClearRedMarkById(SailingEventType tempEventType) {
  page_->ClearRedMark(Save(), tempEventType);
}

void FindGoodsCollectionManager::OnUnlockedNewFindGoods(SailingEventType sailingEventType) {
  // None is left out of the book by InBook, so it is dropped here before it could reach the lookup
  // and log a warning.
  if (sailingEventType == SailingEventType::None) return;
  auto* save = Save();
  auto* assets = Assets();
  FindGoodsCollectionDetail* detail = page_->Find(save, assets, sailingEventType);
  if (!detail) {
    // Without an entry the mark could never be acknowledged, so none is set.
    engine::Debug::LogWarning(std::string("[Book] no found-goods entry for ") + sys::EnumToString(sailingEventType));
    return;
  }
  GoodsPage::MarkMet(save, *detail);
  Send(ThisScope()->Get<MainUIExecutor>(false), MainPanelMsg::RefreshCollectTip, true);
  if (save) save->SaveFindGoodsCollectRedMark();
  // Both sailing-event pages send this same message; the IllustratedType argument tells the panel
  // which page the type belongs to.
  Send(ThisScope()->Get<IllustratedPanelUIExecutor>(false), IllustratedPanelMsg::UnLockEvent, IllustratedType::FindGoods, sailingEventType);
  // The reported id comes from the event control table, whereas the special-event page reports the
  // id of its collection row.
  const EventControlDetail* control = assets ? assets->GetEventControlDetail(sailingEventType) : nullptr;
  if (auto* track = ThisScope()->Get<TrackManager>(false); track && control)
    track->IllustratedCollectEvent(IllustratedType::FindGoods, control->Id);
}

void FindGoodsCollectionManager::TestAddFindGoods() {
  auto* events = ThisScope() ? ThisScope()->Get<EventManager>(false) : nullptr;
  if (!events) return;
  // Works on a copy, because this loop goes on after each add and the page's own list may be
  // re-sorted meanwhile. The copied shared_ptrs also keep the entries alive.
  const List entries = FindGoodsCollectDetailList();
  for (const auto& detail : entries)
    if (!detail->IsUnlocked) events->AddFindGoodsEvent(detail->Id);
}

void FindGoodsCollectionManager::TestAddAllFindGoods() {
  auto* save = Save();
  auto* assets = Assets();
  auto* events = ThisScope() ? ThisScope()->Get<EventManager>(false) : nullptr;
  if (!events || !assets) return;
  for (const auto& row : assets->Collections().FindGoodsCollectionConfigDic.Values()) {
    if (!row) continue;
    // Looked up again for each row, so IsUnlocked is read as it stands after the adds before it.
    const FindGoodsCollectionDetail* detail = page_->Find(save, assets, row->EventType);
    if (detail && !detail->IsUnlocked) events->AddFindGoodsEvent(detail->Id);
  }
}

}  // namespace Marovia
