// Which steps of each mode a background tap moves on: plain step lists, and the masked rows that
// test a bit of the mask below a bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/core/EnumNames.h"
#include "tutorial/TutorialPanel.h"

namespace {

using Marovia::TutorialPanel;
using MaroviaCommon::TutMode;

struct TutorialPanelTapCase {
  TutMode mode;
  std::vector<int32_t> advancing;  // every other step from 0 to 12 does not
};

TEST(TutorialPanelTest, BackgroundTapsAdvanceOnlyAtTheirModesSteps) {
  const std::vector<TutorialPanelTapCase> cases = {
      {TutMode::Prologue, {1, 2}},
      {TutMode::FirstFloor, {2}},
      {TutMode::BuildRestaurant, {1}},
      {TutMode::SecondSail, {1}},
      {TutMode::DIY, {1, 11}},
      {TutMode::RecruitEmployee, {1, 7}},
      {TutMode::Leaderboard, {1, 2, 3, 4, 5, 6, 7}},
      {TutMode::Recruit, {1, 5, 9}},
      {TutMode::ManualOperation, {2, 4, 6, 8, 10}},
      {TutMode::MissionReward, {1, 6, 7}},
      {TutMode::ResidentVisitor, {1, 8, 9}},
      {TutMode::PortInvest, {1, 5, 8}},
      {TutMode::FindGoods, {1, 6, 10}},
      {TutMode::Plot, {}},
      {TutMode::SailSettle, {}},
  };
  for (const TutorialPanelTapCase& c : cases) {
    for (int32_t step = 0; step <= 12; ++step) {
      const bool expected = std::find(c.advancing.begin(), c.advancing.end(), step) != c.advancing.end();
      EXPECT_EQ(TutorialPanel::BgTapAdvances(c.mode, step), expected)
          << sys::EnumToString(c.mode) << " at step " << step;
    }
  }
}

}  // namespace
