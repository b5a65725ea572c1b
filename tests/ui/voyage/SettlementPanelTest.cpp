// The settlement panel on its bundled template over a settled voyage: what it shows, and where
// the confirm button sends the coins (flown to the HUD, or offered for doubling).
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "activities/panels/JigsawPuzzleRewardExecutor.h"
#include "common/records/RewardRecords.h"
#include "common/records/ActivityRecords.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/CollectionTables.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/VisitorRecords.h"
#include "engine/files/FileSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "people/visitors/VisitorManager.h"
#include "seasonal/pass/PassCardManager.h"
#include "store/offers/GiftManager.h"
#include "store/offers/SavingGiftExecutor.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/voyage/SettlementAverageItem.h"
#include "ui/voyage/SettlementPanel.h"
#include "voyage/VoyageFixture.h"
#include "support/BundledTemplate.h"
#include "support/doubles/RecordingExecutor.h"

namespace voyagetest {
namespace {

namespace mc = MaroviaCommon;

// Records the reward pop-up's shows instead of opening it.
using RecordingReward = testsupport::RecordingExecutor<GetRewardUIExecutor>;

// Follows a voyage's coins from the settlement to the player, starting with the static price of
// the doubling offer. The fixture's Board puts passengers aboard, and Arrive writes the earnings,
// settles them and shows the panel on the result; a test then presses confirm and reads the
// recording executors. Confirm may open the doubling offer, let coins or diamonds fly, present the
// piggy bank or open the jigsaw reward, depending on diamonds, fuel and saved event state. One
// fixture can hold several arrivals, so a test destroys the old panel before the next one.
TEST(SettlementDoubleCostTest, TenDiamondsPerThreeGradesBetweenOneAndTwoHundred) {
  struct Row {
    int32_t total, grade, diamonds;
    int32_t cost;
    bool offered;
  };
  // The price is 10 diamonds for each whole multiple of three grade rewards, held between 1 and
  // 200: 10000 / 3000 is 3.33, so 3 × 10 = 30. The offer needs a total strictly above three grades
  // and enough diamonds; 3001 with exactly 10 diamonds passes, 3000 does not.
  const Row rows[] = {
      {10000, 1000, 40, 30, true},   // 3.33 multiples
      {10000, 1000, 20, 30, false},  // cannot pay
      {3000, 1000, 1000, 10, false}, // not above three grades
      {3001, 1000, 10, 10, true},
      {INT_MAX, 1, 200, 200, true},  // capped
      {500, 1000, 100, 1, false},    // under one multiple: at least 1
      {500, 0, 1, 1, true},          // no grade reward: the cost 1 of the reward pop-up
      {0, 0, 5, 1, false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(SettlementPanel::DoubleCost(r.total, r.grade), r.cost) << r.total << " at grade " << r.grade;
    EXPECT_EQ(SettlementPanel::CanDouble(r.total, r.grade, r.diamonds), r.offered)
        << r.total << " at grade " << r.grade << " with " << r.diamonds;
  }
}

// Stands in for the visitor manager with a list the tests fill by hand, so the settlement sees
// exactly the passengers put aboard.
class Passengers : public VisitorManager {
 public:
  std::vector<std::shared_ptr<VisitorInfo>> AllVisitorsList() const override { return aboard; }
  std::vector<std::shared_ptr<VisitorInfo>> aboard;
};

// Keeps the goods type, the third argument of a show, and does not call the base, so no animation
// runs. The order of goods is the order in which the flights were started.
class RecordingCoinAnim : public CoinAnimUIExecutor {
  SYS_TYPE(RecordingCoinAnim, "Test.RecordingCoinAnim", CoinAnimUIExecutor)
 public:
  void Show(const sys::Args& args) override { goods.push_back(sys::ArgAt<mc::GoodsType>(args, 2)); }
  std::vector<mc::GoodsType> goods;
};

// Fixture around a started voyage in which the panel's pop-ups and the tutorial are recorded.
class SettlementPanelTest : public VoyageTest {
 protected:
  void SetUp() override {
    VoyageTest::SetUp();
    passengers = std::make_shared<Passengers>();
    sys::Singleton<VisitorManager>::Replace(passengers);
    auto base = moreServices;
    // Runs the earlier hook first and then adds the recorders. It is set before Start and stays in
    // place, so a second Start in the same test meets the same recorders and their counts go on.
    moreServices = [this, base](savetest::SaveScope& s) {
      base(s);
      s.Register<GetRewardUIExecutor>(reward).As<Vosk::IExecutor>();
      s.Register<CoinAnimUIExecutor>(coins).As<Vosk::IExecutor>();
      s.Register<SavingGiftExecutor>(piggy).As<Vosk::IExecutor>();
      s.Register<JigsawPuzzleRewardExecutor>(jigsaw).As<Vosk::IExecutor>();
      s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
    };
    Start();
    // The grade reward is 1000, which puts the doubling threshold at 3000 coins. The row is
    // written after Start because a new start needs it again.
    SetLevelRow(Model().GetLv(), 1000);
  }
  void TearDown() override {
    // Needs root to be null or alive. A test that destroys its panel without another arrival has
    // to clear root itself.
    if (root) engine::DestroyImmediate(root);
    VoyageTest::TearDown();
  }
  void Board(mc::RoleType role, int32_t stars) {
    VisitorConfig config;
    config.RoleType = role;
    config.AdditionalBenefits = 1.0f;
    scope->assets->BuiltIn()._visitorConfigDic.Set(role, std::make_shared<const VisitorConfig>(config));
    // With 0 stars no collection row is written, which gives a passenger who is aboard but has no
    // star level.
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
  // Settles a voyage of `total` coins and shows the panel from its bundled template.
  void Arrive(int32_t total, int32_t fuel = 0) {
    // The whole total is booked as consumption and the rent is set to 0, so the settled sum equals
    // total whatever an earlier arrival left.
    Voyage().ConsumeEarning = total;
    Voyage().RentEarning = 0;
    Voyage().OilCost = fuel;
    // Settling comes before the panel is shown, because the panel displays the settled result.
    Get<SettleManager>().AtPortSettle();
    if (!tpl) {
      tpl = testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/SettlementPanel.prefab");
      ASSERT_TRUE(tpl);
    }
    // Overwrites root without destroying the former panel, so the caller has to do that first.
    root = tpl->Instantiate();
    panel = root->GetComponent<SettlementPanel>();
    ASSERT_NE(panel, nullptr);
    panel->ThisScope = scope.get();
    panel->Show({});
  }
  // The path must exist in the template, as the found transform is used at once.
  engine::GameObject* Find(const std::string& path) const { return root->transform()->Find(path)->gameObject(); }
  static void Run(float seconds) {
    // The small tolerance keeps float rounding from adding one more step at the end.
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f) engine::Engine::Step(0.02f);
  }

  std::shared_ptr<Passengers> passengers;
  std::shared_ptr<RecordingReward> reward = std::make_shared<RecordingReward>();
  std::shared_ptr<RecordingCoinAnim> coins = std::make_shared<RecordingCoinAnim>();
  std::shared_ptr<testsupport::RecordingExecutor<SavingGiftExecutor>> piggy = std::make_shared<testsupport::RecordingExecutor<SavingGiftExecutor>>();
  std::shared_ptr<testsupport::RecordingExecutor<JigsawPuzzleRewardExecutor>> jigsaw = std::make_shared<testsupport::RecordingExecutor<JigsawPuzzleRewardExecutor>>();
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  SettlementPanel* panel = nullptr;
};

TEST_F(SettlementPanelTest, AveragesShowTheirEmptyTextAndStarsFillFromTheLastIcon) {
  Board(mc::RoleType(1001), 2);
  Board(mc::RoleType(1002), 0);
  Arrive(5000);
  ASSERT_EQ(panel->averageItems.size(), 5u);
  for (int32_t lv = 0; lv < 5; ++lv) {
    SettlementAverageItem* item = panel->averageItems[lv].Get();
    // The two passengers fall into levels 0 and 2. A level shows either its cash part or its empty
    // text, never both and never neither.
    const bool aboard = lv == 0 || lv == 2;
    EXPECT_EQ(item->cashCon->gameObject()->activeSelf(), aboard) << "level " << lv;
    EXPECT_EQ(item->noneText->activeSelf(), !aboard) << "level " << lv;
  }
  EXPECT_EQ(panel->totalRevenueText->text(), BigNum(5000).ToString());
  EXPECT_TRUE(panel->bestVisitorCon->activeSelf());
  // Level 2 of five icons: the last two are lit.
  std::string lit;
  // Writes the icons as a string from star0 to star4, so a failure shows which ones are lit and
  // not just how many.
  for (int32_t i = 0; i < 5; ++i) lit += Find("mainCon/bestVisitorCon/bestVisitorStarCon/star" + std::to_string(i))->activeSelf() ? '*' : '.';
  EXPECT_EQ(lit, "...**");
  // The first settlement is a record: its mark grows once the entrance has ended.
  EXPECT_TRUE(panel->newRecordMark->activeSelf());
  // The mark is active from the start but scaled to zero, so being active does not yet mean being
  // visible.
  EXPECT_FLOAT_EQ(panel->newRecordMark->transform()->localScale().x, 0.0f);
  Run(2.0f);
  EXPECT_FLOAT_EQ(panel->newRecordMark->transform()->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(panel->confirmBtn->transform()->localScale().x, 1.0f);
}

TEST_F(SettlementPanelTest, NobodyAboardHidesTheBestPassenger) {
  Arrive(5000);
  EXPECT_FALSE(panel->bestVisitorCon->activeSelf());
  // The voyage did earn 5000 coins; the averages depend on who is aboard, not on the total.
  for (const auto& item : panel->averageItems) EXPECT_TRUE(item->noneText->activeSelf());
}

TEST_F(SettlementPanelTest, ConfirmOffersTheDoublingOrFliesTheCoins) {
  struct Row {
    int32_t total, diamonds;
    bool doubling;
  };
  // Doubling 10000 coins costs 30 diamonds: 40 are enough, 20 are not. With 3000 coins the total
  // only equals three grades, so even 1000 diamonds bring no offer.
  const Row rows[] = {{10000, 40, true}, {10000, 20, false}, {3000, 1000, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.total) + " coins, " + std::to_string(r.diamonds) + " diamonds");
    const int32_t rewardsBefore = reward->ShowCount();
    coins->goods.clear();
    // Set before the arrival, so the panel already finds this balance when it is shown.
    Model().PropertySaveData->Diamond = r.diamonds;
    Arrive(r.total);
    panel->OnConfirmBtnClick();
    EXPECT_EQ(reward->ShowCount() - rewardsBefore, r.doubling ? 1 : 0);
    if (r.doubling) {
      auto info = sys::ArgAt<std::shared_ptr<GetRewardInfo>>(reward->LastArgs(), 0);
      EXPECT_EQ(info->Type, mc::GetRewardPanelType::Settlement);
      ASSERT_EQ(info->RewardInfos.size(), 1u);
      // The pop-up receives the plain total; the doubling is not applied in advance.
      EXPECT_EQ(info->RewardInfos[0]->Value(), r.total);
      EXPECT_FALSE(info->CanWatchAD);
      // While the offer is open nothing may fly, or the coins would be shown as handed out before
      // the player has chosen.
      EXPECT_TRUE(coins->goods.empty());
    } else {
      EXPECT_EQ(coins->goods, std::vector<mc::GoodsType>{mc::GoodsType::coin});
    }
    engine::DestroyImmediate(root);
    // Cleared because a failing assertion in the next Arrive could otherwise leave TearDown with a
    // destroyed object.
    root = nullptr;
  }
}

TEST_F(SettlementPanelTest, ThePiggyBankIsPresentedOnceAndItsDiamondsFly) {
  PiggyBankConfig bank;
  // A proportion of 1 turns each unit of fuel into one diamond for the pot, which keeps the
  // expected numbers equal to the fuel.
  bank.Proportion = 1.0f;
  bank.GoodsValue2 = 1500;
  scope->assets->Offers().piggyBankConfig.push_back(std::make_shared<const PiggyBankConfig>(bank));
  scope->assets->Offers()._giftTimeConfigs.Set(GiftType::gift_Saving, std::make_shared<const GiftTimeConfig>(GiftTimeConfig{GiftType::gift_Saving, 3600, 0, 60}));
  // The manager is initialised after the piggy bank and its times are in the tables, and before
  // the voyage whose fuel feeds it.
  GiftManager::I().InitManager(scope.get());
  Arrive(100, 3);
  panel->OnConfirmBtnClick();
  EXPECT_EQ(piggy->ShowCount(), 1);
  // The coins start first and the diamonds from the 3 fuel follow; the vector checks the order as
  // well.
  EXPECT_EQ(coins->goods, (std::vector<mc::GoodsType>{mc::GoodsType::coin, mc::GoodsType::diamond}));
  engine::DestroyImmediate(root);
  // This voyage used no fuel and the bank has been presented already, so the pop-up count must
  // stay at 1.
  Arrive(100);
  panel->OnConfirmBtnClick();
  EXPECT_EQ(piggy->ShowCount(), 1) << "presented once";
  // One call for each of the two settlements, whether or not the bank was presented.
  EXPECT_EQ(tutorial->setPortCalls, 2);
}

TEST_F(SettlementPanelTest, ThePiggyBanksPotAndItsPresentationSurviveARestart) {
  PiggyBankConfig bank;
  bank.Proportion = 1.0f;
  bank.GoodsValue2 = 1500;
  scope->assets->Offers().piggyBankConfig.push_back(std::make_shared<const PiggyBankConfig>(bank));
  scope->assets->Offers()._giftTimeConfigs.Set(GiftType::gift_Saving, std::make_shared<const GiftTimeConfig>(GiftTimeConfig{GiftType::gift_Saving, 3600, 0, 60}));
  GiftManager& gifts = GiftManager::I();
  gifts.InitManager(scope.get());
  Arrive(100, 6);
  panel->OnConfirmBtnClick();
  ASSERT_EQ(piggy->ShowCount(), 1);
  engine::DestroyImmediate(root);
  root = nullptr;
  // One frame runs before the file is looked for. The restart below can prove something only if
  // the state has reached the disk.
  engine::Engine::Step(0.02f);
  ASSERT_TRUE(std::filesystem::exists(FileOf(GiftManager::SavingGiftStartData)));
  // The next start.
  Shutdown();
  // The manager is a singleton that outlives the shutdown. Without emptying its data, the checks
  // below could pass on values left in memory and not on those read from the file.
  gifts.giftSaveData = {};
  Start();
  SetLevelRow(Model().GetLv(), 1000);
  // The new start comes with new tables, so the level row, the bank and its times are filled in
  // again before the manager is initialised.
  scope->assets->Offers().piggyBankConfig.push_back(std::make_shared<const PiggyBankConfig>(bank));
  scope->assets->Offers()._giftTimeConfigs.Set(GiftType::gift_Saving, std::make_shared<const GiftTimeConfig>(GiftTimeConfig{GiftType::gift_Saving, 3600, 0, 60}));
  gifts.InitManager(scope.get());
  EXPECT_EQ(gifts.giftSaveData->SavingGiftDiamond, 6) << "the pot";
  EXPECT_EQ(gifts.giftSaveData->giftState, ExternalGiftState::Start);
  // True means the presentation has already happened, which is why the next confirm must not
  // repeat it.
  EXPECT_TRUE(gifts.giftSaveData->isFirstShow) << "presented before the restart";
  Arrive(100, 4);
  panel->OnConfirmBtnClick();
  EXPECT_EQ(piggy->ShowCount(), 1) << "not presented again";
  // The 6 diamonds restored from the file and 4 from this voyage's fuel: the pot goes on from the
  // saved value.
  EXPECT_EQ(gifts.giftSaveData->SavingGiftDiamond, 10);
}

TEST_F(SettlementPanelTest, TheJigsawRewardOpensForTheRoundOfThisPortAndTheLastRoundIsMarked) {
  {
    // The jigsaw is open in the rotation record.
    auto group = std::make_shared<ActivityCarouselGroupData>(5);
    group->Activities.push_back(std::make_shared<ActivityDetailSaveData>(5, mc::ActivityId::JigsawPuzzle,
                                                                         mc::ActivityDetailStatus::Open, 600, 0));
    Model().ActivityCarouselSaveData->GroupDic.Set(5, group);
  }
  JigsawPuzzleEventConfig row;
  row.Id = 1;
  row.PortId = PortType::Boston;
  scope->assets->Activities().JigsawPuzzleEventConfigDic.Set(1, std::make_shared<const JigsawPuzzleEventConfig>(row));
  // The reward belongs to the port of the round, so the voyage's port has to match the row's
  // PortId.
  Voyage().StartPort = PortType::Boston;
  Model().JigsawPuzzleSaveData->TakeId = 2;  // round 1 was taken at this port; none is left
  Arrive(100);
  panel->OnConfirmBtnClick();
  ASSERT_EQ(jigsaw->ShowCount(), 1);
  // The argument is the round just finished, one below the TakeId of 2, and not the next one.
  EXPECT_EQ(sys::ArgAt<int32_t>(jigsaw->LastArgs(), 0), 1);
  // This flag is what the second confirm depends on: the port and TakeId are unchanged, so without
  // it the same reward would open again.
  EXPECT_TRUE(Model().JigsawPuzzleSaveData->isGetLastReward);
  engine::DestroyImmediate(root);
  Arrive(100);
  panel->OnConfirmBtnClick();
  EXPECT_EQ(jigsaw->ShowCount(), 1) << "the last reward is not given twice";
}

}  // namespace
}  // namespace voyagetest
