#pragma once
// The level pass's configuration: which season runs now (the first listed that holds the local
// clock, both bounds inclusive), when a season ends, the price of one level, and the level
// ladder's experience figures. Reads the tables the configuration loader built, on first use.
#include <cstdint>
#include <memory>

#include "common/collections/DoublyLinkedList.h"
#include "data/config/PassCacheData.h"
#include "framework/scope/AbstractRoles.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/time/DateTime.h"

namespace Marovia {

class AssetsManager;

class EdPassCardSysManager : public Vosk::AbstractSystem {
  SYS_TYPE(EdPassCardSysManager, "Marovia.EdPassCardSysManager", Vosk::AbstractSystem)
 public:
  using CardsBySeason =
      sys::Dictionary<int32_t, sys::Dictionary<EDPassCardType, std::shared_ptr<const EDPassCardConfigCacheData>>>;

  ~EdPassCardSysManager() override;
  void OnInit() override;

  // Written by GetCurPeriodByCurTime: the current season's `buyLv`; kept when no season runs.
  int32_t OneLevelPrice = 0;

  // The in-memory tables; empty ones when the loader is missing.
  const DoublyLinkedList<EDPassCardLvConfig>& EdPassCardLvConfigs();
  const CardsBySeason& EDPassCardConfigCacheDatas();
  // The seasons of the level pass; null when the season table has none.
  const PassSeasonCacheData* PassSeasons();

  // The season running now, or -1.
  int32_t GetCurPeriodByCurTime();
  // The end of a listed season (its start when it is not listed, logged).
  sys::DateTime GetCurPeriodEndDateTime(int32_t periodId);
  // Null when the season or the card is missing.
  const EDPassCardConfigCacheData* GetEdPassCardConfig(int32_t periodId, EDPassCardType edPassCardType);
  // Total experience at which `curLv` is reached: the ladder's `Exp` up to that level.
  int32_t GetCurLvNeedMinExp(int32_t curLv);
  // The `Exp` of the ladder's level `lv`; 0 when the ladder has no such level.
  int32_t GetExpByLv(int32_t lv);
  // The ladder's first and highest levels (0 with an empty ladder).
  int32_t FirstLevel();
  int32_t MaxLevel();

  // A season's start: `begin` read as the wall clock of the settings' zone, as a plain date-time.
  static sys::DateTime SeasonStart(const PassSeasonInfo& info);
  static sys::DateTime SeasonEnd(const PassSeasonInfo& info);

 private:
  AssetsManager* assets_ = nullptr;
  std::shared_ptr<DoublyLinkedList<EDPassCardLvConfig>> ladder_;
  const CardsBySeason* cards_ = nullptr;
  std::shared_ptr<PassSeasonCacheData> seasons_;
  bool seasonsRead_ = false;
};

}  // namespace Marovia
