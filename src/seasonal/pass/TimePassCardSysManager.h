#pragma once
// The online-time pass's configuration and clock: the season list of the pass, the current
// season's day rows (resolved again when the record moves to another season), the 6-second
// check that counts one online unit, the day titles and sprites for the panel, and the entry of
// a bought premium card.
#include <cstdint>
#include <memory>
#include <string>

#include "data/config/PassCacheData.h"
#include "data/config/records/KeyEnums.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/time/DateTime.h"

namespace engine {
class Sprite;
}

namespace Marovia {

class AssetsManager;
class MaroviaSaveModel;
class TimePassCardModelManager;

class TimePassCardSysManager : public Vosk::AbstractSystem, public virtual Vosk::IUpdate {
  SYS_TYPE(TimePassCardSysManager, "Marovia.TimePassCardSysManager", Vosk::AbstractSystem, Vosk::IUpdate)
 public:
  using DayConfigs = sys::Dictionary<int32_t, sys::Dictionary<TimePassCardType, std::shared_ptr<TimePassCardCacheConfig>>>;
  static constexpr float RefreshTime = 6.0f;

  ~TimePassCardSysManager() override;
  void OnInit() override;
  void Update(float deltaTime) override;

  // Called once every table has loaded: the model reads or creates its record.
  virtual void InitPassCardSys();
  bool IsSwitchOpen() const;
  bool IsInitDataOver() const { return isInitDataOver_; }
  bool IsEnoughLvOpen();

  // The seasons of the online-time pass; null when the season table has none.
  const PassSeasonCacheData* TimePassSeasonCacheData();
  // The day rows of the record's season; null without a season or while the pass is not active.
  const DayConfigs* TimePassCardCacheConfigs();
  // One row of a day; null when absent.
  const TimePassCardCacheConfig* DayConfig(int32_t day, TimePassCardType type);
  // One reward of a day's row; null when absent.
  const TimePassCardRewardInfo* RewardInfo(int32_t day, TimePassCardType type, int32_t giftId);

  // The end of a listed season's whole period (now when the season is not listed, logged).
  sys::DateTime GetCurPeriodEndDateTime(int32_t periodId);
  // The season row of an id; null when it is not listed.
  const PassSeasonInfo* SeasonInfo(int32_t seasonId);

  std::string PassTitleStr(int32_t day);
  std::shared_ptr<engine::Sprite> PassTagIcon(int32_t day);
  std::shared_ptr<engine::Sprite> GetPassCardIcon(int32_t day, int32_t type);
  std::shared_ptr<engine::Sprite> GetTimePassCardSprite(const std::string& name);
  void ReleaseSprite();

  // A bought premium card of a day.
  virtual void OnUserBuyPassCardSucceed(int32_t day, int32_t isVip);

 private:
  AssetsManager* assets_ = nullptr;
  MaroviaSaveModel* save_ = nullptr;
  TimePassCardModelManager* model_ = nullptr;
  std::shared_ptr<PassSeasonCacheData> seasons_;
  bool seasonsRead_ = false;
  const DayConfigs* configs_ = nullptr;
  int32_t configsSeason_ = -1;
  bool isInitDataOver_ = false;
  float _cutTime = RefreshTime;
};

}  // namespace Marovia
