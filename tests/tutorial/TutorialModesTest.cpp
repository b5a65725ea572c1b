// The mode table's flags and the background taps that move each mode on.
#include <gtest/gtest.h>

#include <vector>

#include "tutorial/TutorialModes.h"

namespace Marovia {
namespace {

using MaroviaCommon::TutMode;

// Each round marks one flag through TutorialFlag and reads it back through a member pointer, so
// both the presence of the pointer and the field it leads to are checked.
TEST(TutorialModesTest, EachModeMarksItsOwnFlagAndGuideOnlyModesHaveNone) {
  struct Case {
    TutMode mode;
    // A member pointer names the expected field without needing an object yet; nullptr stands for
    // a mode that has no flag.
    bool TutorialData::*flag;
  };
  for (Case c : {Case{TutMode::Prologue, &TutorialData::Prologue}, {TutMode::FirstFloor, &TutorialData::FirstFloor},
                 {TutMode::ActivitOpenGrid, &TutorialData::ActivityOpenGrid}, {TutMode::Setport, &TutorialData::Setport},
                 {TutMode::GuestLottery, &TutorialData::GuestLottery}, {TutMode::Evaluate, nullptr},
                 {TutMode::Checkout, nullptr}, {TutMode::None, nullptr}}) {
    TutorialData data;
    bool* flag = TutorialFlag(data, c.mode);
    // Stops the test when just one of the two is null. Past this line a non-null flag means c.flag
    // can be dereferenced too.
    ASSERT_EQ(flag != nullptr, c.flag != nullptr) << sys::EnumToString(c.mode);
    if (!flag) continue;
    *flag = true;
    EXPECT_TRUE(data.*c.flag) << sys::EnumToString(c.mode);
    // Only that one.
    for (int32_t m = 0; m <= static_cast<int32_t>(TutMode::GuestLottery); ++m) {
      // Modes are walked by number from 0 up to GuestLottery. Flags are compared by address, so a
      // second mode sharing this flag would be passed over, while a different field that was also
      // set fails.
      bool* other = TutorialFlag(data, static_cast<TutMode>(m));
      if (other && other != flag) {
        EXPECT_FALSE(*other) << sys::EnumToString(c.mode) << " " << m;
      }
    }
  }
  // A number outside the table falls back to the None entry.
  EXPECT_EQ(TutorialModeOf(static_cast<TutMode>(99)).mode, TutMode::None);
}

TEST(TutorialModesTest, BackgroundTapsAdvanceOnlyAtTheStepsOfTheirMode) {
  struct Case {
    TutMode mode;
    // Sampled steps: a tap moves the mode on at the yes steps and is ignored at the no steps.
    // Recruit advances at 5 but waits at 6. An empty yes list means no step is expected to
    // advance.
    std::vector<int32_t> yes, no;
  };
  const std::vector<Case> cases = {
      {TutMode::Prologue, {1, 2}, {0, 3}},
      {TutMode::FirstFloor, {2}, {1, 3}},
      {TutMode::BuildRestaurant, {1}, {2, 3}},
      {TutMode::Recruit, {1, 5, 9}, {2, 6, 10, 13}},
      {TutMode::ManualOperation, {2, 4, 6, 8, 10}, {1, 3, 9, 12}},
      {TutMode::MissionReward, {1, 6, 7}, {2, 5, 8}},
      {TutMode::DIY, {1, 11}, {2, 10}},
      {TutMode::RecruitEmployee, {1, 7}, {6}},
      {TutMode::Leaderboard, {1, 4, 7}, {0, 8}},
      {TutMode::ResidentVisitor, {1, 8, 9}, {7, 10}},
      {TutMode::PortInvest, {1, 5, 8}, {4, 9}},
      {TutMode::FindGoods, {1, 6, 10}, {5, 11}},
      {TutMode::SailSettle, {}, {1}},
      {TutMode::None, {}, {1}},
  };
  for (const Case& c : cases) {
    for (int32_t s : c.yes) EXPECT_TRUE(TutorialBgTapAdvances(c.mode, s)) << sys::EnumToString(c.mode) << " " << s;
    for (int32_t s : c.no) EXPECT_FALSE(TutorialBgTapAdvances(c.mode, s)) << sys::EnumToString(c.mode) << " " << s;
  }
}

}  // namespace
}  // namespace Marovia
