// The reward pop-up: the settlement's doubling price, the card order and row, where each goods
// flies on collect, declining or paying for a settlement doubling, and the level-up handed on.
#include "support/doubles/MissionManagerSpy.h"
#include "data/assets/OfferTables.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "ui/hud/rewards/GetRewardPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/module/ModuleMessageTypes.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/storage/StorageSystem.h"
#include "game/popup/AutoPopLayerManger.h"
#include "online/track/TrackManager.h"
#include "progression/missions/MissionManager.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "progression/missions/MissionUIExecutor.h"
#include "data/config/records/OfferConfigRecords.h"
#include "store/offers/GiftManager.h"
#include "store/offers/EndlessGiftExecutor.h"
#include "store/offers/SavingGiftExecutor.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "tutorial/TutorialManager.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/DiyUIExecutor.h"
#include "framework/ui/UIPanel.h"
#include "ui/hud/levelup/LevelUpdateUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/hud/rewards/GetRewardItem.h"
#include "support/BundledTemplate.h"
#include "support/doubles/RecordingExecutor.h"
#include "support/doubles/TrackManagerSpy.h"

namespace Marovia {
namespace {

namespace mc = MaroviaCommon;
using Card = std::shared_ptr<RewardInfo>;

Card Goods(mc::GoodsType type, int32_t value) { return std::make_shared<RewardInfo>(type, value); }
// The role is the same for every card, so shred cards differ only in kind and amount.
Card Shred(mc::RewardShredType kind, int32_t value) {
  return std::make_shared<RewardInfo>(mc::GoodsType::RoleShred, value, static_cast<mc::RoleType>(1), kind);
}

TEST(GetRewardPanelPrice, SettlementDoublingByAdvertOrDiamonds) {
  // Here e is the voyage's coins and g the grade reward of the level. The prices fit ten diamonds
  // for every three grade rewards: 300/100 costs 10 and 3000/100 costs 100, while 9000/100 would
  // cost 300 and is held at 200. Below three grade rewards the price is 1, and so it is when g is
  // 0, where no ratio can be formed.
  struct Case {
    int32_t e, g;
    bool advert;
    bool diamond;
    int32_t price;
  };
  const Case cases[] = {
      {300, 100, true, false, 0},    // three grade rewards with an advert ready: advert
      {300, 100, false, true, 10},   // the same without an advert
      {299, 100, false, true, 1},    // below three grade rewards
      {3000, 100, true, true, 100},  // above three: diamonds even with an advert
      {9000, 100, false, true, 200}, // clamped
      {9000, 10, false, true, 200},
      {50, 0, false, true, 1},       // no grade reward
  };
  for (const Case& c : cases) {
    const bool diamond = GetRewardPanel::SettleByDiamond(c.e, c.g, c.advert);
    EXPECT_EQ(diamond, c.diamond) << c.e << "/" << c.g;
    // The price is checked only when diamonds are chosen, so the 0 in the advert row is never
    // compared.
    if (diamond) {
      EXPECT_EQ(GetRewardPanel::SettlementDiamondPrice(c.e, c.g), c.price) << c.e << "/" << c.g;
    }
  }
}

// The amounts serve as labels for the cards. Coins come first, then diamonds, oil and role shreds.
// Among the shreds the order is None, Progress, Conversion, which gives 3, 5, 1 at the end.
TEST(GetRewardPanelSort, ByGoodsThenShredKind) {
  std::vector<Card> cards{Shred(mc::RewardShredType::Conversion, 1), Goods(mc::GoodsType::Oil, 2),
                          Shred(mc::RewardShredType::None, 3), Goods(mc::GoodsType::coin, 4),
                          Shred(mc::RewardShredType::Progress, 5), Goods(mc::GoodsType::diamond, 6)};
  GetRewardPanel::SortRewardInfo(cards);
  std::vector<int32_t> values;
  for (const Card& c : cards) values.push_back(c->Value());
  EXPECT_EQ(values, (std::vector<int32_t>{4, 6, 2, 3, 5, 1}));
}

// Records each flight: the goods and the target it was sent to.
class RecordingFlights : public CoinAnimUIExecutor {
  SYS_TYPE(RecordingFlights, "Test.RecordingFlights", CoinAnimUIExecutor)
 public:
  // The base is not called, so nothing animates. Argument 2 is the goods type and argument 1 the
  // target.
  void Show(const sys::Args& args) override {
    flights.emplace_back(sys::ArgAt<mc::GoodsType>(args, 2), sys::ArgAt<TransformRef>(args, 1).Get());
  }
  std::vector<std::pair<mc::GoodsType, engine::Transform*>> flights;
};

// A panel executor with an open view that answers every query with one icon.
template <class Base>
class OpenPanel : public Base {
 public:
  // Gives the executor a real view with an icon below it. Until this is called, icon is null and a
  // query is answered with an empty target.
  void Open(const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->template AddComponent<engine::RectTransform>();
    // The base is a template parameter, so its member is found only through this->.
    this->monoPanel = engine::Ref<Vosk::UIPanel>(go->template AddComponent<Vosk::UIPanel>());
    icon = engine::GameObject::Create("icon", go->transform())->template AddComponent<engine::RectTransform>();
  }
  using Base::InvokeReturn;
  // The query number and its arguments are ignored. The using declaration above keeps the base's
  // other overloads visible, which this override would hide.
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return TransformRef(icon); }
  engine::RectTransform* icon = nullptr;
};

// Analytics that keeps the resources used.
class RecordingTrack : public testsupport::TrackManagerSpy {
  SYS_TYPE(RecordingTrack, "Test.RecordingTrack", TrackManager)
 public:
  // Left empty so that the start-up of the base does not run.
  void OnInit() override {}
  // Keeps what was spent, on what and how much; the last two numbers are dropped.
  void ResUse(mc::PropertyType p, mc::UsePropertyType u, int32_t value, int32_t, int32_t) override {
    uses.push_back({p, u, value});
  }
  struct Use {
    mc::PropertyType property;
    mc::UsePropertyType use;
    int32_t value;
    // Lets a whole list of uses be compared in one check, which also catches an extra or repeated
    // entry.
    bool operator==(const Use&) const = default;
  };
  std::vector<Use> uses;
};

using LevelUpShows = testsupport::RecordingExecutor<LevelUpdateUIExecutor>;

// Fixture for the reward panel on a booted save, with a recording double for each service the
// panel may open or notify. SetUp makes the first panel; tests with several rounds replace root
// and panel with new ones, while the doubles and their counts carry on.
class GetRewardPanelTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    // Filled in before Boot, so that the doubles are in place when the scope is built.
    moreServices = [this](savetest::SaveScope& s) {
      s.Register<CoinAnimUIExecutor>(flights).As<Vosk::IExecutor>();
      s.Register<DiyUIExecutor>(diy).As<Vosk::IExecutor>();
      s.Register<ShopPanelUIExecutor>(shop).As<Vosk::IExecutor>();
      s.Register<LevelUpdateUIExecutor>(levelUp).As<Vosk::IExecutor>();
      s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
      s.Register<MissionUIExecutor>(mission).As<Vosk::IExecutor>();
      s.Register<EndlessGiftExecutor>(endless).As<Vosk::IExecutor>();
      s.Register<NewRolePanelExecutor>(roles).As<Vosk::IExecutor>();
      s.Register<SavingGiftExecutor>(piggyBank).As<Vosk::IExecutor>();
      s.Register<TrackManager>(track).As<Vosk::IExecutor>();
      s.Register<Marovia::MissionManager>(missions).As<Vosk::IExecutor>();
    };
    Boot();
    tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/GetRewardPanel.prefab");
    // On failure gtest skips the test body, and the return keeps the next line from using a null
    // template.
    ASSERT_TRUE(tpl);
    root = tpl->Instantiate();
    static_cast<engine::RectTransform*>(root->transform())->SetSizeDelta({1080, 1920});
    panel = root->GetComponent<GetRewardPanel>();
    ASSERT_TRUE(panel);
    panel->ThisScope = scope.get();
  }
  void TearDown() override {
    // The pop-up queue is a singleton, so what a closed panel has queued would otherwise reach the
    // next test.
    AutoPopLayerManger::I().Clear();
    SaveModelTest::TearDown();
  }
  // Shows the request and waits until taps are accepted. Tests that look at the time before that
  // call UpdatePanel and Show themselves, in this order.
  void Open(std::shared_ptr<GetRewardInfo> info) {
    panel->UpdatePanel();
    panel->Show(sys::MakeArgs(std::move(info)));
    Run(2.0f);  // entrance and cards risen
  }
  // Steps in frames of 0.05 s; the small margin keeps float rounding from adding a frame, so
  // Run(1.0f) is twenty steps.
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }
  // Sets only the type and the cards. Tests that need a level-up, a role or pass experience set
  // those fields on the result.
  static std::shared_ptr<GetRewardInfo> Request(mc::GetRewardPanelType type, std::vector<Card> cards) {
    auto info = std::make_shared<GetRewardInfo>();
    info->Type = type;
    info->RewardInfos = std::move(cards);
    return info;
  }
  // Reads the node's own flag, not that of its parents. The path must exist, as the result of Find
  // is used unchecked.
  bool Shown(const char* path) const { return root->transform()->Find(path)->gameObject()->activeSelf(); }

  std::shared_ptr<RecordingFlights> flights = std::make_shared<RecordingFlights>();
  std::shared_ptr<OpenPanel<DiyUIExecutor>> diy = std::make_shared<OpenPanel<DiyUIExecutor>>();
  std::shared_ptr<OpenPanel<ShopPanelUIExecutor>> shop = std::make_shared<OpenPanel<ShopPanelUIExecutor>>();
  std::shared_ptr<LevelUpShows> levelUp = std::make_shared<LevelUpShows>();
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  std::shared_ptr<testsupport::RecordingExecutor<MissionUIExecutor>> mission = std::make_shared<testsupport::RecordingExecutor<MissionUIExecutor>>();
  std::shared_ptr<testsupport::RecordingExecutor<EndlessGiftExecutor>> endless = std::make_shared<testsupport::RecordingExecutor<EndlessGiftExecutor>>();
  std::shared_ptr<testsupport::RecordingExecutor<NewRolePanelExecutor>> roles = std::make_shared<testsupport::RecordingExecutor<NewRolePanelExecutor>>();
  std::shared_ptr<testsupport::RecordingExecutor<SavingGiftExecutor>> piggyBank = std::make_shared<testsupport::RecordingExecutor<SavingGiftExecutor>>();
  std::shared_ptr<RecordingTrack> track = std::make_shared<RecordingTrack>();
  std::shared_ptr<testsupport::MissionManagerSpy> missions = std::make_shared<testsupport::MissionManagerSpy>();
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  GetRewardPanel* panel = nullptr;
};

TEST_F(GetRewardPanelTest, CardsSitInARowOfCardWidthsAndGaps) {
  Open(Request(mc::GetRewardPanelType::Normal, {Goods(mc::GoodsType::coin, 5)}));
  ASSERT_EQ(panel->Items().size(), 1u);
  // With a single card the row is 264 wide and the card sits at its middle, 132.
  EXPECT_FLOAT_EQ(panel->itemContent->sizeDelta().x, 264.0f);
  auto x = [this](size_t i) { return static_cast<engine::RectTransform*>(panel->Items()[i]->transform())->anchoredPosition(); };
  EXPECT_FLOAT_EQ(x(0).x, 132.0f);
  EXPECT_FLOAT_EQ(x(0).y, 0.0f) << "risen";
  EXPECT_TRUE(panel->CanClose());
  EXPECT_EQ(panel->Items()[0]->itemNumTxt->text(), "+5");
}

// The HUD of this fixture answers no icon, so goods meant for the HUD do not fly here.
TEST_F(GetRewardPanelTest, CollectFliesCoinsAndDiamondsToTheOpenPanels) {
  // Both views are opened before the table below is built, because it copies their icon pointers,
  // which are null until then.
  diy->Open("DiyPanel");
  shop->Open("ShopPanel");
  struct Case {
    bool diyOpen, shopOpen;
    engine::Transform* coin;
    engine::Transform* diamond;
  };
  // A null target means that no flight is expected. With only the first panel open both goods go
  // to its icon. Once the shop is open it takes the diamonds, and the coins are meant for the HUD,
  // whether or not the other panel is open.
  const Case cases[] = {
      {true, false, diy->icon, diy->icon},
      {true, true, nullptr, shop->icon},  // coins go to the HUD while the shop is open too
      {false, true, nullptr, shop->icon},
  };
  for (const Case& c : cases) {
    // The views stay in place for all rounds; switching their objects on and off is what opens and
    // closes them.
    diy->GetPanel()->gameObject()->SetActive(c.diyOpen);
    shop->GetPanel()->gameObject()->SetActive(c.shopOpen);
    flights->flights.clear();
    // Collecting uses up a panel, so each round gets its own.
    root = tpl->Instantiate();
    panel = root->GetComponent<GetRewardPanel>();
    panel->ThisScope = scope.get();
    Open(Request(mc::GetRewardPanelType::Normal,
                 {Goods(mc::GoodsType::diamond, 2), Goods(mc::GoodsType::coin, 5), Goods(mc::GoodsType::Gift, 1)}));
    panel->OnClickGetRewardBtn();
    Run(1.0f);
    std::map<mc::GoodsType, engine::Transform*> got;
    // Holds the last target for each goods, so the order of the flights does not matter here.
    for (const auto& [type, target] : flights->flights) got[type] = target;
    EXPECT_EQ(got.count(mc::GoodsType::Gift), 0u) << "goods without a target only pop";
    // Looks the goods up before indexing, so a flight that never started reads as null and can
    // match the null in the table.
    EXPECT_EQ(got.count(mc::GoodsType::coin) ? got[mc::GoodsType::coin] : nullptr, c.coin) << c.diyOpen << c.shopOpen;
    EXPECT_EQ(got.count(mc::GoodsType::diamond) ? got[mc::GoodsType::diamond] : nullptr, c.diamond)
        << c.diyOpen << c.shopOpen;
  }
}

TEST_F(GetRewardPanelTest, DecliningASettlementAddsNothingAndFliesNothing) {
  // There are diamonds enough for the doubling, so an unchanged amount shows that declining does
  // not spend them.
  Model().PropertySaveData->Diamond = 500;
  const BigNum coins = Model().PropertySaveData->Coin;
  Open(Request(mc::GetRewardPanelType::Settlement, {Goods(mc::GoodsType::coin, 400)}));
  EXPECT_TRUE(panel->SettlementIsDiamondPay()) << "no advert service";
  panel->OnClickGetRewardBtn();
  Run(1.0f);
  EXPECT_TRUE(flights->flights.empty());
  // The 400 coins on the card are not paid out by this panel, so the balance stays as it was
  // before the panel opened.
  EXPECT_EQ(Model().PropertySaveData->Coin, coins);
  EXPECT_EQ(Model().PropertySaveData->Diamond, 500);
}

TEST_F(GetRewardPanelTest, DiamondDoublingSpendsThePriceAndAddsTheVoyageCoinsOnce) {
  Model().PropertySaveData->Diamond = 25;
  // The grade reward is read from the loaded table, so the price below does not depend on the
  // amount set for this level.
  const int32_t g = scope->assets->GetMaroviaLvGradeReward(Model().GetLv());
  ASSERT_GT(g, 0);
  // Six grade rewards are two steps of three, at ten diamonds each. The 25 diamonds cover this
  // once and leave 5.
  const int32_t e = 6 * g;  // price 20
  const BigNum coins = Model().PropertySaveData->Coin;
  Open(Request(mc::GetRewardPanelType::Settlement, {Goods(mc::GoodsType::coin, e)}));
  EXPECT_EQ(panel->DiamondPrice(), 20);
  EXPECT_TRUE(Shown("allCon/BtnContent/GetDoubleRewardBtn"));
  panel->OnClickGetDoubleRewardBtn();
  // Both taps come in the same frame, before any animation could have hidden the button.
  panel->OnClickGetDoubleRewardBtn();  // the gate is closed by the first
  Run(1.0f);
  EXPECT_EQ(Model().PropertySaveData->Diamond, 5);
  // Doubling adds the voyage's coins one more time, e and not 2 * e.
  EXPECT_EQ(Model().PropertySaveData->Coin, coins + BigNum(e));
  EXPECT_EQ(track->settlementCount, 1);
  EXPECT_EQ(track->uses, (std::vector<RecordingTrack::Use>{
                             {mc::PropertyType::Diamond, mc::UsePropertyType::bill_double, 20}}));
}

TEST_F(GetRewardPanelTest, TooFewDiamondsHideTheDoubleButtonAndPayNothing) {
  Model().PropertySaveData->Diamond = 5;
  const int32_t g = scope->assets->GetMaroviaLvGradeReward(Model().GetLv());
  // The price is 20 again, against 5 diamonds.
  Open(Request(mc::GetRewardPanelType::Settlement, {Goods(mc::GoodsType::coin, 6 * g)}));
  EXPECT_FALSE(Shown("allCon/BtnContent/GetDoubleRewardBtn"));
  // The handler is called directly although its button is hidden, so it has to check the balance
  // itself. The panel must also stay closable afterwards, as a refused payment may not leave it
  // locked.
  panel->OnClickGetDoubleRewardBtn();
  EXPECT_EQ(Model().PropertySaveData->Diamond, 5);
  EXPECT_TRUE(panel->CanClose());
}

TEST_F(GetRewardPanelTest, ALevelUpRequestPutsTheLevelUpPanelFirstWhenTheFadeEnds) {
  auto info = Request(mc::GetRewardPanelType::Mission, {Goods(mc::GoodsType::Exp, 10)});
  info->ShowLvUp = true;
  Open(info);
  panel->OnClickGetRewardBtn();
  // The tap alone does not open the level-up panel; that follows within the next second, when the
  // fade is over.
  EXPECT_EQ(levelUp->ShowCount(), 0);
  Run(1.0f);
  EXPECT_EQ(levelUp->ShowCount(), 1);
}

TEST_F(GetRewardPanelTest, TapsBeforeTheCardsHaveRisenAreIgnored) {
  // Open is not used here because it would wait until the cards have risen.
  panel->UpdatePanel();
  panel->Show(sys::MakeArgs(Request(mc::GetRewardPanelType::Normal, {Goods(mc::GoodsType::coin, 5)})));
  panel->OnClickGetRewardBtn();
  // The early tap is dropped and not kept for later: once the cards have risen nothing has flown,
  // and the panel still waits for a tap.
  Run(2.0f);
  EXPECT_TRUE(flights->flights.empty());
  EXPECT_TRUE(panel->CanClose());
}

TEST_F(GetRewardPanelTest, ClosingOpensTheFollowUpsTheRequestNames) {
  using P = mc::GetRewardPanelType;
  // The last two counts default to 0, so only the rows that expect a task card or lost goods name
  // them. The mission panel opens only for a mission request with no level-up, no role to present
  // and no tutorial running; a role opens its own panel instead. The endless offer also stays
  // closed during a tutorial.
  struct Case {
    const char* name;
    P type;
    bool lvUp;
    mc::RoleType role;
    mc::TutMode tutorial;
    int32_t missions, endlessOffers, newRoles, taskCards = 0, findGoods = 0;
  };
  const auto none = mc::RoleType::None;
  const auto role = static_cast<mc::RoleType>(1);
  const Case cases[] = {
      {"mission", P::Mission, false, none, mc::TutMode::None, 1, 0, 0},
      {"mission with a level-up next", P::Mission, true, none, mc::TutMode::None, 0, 0, 0},
      {"mission with a role to present", P::Mission, false, role, mc::TutMode::None, 0, 0, 1},
      {"mission during a tutorial", P::Mission, false, none, mc::TutMode::FirstFloor, 0, 0, 0},
      {"endless offer", P::EndlessGift, false, none, mc::TutMode::None, 0, 1, 0},
      {"endless offer during a tutorial", P::EndlessGift, false, none, mc::TutMode::FirstFloor, 0, 0, 0},
      {"plain", P::Normal, false, none, mc::TutMode::None, 0, 0, 0},
      {"task card", P::TaskCard, false, none, mc::TutMode::None, 0, 0, 0, 1, 0},
      {"lost goods", P::FindGoods, false, none, mc::TutMode::None, 0, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    // The doubles live through all the rounds, so each round compares with the counts from before
    // it.
    const int32_t m0 = mission->ShowCount(), e0 = endless->ShowCount(), r0 = roles->ShowCount();
    const int32_t t0 = missions->taskCardPicks, f0 = tutorial->findGoodsSteps, s0 = tutorial->missionRewardSteps;
    // The mode is set before the panel is made and stays until the next round sets its own.
    tutorial->overlay->mode = c.tutorial;
    root = tpl->Instantiate();
    panel = root->GetComponent<GetRewardPanel>();
    panel->ThisScope = scope.get();
    auto info = Request(c.type, {Goods(mc::GoodsType::coin, 5)});
    info->ShowLvUp = c.lvUp;
    info->ShowReplenishRoleType = c.role;
    info->AddPassCardExp = 7;
    Open(info);
    // Closes without collecting, so the follow-ups come from closing and not from the collect
    // button.
    panel->OnHide();
    EXPECT_EQ(mission->ShowCount() - m0, c.missions) << c.name;
    EXPECT_EQ(endless->ShowCount() - e0, c.endlessOffers) << c.name;
    EXPECT_EQ(roles->ShowCount() - r0, c.newRoles) << c.name;
    EXPECT_EQ(missions->taskCardPicks - t0, c.taskCards) << c.name;
    EXPECT_EQ(tutorial->findGoodsSteps - f0, c.findGoods) << c.name;
    EXPECT_EQ(tutorial->missionRewardSteps - s0, 1) << c.name << ": every close";
    if (c.missions) {
      // The pass experience named by the request reaches the mission panel as its first argument.
      EXPECT_EQ(sys::ArgAt<int32_t>(mission->LastArgs(), 0), 7) << c.name;
    }
  }
  // This is a total over all nine rounds: the first row alone gets as far as the question.
  EXPECT_EQ(tutorial->recruitEmployeeAsks, 1) << "asked only where the mission panel would open";
}

TEST_F(GetRewardPanelTest, ASettlementShowsThePiggyBankOnlyTheFirstTime) {
  scope->assets->Offers().piggyBankConfig.push_back(std::make_shared<const PiggyBankConfig>());
  scope->assets->Offers()._giftTimeConfigs.Set(GiftType::gift_Saving, std::make_shared<const GiftTimeConfig>(GiftTimeConfig{GiftType::gift_Saving, 3600, 0, 60}));
  // The offer tables are filled before the manager is initialised, and the saving gift is started
  // after that.
  GiftManager::I().InitManager(scope.get());
  GiftManager::I().InitSavingGift();
  for (int32_t round = 0; round < 2; ++round) {
    root = tpl->Instantiate();
    panel = root->GetComponent<GetRewardPanel>();
    panel->ThisScope = scope.get();
    Open(Request(mc::GetRewardPanelType::Settlement, {Goods(mc::GoodsType::coin, 5)}));
    panel->OnHide();
  }
  EXPECT_EQ(piggyBank->ShowCount(), 1);
  EXPECT_TRUE(GiftManager::I().giftSaveData->isFirstShow);
  // Unlike the piggy bank, this call is made at the close of both settlements.
  EXPECT_EQ(tutorial->setPortCalls, 2);
  // The presentation is saved: a restart does not show it again.
  GiftManager::I().giftSaveData = {};
  // The data in memory has just been dropped, so what the checks below find was read back from
  // storage.
  GiftManager::I().InitManager(scope.get());
  EXPECT_EQ(GiftManager::I().giftSaveData->giftState, ExternalGiftState::Start);
  EXPECT_TRUE(GiftManager::I().giftSaveData->isFirstShow);
}

TEST_F(GetRewardPanelTest, ThePiggyBanksStartRecordIsWrittenOnceWhenItsDiamondsFly) {
  GiftManager& gifts = GiftManager::I();
  gifts.InitManager(scope.get());
  // Two fields share this name: the manager's own holds the amount waiting to fly, and the one in
  // the save data holds the total.
  gifts.SavingGiftDiamond = 30;  // the deposit that flies
  gifts.giftSaveData->SavingGiftDiamond = 30;  // the pot
  Open(Request(mc::GetRewardPanelType::Settlement, {Goods(mc::GoodsType::coin, 5)}));
  panel->OnClickGetRewardBtn();  // declining still fills the piggy bank's button
  Run(1.0f);
  // The total is changed before saving again, so the two records can be told apart: 45 after the
  // reload would mean that the second save replaced the first.
  gifts.giftSaveData->SavingGiftDiamond = 45;
  gifts.SaveStartSavingGiftData();  // a record exists: left as it was
  gifts.giftSaveData = {};
  gifts.InitManager(scope.get());
  // Reads 30, the total at the time the diamonds flew.
  EXPECT_EQ(gifts.giftSaveData->SavingGiftDiamond, 30);
  EXPECT_EQ(gifts.SavingGiftDiamond, 0) << "a start has nothing to fly";
}

TEST_F(GetRewardPanelTest, AConversionCardEndsAsUniversalShredsBeforeTapsAreTaken) {
  auto card = Shred(mc::RewardShredType::Conversion, 3);
  card->IsExtra = true;
  panel->UpdatePanel();
  // Shown without running any time, so the checks below see the card before its conversion begins.
  panel->Show(sys::MakeArgs(Request(mc::GetRewardPanelType::Normal, {card, Goods(mc::GoodsType::MaroviaHead, 1)})));
  GetRewardItem* item = panel->Items()[0];
  EXPECT_TRUE(item->extraImage->gameObject()->activeSelf());
  EXPECT_FALSE(item->lightRect->gameObject()->activeSelf()) << "no light while it is still a role's shreds";
  EXPECT_FALSE(panel->Items()[1]->itemNumTxt->gameObject()->activeSelf()) << "a head portrait shows no amount";
  // The second light flares up before the card turns into universal shreds.
  float flare = 0.0f;
  // The light is off again at the end, so its largest scale is sampled in every frame while it is
  // active.
  auto watch = [&](float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) {
      engine::Engine::Step(0.05f);
      if (item->shredLight2->gameObject()->activeSelf()) flare = std::max(flare, item->shredLight2->localScale().x);
    }
  };
  watch(1.5f);
  // The conversion holds back closing: after 1.5 s taps are still refused, and by 3 s they are
  // accepted.
  EXPECT_FALSE(panel->CanClose()) << "still converting";
  watch(1.5f);
  EXPECT_TRUE(panel->CanClose());
  // The tolerance allows for the peak falling between two frames of 0.05 s.
  EXPECT_NEAR(flare, 2.7f, 0.05f);
  EXPECT_TRUE(item->lightRect->gameObject()->activeSelf());
  EXPECT_TRUE(item->universalShredTextGroup->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(item->universalShredTextGroup->alpha(), 1.0f);
  EXPECT_FALSE(item->shredLight2->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Marovia
