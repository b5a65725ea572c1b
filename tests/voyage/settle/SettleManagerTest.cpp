// The settlement at arrival: totals, history, the high record, the piggy bank and the shares of
// the passengers by star level.
#include <gtest/gtest.h>

#include "data/assets/BuiltInTables.h"
#include "data/assets/CollectionTables.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/VisitorRecords.h"
#include "people/visitors/VisitorManager.h"
#include "store/offers/GiftManager.h"
#include "voyage/VoyageFixture.h"

namespace voyagetest {
namespace {

namespace mc = MaroviaCommon;

// Replaces only the passenger list, so a test decides who is aboard by filling the vector. The
// order of that vector matters, because the first passenger of a star level sets the share for the
// level.
class Passengers : public VisitorManager {
 public:
  std::vector<std::shared_ptr<VisitorInfo>> AllVisitorsList() const override { return aboard; }
  std::vector<std::shared_ptr<VisitorInfo>> aboard;
};

class SettleManagerTest : public VoyageTest {
 protected:
  void SetUp() override {
    VoyageTest::SetUp();
    passengers = std::make_shared<Passengers>();
    // A fresh object for each test, so the list is empty until Board() is called. The test with
    // nobody aboard depends on this.
    sys::Singleton<VisitorManager>::Replace(passengers);
  }
  SettleManager& Settle() { return Get<SettleManager>(); }
  // A role with its star level (0: no collection row) and additional benefits, and one passenger.
  void Board(mc::RoleType role, int32_t stars, float benefits) {
    VisitorConfig config;
    config.RoleType = role;
    config.AdditionalBenefits = benefits;
    scope->assets->BuiltIn()._visitorConfigDic.Set(role, std::make_shared<const VisitorConfig>(config));
    if (stars > 0) {
      RoleCollectionConfig row;
      row.Id = role;
      row.Level = stars;
      scope->assets->Collections()._roleCollectionConfigDic.Set(role, std::make_shared<const RoleCollectionConfig>(row));
    }
    auto info = std::make_shared<VisitorInfo>();
    info->RoleType = role;
    passengers->aboard.push_back(info);
  }
  // Writes the voyage's results straight into the sailing record, without sailing. The values
  // replace the earlier ones instead of adding to them, so each settlement sees just the numbers
  // given here.
  void Voyage(int32_t consume, int32_t rent, int32_t oil) {
    auto& v = *Model().SailingSaveData;
    v.ConsumeEarning = consume;
    v.RentEarning = rent;
    v.OilCost = oil;
  }
  std::shared_ptr<Passengers> passengers;
};

// Six voyages are settled and the history holds five, so the oldest total, 500, drops out. The
// record stays at 900 although later totals are lower, and the last one, 400, is no new record.
TEST_F(SettleManagerTest, TotalsKeepTheLastFiveAndTheBestAndFillThePiggyBank) {
  Start();
  PiggyBankConfig bank;
  bank.Proportion = 1.0f;
  bank.GoodsValue2 = 1000;
  scope->assets->Offers().piggyBankConfig.push_back(std::make_shared<const PiggyBankConfig>(bank));
  scope->assets->Offers()._giftTimeConfigs.Set(GiftType::gift_Saving, std::make_shared<const GiftTimeConfig>(GiftTimeConfig{GiftType::gift_Saving, 3600, 0, 60}));
  GiftManager::I().InitManager(scope.get());
  const int32_t totals[] = {500, 900, 100, 200, 300, 400};
  for (int32_t t : totals) {
    // Rent is fixed at 200 and the rest is consumption, so a total of 100 needs a consumption of
    // -100. The total must come from the plain sum of both parts.
    Voyage(t - 200, 200, 8);
    Settle().AtPortSettle();
  }
  const auto& saved = *Model().SettleSaveData;
  EXPECT_EQ(saved.TotalEarningHistoryList, (std::vector<int32_t>{900, 100, 200, 300, 400}));
  EXPECT_EQ(saved.TotalEarningHighRecord, 900);
  EXPECT_EQ(saved.ConsumeEarning, 200);
  EXPECT_EQ(saved.RentEarning, 200);
  EXPECT_FALSE(Settle().GetDisplayData().IsNewRecord);
  EXPECT_EQ(saved.PreEarning, 400) << "the panel has seen the total";
  EXPECT_EQ(GiftManager::I().giftSaveData->giftState, ExternalGiftState::Start);
  // Two fields share this name. The saved one is the pot, 48 after six voyages and far below the
  // full amount of 1000; the manager's own one holds a single voyage's deposit.
  EXPECT_EQ(GiftManager::I().giftSaveData->SavingGiftDiamond, 6 * 8) << "a diamond per unit of fuel";
  EXPECT_EQ(GiftManager::I().SavingGiftDiamond, 8) << "the last voyage's deposit, for the panels";
}

TEST_F(SettleManagerTest, ThePiggyBanksDepositIsSavedWhenItIsMadeAndStopsAtTheFullAmount) {
  Start();
  PiggyBankConfig bank;
  bank.Proportion = 0.5f;
  bank.GoodsValue2 = 10;
  scope->assets->Offers().piggyBankConfig.push_back(std::make_shared<const PiggyBankConfig>(bank));
  scope->assets->Offers()._giftTimeConfigs.Set(GiftType::gift_Saving, std::make_shared<const GiftTimeConfig>(GiftTimeConfig{GiftType::gift_Saving, 3600, 0, 60}));
  GiftManager& gifts = GiftManager::I();
  gifts.InitManager(scope.get());
  struct Step {
    int32_t fuel;
    // This can be more than the pot gains. 9 fuel give 4.5, rounded to 4, and 4 is reported
    // although only 2 fit between 8 and 10. Once the pot is full the deposit is 0, even though 4
    // fuel would give 2.
    int32_t deposit;  // what the panels animate
    int32_t pot;
  };
  // 0.5 x 5 = 2.5 rounds to 2 (halves to even); the third deposit is cut at the full amount.
  for (const Step& s : {Step{5, 2, 2}, Step{12, 6, 8}, Step{9, 4, 10}, Step{4, 0, 10}}) {
    Voyage(100, 0, s.fuel);
    Settle().AtPortSettle();
    EXPECT_EQ(gifts.SavingGiftDiamond, s.deposit) << s.fuel;
    // Dropping the record in memory forces InitManager() to load it again. A deposit that was made
    // but not saved would be missing from the pot afterwards.
    gifts.giftSaveData = {};
    gifts.InitManager(scope.get());  // what a restart reads
    EXPECT_EQ(gifts.giftSaveData->SavingGiftDiamond, s.pot) << s.fuel;
    EXPECT_EQ(gifts.giftSaveData->giftState, ExternalGiftState::Start);
    // Neither the later arrivals nor the reloads may open another round, so the count stays at 1
    // through all four steps.
    EXPECT_EQ(gifts.giftSaveData->RoundCount, 1) << "one round, opened at the first arrival";
  }
  gifts.giftSaveData->giftState = ExternalGiftState::End;  // the round has ended: nothing goes in
  Voyage(100, 0, 8);
  Settle().AtPortSettle();
  EXPECT_EQ(gifts.SavingGiftDiamond, 0);
  EXPECT_EQ(gifts.giftSaveData->SavingGiftDiamond, 10);
}

// The first settlement sets the record to 500 and the second reaches the same sum, so the
// comparison has to include equality. Settling twice works because AtPortSettle() leaves the
// earnings in the sailing record.
TEST_F(SettleManagerTest, ATotalEqualToTheRecordIsANewRecord) {
  Start();
  Voyage(300, 200, 0);
  Settle().AtPortSettle();
  Settle().AtPortSettle();
  EXPECT_TRUE(Settle().GetDisplayData().IsNewRecord);
  EXPECT_EQ(Settle().GetDisplayData().TotalEarning, 500);
}

// The weights are 1, 2 and 1.5, as a benefit of 0 counts as 1, and they add up to 4.5. One unit of
// weight is worth 450 / 4.5 = 100. Level 1 shows 100 from Model, who boarded first, not the 200 of
// Xiaotou, and level 3 shows 1.5 x 100 = 150.
TEST_F(SettleManagerTest, SharesFollowTheFirstPassengerOfEachLevel) {
  Start();
  Board(mc::RoleType::Model, 1, 0.0f);
  Board(mc::RoleType::Xiaotou, 1, 2.0f);
  Board(mc::RoleType::Sorceress, 3, 1.5f);
  Voyage(450, 0, 0);
  Settle().AtPortSettle();
  const auto& d = Settle().GetDisplayData();
  // Entries are kept by star level, not by passenger: three people aboard make two entries.
  ASSERT_EQ(d.AverageInfoDic.Count(), 2u);
  EXPECT_DOUBLE_EQ(d.AverageInfoDic.At(1).ToDouble(), 100.0) << "450 / 4.5 x the first level-1 weight, 1";
  EXPECT_DOUBLE_EQ(d.AverageInfoDic.At(3).ToDouble(), 150.0);
  EXPECT_EQ(d.BestVisitorLv, 3);
  EXPECT_DOUBLE_EQ(d.BestVisitorEarning.ToDouble(), 150.0) << "alone at its level: no factor";
  ASSERT_NE(d.BestVisitorConfig, nullptr);
  EXPECT_EQ(d.BestVisitorConfig->RoleType, mc::RoleType::Sorceress);
}

// Two equal weights share 1000, so each passenger has 500. The factor lies between 1.2 and 1.5,
// which puts the best at 600 to 750, with one unit of slack at the lower end. As the factor is not
// a fixed number, the range is checked over twenty settlements.
TEST_F(SettleManagerTest, SeveralPassengersOfTheTopLevelRaiseTheBestByAFactor) {
  Start();
  Board(mc::RoleType::Model, 2, 1.0f);
  Board(mc::RoleType::Xiaotou, 2, 1.0f);
  Voyage(1000, 0, 0);
  for (int i = 0; i < 20; ++i) {
    Settle().AtPortSettle();
    const auto& d = Settle().GetDisplayData();
    const double best = d.BestVisitorEarning.ToDouble();
    EXPECT_GE(best, 500.0 * 1.2 - 1.0);
    EXPECT_LE(best, 500.0 * 1.5);
  }
}

// With no passengers there are no weights to divide by, so the sharing has to be skipped while the
// total is still recorded. Callers must expect BestVisitorConfig to be null.
TEST_F(SettleManagerTest, NobodyAboardLeavesNoAveragesAndNoBestPassenger) {
  Start();
  Voyage(100, 0, 0);
  Settle().AtPortSettle();
  const auto& d = Settle().GetDisplayData();
  EXPECT_EQ(d.AverageInfoDic.Count(), 0u);
  EXPECT_EQ(d.BestVisitorConfig, nullptr);
  EXPECT_EQ(d.TotalEarning, 100);
}

// Adding 10 to the largest int32_t does not fit, and signed overflow is undefined in C++. The sum
// has to be limited to the range before it is stored.
TEST_F(SettleManagerTest, TheTotalStopsAtTheIntRange) {
  Start();
  Voyage(std::numeric_limits<int32_t>::max(), 10, 0);
  Settle().AtPortSettle();
  EXPECT_EQ(Model().SettleSaveData->TotalEarning, std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace voyagetest
