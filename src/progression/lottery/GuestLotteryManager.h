#pragma once
// Guest lottery: a daily board of prize cells; each draw pays five prizes picked when the board
// is built. One free draw a day, then one after an advert, then any number for diamonds at a
// rising price; every tenth draw holds the universal-shred prize.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/module/ModuleMessageTypes.h"
#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/PendingExecutor.h"
#include "progression/lottery/GuestLotteryRecords.h"
#include "runtime/time/DateTime.h"
#include "runtime/time/TimeSpan.h"

namespace Marovia {

struct GuestLotteryPrizeConfig;
struct GuestLotterySaveData;
class AssetsManager;
class MaroviaSaveModel;
class RoleCollectionManager;

using Vosk::PendingExecutor;

class GuestLotteryManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(GuestLotteryManager, "Marovia.GuestLotteryManager", PendingExecutor, Vosk::IUpdate)
 public:
  static constexpr int32_t GenerateTypeNum = 6;
  static constexpr int32_t UniversalShredCycleNum = 10;
  static constexpr int32_t PrizeNum = 5;
  static constexpr int32_t Passes = 5;

  GuestLotteryManager();
  ~GuestLotteryManager() override;
  // Once the free and advert draws are used, tells the panel each second to tick its countdown.
  void Update(float deltaTime) override;

  // A new record, or one of an earlier day, starts the day's counts again; a clock set back
  // resets nothing.
  void CheckDailyDT();
  void AddFreeCount();
  void AddDiamondCount();
  int32_t CostDiamond() const;
  // A new board with its five prizes and the roles' progress, rebuilt in place.
  GuestLotteryPrizeData& GeneratePrizePoolDatas();
  // Counts the draw and pays its prizes; the roles the draw unlocked.
  NewRoleInfoList LotteryReward();
  std::string CueBannerTitle() const;
  // The day rule, then the time to midnight as text.
  std::string SetFreeCdTime();
  static sys::TimeSpan GetTimeToMidnight(sys::DateTime now);
  static std::string GiftRemainingTimeStr(sys::TimeSpan span);

  GuestLotterySaveData* Data() const;
  const GuestLotteryPrizeData& PrizeData() const { return prizeData_; }
  // The draw weight a board cell was given (the first role-specific cell's is six times its row's).
  float DrawWeight(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < drawWeights_.size() ? drawWeights_[static_cast<size_t>(index)] : 0.0f;
  }

  float FreeCDTime = 0.0f;

 private:
  MaroviaSaveModel* Save() const;
  AssetsManager* Assets() const;
  RoleCollectionManager* Roles() const;
  const GuestLotteryPrizeConfig* Config() const;
  void SaveData() const;
  void ApplyDayRule();
  void SetUpRoleInfos(const std::vector<const struct GuestLotteryPrizeInfo*>& rows);

  GuestLotteryPrizeData prizeData_;
  std::vector<float> drawWeights_;
};

}  // namespace Marovia
