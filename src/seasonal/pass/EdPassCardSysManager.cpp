/*
 * Answers questions about the pass from the seasonal tables: which season runs now and when it
 * ends, what a level costs, and which rewards a card offers. OnInit fetches the assets service,
 * and each table is then picked up at its first use and kept. Finding the current season also
 * stores that season's price for one level in OneLevelPrice.
 */
#include "seasonal/pass/EdPassCardSysManager.h"

#include "common/time/TimeSystem.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/SeasonalTables.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "seasonal/settings/SeasonalSettings.h"

namespace Marovia {

EdPassCardSysManager::~EdPassCardSysManager() = default;

void EdPassCardSysManager::OnInit() {
  Vosk::ILifeScope* scope = ThisScope();
  assets_ = scope ? scope->Get<AssetsManager>(true) : nullptr;
}

// The first call settles the ladder for good: without assets or a table, an empty list is kept and
// returned from then on. OnInit therefore has to come first.
const DoublyLinkedList<EDPassCardLvConfig>& EdPassCardSysManager::EdPassCardLvConfigs() {
  if (!ladder_) {
    ladder_ = assets_ ? assets_->Seasonal().EDPassCardLvConfigs : nullptr;
    if (!ladder_) ladder_ = std::make_shared<DoublyLinkedList<EDPassCardLvConfig>>();
  }
  return *ladder_;
}

// Points into the tables without copying them; without assets it settles on a shared empty set.
const EdPassCardSysManager::CardsBySeason& EdPassCardSysManager::EDPassCardConfigCacheDatas() {
  static const CardsBySeason kNoCards;
  if (!cards_) cards_ = assets_ ? &assets_->Seasonal().EDPassCardConfigCacheDatas : &kNoCards;
  return *cards_;
}

// A call before the assets are there isn't counted as the read, so a later one still looks. After
// that, a missing entry stays null.
const PassSeasonCacheData* EdPassCardSysManager::PassSeasons() {
  if (!seasonsRead_ && assets_) {
    seasonsRead_ = true;
    if (const auto* found = assets_->Seasonal().PassSeasons.Find(PassSeasonType::EdPassCard)) seasons_ = *found;
  }
  return seasons_.get();
}

// Shifts the UTC start to the season's wall clock: with an offset of 8 hours, 16:00 UTC becomes
// midnight of the next day. The kind is Unspecified because the result is neither UTC nor the
// device's zone.
sys::DateTime EdPassCardSysManager::SeasonStart(const PassSeasonInfo& info) {
  const sys::DateTime utc = sys::DateTime::FromUnixTimeSeconds(info.begin);
  const int64_t offset = static_cast<int64_t>(SeasonalSettings::Current().seasonUtcOffsetHours) * sys::TimeSpan::TicksPerHour;
  return sys::DateTime(utc.Ticks() + offset, sys::DateTimeKind::Unspecified);
}

// The three phases follow one another: 2, 28 and 3 days end the season 33 days after its start.
sys::DateTime EdPassCardSysManager::SeasonEnd(const PassSeasonInfo& info) {
  const int64_t days = static_cast<int64_t>(info.AdvanceDays) + info.ContinueDays + info.EndDays;
  return sys::DateTime(SeasonStart(info).Ticks() + days * sys::TimeSpan::TicksPerDay, sys::DateTimeKind::Unspecified);
}

// Both ends count as inside, and the first match in list order wins. With no match it returns -1
// and leaves OneLevelPrice unchanged.
int32_t EdPassCardSysManager::GetCurPeriodByCurTime() {
  const PassSeasonCacheData* seasons = PassSeasons();
  if (!seasons || !seasons->PassSeasonsDoublyLinkedList) return -1;
  const int64_t now = TimeSystem::GetLocalTime().Ticks();
  for (auto* n = seasons->PassSeasonsDoublyLinkedList->GetHead(); n; n = n->Next()) {
    const PassSeasonInfo& info = n->Data();
    if (now < SeasonStart(info).Ticks() || now > SeasonEnd(info).Ticks()) continue;
    OneLevelPrice = info.buyLv;
    return info.SeasonId;
  }
  return -1;
}

sys::DateTime EdPassCardSysManager::GetCurPeriodEndDateTime(int32_t periodId) {
  const PassSeasonCacheData* seasons = PassSeasons();
  auto* node = seasons && seasons->PassSeasonsDoublyLinkedList
                   ? seasons->PassSeasonsDoublyLinkedList->GetNodeByIndex(periodId)
                   : nullptr;
  if (!node) {
    // A record of a season the table no longer lists: its countdown is over at once.
    engine::Debug::LogError("EdPassCardSysManager: season " + std::to_string(periodId) + " is not listed");
    return TimeSystem::GetLocalTime();
  }
  return SeasonEnd(node->Data());
}

// Null when the season or the card isn't listed. The tables keep ownership of the result.
const EDPassCardConfigCacheData* EdPassCardSysManager::GetEdPassCardConfig(int32_t periodId,
                                                                           EDPassCardType edPassCardType) {
  const auto* season = EDPassCardConfigCacheDatas().Find(periodId);
  if (!season) return nullptr;
  const auto* card = season->Find(edPassCardType);
  return card ? card->get() : nullptr;
}

// Total cost of reaching curLv, that level's own cost included. With costs 0, 100 and 150 for
// levels 1 to 3, level 3 gives 250. The early break relies on ascending levels.
int32_t EdPassCardSysManager::GetCurLvNeedMinExp(int32_t curLv) {
  int32_t sum = 0;
  for (auto* n = EdPassCardLvConfigs().GetHead(); n; n = n->Next()) {
    if (n->Data().Level > curLv) break;
    sum += n->Data().Exp;
  }
  return sum;
}

// The cost of one single step, unlike the running total above. An unlisted level gives 0, so
// callers check before dividing.
int32_t EdPassCardSysManager::GetExpByLv(int32_t lv) {
  auto* node = EdPassCardLvConfigs().GetNodeByIndex(lv);
  if (!node) {
    engine::Debug::Log("GetExpByLv node is null " + std::to_string(lv) + " 0");
    return 0;
  }
  engine::Debug::Log("GetExpByLv node is lv " + std::to_string(lv) + " exp " + std::to_string(node->Data().Exp));
  return node->Data().Exp;
}

int32_t EdPassCardSysManager::FirstLevel() {
  auto* head = EdPassCardLvConfigs().GetHead();
  return head ? head->Data().Level : 0;
}

// The tail is the highest level as long as the list ascends; an empty ladder gives 0.
int32_t EdPassCardSysManager::MaxLevel() {
  auto* tail = EdPassCardLvConfigs().GetTail();
  return tail ? tail->Data().Level : 0;
}

}  // namespace Marovia
