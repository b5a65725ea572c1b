// The growth fund: entry, rows reshaped by the table, claims, the purchase of a tier through the
// store, and the one automatic opening.
#include <gtest/gtest.h>

#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/json/JsonUtils.h"
#include "seasonal/pass/PassCardManager.h"
#include "seasonal/pass/PassWorld.h"
#include "store/offers/GiftManager.h"
#include "store/offers/StoreIAPManager.h"

namespace passtest {
namespace {

using G = MaroviaCommon::GoodsType;

// The level, not the id, is what claims and saved states are looked up by; the tests change ids
// between tables to show it.
PassCardGiftItemInfo FundRow(int32_t id, int32_t level, G goods, int32_t value) {
  PassCardGiftItemInfo row;
  row.GiftBagId = id;
  row.Level = level;
  row.GoodsType = static_cast<int32_t>(goods);
  row.GoodsValue = value;
  return row;
}

// The default table has a free tier and one paid tier, with rows at levels 2 and 4 in both.
// SVipCard is left out, and one test relies on its absence.
class GrowthFundTest : public PassTest {
 protected:
  void SetUp() override {
    PassTest::SetUp();
    SetTier(PassCardType::Normal, 0, "", {FundRow(1, 2, G::coin, 100), FundRow(2, 4, G::Oil, 500)});
    SetTier(PassCardType::VipCard, 2, "fund_vip", {FundRow(11, 2, G::diamond, 30), FundRow(12, 4, G::diamond, 60)});
  }

  // Replaces the tier of that type or appends a new one, so a type never stands twice in the list.
  // The change reaches the fund at the next StartFund, which is where the list is parsed.
  void SetTier(PassCardType type, int32_t costType, const std::string& product, std::vector<PassCardGiftItemInfo> rows) {
    PassCardConfig tier;
    tier.Id = type;
    tier.CostType = costType;
    tier.ChinaInappId = product;
    tier.ChinaIosPrice = 6.5f;
    tier.Infos = std::move(rows);
    for (auto& t : tiers)
      if (t.Id == type) {
        t = tier;
        return;
      }
    tiers.push_back(tier);
  }

  // A start of the game at a ship level after some voyages: the records, the fund's table, then
  // the HUD's set-up of the fund.
  PassCardManager& StartFund(int32_t lv, int32_t voyages) {
    // Calling this again within a test plays a restart: the claims and the automatic opening stay
    // in the save, while the table is read anew. The level and voyages are written before
    // InitManager so the fund starts from them.
    Boot();
    scope->model->PropertySaveData->Lv = lv;
    scope->model->SailingSaveData->CompleteSailCount = voyages;
    scope->assets->ParseTable("PassConfig", Vosk::JsonUtils::ToJson(tiers));
    PassCardManager::I().InitManager(scope.get());
    return PassCardManager::I();
  }
  PassCardManager& Fund() { return PassCardManager::I(); }
  // Passes false, a claim on its own. The claim-all test passes true, which gathers the amounts
  // until ClaimReward shows them.
  int32_t Claim(PassCardType type, int32_t lv) { return Fund().OnUserGetGift(type, lv, false); }

  std::vector<PassCardConfig> tiers;
};

// The claim answers with a plain number, so the enum's values are cast once here for the
// comparisons.
constexpr int32_t kLocked = static_cast<int32_t>(PassCardBtnState::Locked);
constexpr int32_t kTooLow = static_cast<int32_t>(PassCardBtnState::LevelTooLow);
constexpr int32_t kClaimed = static_cast<int32_t>(PassCardBtnState::Claimed);

// Two cases meet one condition each: level 2 with one voyage, and five voyages at level 1. Asking
// for the enter state also marks the offer as running, so the closed cases come first and none
// runs after one that has opened the fund.
TEST_F(GrowthFundTest, TheFundOpensAfterTwoVoyagesAtLevelTwo) {
  struct Case {
    int32_t lv, voyages, expected;
  } const cases[] = {{1, 0, 0}, {2, 1, 0}, {1, 5, 0}, {2, 2, 1}, {6, 3, 1}};
  EXPECT_FALSE(GiftManager::I().IsUnlockGift(GiftType::gift_Pass));
  for (const Case& c : cases) {
    StartFund(c.lv, c.voyages);
    EXPECT_EQ(Fund().GetEnterState(), c.expected) << "level " << c.lv << ", voyages " << c.voyages;
    if (c.expected == 0) {
      EXPECT_FALSE(Fund().GetRedPointState());
    }
  }
  EXPECT_TRUE(GiftManager::I().IsUnlockGift(GiftType::gift_Pass)) << "an open fund marks its offer running";
}

TEST_F(GrowthFundTest, APaidRowIsLockedUntilItsTierIsBought) {
  StartFund(3, 2);
  const int32_t diamonds = scope->model->GetDiamond();
  // Level 3 is enough for this row, so the answer shows the missing tier and not the level.
  EXPECT_EQ(Claim(PassCardType::VipCard, 2), kLocked);
  EXPECT_EQ(scope->model->GetDiamond(), diamonds);
  EXPECT_TRUE(Fund().GetRedPointState()) << "the free row of level 2 waits";
  EXPECT_EQ(Claim(PassCardType::Normal, 2), kClaimed);
  // The paid row of level 2 is reached but locked, and it does not light the red point. Buying the
  // tier lights it again below without a change of level.
  EXPECT_FALSE(Fund().GetRedPointState());

  Fund().OnUserBuyPassCardSucceed(PassCardType::VipCard);
  EXPECT_TRUE(scope->model->PropertySaveData->isVip);
  EXPECT_TRUE(Fund().GetRedPointState());
  EXPECT_EQ(fundBuy->messages, std::vector<int32_t>{0}) << "the purchase pop-up closes";
  // The whole list is compared, so the order of the two messages counts and an extra one fails the
  // test.
  EXPECT_EQ(fundPanel->messages, (std::vector<int32_t>{5, 2}));
  EXPECT_EQ(Claim(PassCardType::VipCard, 2), kClaimed);
  EXPECT_EQ(scope->model->GetDiamond() - diamonds, 30);
  EXPECT_EQ(Claim(PassCardType::VipCard, 4), kTooLow) << "level 4 not reached";
}

// kClaimed reports that this very call paid. A row already claimed answers kTooLow, the same as a
// level with no row, so that answer does not prove the ship's level is short.
TEST_F(GrowthFundTest, ASecondClaimGrantsNothing) {
  StartFund(4, 2);
  const BigNum coins = scope->model->GetCoin();
  EXPECT_EQ(Claim(PassCardType::Normal, 2), kClaimed);
  EXPECT_EQ(Claim(PassCardType::Normal, 2), kTooLow);
  EXPECT_EQ(Claim(PassCardType::Normal, 3), kTooLow) << "no row at that level";
  EXPECT_EQ(scope->model->GetCoin() - coins, BigNum(100));
}

TEST_F(GrowthFundTest, AClaimedFuelRowGoesAboveTheCap) {
  StartFund(4, 2);
  scope->model->PropertySaveData->MaxOil = 100;
  scope->model->PropertySaveData->Oil = 90;
  EXPECT_EQ(Claim(PassCardType::Normal, 4), kClaimed);
  // 90 + 500 = 590 against a cap of 100: the reward is added whole and nothing is cut off.
  EXPECT_EQ(scope->model->GetOil(), 590);
}

TEST_F(GrowthFundTest, ANewTableRowShowsUnclaimedAndOldClaimsSurviveByLevel) {
  StartFund(4, 2);
  EXPECT_EQ(Claim(PassCardType::Normal, 4), kClaimed);
  // Level 4 keeps its row but changes its id from 2 to 9, and level 3 is new. After the restart
  // the claim must still be found at level 4, with the saved state taking over the new id.
  SetTier(PassCardType::Normal, 0, "", {FundRow(1, 2, G::coin, 100), FundRow(5, 3, G::coin, 50), FundRow(9, 4, G::Oil, 500)});
  StartFund(4, 2);
  ASSERT_NE(Fund().GetItemGetStateSaveData(PassCardType::Normal, 3), nullptr);
  EXPECT_FALSE(Fund().GetItemGetStateSaveData(PassCardType::Normal, 3)->isGeted);
  EXPECT_TRUE(Fund().GetItemGetStateSaveData(PassCardType::Normal, 3)->isCanGet);
  EXPECT_TRUE(Fund().GetItemGetStateSaveData(PassCardType::Normal, 4)->isGeted) << "matched by level, not row id";
  EXPECT_EQ(Fund().GetItemGetStateSaveData(PassCardType::Normal, 4)->GiftBagId, 9);
  EXPECT_FALSE(Fund().GetItemGetStateSaveData(PassCardType::Normal, 2)->isGeted);
}

TEST_F(GrowthFundTest, ALevelUpMakesRowsClaimableAndRefreshesTheButton) {
  StartFund(3, 2);
  EXPECT_FALSE(Fund().GetItemGetStateSaveData(PassCardType::Normal, 4)->isCanGet);
  // Messages from the start-up are dropped, so the two checked below can only come from the
  // level-up.
  Hud().messages.clear();
  // The level is written before the call, since the rows are judged against the model's level when
  // the event runs.
  scope->model->PropertySaveData->Lv = 4;
  scope->model->CallOnLevelUp();
  EXPECT_TRUE(Fund().GetItemGetStateSaveData(PassCardType::Normal, 4)->isCanGet);
  EXPECT_TRUE(Hud().Received(MainPanelMsg::RefreshPassGiftBtn));
  EXPECT_TRUE(Hud().Received(MainPanelMsg::RefreshPassGiftBtnTip));
}

TEST_F(GrowthFundTest, ClaimAllShowsOneLinePerGoodsKind) {
  SetTier(PassCardType::Normal, 0, "", {FundRow(1, 2, G::coin, 100), FundRow(2, 3, G::coin, 50), FundRow(3, 4, G::diamond, 7)});
  StartFund(4, 2);
  for (int32_t lv : {2, 3, 4}) EXPECT_EQ(Fund().OnUserGetGift(PassCardType::Normal, lv, true), kClaimed);
  // The three claims gather in rewardDic, where coins of 100 and 50 fold into 150, in the order
  // the kinds were first claimed. One pop-up shows the two lines, and the gathered amounts are
  // emptied so a later claim-all does not show them again.
  Fund().ClaimReward();
  ASSERT_EQ(rewardPopup->ShowCount(), 1);
  auto info = LastReward();
  ASSERT_NE(info, nullptr);
  ASSERT_EQ(info->RewardInfos.size(), 2u);
  EXPECT_EQ(info->RewardInfos[0]->Type, G::coin);
  EXPECT_EQ(info->RewardInfos[0]->Value(), 150);
  EXPECT_EQ(info->RewardInfos[1]->Value(), 7);
  EXPECT_EQ(Fund().rewardDic.Count(), 0u);
}

TEST_F(GrowthFundTest, TheFundOpensByItselfOncePerSavedGame) {
  StartFund(3, 2);
  // Nothing opens yet, because the offer is marked running by GetEnterState and that has not been
  // asked since the start. The early call must not use up the one opening either, as the later one
  // still shows the panel.
  Fund().ShowPassCardPanel();
  EXPECT_EQ(fundPanel->ShowCount(), 0) << "the fund's offer is not running yet";
  ASSERT_EQ(Fund().GetEnterState(), 1);
  Fund().ShowPassCardPanel();
  Fund().ShowPassCardPanel();
  EXPECT_EQ(fundPanel->ShowCount(), 1);
  StartFund(3, 2);
  Fund().GetEnterState();
  Fund().ShowPassCardPanel();
  // Starting again resets the count of shows, which stood at 1, so 0 means this start opened
  // nothing.
  EXPECT_EQ(fundPanel->ShowCount(), 0) << "a new start, the same saved game";
}

// The purchase flow's grant of a tier (its own tests cover the store side) hands it over here.
TEST_F(GrowthFundTest, ABoughtTierUnlocksItsRows) {
  StartFund(3, 2);
  // Called directly, with no store behind it: the grant alone must be enough for the level 2 row
  // to pay at level 3.
  Fund().OnUserBuyPassCardSucceed(PassCardType::VipCard);
  EXPECT_TRUE(scope->model->PropertySaveData->isVip);
  EXPECT_EQ(Claim(PassCardType::VipCard, 2), kClaimed);
}

TEST_F(GrowthFundTest, OnlyAPaidTierWithAProductOpensThePurchasePopUp) {
  StartFund(3, 2);
  Fund().OnUserBuyPassCard(PassCardType::Normal);
  EXPECT_EQ(fundBuy->ShowCount(), 0);
  // A number outside the enum throws, while a known type that the table lacks, like SVipCard
  // below, is passed over quietly.
  EXPECT_THROW(Fund().OnUserBuyPassCard(static_cast<PassCardType>(7)), std::out_of_range);
  Fund().OnUserBuyPassCard(PassCardType::SVipCard);
  EXPECT_EQ(fundBuy->ShowCount(), 0) << "no such tier in the table";
  Fund().OnUserBuyPassCard(PassCardType::VipCard);
  ASSERT_EQ(fundBuy->ShowCount(), 1);
  auto info = sys::ArgAt<std::shared_ptr<RegisterPassCardInfoData>>(fundBuy->LastArgs(), 0);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->InappId, "fund_vip");
  scope->model->PropertySaveData->isVip = true;
  Fund().OnUserBuyPassCard(PassCardType::VipCard);
  // The count is still the 1 from the earlier opening: the flag alone, set here without a
  // purchase, is enough to stop a second one.
  EXPECT_EQ(fundBuy->ShowCount(), 1) << "a bought tier opens nothing";
}

}  // namespace
}  // namespace passtest
