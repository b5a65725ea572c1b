/*
 * Looks up the online-time pass's seasons, day rows and rewards in the seasonal tables, and drives
 * the model's timed check. OnInit fetches the services, then InitPassCardSys sets the flag that
 * Update waits for. The day lookups go through DayConfig, which starts from the season id in the
 * model's record. A lookup answers null or an empty text when a link in that chain is absent, so
 * callers have to test the result.
 */
#include "seasonal/pass/TimePassCardSysManager.h"

#include "common/time/TimeSystem.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/SeasonalTables.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "seasonal/pass/EdPassCardSysManager.h"
#include "seasonal/pass/TimePassCardModelManager.h"
#include "seasonal/settings/SeasonalSettings.h"

namespace Marovia {

TimePassCardSysManager::~TimePassCardSysManager() = default;

void TimePassCardSysManager::OnInit() {
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope) return;
  assets_ = scope->Get<AssetsManager>(true);
  model_ = scope->Get<TimePassCardModelManager>(true);
  save_ = scope->Get<MaroviaSaveModel>(true);
}

// The model's data is prepared before the flag lets Update run. The flag is set even when there is
// no model.
void TimePassCardSysManager::InitPassCardSys() {
  if (model_) model_->InitData();
  isInitDataOver_ = true;
}

// The switch is the seasonal settings file's (the loader's own constant answers false).
bool TimePassCardSysManager::IsSwitchOpen() const { return SeasonalSettings::Current().timePassCardLvSwitch; }

// Without a season list the required level is 0; without save data the answer is no. With
// UnLockLevel 5, level 4 fails and level 5 passes.
bool TimePassCardSysManager::IsEnoughLvOpen() {
  const PassSeasonCacheData* seasons = TimePassSeasonCacheData();
  const int32_t need = seasons ? seasons->UnLockLevel : 0;
  return save_ && save_->PropertySaveData && save_->PropertySaveData->Lv >= need;
}

void TimePassCardSysManager::Update(float deltaTime) {
  if (!IsSwitchOpen() || !isInitDataOver_) return;
  // The countdown stands still while the switch is closed or the data is not ready. With 0.5
  // seconds left, a frame of 20 seconds leaves -19.5 and the model still gets one call, not
  // several.
  _cutTime -= deltaTime;
  if (_cutTime > 0.0f) return;
  // The overshoot is dropped: the next unit needs another full check.
  _cutTime = RefreshTime;
  if (model_) model_->AnalysisSeasonId(RefreshActivityState::UpDate);
}

const PassSeasonCacheData* TimePassCardSysManager::TimePassSeasonCacheData() {
  if (!seasonsRead_ && assets_) {
    // Set before the lookup, so a table without this pass is searched once and null stays the
    // answer. Without assets the flag stays clear and a later call tries again.
    seasonsRead_ = true;
    if (const auto* found = assets_->Seasonal().PassSeasons.Find(PassSeasonType::TimePassCard)) seasons_ = *found;
  }
  return seasons_.get();
}

const TimePassCardSysManager::DayConfigs* TimePassCardSysManager::TimePassCardCacheConfigs() {
  const TimePassCardSaveData* record = model_ ? model_->TimePassCardSaveData() : nullptr;
  // Season id 0 counts as no season. The activity test runs on each call, so rows already resolved
  // are withheld once the pass is inactive.
  if (!record || record->SeasonId == 0 || !model_->IsActivity() || !assets_) return nullptr;
  // Resolved again when the record has moved on to another season, so a season that starts
  // while the game runs gets its own rows.
  if (!configs_ || configsSeason_ != record->SeasonId) {
    // The pointer refers to rows inside the assets' table, which this class does not own. A season
    // without rows gives null and is looked up again on the next call.
    configs_ = assets_->Seasonal().SeasonIdTimePassCardConfigDic.Find(record->SeasonId);
    configsSeason_ = record->SeasonId;
  }
  return configs_;
}

const TimePassCardCacheConfig* TimePassCardSysManager::DayConfig(int32_t day, TimePassCardType type) {
  const DayConfigs* configs = TimePassCardCacheConfigs();
  const auto* cards = configs ? configs->Find(day) : nullptr;
  const auto* card = cards ? cards->Find(type) : nullptr;
  return card ? card->get() : nullptr;
}

const TimePassCardRewardInfo* TimePassCardSysManager::RewardInfo(int32_t day, TimePassCardType type, int32_t giftId) {
  const TimePassCardCacheConfig* config = DayConfig(day, type);
  if (!config || !config->DayLinkedListRewardInfos) return nullptr;
  auto* node = config->DayLinkedListRewardInfos->GetNodeByIndex(giftId);
  return node ? &node->Data() : nullptr;
}

const PassSeasonInfo* TimePassCardSysManager::SeasonInfo(int32_t seasonId) {
  const PassSeasonCacheData* seasons = TimePassSeasonCacheData();
  auto* node = seasons && seasons->PassSeasonsDoublyLinkedList
                   ? seasons->PassSeasonsDoublyLinkedList->GetNodeByIndex(seasonId)
                   : nullptr;
  return node ? &node->Data() : nullptr;
}

sys::DateTime TimePassCardSysManager::GetCurPeriodEndDateTime(int32_t periodId) {
  const PassSeasonInfo* info = SeasonInfo(periodId);
  if (!info) {
    engine::Debug::LogError("TimePassCardSysManager: season " + std::to_string(periodId) + " is not listed");
    return TimeSystem::GetLocalTime();
  }
  return EdPassCardSysManager::SeasonEnd(*info);
}

std::string TimePassCardSysManager::PassTitleStr(int32_t day) {
  // The title and the tag icon are read from the normal card's row, so a day without that row has
  // neither.
  const TimePassCardCacheConfig* config = DayConfig(day, TimePassCardType::NormalCard);
  return config ? config->TxtDayName : std::string();
}

std::shared_ptr<engine::Sprite> TimePassCardSysManager::PassTagIcon(int32_t day) {
  const TimePassCardCacheConfig* config = DayConfig(day, TimePassCardType::NormalCard);
  if (!config || config->DayTagIcon.empty()) return nullptr;
  return GetTimePassCardSprite(config->DayTagIcon);
}

std::shared_ptr<engine::Sprite> TimePassCardSysManager::GetPassCardIcon(int32_t day, int32_t type) {
  // The cast checks nothing; a number that has no row of its own simply ends in null.
  const TimePassCardCacheConfig* config = DayConfig(day, static_cast<TimePassCardType>(type));
  if (!config || config->DayCardIcon.empty()) return nullptr;
  return GetTimePassCardSprite(config->DayCardIcon);
}

std::shared_ptr<engine::Sprite> TimePassCardSysManager::GetTimePassCardSprite(const std::string& name) {
  return assets_ ? assets_->GetTimePassCardSprite(name) : nullptr;
}

void TimePassCardSysManager::ReleaseSprite() {
  if (assets_) assets_->ReleaseTimePassCardAtlas();
}

void TimePassCardSysManager::OnUserBuyPassCardSucceed(int32_t day, int32_t isVip) {
  if (model_) model_->OnUserBuyPassCardSucceed(day, isVip);
}

}  // namespace Marovia
