/*
 * Works out the collection book's progress bars, the gifts along them and the red points that
 * announce something new. AnalyseData builds the bars once from the configuration tables, and
 * GetRefreshProgressBarDataByType later renews a page in place. Reached counts come from the page
 * managers, while picked gifts are kept in the save model under their progress id. A missing
 * scope, save or manager gives zero, false or an empty result.
 */
#include "progression/collection/CollectIllustratedManager.h"

#include "data/assets/AssetsManager.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "online/track/TrackManager.h"
#include "progression/collection/EventCollectionManager.h"
#include "progression/collection/FindGoodsCollectionManager.h"
#include "progression/collection/RoleCollectionManager.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "voyage/ports/PortCollectionManager.h"
#include "data/assets/CollectionTables.h"
#include "data/config/records/CollectionConfigRecords.h"
#include "data/records/FeatureRecords.h"

namespace Marovia {

CollectIllustratedManager::CollectIllustratedManager() = default;
CollectIllustratedManager::~CollectIllustratedManager() = default;

// Looked up at each call and null without a scope or save model, so callers test the result.
MaroviaSaveModel* CollectIllustratedManager::Save() const {
  return ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
}

AssetsManager* CollectIllustratedManager::Assets() const {
  return ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
}

// A page whose milestones need nothing shows an empty bar rather than a division by zero.
float CollectIllustratedManager::Percent(int32_t reached, int32_t total) {
  // The cast comes before the division, so 3 of 12 gives 0.25 and not 0. The result is not capped:
  // 15 of 12 gives 1.25.
  return total > 0 ? static_cast<float>(reached) / static_cast<float>(total) : 0.0f;
}

// Builds the bars if needed but does not renew existing ones; their counts date from the build or
// the page's last refresh.
const CollectIllustratedManager::BarMap& CollectIllustratedManager::ProgressBarDataDic() {
  AnalyseData();
  return bars_;
}

void CollectIllustratedManager::AnalyseData() {
  if (analysed_) return;
  auto* assets = Assets();
  if (!assets) return;
  // Set only once the assets are there, so a call that comes too early leaves the work to a later
  // one.
  analysed_ = true;
  for (const auto& [page, rows] : assets->Collections().CollectProgressDictionary) {
    auto bar = std::make_shared<ProgressBarData>();
    bar->curReachedNum = GetQuantityReachedNumByType(page);
    // The last row's value is the full bar, which relies on rows in rising order. Values 5, 10 and
    // 20 give a total of 20 and gift positions 0.25, 0.5 and 1.
    bar->totalValue = rows.empty() ? 0 : rows.back()->Value;
    bar->progressPercent = Percent(bar->curReachedNum, bar->totalValue);
    for (const auto& row : rows) {
      auto gift = std::make_shared<ProgressBarGift>();
      gift->progressId = row->Id;
      gift->targetValue = row->Value;
      gift->CoinReward = row->CoinReward;
      gift->DiamondReward = row->DiamondReward;
      gift->giftBtnPos = Percent(row->Value, bar->totalValue);
      gift->isCanPickedUp = GetIsCanPickUpByCollectType(row->Id, bar->curReachedNum, row->Value);
      gift->isPickUped = GetIsPickUped(row->Id, page);
      bar->progressBarGifts.push_back(std::move(gift));
    }
    bars_.Set(page, std::move(bar));
  }
}

// Updates the stored bar and returns that same object, so views that hold it see the new numbers.
// Totals and gift positions stay as built. An unknown page gets a new empty bar, not null.
std::shared_ptr<ProgressBarData> CollectIllustratedManager::GetRefreshProgressBarDataByType(IllustratedType illustratedType) {
  AnalyseData();
  const auto* found = bars_.Find(illustratedType);
  if (!found || !*found) return std::make_shared<ProgressBarData>();
  const auto& bar = *found;
  bar->curReachedNum = GetQuantityReachedNumByType(illustratedType);
  bar->progressPercent = Percent(bar->curReachedNum, bar->totalValue);
  for (const auto& gift : bar->progressBarGifts) {
    gift->isCanPickedUp = GetIsCanPickUpByCollectType(gift->progressId, bar->curReachedNum, gift->targetValue);
    gift->isPickUped = GetIsPickUped(gift->progressId, illustratedType);
  }
  return bar;
}

namespace {
// A milestone's record, made on its first use.
CollectGift& GiftOf(CollectProgressSaveData& data, int32_t progressId) {
  // A null entry is replaced like a missing one. The dictionary shares ownership of the record,
  // which keeps the returned reference valid; saving is left to the caller.
  auto& gifts = data.CollectProgressDictionary;
  if (const auto* found = gifts.Find(progressId); found && *found) return **found;
  auto gift = std::make_shared<CollectGift>();
  gifts.Set(progressId, gift);
  return *gift;
}
}  // namespace

// Marks the gift as picked without checking that its target is reached; that is up to the caller.
// With no save data it returns early, and cb is not called.
void CollectIllustratedManager::SetIsPickUpedTrueById(int32_t nProgressId, IllustratedType curShowType,
                                                      const std::function<void()>& cb) {
  auto* save = Save();
  if (!save || !save->CollectProgressSaveData) return;
  CollectGift& gift = GiftOf(*save->CollectProgressSaveData, nProgressId);
  gift.IsPicked = true;
  // Saved before cb runs, so a refresh made from cb already reads the gift as picked.
  save->SaveCollectionProgress();
  if (cb) cb();
  // The scope needs no test here, because Save() returns null without one.
  if (auto* track = ThisScope()->Get<TrackManager>(false)) track->IllustratedCollectAllEvent(curShowType, nProgressId);
}

bool CollectIllustratedManager::GetPersonIsHadRedPoint() {
  auto* save = Save();
  if (!save || !save->RoleCollectionListSaveData) return false;
  // One marked record is enough; null records are passed over.
  for (const auto& record : save->RoleCollectionListSaveData->RoleDataDic.Values())
    if (record && record->RedMark) return true;
  return false;
}

bool CollectIllustratedManager::GetEventIsHasRedPoint() {
  auto* save = Save();
  if (!save || !save->EventCollectSaveData) return false;
  for (bool mark : save->EventCollectSaveData->EventCollectRedMarkDic.Values())
    if (mark) return true;
  return false;
}

bool CollectIllustratedManager::GetFindGoodsIsHasRedPoint() {
  auto* save = Save();
  if (!save || !save->FindGoodsCollectSaveData) return false;
  for (bool mark : save->FindGoodsCollectSaveData->FindGoodsCollectRedMarkDic.Values())
    if (mark) return true;
  return false;
}

bool CollectIllustratedManager::GetGiftBarIsHadRedPoint() { return !GetNotPickGiftTypes().empty(); }

// Lists pages with at least one gift reached but not yet picked. The break keeps a page from
// appearing twice when several of its gifts wait.
std::vector<IllustratedType> CollectIllustratedManager::GetNotPickGiftTypes() {
  std::vector<IllustratedType> pages;
  for (const auto& [page, bar] : ProgressBarDataDic()) {
    for (const auto& gift : bar->progressBarGifts) {
      if (gift->isCanPickedUp && !gift->isPickUped) {
        pages.push_back(page);
        break;
      }
    }
  }
  return pages;
}

void CollectIllustratedManager::RefreshEntranceTip() {
  // Stops at the first true answer, so the gift check, which may build the bars, runs only when
  // neither people nor events have a mark.
  const bool red = GetPersonIsHadRedPoint() || GetEventIsHasRedPoint() || GetGiftBarIsHadRedPoint();
  // Sent for false as well, so that the HUD can take the mark away.
  Send(ThisScope() ? ThisScope()->Get<MainUIExecutor>(false) : nullptr, MainPanelMsg::RefreshCollectTip, red);
}

// Each page's own manager counts its unlocked entries; a page type without a case counts as 0.
int32_t CollectIllustratedManager::GetQuantityReachedNumByType(IllustratedType illustratedType) {
  auto* scope = ThisScope();
  if (!scope) return 0;
  switch (illustratedType) {
    case IllustratedType::Person: {
      auto* roles = scope->Get<RoleCollectionManager>(false);
      return roles ? roles->UnlockNum() : 0;
    }
    case IllustratedType::Port: {
      auto* ports = scope->Get<PortCollectionManager>(false);
      return ports ? ports->UnlockNum() : 0;
    }
    case IllustratedType::SpecialEvent: {
      auto* events = scope->Get<EventCollectionManager>(false);
      return events ? events->UnlockNum() : 0;
    }
    case IllustratedType::FindGoods: {
      auto* goods = scope->Get<FindGoodsCollectionManager>(false);
      return goods ? goods->UnlockNum() : 0;
    }
    default: return 0;
  }
}

// Reaching the target exactly is enough: 10 of 10 gives true. With save data present, each call
// also stores the answer, creating the gift's record if needed, and saves, so refreshing a bar
// with four gifts saves four times.
bool CollectIllustratedManager::GetIsCanPickUpByCollectType(int32_t nProgressId, int32_t reachedNum,
                                                            int32_t triggerTargetValue) {
  const bool can = reachedNum >= triggerTargetValue;
  auto* save = Save();
  if (!save || !save->CollectProgressSaveData) return can;
  CollectGift& gift = GiftOf(*save->CollectProgressSaveData, nProgressId);
  gift.IsCanPickUp = can;
  save->SaveCollectionProgress();
  return can;
}

// Only reads: a gift without a record counts as not picked. The page is not part of the key, so
// progress ids must be unique across pages.
bool CollectIllustratedManager::GetIsPickUped(int32_t nProgressId, IllustratedType) {
  auto* save = Save();
  if (!save || !save->CollectProgressSaveData) return false;
  const auto* found = save->CollectProgressSaveData->CollectProgressDictionary.Find(nProgressId);
  return found && *found && (*found)->IsPicked;
}

int32_t CollectIllustratedManager::GetTriggerSpecialEventNum() {
  auto* save = Save();
  if (!save || !save->VisitorEventSaveData || !save->VisitorEventSaveData->PerformCountDic) return 0;
  int32_t sum = 0;
  // Adds up how often events were performed, not how many different ones: counts of 2, 0 and 3
  // give 5.
  for (int32_t count : save->VisitorEventSaveData->PerformCountDic->Values()) sum += count;
  return sum;
}

// Counts picked gifts over all pages together, since the records are not split by page.
int32_t CollectIllustratedManager::GetPickUpedTrueNum() {
  auto* save = Save();
  if (!save || !save->CollectProgressSaveData) return 0;
  int32_t count = 0;
  for (const auto& gift : save->CollectProgressSaveData->CollectProgressDictionary.Values())
    if (gift && gift->IsPicked) ++count;
  return count;
}

}  // namespace Marovia
