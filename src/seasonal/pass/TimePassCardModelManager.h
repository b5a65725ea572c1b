#pragma once
// The player's online-time pass: the record of the season's days (online units, premium cards,
// reward states), the season analysis that gates, picks and follows a season by the calendar,
// the counting of one unit per check while the season runs (never offline), the promotion of
// reached rewards, claims and red points. Reads and writes its record whole under its own key.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/config/records/KeyEnums.h"
#include "framework/scope/AbstractRoles.h"
#include "engine/core/Ref.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/time/TimeSpan.h"
#include "seasonal/pass/TimePassCardSaveData.h"

namespace Vosk {
class StorageSystem;
}

namespace Marovia {

class MaroviaSaveModel;
class TimePassCardSysManager;

// Rewards by day and row, as the panel's refresh lists them.
using TimePassRewardChanges = sys::Dictionary<int32_t, sys::Dictionary<TimePassCardType, std::vector<int32_t>>>;

class TimePassCardModelManager : public Vosk::AbstractModel {
  SYS_TYPE(TimePassCardModelManager, "Marovia.TimePassCardModelManager", Vosk::AbstractModel)
 public:
  static constexpr const char* TimePassCardSavePath = "TimePassCardSavePath";

  ~TimePassCardModelManager() override;
  void OnInit() override;

  // Reads (or creates) the record and runs the first analysis; nothing while the switch is off.
  virtual void InitData();
  void SaveData();
  // How often the record was saved: each change of its reward states is saved at once, so a
  // watcher of them need look again only after a save.
  uint64_t Saves() const { return saves_; }
  // The live record; null before InitData (and always while the switch is off).
  Marovia::TimePassCardSaveData* TimePassCardSaveData() { return data_.get(); }
  const Marovia::TimePassCardSaveData* TimePassCardSaveData() const { return data_.get(); }

  void OnUserLvUp(int32_t lv);
  void AnalysisSeasonId(RefreshActivityState kind);
  void SetSeasonId(int32_t seasonId);
  void AnalysisSeasonState(int32_t seasonId);
  void NewSeasonStart(int32_t seasonId);
  void CheckReward();
  bool GetReward(int32_t day, int32_t cardType, int32_t giftId);

  virtual bool IsActivity() const;
  bool CheckDayIsUnlock(int32_t day) const;
  sys::TimeSpan GetNeedHoursByDay(int32_t day) const;
  bool IsVipCard(int32_t day) const;
  RewardState GetRewardState(int32_t day, int32_t cardType, int32_t giftId) const;
  sys::Dictionary<int32_t, bool> GetDayRedPointData() const;
  bool IsNeedShowRedPointByDay(int32_t day) const;
  virtual bool GetMainTimePassCardRedPoint() const;
  void OnUserBuyPassCardSucceed(int32_t day, int32_t isVip);

 protected:
  void Disposeable(bool disposing) override;

 private:
  // Back to a record of no season in `state`, saved; false when it was in that state already.
  bool EnterGate(TimePassActivityState state);
  void SendHudRedPoint();

  std::shared_ptr<Marovia::TimePassCardSaveData> data_;
  uint64_t saves_ = 0;
  TimePassCardSysManager* sys_ = nullptr;
  MaroviaSaveModel* save_ = nullptr;
  Vosk::StorageSystem* storage_ = nullptr;
  engine::Ref<MaroviaSaveModel> levelUpSource_;
};

}  // namespace Marovia
