// The daily sign-in: the week's days and cards, the two calendars, the gifts and a clock set back.
#include <gtest/gtest.h>

#include "common/records/MergeRecords.h"
#include "common/records/RewardRecords.h"
#include "common/time/TimeSystem.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "progression/ProgressionWorld.h"
#include "runtime/core/Clock.h"
#include "runtime/core/EnumNames.h"

namespace progressiontest {
namespace {

namespace mc = MaroviaCommon;
using SignState = SignDayItemState;

// Calendar 0 gives coins on day 1 and a visitor with diamonds on day 2; calendar 1 diamonds.
// Day 4 of calendar 0 names a bag that does not exist.
const char* kSignInCalendars = R"([
  {"PeriodID":0,"Infos":[{"Id":1,"Enable":true},{"Id":2,"Enable":false},{"Id":3,"Enable":true},{"Id":99,"Enable":true},
                         {"Id":3,"Enable":true},{"Id":3,"Enable":true},{"Id":4,"Enable":true}]},
  {"PeriodID":1,"Infos":[{"Id":5,"Enable":true},{"Id":5,"Enable":true},{"Id":5,"Enable":true},{"Id":5,"Enable":true},
                         {"Id":5,"Enable":true},{"Id":5,"Enable":true},{"Id":5,"Enable":true}]}
])";
// GiftBagId is what a calendar entry's Id points to: the seventh entry of calendar 0 has Id 4 and
// so pays the 50 diamonds of bag 4. Bag 1 carries a diamond entry with num 0 to show that an empty
// amount gives no grant, and bag 3 mixes four types, of which the last, 13, is expected to pay
// nothing.
const char* kSignInBags = R"([
  {"GiftBagId":1,"Icon":"a","Des":"d1","Infos":[{"Type":0,"num":5},{"Type":1,"num":0}]},
  {"GiftBagId":2,"Icon":"b","Des":"d2","Infos":[{"Type":10,"num":1,"Role":400101},{"Type":1,"num":10}]},
  {"GiftBagId":3,"Icon":"c","Des":"d3","Infos":[{"Type":2,"num":500},{"Type":16,"num":2},{"Type":5,"num":3},{"Type":13,"num":1}]},
  {"GiftBagId":4,"Icon":"e","Des":"d4","Infos":[{"Type":1,"num":50}]},
  {"GiftBagId":5,"Icon":"f","Des":"d5","Infos":[{"Type":1,"num":7}]}
])";
const char* kSignInRoles = R"([{"Id":400101,"Level":2,"Fragment":10}])";

class SignInTest : public ProgressionTest {
 protected:
  // The tables are parsed after the base set-up and before a test calls Begin, so the new game
  // starts with these calendars and bags.
  void SetUp() override {
    ProgressionTest::SetUp();
    Table("Activity", kSignInCalendars);
    Table("Commodity", kSignInBags);
    Table("RoleCollectionData", kSignInRoles);
  }
  // Each test calls this first, because Record and Cards read the game it starts. The listener
  // turns a grant into a line of type, reason and amount, such as "gained Coin SignDay 5", and
  // puts it in the same call log as the pop-ups, where Only("gained") picks it out.
  MaroviaSaveModel& Begin() {
    MaroviaSaveModel& model = NewGame();
    model.ListenAddProperty({this, "gained"}, [this](mc::PropertyType t, mc::AddPropertyType r, int32_t v,
                                                      const std::string&) {
      calls.push_back("gained " + std::string(sys::EnumToString(t)) + " " + sys::EnumToString(r) + " " +
                      std::to_string(v));
    });
    return model;
  }
  // This refers into the current model's save, so a test can move the week along by writing
  // SignDayIndex or LastSignTime. SignDayIndex is the zero-based day that is due next.
  SignDaySaveData& Record() { return *Model().SignDaySaveData; }
  // The states are read afresh for each index, so the result follows both the record and the clock
  // at the moment of the call.
  std::vector<SignState> Cards() {
    std::vector<SignState> out;
    for (int32_t i = 0; i < SignDayManager::DaysPerWeek; ++i) out.push_back(SignIn().GetSignDayItemState(i));
    return out;
  }
  static void NextDay() { sys::Clock::AdvanceSeconds(24 * 3600); }
  // Signs, then a frame: the reward pop-up closes and the pop-up queue moves on.
  void Sign() {
    SignIn().SentDownReward();
    engine::Engine::Step(0.02f);
  }
};

TEST_F(SignInTest, ANewPlayerSignsDayOneAndItsCardTurnsTakenToday) {
  Begin();
  EXPECT_TRUE(SignIn().IsCanSign());
  EXPECT_EQ(Cards(), (std::vector<SignState>{SignState::Enable, SignState::Disable, SignState::Disable, SignState::Disable, SignState::Disable, SignState::Disable, SignState::Disable}));
  Sign();
  EXPECT_EQ(Only("gained"), Calls({"gained Coin SignDay 5"})) << "a reward of 0 is skipped";
  EXPECT_EQ(Only("reward"), Calls({"reward SignDay coin:5 ad"}));
  EXPECT_EQ(Only("hud RefreshMission"), Calls({"hud RefreshMission"}));
  EXPECT_FALSE(SignIn().IsCanSign());
  // Day 2 stays disabled although the index already points to it, because today's sign-in is used
  // up.
  EXPECT_EQ(Cards(),
            (std::vector<SignState>{SignState::OveredToday, SignState::Disable, SignState::Disable, SignState::Disable, SignState::Disable, SignState::Disable, SignState::Disable}));
  Clear();
  Sign();
  EXPECT_TRUE(calls.empty()) << "a second sign-in the same day grants nothing";
  // The first sign-in moved the index from 0 to 1, and the refused second one must not move it
  // again.
  EXPECT_EQ(Record().SignDayIndex, 1);
}

TEST_F(SignInTest, MissedDaysAreNotLostAndTheSeventhStartsTheSecondCalendar) {
  Begin();
  Sign();
  // Progress counts sign-ins and not calendar days: after three days without one, index 1 is due
  // and not index 3, and signing moves the index to 2.
  sys::Clock::AdvanceSeconds(3 * 24 * 3600);
  EXPECT_EQ(Cards()[1], SignState::Enable) << "three days later the next day of the week is due";
  Sign();
  EXPECT_EQ(Record().SignDayIndex, 2);

  // Jumping to index 6 puts the record on the last day of the week without four more sign-ins. The
  // day must still advance, since the sign-in above has used up today.
  Record().SignDayIndex = 6;
  NextDay();
  Clear();
  Sign();
  EXPECT_EQ(Only("reward"), Calls({"reward SignDay diamond:50 ad"}));
  // Signing at index 6 closes the week: the index returns to 0 and not to 7, the week goes from 0
  // to 1 and calendar 1 becomes the one shown. The cards then belong to the new week, so none of
  // them reads as taken today.
  EXPECT_EQ(Record().WeekIndex, 1);
  EXPECT_EQ(Record().CurShowConfigIndex, 1);
  EXPECT_EQ(Record().SignDayIndex, 0);
  EXPECT_EQ(Cards(), std::vector<SignState>(7, SignState::Disable)) << "the new week waits for tomorrow";
  NextDay();
  EXPECT_EQ(Cards()[0], SignState::Enable);
  Clear();
  Sign();
  EXPECT_EQ(Only("gained"), Calls({"gained Diamond SignDay 7"})) << "the second calendar";
}

TEST_F(SignInTest, GiftsPayByTypeAndAVisitorOpensTheRevealBeforeTheRest) {
  struct Case {
    const char* name;
    // This is a zero-based SignDayIndex, so 1 pays bag 2 and 2 pays bag 3.
    int32_t day;
    Calls gained;
    Calls shown;
  };
  const std::vector<Case> cases = {
      {"a visitor and diamonds", 1, {"gained Diamond SignDay 10"}, {"reveal", "reward SignDay diamond:10"}},
      {"fuel, keys, certificates; a box is skipped", 2,
       {"gained Oil SignDay 500", "gained merge_key SignDay 2", "gained EmployeeCertificate SignDay 3"},
       {"reward SignDay Oil:500 MergeUnlockKey:2 EmployeeCertificate:3 ad"}},
  };
  for (const Case& c : cases) {
    Begin();
    Record().SignDayIndex = c.day;
    // A last sign-in dated yesterday goes with an index in mid-week and leaves today's sign-in
    // due.
    Record().LastSignTime = TimeSystem::GetLocalTime().Date().AddDays(-1);
    // The merge data may not exist before the first key is paid, so a missing record counts as 0
    // keys. The check below compares against this count plus 2.
    const int32_t keys = Model().BuildingMergeData ? Model().BuildingMergeData->MergeUnlockKey : 0;
    Clear();
    Sign();
    EXPECT_EQ(Only("gained"), c.gained) << c.name;
    // The short key "re" catches both the "reveal" and the "reward" calls in one list, so the
    // comparison also fixes their order.
    Calls shown = Only("re");
    EXPECT_EQ(shown, c.shown) << c.name;
    if (c.day == 2) {
      EXPECT_GT(Model().PropertySaveData->Oil, Model().PropertySaveData->MaxOil) << "fuel may pass the tank";
      ASSERT_TRUE(Model().BuildingMergeData);
      EXPECT_EQ(Model().BuildingMergeData->MergeUnlockKey, keys + 2);
    }
  }
}

TEST_F(SignInTest, ADayWithoutItsGiftBagSignsWithoutAGrant) {
  Begin();
  Record().SignDayIndex = 3;
  Record().LastSignTime = TimeSystem::GetLocalTime().Date().AddDays(-1);
  Clear();
  // Index 3 is the fourth entry, Id 99, which has no row in the bag table; the lookup answers null
  // and the sign-in has to cope with that.
  EXPECT_EQ(SignIn().GetGiftBagByIndex(3), nullptr);
  Sign();
  EXPECT_TRUE(Only("gained").empty());
  EXPECT_TRUE(Only("reward").empty());
  // The day still counts as signed, so a missing bag does not hold the player on the same day for
  // good.
  EXPECT_EQ(Record().SignDayIndex, 4);
  EXPECT_TRUE(engine::Debug::CapturedContains("no gift for day 3", engine::LogType::Warning));
}

TEST_F(SignInTest, AClockSetBackBeforeTheLastSignInSignsAgain) {
  Begin();
  Sign();
  // A last sign-in dated tomorrow is what the record looks like once the clock has gone back a
  // day. Without this line the sign-in just made would close today, so a date later than today
  // must count as due.
  Record().LastSignTime = TimeSystem::GetLocalTime().Date().AddDays(1);
  EXPECT_TRUE(SignIn().IsCanSign());
  EXPECT_TRUE(SignIn().IsNeedAutoPopUI());
}

TEST_F(SignInTest, TheSignInOpensFromItsUnlockLevel) {
  Begin();
  // The unlock level is inclusive: 1 is closed, 2 is open, and higher levels stay open.
  const std::vector<std::pair<int32_t, bool>> cases = {{1, false}, {2, true}, {4, true}};
  for (const auto& [level, open] : cases) {
    Model().PropertySaveData->Lv = level;
    EXPECT_EQ(SignIn().IsArriveLimitLv(), open) << "level " << level;
  }
}

}  // namespace
}  // namespace progressiontest
