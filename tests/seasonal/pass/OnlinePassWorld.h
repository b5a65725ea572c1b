#pragma once
// The level pass's test world with both online-time passes beside it: the online-time pass and
// the Halloween pass (systems and models), spies of their panels and of the neighbours a claim
// reaches, and helpers that write their tables and move the clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "online/track/TrackManager.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "seasonal/halloween/HallowGetShipSkinPanelUIExecutor.h"
#include "seasonal/halloween/HalloweenModelManager.h"
#include "seasonal/halloween/HalloweenPanelUIExecutor.h"
#include "seasonal/halloween/HalloweenSysManager.h"
#include "seasonal/pass/PassWorld.h"
#include "seasonal/pass/TimePassCardModelManager.h"
#include "seasonal/pass/TimePassCardPanelUIExecutor.h"
#include "seasonal/pass/TimePassCardSysManager.h"
#include "seasonal/settings/SeasonalSettings.h"

namespace passtest {

PASS_RECORDING_PANEL(TimePassPanelSpy, TimePassCardPanelUIExecutor)
PASS_RECORDING_PANEL(HalloweenPanelSpy, HalloweenPanelUIExecutor)
PASS_RECORDING_PANEL(ShipSkinPopupSpy, HallowGetShipSkinPanelUIExecutor)
PASS_RECORDING_PANEL(NewRoleSpy, NewRolePanelExecutor)

// Counts the pass claims analytics hears.
class OnlinePassTrackSpy : public TrackManager {
  SYS_TYPE(OnlinePassTrackSpy, "Test.OnlinePassTrackSpy", TrackManager)
 public:
  ~OnlinePassTrackSpy() override;
  void HalloweenTrackEvent(int32_t day, int32_t cardType, int32_t giftId) override;
  void TimePassCardTrackEvent(int32_t seasonId, int32_t day, int32_t cardType, int32_t giftId) override;
  void AdjustEvent(const std::string& key) override;
  std::vector<std::string> events;
};

// One reward of a row: gift id, need, kind, amount, id.
struct OnlineReward {
  int32_t gift = 0, need = 0;
  MaroviaCommon::GoodsType type{};
  int32_t value = 0, id = 0;
};

class OnlinePassTest : public PassTest {
 protected:
  void SetUp() override;

  // One start at ship level `lv`: the scope, the tables below, then both passes' start.
  void StartPasses(int32_t lv);
  // Another start on the same data folder (the game restarted).
  void Restart(int32_t lv) { StartPasses(lv); }
  // A level-up to `lv` as the game makes it (the save model's level-up event).
  void LevelUpTo(int32_t lv);
  // Runs the systems' frame update for `seconds` in steps of `step`.
  void Play(float seconds, float step = 1.0f);

  void AddTimeSeason(int32_t seasonId, const sys::DateTime& startUtc8, int32_t advance, int32_t running, int32_t ending);
  void AddTimeRow(int32_t seasonId, int32_t day, TimePassCardType type, std::vector<OnlineReward> rewards,
                  const std::string& product = "");
  void AddHalloweenRow(int32_t day, HalloweenCardType type, std::vector<OnlineReward> rewards);

  // Both pass records are deleted and the game stopped: the next start is a new player's.
  void ForgetPasses();
  // The shown reward pop-up and new-role reveal are closed, so the pop-up queue moves on.
  void ClosePopups();
  // An error logged since the test began.
  static bool LogContains(const std::string& text);

  // Runs each step and checks that a watcher counting the reward states of `days` (by state) only
  // after `saves` moved sees them as they are: each change of a reward's state is saved at once.
  // The steps together must change some state.
  using Steps = std::vector<std::pair<const char*, std::function<void()>>>;
  template <class Days>
  static void ExpectEveryRewardChangeSaved(const std::function<uint64_t()>& saves, const std::function<const Days&()>& days,
                                           const Steps& steps) {
    auto counts = [&] {
      std::map<RewardState, int> n;
      for (const auto& [day, record] : days())
        for (const auto& [card, states] : record.State)
          for (const auto& [gift, state] : states) ++n[state];
      return n;
    };
    uint64_t lookedAt = saves();
    const auto first = counts();
    auto seen = first;
    for (const auto& [what, step] : steps) {
      step();
      if (saves() != lookedAt) {
        lookedAt = saves();
        seen = counts();
      }
      EXPECT_EQ(seen, counts()) << what;
    }
    EXPECT_NE(counts(), first);
  }

  TimePassCardSaveData& TimeRecord() { return *timeModel->TimePassCardSaveData(); }
  HalloweenSaveData& HalloweenRecord() { return *halloweenModel->HalloweenSaveData(); }

  SeasonalSettings settings;
  int32_t unlockLevel = 8;
  std::vector<PassSeasonInfo> timeSeasons;
  std::vector<TimePassConfig> timeRows;
  std::vector<HalloweenTimePassConfig> halloweenRows;

  std::shared_ptr<TimePassCardSysManager> timeSystem;
  std::shared_ptr<TimePassCardModelManager> timeModel;
  std::shared_ptr<HalloweenSysManager> halloweenSystem;
  std::shared_ptr<HalloweenModelManager> halloweenModel;
  std::shared_ptr<TimePassPanelSpy> timePanel;
  std::shared_ptr<HalloweenPanelSpy> halloweenPanel;
  std::shared_ptr<ShipSkinPopupSpy> shipSkinPopup;
  std::shared_ptr<NewRoleSpy> newRole;
  std::shared_ptr<OnlinePassTrackSpy> track;
};

}  // namespace passtest
