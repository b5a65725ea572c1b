#pragma once
// The Halloween pass's configuration and clock: the day rows in memory, the minute tick that
// counts one online minute per 60 s of play while the run lasts (never offline), the lookups the
// panels use and the entry of a bought premium card.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/assets/ConfigContainers.h"
#include "data/config/records/KeyEnums.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

class AssetsManager;
class HalloweenModelManager;
class HalloweenPanelUIExecutor;

class HalloweenSysManager : public Vosk::AbstractSystem, public virtual Vosk::IUpdate {
  SYS_TYPE(HalloweenSysManager, "Marovia.HalloweenSysManager", Vosk::AbstractSystem, Vosk::IUpdate)
 public:
  using DayConfigs = sys::Dictionary<int32_t, ConfigDic<HalloweenCardType, HalloweenTimePassConfig>>;
  static constexpr float RefreshTime = 60.0f;

  ~HalloweenSysManager() override;
  void OnInit() override;
  void Update(float deltaTime) override;

  // Called once every table has loaded: the model reads or creates its record.
  virtual void InitModelData();
  bool IsInitDataOver() const { return _isInitDataOver; }

  // Day, then row; an empty map without the loader.
  const DayConfigs& HalloweenTimePassMemoryConfigDic() const;
  // The configured days, ascending.
  std::vector<int32_t> GetCanReceiveRewardDays() const;
  // The rewards of a day's row; null when the day or the row is not configured.
  const std::vector<HalloweenTimeRewardInfo>* GetRewardConfigByDay(int32_t isVip, int32_t tempDay) const;
  const HalloweenTimePassConfig* GetRowConfig(int32_t day, int32_t cardType) const;
  int32_t GetOnlineTimeByDayCardType(int32_t day, int32_t cardType, int32_t giftId) const;
  const HalloweenTimeRewardInfo* GetInfoByDayCardType(int32_t day, int32_t cardType, int32_t giftId) const;
  int32_t GetMaxOnLineTimeByDay(int32_t day) const;

  // A bought premium card of a day.
  virtual void OnUserBuyPassCardSucceed(int32_t days, HalloweenCardType card);

 private:
  HalloweenModelManager* model_ = nullptr;
  AssetsManager* assets_ = nullptr;
  HalloweenPanelUIExecutor* panel_ = nullptr;
  bool _isInitDataOver = false;
  float _cutTime = RefreshTime;
};

}  // namespace Marovia
