#pragma once
// Daily lucky wheel: one free spin a day and `TurntableADLimit` more after adverts, each winning
// the current wheel's next slot by `Order`; a wheel whose slots are all won gives way to another
// pool. The spin's prize is paid when the win is recorded, so a spin stopped half-way loses
// nothing; the panel only presents it once the rotation has ended.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/services/SaveModelNeighbours.h"
#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/PendingExecutor.h"
#include "runtime/time/DateTime.h"

namespace Marovia {

struct GetRewardInfo;
struct WheelConfig;
class MaroviaSaveModel;
class AssetsManager;
struct RewardWheelSaveData;

using Vosk::PendingExecutor;

class RewardWheelManager : public PendingExecutor, public virtual Vosk::IUpdate, public IRewardWheel {
  SYS_TYPE(RewardWheelManager, "Marovia.RewardWheelManager", PendingExecutor, Vosk::IUpdate)
 public:
  static constexpr int32_t FreeTime = 1;
  static constexpr int32_t AdCdSeconds = 60;

  ~RewardWheelManager() override;
  // Ticks the advert cool-down; each second tells the panel to refresh its button.
  void Update(float deltaTime) override;

  // A wheel record of an earlier day starts the day again: today's date, no turns, no slots won;
  // then it is saved.
  void RefreshTime() override;
  // The ship level has reached the first level whose row opens the wheel.
  bool IsArriveLimitLv() const;
  // No turn has been taken today: the free spin remains.
  bool IsNeedAutoPopUI() const;
  // Spins used today (the day's record starts again first when it is of an earlier day).
  int32_t TurnTimes();
  // Spins per day: the free one and the advert ones.
  int32_t TotalTimes() const;
  sys::DateTime GetCurDay() const;
  sys::DateTime GetRecordDay() const;

  // The wheel shown now, after the wheel choice; null without any pool.
  const WheelConfig* GetWheelInfo();
  // Keeps pool 0 until the first prize, moves to another pool once every slot is won.
  void GetRandomRewardConfig();
  // The slot the next spin wins (also kept in GetRewardItemIndex); -1 when none is left.
  int32_t GetRandomRewardIndex();
  // The draw button: the free spin, or an advert spin, or the toast that none is left.
  void TurnWheel();
  void AddTurnTime();
  // The first prize ever has been taken: the mission button learns of it.
  void ChangeFirstTurn();

  // Records the slot as won today and pays it; the result is what the reward pop-up shows (null
  // when the slot pays nothing).
  std::shared_ptr<GetRewardInfo> RecordAndPay(int32_t slotIndex);
  // The reward pop-up for a paid spin: at once, or first in the automatic queue.
  void PresentReward(const std::shared_ptr<GetRewardInfo>& info, bool immediately);

  void StartAdCD();
  // "mm:ss" of the cool-down left.
  std::string UpdateADCDTimeText() const;

  bool IsStartRotate = false;
  bool IsAdCd = false;
  int32_t GetRewardItemIndex = 0;
  int32_t AdTimeLeft() const { return _adTime; }

 private:
  MaroviaSaveModel* Save() const;
  AssetsManager* Assets() const;
  RewardWheelSaveData* Data() const;
  void SaveData() const;

  int32_t _adTime = 0;
  float _adTimer = 0.0f;
};

}  // namespace Marovia
