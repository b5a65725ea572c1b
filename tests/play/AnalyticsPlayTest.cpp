#include "engine/core/Engine.h"
#include "platform/android/Permission.h"
#include "platform/sim/NotificationsSim.h"
#include "platform/sim/StagioSdkSim.h"
#include "play/PlayWorld.h"
#include "runtime/json/JsonConvert.h"

namespace play {
namespace {

using platform::NotificationsSim;
using platform::StagioSdkSim;

// The coins of tapped bubbles reach the analytics library as one total per reason, about ten
// minutes of play after the ship is ready, with the player's level among the common parameters.
TEST_F(PlayTest, TappedBubblesAreReportedAsOneTotalAfterTenMinutes) {
  Start("leisure-open");
  const double ready = Now();
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  auto bubbleTotals = [] {
    std::vector<sys::Json> totals;
    for (const auto& e : StagioSdkSim::Get().Data().events) {
      if (e.endPoint != "Qv" || e.key != "res_get" || e.json.empty()) continue;
      sys::Json p = sys::Json::parse(e.json);
      if (p.value("res_id", "") == "cash" && p.value("res_evt_key", "") == "bubble") totals.push_back(p);
    }
    return totals;
  };
  Tend(540.0);
  EXPECT_TRUE(bubbleTotals().empty()) << "a bubble's coins are not reported one by one";
  ASSERT_TRUE(RunUntil([&] {
    Bubbles();
    return !bubbleTotals().empty();
  }, 120.0)) << "no total of the bubbles' coins";
  EXPECT_NEAR(Now() - ready, 600.0, 61.0);
  const auto totals = bubbleTotals();
  ASSERT_EQ(totals.size(), 1u);
  EXPECT_GT(totals[0]["amount"].get<int32_t>(), 0);
  EXPECT_FALSE(totals[0].contains("res_evt_id"));
  EXPECT_TRUE(totals[0].contains("stars"));
  EXPECT_TRUE(totals[0].contains("uid"));
}

// Leaving the game for the home screen leaves a reminder to come back in a day; opening the HUD
// set the daily-mission reminder for the coming midnight.
TEST_F(PlayTest, GoingToTheBackgroundLeavesTheIdleReminder) {
  platform::Permission::SetGranted(platform::Permission::PostNotifications, true);
  Start("leisure-open");
  // A first trip out and back, then the one watched.
  engine::Engine::SetFocus(false);
  Run(1.0);
  engine::Engine::SetFocus(true);
  Run(1.0);
  NotificationsSim::Get().Data().scheduled.clear();
  engine::Engine::SetFocus(false);
  Run(1.0);
  bool oneDay = false;
  for (const auto& n : NotificationsSim::Get().Pending())
    if (n.tag == "oneDay") {
      oneDay = true;
      EXPECT_EQ(n.delaySeconds, 86400);
      EXPECT_EQ(n.title, "My Marovia");
    }
  EXPECT_TRUE(oneDay) << "no idle reminder after going to the background";
}

}  // namespace
}  // namespace play
