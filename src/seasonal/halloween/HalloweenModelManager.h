#pragma once
// The player's Halloween pass: the record of the player's run (its dates, login days, the days'
// online minutes, premium cards and reward states), the state machine over the window of the
// seasonal settings and the ship level, the counting of one minute per tick while the run lasts,
// promotions, claims (with the pass's ship skin), red points and the preview's rows. Reads and
// writes its record whole under its own key.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <utility>

#include "data/config/records/KeyEnums.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "engine/core/Ref.h"
#include "framework/scope/AbstractRoles.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/time/DateTime.h"
#include "runtime/time/TimeSpan.h"
#include "seasonal/halloween/HalloweenSaveData.h"

namespace Vosk {
class StorageSystem;
}

namespace Marovia {

class MaroviaSaveModel;
class HalloweenSysManager;

// The pass's fixed figures; the window's dates come from the seasonal settings.
struct HalloweenBaseConfig {
  static constexpr int32_t StartLevel = 10;
  static constexpr int32_t OpenContinueDays = 10;
  static sys::DateTime BeginConfigTime();
  static sys::DateTime EndConfigTime();
};

// One card of the preview.
struct AdvanceViewDayData {
  int32_t Day = 0;
  std::string Title;
  int32_t State = 0;  // -1 waits for the level, 0 not open yet, 1 open
  HalloweenTimeRewardInfo BigRewardInfo;
  sys::DateTime OpenTime;
  int32_t NotOpenByLv = 0;
};

// Rewards by day and row, as the panel's refresh lists them.
using HalloweenRewardChanges = sys::Dictionary<int32_t, sys::Dictionary<HalloweenCardType, std::vector<int32_t>>>;

class HalloweenModelManager : public Vosk::AbstractModel {
  SYS_TYPE(HalloweenModelManager, "Marovia.HalloweenModelManager", Vosk::AbstractModel)
 public:
  static constexpr const char* HalloweenSaveDataPath = "HalloweenSaveDataPath";

  ~HalloweenModelManager() override;
  void OnInit() override;

  virtual void InitData();
  void SaveData();
  // How often the record was saved: each change of its reward states is saved at once, so a
  // watcher of them need look again only after a save.
  uint64_t Saves() const { return saves_; }
  // The live record; null before InitData.
  Marovia::HalloweenSaveData* HalloweenSaveData() { return data_.get(); }
  const Marovia::HalloweenSaveData* HalloweenSaveData() const { return data_.get(); }
  // The record as the cloud save's map holds it, and its replacement by a restored copy.
  std::shared_ptr<Marovia::HalloweenSaveData> SharedSaveData() const { return data_; }
  void ReplaceSaveData(std::shared_ptr<Marovia::HalloweenSaveData> record) { data_ = std::move(record); }
  // The record's state; switch-not-open before InitData.
  ActivityState State() const { return data_ ? data_->State : ActivityState::HalloweenSwitchNotOpen; }

  void OnUserLvUp(int32_t lv);
  void CheckActivityState(RefreshStateType kind);
  void AddOnlineTimeOneMinute();
  void CheckIsCanReceiveReward();
  void GetReward(int32_t cardType, int32_t day, int32_t giftBagId);
  void OnUserBuyPassCardSucceed(int32_t day, int32_t cardType);

  bool IsNeedShowHalloweenBtn() const;
  bool IsNeedShowMainRedPoint() const;
  bool IsNeedShowRedPointByDay(int32_t day) const;
  bool CheckIsUnlock(int32_t day) const;
  RewardState GetRewardState(int32_t day, int32_t cardType, int32_t giftBagId) const;
  bool IsVipCardByDay(int32_t day) const;
  int32_t GetOnlineTimeByDay(int32_t day) const;
  float GetOnlineTimeProgressPercent(int32_t day) const;
  sys::TimeSpan GetNeedHoursByDay(int32_t curDay) const;
  std::string ActivityCutTime() const;
  std::string PassTitleStr(int32_t day) const;
  // Null in the states without a preview.
  std::shared_ptr<std::vector<AdvanceViewDayData>> GetAdvanceViewData() const;
  void RefreshActivityData(AdvanceViewDayData& data) const;

 protected:
  void Disposeable(bool disposing) override;

 private:
  void StartRun(const sys::DateTime& today);
  // The level and window decision of a new record (also a switch turned on).
  void DecideStart(const sys::DateTime& today);
  void RefreshHud();
  void SendHud(int32_t which) const;
  bool ActiveRowHasClaim(const HalloweenDayData& record) const;
  int32_t Level() const;

  std::shared_ptr<Marovia::HalloweenSaveData> data_;
  uint64_t saves_ = 0;
  HalloweenSysManager* sys_ = nullptr;
  MaroviaSaveModel* save_ = nullptr;
  Vosk::StorageSystem* storage_ = nullptr;
  engine::Ref<MaroviaSaveModel> levelUpSource_;
};

}  // namespace Marovia
