// Claiming a completed mission from the task card or a mission row: what it grants and with which
// reason, what it queues, and that a claimed mission pays nothing again.
#include <gtest/gtest.h>

#include "data/records/ProfileRecords.h"
#include "engine/core/Engine.h"
#include "progression/ProgressionWorld.h"
#include "progression/missions/MissionClaim.h"

namespace progressiontest {
namespace {

namespace mc = MaroviaCommon;

// The first mission carries five kinds of reward; the second has none, for the case of a claim
// with nothing to show.
const char* kClaimMain = R"([
  {"Id":900001,"ChapterId":1,"Type":11,"Value":1,"CoinReward":100,"DiamondReward":5,"ExpReward":3,"InvestReward":4,"CertificateReward":6},
  {"Id":900002,"ChapterId":1,"Type":11,"Value":1}
])";
// The daily pays the same amounts as 900001, so the two cases differ in reason and pop-up and not
// in value. It gives no ExpReward, and its EDPassExp does not appear among the expected rewards.
const char* kClaimDaily = R"([
  {"Id":910001,"ChapterId":1,"Type":11,"Value":1,"CoinReward":100,"DiamondReward":5,"InvestReward":4,"CertificateReward":6,"EDPassExp":5}
])";
const char* kClaimLevels = R"([{"Level":1,"ExpDemand":10},{"Level":2,"ExpDemand":10},{"Level":3,"ExpDemand":-1}])";

class MissionClaimTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    Table("LevelExpConfig", kClaimLevels);
    Table("TaskData", kClaimMain);
    Table("TaskDailyData", kClaimDaily);
    NewGame();
    Missions().Launch();
    // The listener is added after the launch. It writes a grant as type, amount and reason number,
    // so "Coin:100/5" is 100 coins for reason 5.
    Model().ListenAddProperty({this, "claim test"}, [this](mc::PropertyType type, mc::AddPropertyType reason, int32_t value,
                                                          const std::string&) {
      grants.push_back(std::string(sys::EnumToString(type)) + ":" + std::to_string(value) + "/" +
                       std::to_string(static_cast<int32_t>(reason)));
    });
  }
  MissionClaimResult Claim(int32_t id, bool fromCard) {
    MissionItemInfo* item = Missions().GetMainMissionItemInfo(id);
    EXPECT_NE(item, nullptr) << id;
    if (!item) return {};
    // This copy of the list shares ownership of the items, so the reference passed to the claim
    // stays valid after the chain drops it.
    auto keep = Missions().Items();  // the claim takes the item out of the chain's list
    MissionClaimOptions options;
    options.fromTaskCard = fromCard;
    const MissionClaimResult r = ClaimMission(scope.get(), *item, options);
    // One frame runs before the caller looks at the call log, so that the queued pop-up can be
    // shown and logged.
    engine::Engine::Step(0.02f);
    return r;
  }
  std::vector<std::string> grants;
};

TEST_F(MissionClaimTest, EachRewardIsGrantedWithTheReasonOfItsMissionKind) {
  struct Case {
    int32_t id;
    bool fromCard;
    std::vector<std::string> grants;
    std::string popUp;
  };
  const std::vector<Case> cases = {
      {900001, true, {"Coin:100/5", "Diamond:5/5", "Invest:4/5", "EmployeeCertificate:6/5"},
       "reward TaskCard coin:100 Exp:3 diamond:5 Invest:4 EmployeeCertificate:6"},
      {910001, false, {"Coin:100/57", "Diamond:5/57", "Invest:4/57", "EmployeeCertificate:6/57"},
       "reward Mission coin:100 diamond:5 Invest:4 EmployeeCertificate:6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    grants.clear();
    Clear();
    const int32_t exp = Model().GetLvExp();
    const MissionClaimResult r = Claim(c.id, c.fromCard);
    EXPECT_TRUE(r.granted);
    EXPECT_TRUE(r.queued);
    std::vector<std::string> currencies;
    // Entries that start with "Exp" are left out, because experience is checked on its own through
    // the level total.
    for (const std::string& g : grants)
      if (g.rfind("Exp", 0) != 0) currencies.push_back(g);
    EXPECT_EQ(currencies, c.grants);
    EXPECT_EQ(Only("reward"), Calls{c.popUp});
    EXPECT_TRUE(Missions().IsMissionComplete(c.id));
    if (c.id == 900001) {
      // Level 1 needs 10 experience, so these 3 cause no level-up and the plain difference is
      // enough.
      EXPECT_EQ(Model().GetLvExp() - exp, 3) << "experience comes after the pop-up is queued";
    }
  }
}

TEST_F(MissionClaimTest, AClaimedMissionPaysNothingAgainAndAnEmptyOneQueuesNothing) {
  MissionItemInfo* item = Missions().GetMainMissionItemInfo(900001);
  ASSERT_NE(item, nullptr);
  // Holding the list keeps the record alive past the first claim, because the second claim uses
  // the same reference.
  auto held = Missions().Items();
  MissionClaimOptions options;
  options.fromTaskCard = true;
  ASSERT_TRUE(ClaimMission(scope.get(), *item, options).granted);
  grants.clear();
  Clear();
  // The card still shows the claimed record: a second tap grants and queues nothing.
  const MissionClaimResult again = ClaimMission(scope.get(), *item, options);
  EXPECT_FALSE(again.granted);
  EXPECT_TRUE(grants.empty());
  EXPECT_TRUE(Only("reward").empty());

  // Mission 900002 has no rewards: the claim still succeeds and completes the mission, but with
  // nothing to show it queues no pop-up.
  const MissionClaimResult empty = Claim(900002, true);
  EXPECT_TRUE(empty.granted);
  EXPECT_FALSE(empty.queued);
  EXPECT_TRUE(Missions().IsMissionComplete(900002));
}

}  // namespace
}  // namespace progressiontest
