// The currency, experience, fuel and certificate operations and the statistics counters.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "common/managers/PropertyAnimaManager.h"
#include "common/records/ConfigRows.h"
#include "common/records/MergeRecords.h"
#include "common/time/TimeSystem.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "runtime/core/Clock.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/time/TimeSpan.h"

namespace savetest {
namespace {

using Marovia::BigNum;
using Marovia::MainPanelMsg;
using Marovia::MaroviaSaveModel;
namespace mc = MaroviaCommon;
using PT = mc::PropertyType;
using PC = mc::PropertyChange;

// Records every event of the model as text, in the order raised, with the saved coins at that
// moment (to see whether a listener ran before or after the write).
class OperationsTest : public SaveModelTest {
 protected:
  void SetUp() override {
    // The model is booted before the listeners are attached, so the log starts empty and holds
    // nothing raised during start-up.
    SaveModelTest::SetUp();
    Boot();
    const sys::EventKey key{this, "test"};
    Model().ListenPropertyChanged(key, [this](PT t, PC c) {
      // Entries read "changed <type> <change>". In the expectations below, type 1 is coins, 2
      // diamonds, 3 experience, 4 fuel, 5 certificates, 9 invest points and 17 merge keys; change
      // 1 is a gain and 2 a loss.
      log.push_back("changed " + std::to_string(static_cast<int>(t)) + " " + std::to_string(static_cast<int>(c)));
    });
    Model().ListenAddProperty(key, [this](PT t, mc::AddPropertyType r, int32_t amount, const std::string& id) {
      // The gain event carries the type, the reason, the amount and an id. With an empty id the
      // entry ends in a space, which the expected strings must keep.
      log.push_back("added " + std::to_string(static_cast<int>(t)) + " " + std::to_string(static_cast<int>(r)) + " " +
                    std::to_string(amount) + " " + id);
    });
    Model().ListenOilValueChanged(key, [this](PC c, bool animate, bool lvUp) {
      // The flags are printed as 0 or 1, since to_string promotes a bool to an int.
      log.push_back("oil " + std::to_string(static_cast<int>(c)) + " " + std::to_string(animate) + " " +
                    std::to_string(lvUp));
    });
    Model().ListenLevelUp(key, [this](int32_t lv) { log.push_back("levelup " + std::to_string(lv)); });
  }
  // Reads the value back from the property file, so a check with it fails if an operation changed
  // memory without saving.
  int SavedInt(const char* field) { return sys::ParseJson(ReadText(FileOf("PropertyPath")))[field].get<int>(); }
  std::vector<std::string> log;
};

TEST_F(OperationsTest, AddCoinReportsTheGainAfterSavingAndRefreshesTheHud) {
  struct Case {
    // With the flag off the coin text is not refreshed, but the port button hint still is.
    bool refreshCoin;
    std::vector<MainPanelMsg> hud;
  };
  for (const Case& c : {Case{true, {MainPanelMsg::RefreshCoinText, MainPanelMsg::ShowPortBuildBtnTagTips}},
                        Case{false, {MainPanelMsg::ShowPortBuildBtnTagTips}}}) {
    log.clear();
    Hud().messages.clear();
    std::string savedWhenAdded;
    // Takes a copy of the file at the moment the gain is reported. If the event came before the
    // write, the copy would still hold the old balance and differ from the file read at the end.
    Model().ListenAddProperty({this, "saved"}, [&](PT, mc::AddPropertyType, int32_t, const std::string&) {
      savedWhenAdded = ReadText(FileOf("PropertyPath"));
    });
    const BigNum before = Model().GetCoin();
    Model().AddCoin(250, mc::AddPropertyType::Task, c.refreshCoin, "evt");
    EXPECT_EQ(Model().GetCoin(), before + BigNum(250));
    // The change event comes before the gain event.
    EXPECT_EQ(log, (std::vector<std::string>{"changed 1 1", "added 1 5 250 evt"}));
    EXPECT_EQ(Hud().messages, c.hud);
    EXPECT_EQ(savedWhenAdded, ReadText(FileOf("PropertyPath")));  // the gain is reported after the write
    // The listener captures savedWhenAdded by reference, and that string ends with this pass of
    // the loop, so it must be removed here.
    Model().RemoveAddProperty({this, "saved"});
  }
}

TEST_F(OperationsTest, AGainPastThirtyTwoBitsIsAddedAndReportedAtTheBound) {
  std::vector<int32_t> reported;
  Model().ListenAddProperty({this, "big"}, [&](PT, mc::AddPropertyType, int32_t v, const std::string&) {
    reported.push_back(v);
  });
  const BigNum before = Model().GetCoin();
  // The balance is a BigNum and can hold 2147484647, but the gain event carries an int32. The full
  // gain reaches the balance, while the event reports 2147483647.
  const BigNum gain = BigNum(std::numeric_limits<int32_t>::max()) + BigNum(1000);
  EXPECT_NO_THROW(Model().AddCoin(gain, mc::AddPropertyType::Task, false, "evt"));
  EXPECT_EQ(Model().GetCoin(), before + gain);
  EXPECT_EQ(reported, (std::vector<int32_t>{std::numeric_limits<int32_t>::max()}));
  // Removed because the listener refers to a local vector that is gone once the test returns.
  Model().RemoveAddProperty({this, "big"});
}

// A grant near the int range stops at its top instead of wrapping into a negative balance (a
// redeem code's or a peer's large count, fuel kept above its maximum plus a prize); saved so.
TEST_F(OperationsTest, CurrencyAndCountAddsStopAtTheIntRange) {
  constexpr int32_t top = std::numeric_limits<int32_t>::max();
  struct Case {
    const char* name;
    // Returns a reference, so one accessor both sets the starting value and reads the result.
    std::function<int32_t&(MaroviaSaveModel&)> field;
    std::function<void(MaroviaSaveModel&)> add;
    // Null for merge keys, which live in the merge record; SavedInt reads the property file and
    // would not find them.
    const char* saved;  // the property record's member, or null
  };
  // The fuel row passes true for going over the maximum. Without it the tank's own limit would cut
  // the gain first, and the int bound would never be reached.
  const std::vector<Case> cases = {
      {"diamonds", [](MaroviaSaveModel& m) -> int32_t& { return m.PropertySaveData->Diamond; },
       [](MaroviaSaveModel& m) { m.AddDiamond(1000, mc::AddPropertyType::cdkey, false, ""); }, "Diamond"},
      {"diamonds by a building", [](MaroviaSaveModel& m) -> int32_t& { return m.PropertySaveData->Diamond; },
       [](MaroviaSaveModel& m) { m.AddDiamond(1000, mc::AddPropertyType::Task, 102001); }, "Diamond"},
      {"invest points", [](MaroviaSaveModel& m) -> int32_t& { return m.PropertySaveData->Invest; },
       [](MaroviaSaveModel& m) { m.AddInvest(1000, mc::AddPropertyType::cdkey, ""); }, "Invest"},
      {"certificates", [](MaroviaSaveModel& m) -> int32_t& { return m.PropertySaveData->EmployeeCertificate; },
       [](MaroviaSaveModel& m) { m.AddEmployeeCertificate(1000, mc::AddPropertyType::cdkey, ""); }, "EmployeeCertificate"},
      {"fuel over its maximum", [](MaroviaSaveModel& m) -> int32_t& { return m.PropertySaveData->Oil; },
       [](MaroviaSaveModel& m) { m.AddOil(1000, mc::AddPropertyType::cdkey, true, "", false); }, "Oil"},
      {"merge keys", [](MaroviaSaveModel& m) -> int32_t& { return m.BuildingMergeData->MergeUnlockKey; },
       [](MaroviaSaveModel& m) { m.AddMergeUnlockKey(1000, mc::AddPropertyType::cdkey); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting 10 below the top, a gain of 1000 has room for 10 and must stop there; plain int
    // addition would overflow.
    c.field(Model()) = top - 10;
    c.add(Model());
    EXPECT_EQ(c.field(Model()), top);
    if (c.saved) {
      EXPECT_EQ(SavedInt(c.saved), top);
    }
  }
}

TEST_F(OperationsTest, ReduceOperationsTable) {
  struct Case {
    const char* name;
    std::function<void(MaroviaSaveModel&)> op;
    std::function<int(MaroviaSaveModel&)> value;
    int expected;
    // The first event expected, or empty if the operation must raise none.
    std::string event;
  };
  // Diamonds, invest points and merge keys may go negative; certificates and fuel stop at 0.
  const std::vector<Case> cases = {
      {"diamonds", [](MaroviaSaveModel& m) { m.ReduceDiamond(50); }, [](MaroviaSaveModel& m) { return m.GetDiamond(); },
       -10, "changed 2 2"},
      {"invest", [](MaroviaSaveModel& m) { m.ReduceInvest(3); }, [](MaroviaSaveModel& m) { return m.PropertySaveData->Invest; },
       -3, "changed 9 2"},
      {"certificates", [](MaroviaSaveModel& m) { m.ReduceEmployeeCertificate(10); },
       [](MaroviaSaveModel& m) { return m.GetEmployeeCertificate(); }, 0, "changed 5 2"},
      {"fuel", [](MaroviaSaveModel& m) { m.ReduceOil(10); }, [](MaroviaSaveModel& m) { return m.GetOil(); }, 0,
       "changed 4 2"},
      {"merge keys", [](MaroviaSaveModel& m) { m.ReduceMergeUnlockKey(2); },
       [](MaroviaSaveModel& m) { return m.BuildingMergeData->MergeUnlockKey; }, -2, ""},
  };
  // Each row works on a different value, so they can share one model without disturbing each
  // other. Diamonds go 40 - 50 = -10, while certificates go from 6 to 0 instead of -4.
  for (const Case& c : cases) {
    log.clear();
    c.op(Model());
    EXPECT_EQ(c.value(Model()), c.expected) << c.name;
    if (c.event.empty()) {
      // Spending merge keys is silent, unlike gaining them, which raises both a change and a gain
      // event.
      EXPECT_TRUE(log.empty()) << c.name;
    } else {
      // A fatal check, because front() on an empty vector is undefined. Only the first event is
      // compared, so an operation may raise more after it.
      ASSERT_FALSE(log.empty()) << c.name;
      EXPECT_EQ(log.front(), c.event) << c.name;
    }
  }
  // Read after the whole table has run: the negative balance and the one stopped at 0 are both
  // stored as they are in memory.
  EXPECT_EQ(SavedInt("Diamond"), -10);
  EXPECT_EQ(SavedInt("EmployeeCertificate"), 0);
}

TEST_F(OperationsTest, ReduceCoinSubtractsAndSaves) {
  // The profile starts with 1500 coins, so 1000 are left. A spend raises a change event and no
  // gain event.
  Model().ReduceCoin(BigNum(500));
  EXPECT_EQ(Model().GetCoin(), BigNum(1000));
  EXPECT_EQ(log, (std::vector<std::string>{"changed 1 2"}));
  EXPECT_EQ(Hud().messages, (std::vector<MainPanelMsg>{MainPanelMsg::ShowPortBuildBtnTagTips}));
  auto saved = sys::ParseJson(ReadText(FileOf("PropertyPath")));
  // For 1000 coins TempValue holds 1.0: the record stores a scaled number, so this member must not
  // be read as the coin count.
  EXPECT_EQ(saved["Coin"]["TempValue"].get<double>(), 1.0);
}

TEST_F(OperationsTest, GainsOfOtherCurrencies) {
  Model().AddDiamond(5, mc::AddPropertyType::AD, true, "d");
  Model().AddInvest(4, mc::AddPropertyType::port_invest, "i");
  Model().AddEmployeeCertificate(3, mc::AddPropertyType::get_certificate, "");
  Model().AddMergeUnlockKey(2, mc::AddPropertyType::activity_merge);
  Model().InvokeAddProperty(PT::roledebris, mc::AddPropertyType::Collection, 9, "r");
  // The order differs by currency: diamonds, certificates and merge keys raise the change first,
  // invest points raise the gain first. InvokeAddProperty raises the gain event alone, with no
  // change event.
  EXPECT_EQ(log, (std::vector<std::string>{"changed 2 1", "added 2 1 5 d", "added 9 77 4 i", "changed 9 1",
                                           "changed 5 1", "added 5 46 3 ", "changed 17 1", "added 17 87 2 ",
                                           "added 16 42 9 r"}));
  // 40 + 5 diamonds and 6 + 3 certificates, counted from the starting profile.
  EXPECT_EQ(Model().GetDiamond(), 45);
  EXPECT_EQ(Model().GetEmployeeCertificate(), 9);
  EXPECT_EQ(SavedInt("Invest"), 4);
  // The five calls together send a single HUD message.
  EXPECT_EQ(Hud().messages, (std::vector<MainPanelMsg>{MainPanelMsg::ShowPortBuildBtnTagTips}));
}

TEST_F(OperationsTest, BuildingDiamondGainHasNoGainEvent) {
  // An int as the third argument selects the overload for buildings. It raises the change event
  // but no gain event, and still saves 40 + 7 = 47.
  Model().AddDiamond(7, mc::AddPropertyType::auto_employee, 30001);
  EXPECT_EQ(log, (std::vector<std::string>{"changed 2 1"}));
  EXPECT_EQ(SavedInt("Diamond"), 47);
}

TEST_F(OperationsTest, AddOilAtAndOverTheCap) {
  struct Case {
    int oil, maxOil, value;
    bool overMax;
    // What ends up in the tank, and the amount named in the gain event, which is the part that was
    // really added.
    int stored, reported;
  };
  // With 8 of 10 in the tank, a gain of 5 stores 10 and reports 2; allowed over the maximum, it
  // stores 13 and reports 5. A full tank takes nothing, yet its events are still raised, with an
  // amount of 0.
  for (const Case& c : {Case{8, 10, 5, false, 10, 2}, Case{8, 10, 5, true, 13, 5}, Case{2, 10, 5, false, 7, 5},
                        Case{10, 10, 3, false, 10, 0}}) {
    log.clear();
    Model().PropertySaveData->Oil = c.oil;
    Model().PropertySaveData->MaxOil = c.maxOil;
    Model().AddOil(c.value, mc::AddPropertyType::Get_Stamina, c.overMax, "e", true);
    EXPECT_EQ(Model().GetOil(), c.stored) << c.oil << "+" << c.value;
    // Fuel reports the gain first, then the general change, then its own event.
    EXPECT_EQ(log, (std::vector<std::string>{"added 4 13 " + std::to_string(c.reported) + " e", "changed 4 1", "oil 1 1 1"}));
    EXPECT_EQ(SavedInt("Oil"), c.stored);
  }
  log.clear();
  // A gain of zero returns without any event, unlike a gain that the full tank reduces to zero.
  Model().AddOil(0, mc::AddPropertyType::Get_Stamina, true, "", false);
  EXPECT_TRUE(log.empty());
}

TEST_F(OperationsTest, SetOilMaxGrantsOnlyAnIncrease) {
  Model().PropertySaveData->Oil = 10;
  Model().PropertySaveData->MaxOil = 10;
  // Raising the maximum from 10 to 15 also grants the difference of 5 as fuel, reported as a gain
  // with an empty id.
  Model().SetOilMax(15);
  EXPECT_EQ(Model().PropertySaveData->MaxOil, 15);
  EXPECT_EQ(Model().GetOil(), 15);
  EXPECT_EQ(log.front(), "added 4 0 5 ");
  log.clear();
  // Lowering the maximum takes no fuel away: 15 stay in a tank of 12 and no event is raised. Code
  // that reads the fuel must therefore cope with more than the maximum.
  Model().SetOilMax(12);
  EXPECT_EQ(Model().PropertySaveData->MaxOil, 12);
  EXPECT_EQ(Model().GetOil(), 15);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(SavedInt("MaxOil"), 12);
}

TEST_F(OperationsTest, ReduceOilRestartsRegenerationOnlyFromAFullTank) {
  auto& p = *Model().PropertySaveData;
  p.MaxOil = 10;
  p.Oil = 5;
  // A recognisable old time stamp. Spending from a tank that is already below its maximum must
  // leave it, or each spend would throw away the regeneration time passed so far.
  p.StaminaDT = "03/14/2026 08:00:00";
  Model().ReduceOil(1);
  EXPECT_EQ(p.StaminaDT, "03/14/2026 08:00:00");
  p.Oil = 10;
  // Moves the clock on, so that a stamp taken now is told apart from an older one.
  sys::Clock::Advance(sys::TimeSpan::FromSeconds(90).Ticks());
  Model().ReduceOil(1);
  EXPECT_EQ(p.Oil, 9);
  // The spend from 10 to 9 is what starts regeneration, so the stamp is set to the current time.
  EXPECT_EQ(p.GetStaminaDT(), Marovia::TimeSystem::GetLocalTime());
  EXPECT_NE(p.StaminaDT, "03/14/2026 08:00:00");
}

TEST_F(OperationsTest, FirstDiamondSpendIsMarkedOnce) {
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("ReduceDiamondAdjustFirst"));
  Model().ReduceDiamond(1);
  EXPECT_EQ(engine::PlayerPrefs::GetString("ReduceDiamondAdjustFirst"), "true");
  // Replaces the mark with another text. If the second spend wrote the mark again, "true" would be
  // back.
  engine::PlayerPrefs::SetString("ReduceDiamondAdjustFirst", "kept");
  Model().ReduceDiamond(1);
  EXPECT_EQ(engine::PlayerPrefs::GetString("ReduceDiamondAdjustFirst"), "kept");
  // Both spends are taken from the 40 diamonds; the mark affects nothing but the first-spend step.
  EXPECT_EQ(Model().GetDiamond(), 38);
}

TEST_F(OperationsTest, WaterPowerAndEngineersAreSavedWithoutEvents) {
  Model().SetWater(4);
  Model().SetPower(6);
  Model().AddBuildEngineer();
  // None of the three calls raises a model event, so code that follows these values cannot rely on
  // the listeners.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(SavedInt("Water"), 4);
  EXPECT_EQ(SavedInt("Power"), 6);
  EXPECT_EQ(SavedInt("BuildEnengineer"), 2);
  // The engineer call alone refreshes the HUD; setting water or power sends no message.
  EXPECT_EQ(Hud().messages, (std::vector<MainPanelMsg>{MainPanelMsg::RefreshBuildEngineerUI}));
}

// ---- experience and level (levels 1..3 need 100, 200, 300; level 4 is the top) ----

TEST_F(OperationsTest, AddExpCases) {
  struct Case {
    const char* name;
    int lv, exp, gain;
    bool levelUp;
    int newLv, newExp;
  };
  // A call gains one level at most: 650 at level 1 pays 100 and keeps 550, though level 2 needs
  // just 200. Entering the top level drops the surplus, so 250 + 100 against 300 leaves 0, not 50.
  // Sums past the int range are cut to 2147483647 before the demand is taken off.
  const std::vector<Case> cases = {
      {"below the demand", 1, 10, 50, false, 1, 60},
      {"exactly the demand", 1, 40, 60, true, 2, 0},
      {"surplus worth several levels", 1, 0, 650, true, 2, 550},
      {"into the top level", 3, 250, 100, true, 4, 0},
      {"at the top level", 4, 0, 500, false, 4, 0},
      {"a sum past the int range stops at it", 1, 2000000000, 2000000000, true, 2, 2147483647 - 100},
      {"a sum past the int range below the demand", 2, 2000000000, 2000000000, true, 3, 2147483647 - 200},
  };
  for (const Case& c : cases) {
    log.clear();
    Hud().messages.clear();
    // Level and experience are set directly, so each row starts from its own state and not from
    // the result of the row before.
    Model().PropertySaveData->Lv = c.lv;
    Model().PropertySaveData->Exp = c.exp;
    EXPECT_EQ(Model().AddExp(c.gain, true), c.levelUp) << c.name;
    EXPECT_EQ(Model().GetLv(), c.newLv) << c.name;
    EXPECT_EQ(Model().GetLvExp(), c.newExp) << c.name;
    EXPECT_EQ(SavedInt("Lv"), c.newLv) << c.name;
    EXPECT_EQ(SavedInt("Exp"), c.newExp) << c.name;
    std::vector<std::string> expected;
    // The level-up event comes before the experience change, so its listeners run first. The
    // change event is raised in every row, even at the top level where the gain is lost.
    if (c.levelUp) expected.push_back("levelup " + std::to_string(c.newLv));
    expected.push_back("changed 3 1");
    EXPECT_EQ(log, expected) << c.name;
    // The capacity display is refreshed on a level-up and left alone otherwise.
    EXPECT_EQ(Hud().Received(MainPanelMsg::RefreshCapacity), c.levelUp) << c.name;
  }
}

TEST_F(OperationsTest, ANegativeExperienceGainIsRefused) {
  Model().PropertySaveData->Exp = 40;
  // Writes the 40 to the file first, so the saved value below has something to be compared with.
  Model().SaveProperty();
  log.clear();
  EXPECT_FALSE(Model().AddExp(-30, true));
  // The lowest int is tried as well, since it has no positive counterpart and could wrap in
  // careless arithmetic.
  EXPECT_FALSE(Model().AddExp(std::numeric_limits<int32_t>::min(), true));
  EXPECT_EQ(Model().GetLvExp(), 40);
  EXPECT_EQ(SavedInt("Exp"), 40);
  EXPECT_TRUE(log.empty()) << "no event for a refused gain";
}

TEST_F(OperationsTest, LevelAnswers) {
  auto& p = *Model().PropertySaveData;
  p.Lv = 2;
  p.Exp = 50;
  // Level 2 needs 200, so 50 is a quarter of the way.
  EXPECT_FLOAT_EQ(Model().ExpProgress(), 0.25f);
  // 50 + 150 reaches the 200 exactly and is enough; 149 falls one short.
  EXPECT_TRUE(Model().AddExpCanLvUp(150));
  EXPECT_FALSE(Model().AddExpCanLvUp(149));
  EXPECT_FALSE(Model().IsMaxLevel());
  // Fatal, because the next line reads through the pointer.
  ASSERT_TRUE(Model().CurLvInfo());
  EXPECT_EQ(Model().CurLvInfo()->BasicReward, 20);
  p.Lv = 4;
  // At the top level no demand is left to divide by: progress reads as full, and no gain can raise
  // the level.
  EXPECT_FLOAT_EQ(Model().ExpProgress(), 1.0f);
  EXPECT_FALSE(Model().AddExpCanLvUp(1000));
  EXPECT_TRUE(Model().IsMaxLevel());

  // A level of 5, above both the current one and the top, changes nothing. The lower level 3 is
  // taken over and saved, and the experience of 30 is reset to 0.
  Model().CorrectionMaroviaLv(5);
  EXPECT_EQ(Model().GetLv(), 4);
  p.Exp = 30;
  Model().CorrectionMaroviaLv(3);
  EXPECT_EQ(Model().GetLv(), 3);
  EXPECT_EQ(Model().GetLvExp(), 0);
  EXPECT_EQ(SavedInt("Lv"), 3);
  log.clear();
  // Raises the event with the current level and without changing it, so listeners must not take
  // the event as proof that a level was just gained.
  Model().CallOnLevelUp();
  EXPECT_EQ(log, (std::vector<std::string>{"levelup 3"}));
}

TEST_F(OperationsTest, ListenersAreKeyedAndCalledInTheOrderAdded) {
  std::vector<int> order;
  // A key is an owner and a name. Using the address of the vector as owner keeps these listeners
  // apart from the one SetUp added.
  Model().ListenLevelUp({&order, "a"}, [&](int32_t) { order.push_back(1); });
  Model().ListenLevelUp({&order, "b"}, [&](int32_t) { order.push_back(2); });
  Model().ListenLevelUp({&order, "a"}, [&](int32_t) { order.push_back(3); });  // replaces "a", goes last
  Model().CallOnLevelUp();
  // The second "a" replaced the first, so 1 is missing, and it was appended at the end, so 3 comes
  // after 2.
  EXPECT_EQ(order, (std::vector<int>{2, 3}));
  Model().RemoveLevelUp({&order, "b"});
  order.clear();
  Model().CallOnLevelUp();
  EXPECT_EQ(order, (std::vector<int>{3}));
}

// ---- statistics ----

TEST_F(OperationsTest, StatisticsStopAtTheCap) {
  auto& s = *Model().StatisticalSaveData;
  // One below the cap: adding 5 must give the cap itself, not cap + 4, and further costs leave it
  // there.
  s.OilCost = Marovia::StatisticalSaveData::StatisticalMaxValue - 1;
  Model().StatisticalOilCost(5);
  EXPECT_EQ(s.OilCost, Marovia::StatisticalSaveData::StatisticalMaxValue);
  Model().StatisticalOilCost(5);
  EXPECT_EQ(s.OilCost, Marovia::StatisticalSaveData::StatisticalMaxValue);
  s.SailCount = Marovia::StatisticalSaveData::StatisticalMaxValue;
  // Counters that go up by one obey the same cap.
  Model().StatisticalSailCount();
  EXPECT_EQ(s.SailCount, Marovia::StatisticalSaveData::StatisticalMaxValue);
  Model().StatisticalGuestRoomRevenue(BigNum(1200));
  // The revenue is passed as a BigNum but kept as a plain unsigned number.
  EXPECT_EQ(s.GuestRoomRevenue, 1200u);
  auto saved = sys::ParseJson(ReadText(FileOf("StatisticalPath")));
  // Read as 64 bits, so that the cap is compared without being narrowed.
  EXPECT_EQ(saved["OilCost"].get<uint64_t>(), Marovia::StatisticalSaveData::StatisticalMaxValue);
}

TEST_F(OperationsTest, NegativeAmountsCountNothingAndTheEarningsTotalStopsAtTheIntRange) {
  auto& s = *Model().StatisticalSaveData;
  // The counters are unsigned, so adding a negative amount unchecked would wrap into a huge
  // number; such amounts must leave them at 0.
  Model().StatisticalOilCost(-5);
  Model().StatisticalRecruitment3StarVisitor(-2);
  Model().StatisticalRecruitmentCumulativeStar(-3);
  EXPECT_EQ(s.OilCost, 0u);
  EXPECT_EQ(s.Recruitment3StarVisitor, 0u);
  EXPECT_EQ(s.RecruitmentCumulativeStar, 0u);
  // This total is a signed 32-bit value with its own bound: 10 below the top plus 100 stops at
  // 2147483647, in memory and in the file.
  s.BuildingEarnCoin = std::numeric_limits<int32_t>::max() - 10;
  Model().AddAllBuildingEarnCoin(100);
  EXPECT_EQ(s.BuildingEarnCoin, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(sys::ParseJson(ReadText(FileOf("StatisticalPath")))["BuildingEarnCoin"].get<int32_t>(),
            std::numeric_limits<int32_t>::max());
}

TEST_F(OperationsTest, StatisticsThatCountNothingOrWaitForTheNextSave) {
  Model().StatisticalRecruitment3StarVisitor(0);
  Model().StatisticalRecruitmentCumulativeStar(0);
  Model().StatisticalSailSpeedUpTime(2.5);
  // No file yet: zero amounts do not save, and the speed-up time has changed in memory alone.
  EXPECT_FALSE(std::filesystem::exists(FileOf("StatisticalPath")));
  EXPECT_DOUBLE_EQ(Model().StatisticalSaveData->SailSpeedUpTime, 2.5);
  // Counting a found item does save, and it writes the whole record, so the waiting 2.5 goes to
  // the file with it. Until such a save, the time exists in memory only.
  Model().StatisticalFindGoodsCount();
  auto saved = sys::ParseJson(ReadText(FileOf("StatisticalPath")));
  EXPECT_DOUBLE_EQ(saved["SailSpeedUpTime"].get<double>(), 2.5);
  EXPECT_EQ(saved["FindGoodsCount"].get<int>(), 1);
}

TEST_F(OperationsTest, FullLevelBuildingsAreCountedOnce) {
  Model().AddFullLevelBuilding(mc::BuildingType::Restaurant, 11);
  Model().AddFullLevelBuilding(mc::BuildingType::Restaurant, 12);
  // Building 11 is given a second time and must not be counted again, so 11, 12, 11 makes two. The
  // counts are kept per type, which leaves the other type at 0.
  Model().AddFullLevelBuilding(mc::BuildingType::Restaurant, 11);
  EXPECT_EQ(Model().GetFullLevelBuildingCount(mc::BuildingType::Restaurant), 2);
  EXPECT_EQ(Model().GetFullLevelBuildingCount(mc::BuildingType::GuestRoomLv1), 0);
  Model().AddAllBuildingEarnCoin(30);
  Model().AddAllBuildingEarnCoin(12);
  EXPECT_EQ(Model().StatisticalSaveData->BuildingEarnCoin, 42);
  // The reset is checked in the file, since a total cleared just in memory would come back as 42
  // on the next start.
  Model().ResetBuildingEarnCoin();
  EXPECT_EQ(sys::ParseJson(ReadText(FileOf("StatisticalPath")))["BuildingEarnCoin"].get<int>(), 0);
}

}  // namespace
}  // namespace savetest
