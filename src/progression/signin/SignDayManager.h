#pragma once
// Seven-day sign-in: one gift per calendar day of the trusted local time. The first week reads
// gift calendar 0, every later week calendar 1; missed days are not lost, the next sign-in takes
// the next day of the week.
#include <cstdint>
#include <vector>

#include "framework/scope/PendingExecutor.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

struct GiftBag;
struct GiftSignInfo;
struct SignConfig;
struct SignDaySaveData;
struct SignInfo;
class AssetsManager;
class MaroviaSaveModel;

SYS_ENUM(SignDayItemState, int32_t, Enable = 0, Disable = 1, Overed = 2, OveredToday = 3)

using Vosk::PendingExecutor;

class SignDayManager : public PendingExecutor {
  SYS_TYPE(SignDayManager, "Marovia.SignDayManager", PendingExecutor)
 public:
  static constexpr int32_t DaysPerWeek = 7;

  ~SignDayManager() override;
  // The record; a never-signed record reads day 0 of week 0 on calendar 0 (not saved).
  SignDaySaveData* GetSignSaveData();
  // The last sign-in was on another local date than today (a clock set back signs again).
  bool IsCanSign() const;
  bool IsNeedAutoPopUI() const { return IsCanSign(); }
  // The ship level has reached the first level whose row opens the sign-in.
  bool IsArriveLimitLv() const;
  // Records today's sign-in and moves to the next day; the seventh starts the next week.
  void AddSignDay();

  const SignConfig* GetSignConfigBySaveData();
  const SignInfo* GetBagGiftBySaveData();
  const SignInfo* GetBagGiftBySaveData(int32_t index);
  const std::vector<GiftSignInfo>* GetGiftBagListInfo();
  const std::vector<GiftSignInfo>* GetGiftBagListInfo(int32_t index);
  const GiftBag* GetGiftBagByIndex(int32_t index);
  SignDayItemState GetSignDayItemState(int32_t index);

  // Grants today's gift and signs: goods with their reason, a visitor through its reveal, the
  // rest first in the pop-up queue. A day without a gift bag grants nothing but still signs.
  void SentDownReward();

  MaroviaSaveModel* GetSaveModel() const;
  AssetsManager* GetAssetsManager() const;
};

}  // namespace Marovia
