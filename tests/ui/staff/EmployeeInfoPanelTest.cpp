// The staff panel on its bundled template: the skill texts by type, hiring and upgrading with
// every price paid, the shortage pop-up of the first short price, the analytics of a manager's
// diamonds, the preview stages, the maximum level and what closing leaves behind.
#include "ui/staff/EmployeeInfoPanel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/assets/BuiltInTables.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/building/AttributesInfoItem.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/staff/EmployeeInfoPanelMsg.h"
#include "ui/staff/EmployeeUpgradeCostView.h"
#include "ui/staff/StaffPanelWorld.h"
#include "framework/scope/Send.h"

namespace stafftest {
namespace {

using Marovia::EmployeeInfoPanel;
using Marovia::EmployeeSkill;
using Marovia::EmployeeUpgradeConfig;

// Fixture for the staff panel. A test sets the wallet and the tables, opens the panel for one
// employee and presses its action button through LockOnClick. The outcome is read from the save,
// the recorded spends and the two shortage pop-ups.
class EmployeeInfoPanelTest : public StaffPanelWorld {
 protected:
  // Each call makes another panel for the given employee. Tables and hires are prepared before it,
  // because the panel draws its prices and skills while showing.
  EmployeeInfoPanel* Open(int32_t eId) {
    auto* panel = MakePanel<EmployeeInfoPanel>("MaroviaCore/UIPanelsSync/EmployeeInfoPanel.prefab");
    if (panel) panel->Show(sys::MakeArgs(static_cast<Marovia::Building*>(facility), eId));
    return panel;
  }
};

// Two rows of one or two skills each, for the text table.
EmployeeUpgradeConfig TwoRows(EmployeeSkill type, float v1, float v2, bool secondRowOnly = false) {
  EmployeeUpgradeConfig cfg;
  Marovia::EmployeeUpgradeInfo a, b;
  a.Skill.push_back({type, v1});
  // Leaves the first row without a skill while the second still has one, for the case where a
  // skill first appears at level 2.
  if (secondRowOnly) a.Skill.clear();
  b.Skill.push_back({type, v2});
  // Row 0 holds the values of level 1 and row 1 those of level 2, so the level is also the index
  // of the next row.
  cfg.Upgrades = {a, b};
  return cfg;
}

// The current value comes from row lv - 1 and the next from row lv. Level 0 has no current row and
// reads as zero with its unit, while its next value is already row 0.
TEST(EmployeeSkillTextTest, EachTypeReadsItsCurrentAndNextValue) {
  struct Row {
    const char* name;
    EmployeeUpgradeConfig cfg;
    int32_t lv;
    bool atMax;
    const char* current;
    const char* next;
  };
  // Work time is the base time over the speed: 4 / 2 = 2s, then 4 / 3 = 1.33s. Coin capacity is
  // multiplied by the earning: 2 * 10 = 20, and a capacity of -1 or the maximum level reads as
  // endless. Move speed is a fraction shown in per cent, 0.25 as 25%, while a revenue share of 5
  // is already in per cent. A rest refusal leaves its next value unformatted, as 0.3.
  const Row rows[] = {
      {"not hired: work time", TwoRows(EmployeeSkill::WorkingSpeed, 2, 3), 0, false, "0s", "2s"},
      {"hired: work time over the speed", TwoRows(EmployeeSkill::WorkingSpeed, 2, 3), 1, false, "2s", "1.33s"},
      {"move speed in per cent", TwoRows(EmployeeSkill::MoveSpeed, 0.1f, 0.25f), 1, false, "10%", "25%"},
      {"coin capacity: the earning", TwoRows(EmployeeSkill::CoinCapacity, 2, 3), 1, false, "20", "30"},
      {"coin capacity at the maximum", TwoRows(EmployeeSkill::CoinCapacity, 2, 3), 1, true, "20", "∞"},
      {"coin capacity without a cap", TwoRows(EmployeeSkill::CoinCapacity, 2, -1), 1, false, "20", "∞"},
      {"not hired: coin capacity", TwoRows(EmployeeSkill::CoinCapacity, 2, 3), 0, false, "0", "20"},
      {"revenue as it stands", TwoRows(EmployeeSkill::BuildingRevenue, 5, 8), 1, false, "5", "8"},
      {"revenue share with per cent", TwoRows(EmployeeSkill::BuildingRevenuePer, 5, 8), 1, false, "5%", "8%"},
      {"rest refusal", TwoRows(EmployeeSkill::RefuseRest, 0.2f, 0.3f), 1, false, "20%", "0.3"},
      {"a skill the previous row lacks", TwoRows(EmployeeSkill::WorkingSpeed, 2, 3, true), 1, false, "0s", "1.33s"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The arguments after the level are the skill's index in its row, the base work time of 4 and
    // the earning of 10 per unit of capacity.
    const auto line = EmployeeInfoPanel::SkillText(r.cfg, r.lv, 0, 4, 10.0, r.atMax);
    EXPECT_EQ(line.current, r.current);
    EXPECT_EQ(line.next, r.next);
  }
  // This flag explains the plain 0.3 in the table above: the next value of a rest refusal is not
  // displayed.
  EXPECT_TRUE(EmployeeInfoPanel::SkillText(TwoRows(EmployeeSkill::RefuseRest, 1, 2), 1, 0, 4, 0, false).hideNextValue);
  // At level 2 the next row would be index 2 in a table of two rows. The text has to be empty
  // instead of reading past the end.
  EXPECT_EQ(EmployeeInfoPanel::SkillText(TwoRows(EmployeeSkill::MoveSpeed, 1, 2), 2, 0, 4, 0, false).next, "")
      << "no row past the table";
}

// The preview stages 0, 1 and 2 stand for rows 0, 4 and 9, the looks of levels 1, 5 and 10. A
// shorter table limits the index to its last row: with 6 rows stage 2 gives 5, with 3 rows stage 1
// gives 2.
TEST(EmployeeSkillTextTest, PreviewRowsStayInsideShortTables) {
  EXPECT_EQ(EmployeeInfoPanel::GetAnimIndex(0, 10), 0);
  EXPECT_EQ(EmployeeInfoPanel::GetAnimIndex(1, 10), 4);
  EXPECT_EQ(EmployeeInfoPanel::GetAnimIndex(2, 10), 9);
  EXPECT_EQ(EmployeeInfoPanel::GetAnimIndex(2, 6), 5) << "the last row stands in";
  EXPECT_EQ(EmployeeInfoPanel::GetAnimIndex(1, 3), 2);
}

TEST_F(EmployeeInfoPanelTest, AnUnhiredStaffMemberShowsTheHireLookAndTheFirstPrice) {
  // An empty wallet, so the price row has to warn from the start.
  Wallet(0, 0, 0);
  EmployeeInfoPanel* panel = Open(kWaiter);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->Hired());
  EXPECT_EQ(panel->Level(), 0);
  ASSERT_EQ(panel->SkillLines().size(), 1u);
  EXPECT_EQ(panel->SkillLines()[0].current, "0s");
  EXPECT_EQ(panel->ActionIconSpName(), "ic_employee_add_s");
  EXPECT_EQ(panel->actionBtnText->text(), "Hire");
  ASSERT_EQ(panel->CostViews().size(), 1u);
  // A vacant slot shows the price in row 0, which is the price of hiring.
  EXPECT_EQ(panel->CostViews()[0]->Consumption().Cost, 10);
  EXPECT_TRUE(panel->CostViews()[0]->Warning()) << "no coins held";
  EXPECT_EQ(panel->PreviewStage(), 0);
  EXPECT_FALSE(panel->lockTipBg->gameObject()->activeSelf()) << "no lock tip before the hire";

  // The same vacant state on the manager uses a different icon.
  EmployeeInfoPanel* manager = Open(kManager);
  EXPECT_EQ(manager->ActionIconSpName(), "ic_employee_manager_add_s");
}

// One panel is shown for three employees in turn. That catches state left over from the previous
// one: a hidden second value, or the wrong one of the two skill layouts.
TEST_F(EmployeeInfoPanelTest, TwoSkillsFillTheTwoRowViewAndARestRefusalHidesItsSecondValue) {
  // Replaces the table rows of the waiter and the manager with two skills each. The cashier keeps
  // a single skill for the last step.
  AddEmployee(kWaiter, Marovia::EmployeeType::Waiter, {EmployeeSkill::WorkingSpeed, EmployeeSkill::RefuseRest},
              Marovia::PayType::Money);
  AddEmployee(kManager, Marovia::EmployeeType::Manager, {EmployeeSkill::BuildingRevenuePer, EmployeeSkill::MoveSpeed},
              Marovia::PayType::Diamond);
  Hire(kWaiter, 1);
  EmployeeInfoPanel* panel = Open(kWaiter);
  ASSERT_NE(panel, nullptr);
  Marovia::AttributesInfoItem* rows = panel->attributesInfoItem.Get();
  ASSERT_NE(rows, nullptr) << "the template's two-row view";
  EXPECT_TRUE(rows->gameObject()->activeSelf());
  EXPECT_FALSE(panel->attributeLine->gameObject()->activeSelf());
  ASSERT_EQ(panel->SkillLines().size(), 2u);
  // The widgets are compared with the computed lines, so this checks the transfer to the screen;
  // the formatting has its own test above.
  EXPECT_EQ(rows->atLevelText_0->text(), panel->SkillLines()[0].current);
  EXPECT_EQ(rows->nextLevelText_0->text(), panel->SkillLines()[0].next);
  // The added rows carry their level as the value: 1 reads as 100% now, and the next value is the
  // plain 2 of a rest refusal.
  EXPECT_EQ(rows->atLevelText_1->text(), "100%");
  EXPECT_EQ(rows->nextLevelText_1->text(), "2");
  EXPECT_EQ(rows->attributesDes_1->text(), panel->SkillLines()[1].name);
  EXPECT_FALSE(rows->nextObj1->gameObject()->activeSelf()) << "a rest refusal shows no next value";
  EXPECT_TRUE(rows->nextObj0->gameObject()->activeSelf());

  // The same panel on another employee: the second value is back.
  panel->Show(sys::MakeArgs(static_cast<Marovia::Building*>(facility), kManager));
  EXPECT_TRUE(rows->nextObj1->gameObject()->activeSelf());
  // The manager is not hired, so the next value is row 0's move speed of 1, shown as 100%.
  EXPECT_EQ(rows->nextLevelText_1->text(), "100%");

  // One skill: the panel's own line instead.
  panel->Show(sys::MakeArgs(static_cast<Marovia::Building*>(facility), kCashier));
  EXPECT_FALSE(rows->gameObject()->activeSelf());
  EXPECT_TRUE(panel->attributeLine->gameObject()->activeSelf());
}

// The boundary case: 10 coins held against a price of 10 must count as enough. After the hire the
// open panel redraws itself for level 1.
TEST_F(EmployeeInfoPanelTest, HiringWithExactlyEnoughLeavesNothingAndHires) {
  Wallet(10, 0, 0);
  EmployeeInfoPanel* panel = Open(kWaiter);
  panel->LockOnClick();
  EXPECT_EQ(save->GetCoin(), BigNum(0));
  EXPECT_TRUE(facility->BuildingEmployeeSaveData->IsUnlock(kWaiter));
  EXPECT_TRUE(panel->Hired());
  EXPECT_EQ(panel->Level(), 1);
  EXPECT_EQ(panel->ActionIconSpName(), "ic_common_levelup");
  EXPECT_EQ(panel->CostViews()[0]->Consumption().Cost, 20) << "the next level's price";
  // A waiter's coins are reported under the general upgrade reason, even when they pay for the
  // hire.
  EXPECT_EQ(recTrack->spends, (std::vector<Spend>{{mc::PropertyType::Coin, mc::UsePropertyType::advanced, 10}}));
  // The set names the skeletons the panel would release on hiding. Hiring puts the level 1 look on
  // deck, so its name has to leave the set, while the level 5 look is still there for the preview
  // alone.
  EXPECT_EQ(panel->NotLoadedEmployeeSkNames().count("sk_300001_1"), 0u) << "the worn appearance stays loaded";
  EXPECT_EQ(panel->NotLoadedEmployeeSkNames().count("sk_300001_5"), 1u);
}

TEST_F(EmployeeInfoPanelTest, ThePanelsCountersFollowTheWalletAndAnswerTheFlights) {
  Wallet(30, 7, 0);
  EmployeeInfoPanel* panel = Open(kWaiter);
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->moneyBtn.Get(), nullptr);
  ASSERT_NE(panel->diamondBtn.Get(), nullptr);
  // The coin text is compared through BigNum's own formatting, so the test does not depend on how
  // amounts are written.
  EXPECT_EQ(panel->moneyBtn->coinText->text(), BigNum(30).ToString());
  EXPECT_EQ(panel->diamondBtn->diamondText->text(), "7");
  panel->LockOnClick();
  // The counter has to follow the spending without the panel being shown again.
  EXPECT_EQ(panel->moneyBtn->coinText->text(), BigNum(20).ToString()) << "the hire's 10 coins are gone";
  // The flying-icons targets: the coin and diamond counters' icons.
  const auto target = [panel](Marovia::EmployeeInfoPanelQuery id) {
    // The answer comes back as a std::any. The pointer form of any_cast gives null for an empty or
    // differently typed answer, so a wrong reply fails the checks below instead of throwing.
    std::any a = Vosk::SendReturn(panel, id);
    const auto* ref = std::any_cast<engine::Ref<engine::Transform>>(&a);
    return ref ? ref->Get() : nullptr;
  };
  EXPECT_EQ(target(Marovia::EmployeeInfoPanelQuery::GetCoinIcon), panel->moneyBtn->GetGasIconTween());
  EXPECT_EQ(target(Marovia::EmployeeInfoPanelQuery::GetDiamondIcon), panel->diamondBtn->GetGasIconTween());
  // Needed besides the comparison above, which two null pointers would also pass.
  EXPECT_NE(target(Marovia::EmployeeInfoPanelQuery::GetCoinIcon), nullptr);
}

// Each row uses an employee priced in another currency, all at 10 for the hire: 9 certificates, 3
// diamonds or 4 coins are held. Nothing may be taken, and just the pop-up for that currency may
// appear.
TEST_F(EmployeeInfoPanelTest, AShortPriceOpensItsShortagePopUpAndChargesNothing) {
  struct Row {
    const char* name;
    int32_t eId;
    int32_t coins, diamonds, certificates;
    int32_t resourceShows, diamondShows;
    mc::GoodsType goods;
  };
  const Row rows[] = {
      {"one certificate short", kCashier, 0, 0, 9, 1, 0, mc::GoodsType::EmployeeCertificate},
      {"diamonds short", kManager, 0, 3, 0, 0, 1, mc::GoodsType::None},
      {"coins short", kWaiter, 4, 0, 0, 1, 0, mc::GoodsType::coin},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Wallet(r.coins, r.diamonds, r.certificates);
    // The pop-ups count over the whole test, so each row compares against the counts from before
    // its own click.
    const int32_t resourceBefore = shortage->ShowCount(), diamondBefore = diamondShortage->ShowCount();
    EmployeeInfoPanel* panel = Open(r.eId);
    panel->LockOnClick();
    EXPECT_FALSE(panel->Hired());
    EXPECT_EQ(save->GetCoin(), BigNum(r.coins));
    EXPECT_EQ(save->GetDiamond(), r.diamonds);
    EXPECT_EQ(save->GetEmployeeCertificate(), r.certificates);
    EXPECT_EQ(shortage->ShowCount() - resourceBefore, r.resourceShows);
    EXPECT_EQ(diamondShortage->ShowCount() - diamondBefore, r.diamondShows);
    // The goods type goes to the resource pop-up only; diamonds have a pop-up of their own.
    if (r.resourceShows) {
      EXPECT_EQ(sys::ArgAt<mc::GoodsType>(shortage->LastArgs(), 0), r.goods);
    }
  }
  // Read after the loop, from the second row. With 3 of 10 diamonds held the pop-up is told 10,
  // not the missing 7.
  EXPECT_EQ(sys::ArgAt<int32_t>(diamondShortage->LastArgs(), 1), 10) << "the whole diamond cost";
  // The last resource shortage came from the coin row, so this depends on that row being last: 10
  // - 4 = 6. Unlike the diamond pop-up, this one is told the difference.
  EXPECT_EQ(sys::ArgAt<BigNum>(shortage->LastArgs(), 1), BigNum(6)) << "the missing coins";
  EXPECT_TRUE(recTrack->spends.empty());
}

TEST_F(EmployeeInfoPanelTest, TheFirstShortPriceInListOrderIsTheOneAskedFor) {
  // Coins first, then diamonds; both short.
  Marovia::EmployeeUpgradeConfig cfg = assets->GetEmployeeUpgradeConfig(kWaiter);
  // Row 0 is the price of the hire. Coins are listed first, so they have to be asked for first
  // although the diamonds are short too.
  cfg.Upgrades[0].Consumption = {{Marovia::PayType::Money, 50}, {Marovia::PayType::Diamond, 5}};
  // The table holds shared constant rows, so the changed copy replaces the entry instead of being
  // written into it.
  assets->BuiltIn()._employeeUpgradeConfigDic.Set(kWaiter, std::make_shared<const Marovia::EmployeeUpgradeConfig>(cfg));
  Wallet(1, 1, 0);
  Open(kWaiter)->LockOnClick();
  EXPECT_EQ(shortage->ShowCount(), 1);
  EXPECT_EQ(diamondShortage->ShowCount(), 0);
  // 50 coins asked, 1 held: 49 are missing.
  EXPECT_EQ(sys::ArgAt<BigNum>(shortage->LastArgs(), 1), BigNum(49));
}

// Charges a price in four kinds at once and checks what each kind is reported as. The reason
// depends on the employee, the currency and whether it is a hire or an upgrade.
TEST_F(EmployeeInfoPanelTest, EveryListedPriceIsChargedAndReportedByKind) {
  using Marovia::PayType;
  using U = mc::UsePropertyType;
  using P = mc::PropertyType;
  // Coins, certificates and diamonds, and an advert price that is shown but never charged.
  const std::vector<Marovia::EmployeeUpgradeConsumption> price = {
      {PayType::Money, 30}, {PayType::EmployeeCertificate, 2}, {PayType::Diamond, 4}, {PayType::video, 9}};
  struct Row {
    const char* name;
    int32_t eId;
    int32_t level;  // 0: not hired
    std::vector<Spend> spends;
  };
  // Certificates go to a different reason for a manager than for a waiter. A manager's diamonds
  // are reported on the hire but not on the upgrade, so the last row expects two spends although
  // the diamonds are charged there as well.
  const Row rows[] = {
      {"a waiter's upgrade", kWaiter, 1, {{P::Coin, U::advanced, 30}, {P::EmployeeCertificate, U::employee_lvup, 2}, {P::Diamond, U::advanced, 4}}},
      {"a manager's hire", kManager, 0, {{P::Coin, U::advanced, 30}, {P::EmployeeCertificate, U::build_manage, 2}, {P::Diamond, U::buy_build_manager, 4}}},
      {"a manager's upgrade", kManager, 1, {{P::Coin, U::advanced, 30}, {P::EmployeeCertificate, U::build_manage, 2}}},
  };
  // The tables change before any panel holds them.
  for (int32_t eId : {kWaiter, kManager}) {
    Marovia::EmployeeUpgradeConfig cfg = assets->GetEmployeeUpgradeConfig(eId);
    for (const Row& r : rows) {
      // Upgrades[level] is the price of going from that level to the next, with index 0 for the
      // hire.
      if (r.eId == eId) cfg.Upgrades[static_cast<size_t>(r.level)].Consumption = price;
    }
    assets->BuiltIn()._employeeUpgradeConfigDic.Set(eId, std::make_shared<const Marovia::EmployeeUpgradeConfig>(cfg));
  }
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The manager hired by the second row has to go before the third sets up its own level.
    facility->BuildingEmployeeSaveData->EmployeeDatas.Remove(r.eId);
    if (r.level > 0) Hire(r.eId, r.level);
    recTrack->spends.clear();
    // Exactly the listed amounts: 30 coins, 4 diamonds and 2 certificates. The zero balances below
    // therefore show that each price was taken in full and once.
    Wallet(30, 4, 2);
    EmployeeInfoPanel* panel = Open(r.eId);
    // The advert price gets a row on the panel like the others, although it takes nothing from the
    // wallet.
    ASSERT_EQ(panel->CostViews().size(), 4u);
    EXPECT_EQ(panel->CostViews()[3]->IconName(), "") << "an advert price has no icon";
    EXPECT_TRUE(panel->CostViews()[3]->Warning());
    panel->LockOnClick();
    EXPECT_EQ(panel->Level(), r.level + 1) << "the advert price does not block";
    EXPECT_EQ(save->GetCoin(), BigNum(0));
    EXPECT_EQ(save->GetEmployeeCertificate(), 0);
    EXPECT_EQ(save->GetDiamond(), 0);
    // The spends are compared in order, which is the order of the price list.
    EXPECT_EQ(recTrack->spends, r.spends);
  }
}

// The three currencies share one message for the refresh, and the wallet sits on both sides of the
// boundary: 4 held against a price of 5 warns, 5 held does not.
TEST_F(EmployeeInfoPanelTest, PriceRowsWarnWhileTheWalletIsShortAndFollowIt) {
  using Marovia::PayType;
  struct Row {
    PayType pay;
    const char* icon;
  };
  const Row rows[] = {{PayType::Money, "ic_common_coin_s"},
                      {PayType::Diamond, "ic_common_diamond_s"},
                      {PayType::EmployeeCertificate, "img_certificate_pile"}};
  // One staff member per pay type, each hired for 5.
  int32_t eId = 300050;
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.pay));
    // The id is raised before use, giving 300051 to 300053, so no two currencies share an employee
    // or a table row.
    AddEmployee(++eId, Marovia::EmployeeType::Waiter, {EmployeeSkill::WorkingSpeed}, r.pay);
    Marovia::EmployeeUpgradeConfig cfg = assets->GetEmployeeUpgradeConfig(eId);
    cfg.Upgrades[0].Consumption = {{r.pay, 5}};
    assets->BuiltIn()._employeeUpgradeConfigDic.Set(eId, std::make_shared<const Marovia::EmployeeUpgradeConfig>(cfg));
    Wallet(4, 4, 4);
    EmployeeInfoPanel* panel = Open(eId);
    ASSERT_EQ(panel->CostViews().size(), 1u);
    // The pointer is used again after the refresh message, so this also relies on the refresh
    // updating the row object and not replacing it.
    const Marovia::EmployeeUpgradeCostView* row = panel->CostViews()[0];
    EXPECT_EQ(row->IconName(), r.icon);
    EXPECT_TRUE(row->Warning()) << "one short";
    // Flown currencies arrive: the panel refreshes its rows.
    Wallet(5, 5, 5);
    Send(panel, Marovia::EmployeeInfoPanelMsg::CoinConAnima);
    EXPECT_FALSE(row->Warning()) << "exactly enough";
  }
}

// Covers three skeletons with three fates: one loaded before the panel, one loaded by the panel
// and then worn, one loaded just for the preview. Only the last may be released on closing.
TEST_F(EmployeeInfoPanelTest, ClosingReleasesOnlyTheSkeletonsThePanelLoaded) {
  // Appearances of rows 0, 4 and 9. The first is worn on deck before the panel opens.
  auto data = [](const std::string& name) {
    auto d = std::make_shared<engine::SkeletonDataAsset>();
    d->SetName(name);
    d->AddAnimation({"front_idle", 1.0f, {}});
    return d;
  };
  // These shared pointers own the skeleton data until the test ends; the asset table is given
  // references to the same objects.
  const auto worn = data("sk_300001_1"), fifth = data("sk_300001_5"), tenth = data("sk_300001_10");
  // Entered before the panel opens, so the panel finds it loaded and must not list it as its own.
  assets->_employeeSkDataDic.Set(worn->name(), engine::Ref<engine::SkeletonDataAsset>(worn.get()));
  Wallet(1000, 0, 0);
  // Level 4 still wears the look of row 0, one level below the change to the fifth row's look.
  Hire(kWaiter, 4);
  EmployeeInfoPanel* panel = Open(kWaiter);
  // The two looks absent from the asset table on opening are the ones the panel counts as its own
  // loads.
  EXPECT_EQ(panel->NotLoadedEmployeeSkNames(), (std::set<std::string>{"sk_300001_10", "sk_300001_5"}));
  // The preview's loads arrive.
  for (const auto& d : {fifth, tenth}) assets->_employeeSkDataDic.Set(d->name(), engine::Ref<engine::SkeletonDataAsset>(d.get()));

  panel->LockOnClick();  // level 5 wears the fifth row's appearance
  // Hiding releases what is still in the set. The upgrade has taken the level 5 look out of it,
  // which leaves the level 10 one.
  panel->OnHide();
  EXPECT_TRUE(assets->HadLoadEmployeeSkData("sk_300001_1")) << "loaded before the panel";
  EXPECT_TRUE(assets->HadLoadEmployeeSkData("sk_300001_5")) << "worn on deck since the upgrade";
  EXPECT_FALSE(assets->HadLoadEmployeeSkData("sk_300001_10")) << "loaded for the preview only";
}

// The first click hires for 10 and the second upgrades for 20. Both are charged, leaving 70, but
// only the 10 of the hire reaches the analytics.
TEST_F(EmployeeInfoPanelTest, AManagersDiamondsAreReportedOnHireOnly) {
  Wallet(0, 100, 0);
  EmployeeInfoPanel* panel = Open(kManager);
  panel->LockOnClick();
  panel->LockOnClick();
  EXPECT_EQ(save->GetDiamond(), 100 - 10 - 20);
  EXPECT_EQ(panel->Level(), 2);
  EXPECT_EQ(recTrack->spends, (std::vector<Spend>{{mc::PropertyType::Diamond, mc::UsePropertyType::buy_build_manager, 10}}));
}

// Reaching level 5 moves the preview to stage 1, level 6 keeps it there, and reaching level 10
// moves it to stage 2.
TEST_F(EmployeeInfoPanelTest, UpgradesMoveThePreviewAtLevelsFiveAndTen) {
  struct Row {
    int32_t from;
    int32_t stage;
  };
  const Row rows[] = {{4, 1}, {5, 1}, {9, 2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.from);
    Wallet(1000, 0, 0);
    // The waiter is already hired after the first row; Hire then puts the level back to the row's
    // starting value.
    Hire(kWaiter, r.from);
    EmployeeInfoPanel* panel = Open(kWaiter);
    panel->LockOnClick();
    EXPECT_EQ(panel->Level(), r.from + 1);
    EXPECT_EQ(panel->PreviewStage(), r.stage);
  }
}

// The 1000 certificates rule out a shortage, so it has to be the maximum level that stops the
// purchase. The price row gives way to the maximum mark.
TEST_F(EmployeeInfoPanelTest, AtTheMaximumLevelThePriceGoesAndTheCapacityIsEndless) {
  Wallet(0, 0, 1000);
  Hire(kCashier, kLevels);
  EmployeeInfoPanel* panel = Open(kCashier);
  EXPECT_EQ(panel->ActionBgSpName(), "btn_white");
  EXPECT_FALSE(panel->priceLayout->gameObject()->activeSelf());
  EXPECT_TRUE(panel->maxLvMark->gameObject()->activeSelf());
  ASSERT_EQ(panel->SkillLines().size(), 1u);
  // The cashier's skill is the coin capacity, which reads as endless at the last level instead of
  // showing a next row.
  EXPECT_EQ(panel->SkillLines()[0].next, "∞");
  panel->LockOnClick();
  EXPECT_EQ(save->GetEmployeeCertificate(), 1000) << "nothing to buy";
  EXPECT_EQ(panel->Level(), kLevels);
}

// Covers the way back: a panel told that it was opened from an automation card shows the
// automation pop-up again when it hides, for the same facility.
TEST_F(EmployeeInfoPanelTest, ClosingAfterAnAutomationCardReopensTheAutomationPopUp) {
  EmployeeInfoPanel* panel = Open(kWaiter);
  // Sent after the panel is shown and before it hides, since the hiding acts on it.
  Send(panel, Marovia::EmployeeInfoPanelMsg::AutoEmployeeOpen, true);
  panel->OnHide();
  ASSERT_EQ(automation->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<Marovia::Building*>(automation->LastArgs(), 0), facility);
  EXPECT_FALSE(sys::ArgAt<bool>(automation->LastArgs(), 1)) << "plainly, without the celebration";
  EXPECT_TRUE(panel->NotLoadedEmployeeSkNames().empty()) << "released on hide";
}

}  // namespace
}  // namespace stafftest
