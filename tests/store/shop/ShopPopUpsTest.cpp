// The shop and the shortage pop-ups from their bundled templates on the bundled goods table, in the
// states a player below the skin packs' level cannot reach: the shop opened without a goods tab or
// on experience, re-shown without goods while open, and its back key during a tutorial; a coin card
// worth a large level reward and one at a level without a row; icons flying to an open combined
// pop-up; the combined pop-up's fuel header with a skin pack at the wharf, five rows in the left
// column, the merge building leading the merge-key rows, its advert row on a new day and under a
// fuel cool-down, coins bought with the port panel open; the diamond pop-up's message 2; an offer
// window ended before the close; offer ids missing from their tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/bignum/BigNum.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/time/TimeSystem.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "data/settings/GlobalSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "common/records/MergeRecords.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "merge/BuildingMergeManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/time/DateTimeEx.h"
#include "online/OnlineParamManager.h"
#include "runtime/core/Clock.h"
#include "store/offers/GiftLimitationManager.h"
#include "store/offers/GiftManager.h"
#include "store/offers/GiftRecords.h"
#include "store/offers/TimeLimitatedGiftExecutor.h"
#include "store/offers/TimeLimitatedGiftPanel.h"
#include "store/shop/AllNotEnoughItem.h"
#include "store/shop/AllNotEnoughPanel.h"
#include "store/shop/AllNotEnoughPanelMsg.h"
#include "store/shop/AllNotEnoughStartItem.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/NotEnoughDiamondPanel.h"
#include "store/shop/NotEnoughDiamondPanelMsg.h"
#include "store/shop/NotEnoughType.h"
#include "store/shop/PayItem.h"
#include "store/shop/ShopADManager.h"
#include "store/shop/ShopPanel.h"
#include "store/shop/ShopPanelMsg.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "store/shop/ShortageOfferCards.h"
#include "support/BundledTemplate.h"
#include "support/doubles/RecordingExecutor.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/ports/PortBuildingExecutor.h"
#include "ui/ports/PortBuildingPanelMsg.h"

namespace Marovia {
namespace {

namespace mc = MaroviaCommon;

// An executor holding the panel made from its template, as the UI system would, and keeping the
// messages it was sent.
template <class Base>
class ShopUnitsHeld : public testsupport::RecordingExecutor<Base> {
 public:
  // The panel is stored where Base looks for the one it shows, so until Hold is called the
  // executor acts as if no panel were up. The `this->` is needed because monoPanel comes from a
  // base that depends on the template parameter.
  void Hold(Vosk::UIPanel* panel) { this->monoPanel = engine::Ref<Vosk::UIPanel>(panel); }
  // The id is noted before Base handles the message, so a message sent from inside that handling
  // lands after the one that caused it. The arguments are not kept, only the order and the ids.
  void Invoke(int32_t msg, const sys::Args& args) override {
    messages.push_back(msg);
    Base::Invoke(msg, args);
  }
  // Looks through everything since the list was last cleared, opening included. A test that cares
  // about one tap must clear `messages` just before it.
  bool Got(int32_t msg) const { return std::find(messages.begin(), messages.end(), msg) != messages.end(); }
  std::vector<int32_t> messages;
};

// The buildings as the merge board finds them: the one placed building only.
class ShopUnitsBuildings : public BuildingManager {
 public:
  // The type and the flag are ignored; the id alone decides. `placed` is tested first, so a lookup
  // with nothing placed gives nullptr and never reads bId.
  Building* GetBuilding(mc::BuildingType, int32_t id, bool) const override {
    return placed && id == placed->bId ? placed : nullptr;
  }
  // Not owned. This object sits in the BuildingManager singleton, so whoever destroys the building
  // must set this back to nullptr first.
  Building* placed = nullptr;
};

// Where the last flight was sent: the target the flying icons end at.
engine::Transform* ShopUnitsFlightTarget(const testsupport::RecordedShows& flights) {
  // The target travels as the second argument of the show. Casting by pointer gives null on
  // another type instead of throwing, so a null result can mean fewer than two arguments, a
  // different type or an empty reference; callers should make sure the target they expect is not
  // null itself.
  const sys::Args& args = flights.LastArgs();
  const auto* target = args.size() > 1 ? std::any_cast<TransformRef>(&args[1]) : nullptr;
  return target ? target->Get() : nullptr;
}

// Boots a save with the shop, pop-up, offer, flight and port executors swapped for recording ones,
// then lets each test open real panels through Open and read what was shown, sent or spent. A
// panel opened earlier stays in place when another is opened, and the executor simply holds the
// newest.
class ShopPopUpsTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    // Assigned before Boot() so the scope is built with these services. Each double is registered
    // under the type it stands in for, which is how code asking for, say, a ShopPanelUIExecutor
    // gets the recording one.
    moreServices = [this](savetest::SaveScope& s) {
      s.Register<TutorialManager>(tutorial).As<Vosk::IExecutor>();
      s.Register<ShopPanelUIExecutor>(shop).As<Vosk::IExecutor>();
      s.Register<AllNotEnoughUIExecutor>(shortage).As<Vosk::IExecutor>();
      s.Register<NotEnoughDiamondExecutor>(diamondShortage).As<Vosk::IExecutor>();
      s.Register<TimeLimitatedGiftExecutor>(offerPanel).As<Vosk::IExecutor>();
      s.Register<CoinAnimUIExecutor>(flights).As<Vosk::IExecutor>();
      s.Register<PortBuildingExecutor>(port).As<Vosk::IExecutor>();
      s.Register(limitation).As<Vosk::IExecutor, Vosk::IUpdate>();
      s.Register(merge).As<Vosk::IExecutor, Vosk::IUpdate, Vosk::ILateUpdate>();
    };
    sys::Singleton<BuildingManager>::Replace(buildings);
    Boot();
    std::string goods = ReadText(testsupport::BundledAssetsDir() + "/addressables/MaroviaCore/Config/GoodsConfig.json");
    // The first coin card (the table's first row) worth 3 times the level's reward.
    const size_t value = goods.find("\"Value\":5,");
    // A fatal failure inside SetUp keeps the test body from running, so a goods table without this
    // text stops here instead of giving misleading amounts later.
    ASSERT_NE(value, std::string::npos);
    // 10 is the length of the searched text with its quotes, colon and comma. The comma in the
    // search keeps a value such as 50 from matching, and only the first match is changed.
    goods.replace(value, 10, "\"Value\":3,");
    scope->assets->ParseTable("GoodsConfig", goods);
    // The three rewards differ so that a wrong row shows up in the amount: a card worth 3 gives
    // 3600 at level 2, but would give 30 at level 1 and 90 at level 3. Level 7, used by one test,
    // has no row on purpose.
    scope->assets->ParseTable("LevelExpConfig", R"([{"Level":1,"ExpDemand":100,"BasicReward":10},)"
                                                R"({"Level":2,"ExpDemand":200,"BasicReward":1200},)"
                                                R"({"Level":3,"ExpDemand":-1,"BasicReward":30}])");
    Model().PropertySaveData->Lv = 2;
    // Enough for the purchases the tests make; the coin card, for one, costs 20 and is bought
    // twice in the same test.
    Model().PropertySaveData->Diamond = 500;
    BuildingManager::I().Init(nullptr, scope.get(), nullptr);
    // Settings the scope already brought are kept and only the three advert limits are
    // overwritten; an object is created only where there was none.
    if (!scope->assets->GlobalSettings) scope->assets->GlobalSettings = std::make_shared<GlobalSettings>();
    scope->assets->GlobalSettings->CoinAdLimit = 3;
    scope->assets->GlobalSettings->StaminaAdLimit = 3;
    scope->assets->GlobalSettings->DiamondAdLimit = 3;
    OnlineParamManager::Init(scope.get());
    // Singletons outlive a fixture, so both managers are made anew for each test. Otherwise a
    // cool-down flag or a running pack left by one test would change the rows seen by the next.
    sys::Singleton<ShopADManager>::Replace(std::make_shared<ShopADManager>());
    sys::Singleton<GiftManager>::Replace(std::make_shared<GiftManager>());
    // Must follow the Replace above: called earlier, it would hand the scope to the instance that
    // is about to be dropped.
    GiftManager::I().InitManager(scope.get());
  }

  // Builds the member's panel from its template, holds it and shows it.
  template <class Panel, class Executor>
  Panel* Open(Executor& executor, const std::string& address, const sys::Args& args = {}) {
    // The template goes into the member list first, so it lives until the fixture is gone and not
    // just until this function returns.
    templates.push_back(testsupport::BundledTemplate("MaroviaCore/" + address + ".prefab"));
    // EXPECT with an explicit return, because gtest's ASSERT macros return without a value and so
    // do not compile in a function that returns a pointer. Callers check the result with
    // ASSERT_NE.
    EXPECT_TRUE(templates.back());
    if (!templates.back()) return nullptr;
    auto* panel = templates.back()->Instantiate()->template GetComponent<Panel>();
    EXPECT_NE(panel, nullptr);
    if (!panel) return nullptr;
    // Scope, executor and the held reference are all set before UpdatePanel and Show, since
    // showing may look up services or send messages back through the executor.
    panel->ThisScope = scope.get();
    panel->Executor = &executor;
    executor.Hold(panel);
    panel->UpdatePanel();
    panel->Show(args);
    // One simulated second, 20 frames, so the checks see the panel after its opening movement and
    // not in the middle of it.
    Run(1.0f);
    return panel;
  }
  ShopPanel* OpenShop(const sys::Args& args) { return Open<ShopPanel>(*shop, "Prefabs/UIPanels/ShopPanel", args); }
  AllNotEnoughPanel* OpenShortage(const sys::Args& args) { return Open<AllNotEnoughPanel>(*shortage, "UIPanelsSync/AllNotEnoughPanel", args); }

  // The offer of `type` opens at any level with one tier of an hour, sold as `id`.
  void OfferOpens(GiftType type, const std::string& id) {
    // Call this before opening the pop-up that should carry the offer. The id is free text: it
    // needs no row in the offer table, which one test uses to open an offer without a product.
    auto row = std::make_shared<GiftLimitationConfig>();
    row->Type = type;
    GiftLimitationInfo tier;
    tier.NumberId = 1;
    tier.Id = id;
    // Both id fields get the same value, so it does not matter to the tests which of them is read.
    tier.ChinaId = id;
    tier.TimeLimited = 60;
    row->Infos = {tier};
    scope->assets->Offers().GiftLimitationConfigs.Set(type, row);
  }
  static void Run(float seconds) {
    // The small margin absorbs float rounding. Run(1.0f) must make 20 steps of 0.05; if the sum
    // came out a hair under 1.0, a plain `t < seconds` would add a twenty-first.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }
  static int32_t Sections(ShopPanel* panel) {
    // A null panel gives a null column, the loop condition fails at once and the count is 0.
    engine::RectTransform* column = panel ? panel->content.Get() : nullptr;
    int32_t n = 0;
    for (int32_t i = 0; column && i < column->childCount(); ++i)
      if (column->GetChild(i)->gameObject()->name().rfind("currencyItem_", 0) == 0) ++n;
    return n;
  }
  // A card of the open shop. Its awakening looks for the game's scope by type, which this fixture's
  // is not, so the card is given the fixture's scope again.
  PayItem* Card(ShopPanel* panel, const std::string& id) {
    // Passing null through lets a test write Card(OpenShop(...), id) and check just the final
    // pointer.
    if (!panel) return nullptr;
    for (PayItem* card : panel->gameObject()->GetComponentsInChildren<PayItem>(true))
      if (card->id == id) {
        card->SetLifeScope(scope.get());
        return card;
      }
    return nullptr;
  }
  static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : std::string(); }
  // ShownRows holds transforms while the panel's members are components, so the two are compared
  // through this. A null component gives null instead of a crash.
  static engine::Transform* RowOf(engine::Component* c) { return c ? c->transform() : nullptr; }

  // The fixture keeps its own share of each double, so a test can steer it, as with the tutorial
  // mode, and read its records while the scope uses the same object.
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  std::shared_ptr<ShopUnitsHeld<ShopPanelUIExecutor>> shop = std::make_shared<ShopUnitsHeld<ShopPanelUIExecutor>>();
  std::shared_ptr<ShopUnitsHeld<AllNotEnoughUIExecutor>> shortage = std::make_shared<ShopUnitsHeld<AllNotEnoughUIExecutor>>();
  std::shared_ptr<ShopUnitsHeld<NotEnoughDiamondExecutor>> diamondShortage =
      std::make_shared<ShopUnitsHeld<NotEnoughDiamondExecutor>>();
  std::shared_ptr<ShopUnitsHeld<TimeLimitatedGiftExecutor>> offerPanel =
      std::make_shared<ShopUnitsHeld<TimeLimitatedGiftExecutor>>();
  std::shared_ptr<testsupport::RecordingExecutor<CoinAnimUIExecutor>> flights =
      std::make_shared<testsupport::RecordingExecutor<CoinAnimUIExecutor>>();
  // Registered for every test but given a panel in just one of them, so elsewhere the port panel
  // counts as closed.
  std::shared_ptr<ShopUnitsHeld<PortBuildingExecutor>> port = std::make_shared<ShopUnitsHeld<PortBuildingExecutor>>();
  std::shared_ptr<ShopUnitsBuildings> buildings = std::make_shared<ShopUnitsBuildings>();
  std::shared_ptr<BuildingMergeManager> merge = std::make_shared<BuildingMergeManager>();
  std::shared_ptr<GiftLimitationManager> limitation = std::make_shared<GiftLimitationManager>();
  std::vector<std::unique_ptr<engine::Template>> templates;
};

TEST_F(ShopPopUpsTest, TheShopOpensOnTheTabOfItsGoodsAndOnTheFirstWithoutOne) {
  struct Case {
    const char* what;
    sys::Args args;
    int32_t tab;
  };
  // The first three cases are different ways to end up without a tab: no argument at all, an
  // argument that holds nothing, and a goods type the shop has no section for. All must fall back
  // to tab 0.
  const Case cases[] = {
      {"no goods type", {}, 0},
      {"an empty goods argument", {std::any()}, 0},
      {"experience, which has no tab", sys::MakeArgs(mc::GoodsType::Exp), 0},
      {"coins", sys::MakeArgs(mc::GoodsType::coin), 1},
      {"fuel", sys::MakeArgs(mc::GoodsType::Oil), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new panel is built for each case, so the tab left by the case before cannot carry over.
    ShopPanel* panel = OpenShop(c.args);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->SelectedTab(), c.tab);
    EXPECT_EQ(Sections(panel), 5);
    // The selected tab and the scroll position are separate states; a shop could mark tab 4 and
    // still stand at the top, so both are checked.
    EXPECT_FLOAT_EQ(panel->content->anchoredPosition().y, panel->TabTargetY(c.tab));
  }
}

TEST_F(ShopPopUpsTest, AnOpenShopShownWithoutGoodsScrollsToTheFirstTabWithoutBuildingItsSectionsAgain) {
  // Starts on tab 2 so that the later move to tab 0 is a real change.
  ShopPanel* panel = OpenShop(sys::MakeArgs(mc::GoodsType::diamond));
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->SelectedTab(), 2);
  // All children are counted, not just the named sections, so any other object built a second time
  // would be noticed too.
  const int32_t children = panel->content->childCount();
  // Show is called on the panel itself. Going through OpenShop would build a new panel and prove
  // nothing about showing one again.
  panel->Show({});
  Run(1.0f);
  EXPECT_EQ(panel->SelectedTab(), 0);
  EXPECT_FLOAT_EQ(panel->content->anchoredPosition().y, panel->TabTargetY(0));
  EXPECT_EQ(Sections(panel), 5);
  EXPECT_EQ(panel->content->childCount(), children);
}

TEST_F(ShopPopUpsTest, TheShopsBackKeyIsTakenDuringATutorialWithoutClosingIt) {
  ShopPanel* panel = OpenShop(sys::MakeArgs(mc::GoodsType::coin));
  ASSERT_NE(panel, nullptr);
  tutorial->overlay->mode = mc::TutMode::FirstFloor;
  // Escape returns true with and without a tutorial, meaning the key is used up either way. Only
  // the hide message tells the two cases apart.
  EXPECT_TRUE(shop->Escape());
  // Time passes before the check, so a close that was merely delayed would also be caught.
  Run(1.0f);
  EXPECT_FALSE(shop->Got(static_cast<int32_t>(ShopPanelMsg::InvokeHidePanel)));
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  tutorial->overlay->mode = mc::TutMode::None;
  EXPECT_TRUE(shop->Escape());
  // No frames are run here: the hide message is sent within the Escape call itself.
  EXPECT_TRUE(shop->Got(static_cast<int32_t>(ShopPanelMsg::InvokeHidePanel)));
}

TEST_F(ShopPopUpsTest, ACoinCardShowsAndGrantsItsValueTimesTheLevelsRewardAndNothingWithoutALevelRow) {
  struct Case {
    const char* what;
    int32_t level;
    const char* shown;
    double granted;
  };
  const Case cases[] = {
      {"3 at a reward of 1200", 2, "+3.6k", 3600.0},
      {"a level the table lacks", 7, "+0", 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the shop opens, because the card's text is checked as it stands after opening.
    Model().PropertySaveData->Lv = c.level;
    PayItem* card = Card(OpenShop(sys::MakeArgs(mc::GoodsType::coin)), "marovia_coin_1");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Value, 3);
    // At level 2 the card gives 3 x 1200 = 3600, written \"+3.6k\". At level 7 no reward is found,
    // the product is 0 and the text is \"+0\".
    EXPECT_EQ(TextOf(card->currencyNum), c.shown);
    // Balances are compared as differences, because both cases run on one save and the second
    // starts with the coins and diamonds the first left behind.
    const double coins = Model().GetCoin().ToDouble();
    const int32_t diamonds = Model().PropertySaveData->Diamond;
    card->payBtn->onClick().Invoke();
    EXPECT_DOUBLE_EQ(Model().GetCoin().ToDouble() - coins, c.granted);
    EXPECT_EQ(Model().PropertySaveData->Diamond, diamonds - 20);
  }
}

TEST_F(ShopPopUpsTest, CoinsAndFuelBoughtInTheShopFlyToAnOpenCombinedPopUpElseToTheShop) {
  struct Case {
    const char* what;
    const char* card;
    mc::GoodsType goods;
    bool popUpOpen;
  };
  const Case cases[] = {
      {"coins, pop-up open", "marovia_coin_1", mc::GoodsType::coin, true},
      {"fuel, pop-up open", "marovia_oil_2", mc::GoodsType::Oil, true},
      {"coins, no pop-up", "marovia_coin_1", mc::GoodsType::coin, false},
      {"fuel, no pop-up", "marovia_oil_2", mc::GoodsType::Oil, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShopPanel* panel = OpenShop(sys::MakeArgs(c.goods));
    // The shortage is passed in the type that goes with the goods: a BigNum for coins, an int32_t
    // for fuel. Both branches are wrapped in std::any because the conditional needs one common
    // type.
    AllNotEnoughPanel* popUp = OpenShortage(sys::MakeArgs(c.goods, c.goods == mc::GoodsType::coin ? std::any(BigNum(5000))
                                                                                                   : std::any(int32_t{20})));
    ASSERT_NE(popUp, nullptr);
    // The executor still holds the panel here; it is just inactive. The test thus pins that a
    // pop-up counts as open by its active state and not by merely being held.
    if (!c.popUpOpen) popUp->gameObject()->SetActive(false);
    PayItem* card = Card(panel, c.card);
    ASSERT_NE(card, nullptr);
    // Opening the panels and the earlier cases may have left messages and flights behind, so both
    // records are emptied right before the tap.
    shortage->messages.clear();
    flights->ClearShows();
    const int32_t diamonds = Model().PropertySaveData->Diamond;
    card->payBtn->onClick().Invoke();
    EXPECT_LT(Model().PropertySaveData->Diamond, diamonds);
    EXPECT_EQ(shortage->Got(static_cast<int32_t>(AllNotEnoughPanelMsg::ShowAnima)), c.popUpOpen);
    // Exactly one flight in each case: the icons go to the pop-up or to the shop, not to both.
    EXPECT_EQ(flights->ShowCount(), 1);
    engine::Transform* expected = nullptr;
    // Coins end at the icon of the money counter on either panel. Fuel has a different member on
    // each: GasIconPos on the pop-up, GasIconTween on the shop.
    if (c.goods == mc::GoodsType::coin)
      expected = c.popUpOpen ? popUp->moneyBtn->GetGasIconTween() : panel->moneyBtn->GetGasIconTween();
    else
      expected = c.popUpOpen ? popUp->GasIconPos->transform() : panel->GasIconTween->transform();
    // ShopUnitsFlightTarget also returns null when it finds no target, so without this check two
    // nulls would pass as equal.
    EXPECT_NE(expected, nullptr);
    EXPECT_EQ(ShopUnitsFlightTarget(*flights), expected);
  }
}

TEST_F(ShopPopUpsTest, TheFuelPopUpLeadsWithTheSkinPackOnlyAtTheWharfOnAVoyageWithAPackOpen) {
  struct Case {
    const char* what;
    bool atWharf;
    bool pack;
    bool header;
  };
  const Case cases[] = {
      {"at the wharf, a skin pack open", true, true, true},
      {"at the wharf, no skin pack", true, false, false},
      {"at sea, a skin pack open", false, true, false},
  };
  // A reference into the save, so the changes made in the loop are what the next pop-up reads. The
  // two ports differ to make up a voyage.
  auto& sailing = *Model().SailingSaveData;
  sailing.StartPort = PortType::Egypt;
  sailing.EndPort = PortType::HongKong;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sailing.IsAtWharf = c.atWharf;
    // The entry is set to false and not removed, so a pack that is listed but not running must
    // count as closed.
    GiftManager::I().GetUnderWayGiftList().Set(GiftType::Christmas_Skin, c.pack);
    AllNotEnoughPanel* popUp = OpenShortage(sys::MakeArgs(mc::GoodsType::Oil, int32_t{20}));
    ASSERT_NE(popUp, nullptr);
    const auto& rows = popUp->ShownRows();
    // The three pay rows are there in each case; the header makes the fourth.
    ASSERT_EQ(rows.size(), c.header ? 4u : 3u);
    // Compared with the expected flag in both directions: without a pack, or at sea, the first row
    // must not be the header.
    EXPECT_EQ(rows.front().Get() == RowOf(popUp->_enoughStartItem.Get()), c.header);
    EXPECT_EQ(rows.back().Get(), popUp->payItem3.Get());
    // Each row sits in a holder of its own inside the column, hence two steps up.
    for (const auto& row : rows) EXPECT_EQ(row->parent()->parent(), popUp->MiddleContent.Get());
  }
}

TEST_F(ShopPopUpsTest, ASoldOutAdvertRowIsOfferedAgainOnANewDay) {
  const int32_t cap = ShopADManager::DailyAdCap(mc::GoodsType::coin);
  ASSERT_GT(cap, 0);
  TimeSystem::ForbidCheck(true);  // the device clock, moved by the simulated one
  // The day is stamped before the count is filled. Stamping a new day is what makes adverts
  // available again, so in the other order the full count might not last.
  Model().ShopADTimeStamp(Vosk::DateTimeEx(TimeSystem::GetLocalTime()));
  Model().ADDCoinAdCount(cap);
  AllNotEnoughPanel* popUp = OpenShortage(sys::MakeArgs(mc::GoodsType::coin, BigNum(5000)));
  ASSERT_NE(popUp, nullptr);
  AllNotEnoughItem* advert = popUp->payItems[0].Get();
  ASSERT_NE(advert, nullptr);
  ASSERT_EQ(advert->CostType, mc::CostType::Ad);
  // The starting state matters: without a row that is really sold out, the checks after the day
  // change would pass for nothing.
  EXPECT_FALSE(advert->payBtn->interactable());
  EXPECT_EQ(TextOf(advert->priceText), HudText::Get("Shop_des_sellout"));
  // A whole day is added so the date changes at whatever hour the simulated clock stands.
  sys::Clock::AdvanceSeconds(24.0 * 3600.0);
  // True means the stamp saw a new day. Asserted, because the message below has nothing to react
  // to otherwise.
  ASSERT_TRUE(Model().ShopADTimeStamp(Vosk::DateTimeEx(TimeSystem::GetLocalTime())));
  // The pop-up stays open across the change; this message alone must bring the row up to date.
  shortage->Invoke(static_cast<int32_t>(AllNotEnoughPanelMsg::UpdateADCount), {});
  EXPECT_TRUE(advert->payBtn->interactable());
  EXPECT_EQ(TextOf(advert->payText), HudText::Get("Advertisement_button_Get"));
  // The price text carried the sold-out label, so it has to disappear once the button has its
  // normal label again.
  EXPECT_FALSE(advert->priceText->gameObject()->activeSelf());
}

TEST_F(ShopPopUpsTest, FiveRowsFillTheLeftColumnFewerTheMiddleOne) {
  auto& sailing = *Model().SailingSaveData;
  sailing.StartPort = PortType::Egypt;
  sailing.EndPort = PortType::HongKong;
  sailing.IsAtWharf = true;
  GiftManager::I().GetUnderWayGiftList().Set(GiftType::Christmas_Skin, true);
  // Adds the fifth row: the one-time pack, the skin pack's header and the three pay rows. The four
  // rows without this offer still go in the middle column.
  OfferOpens(GiftType::gift_CoinDisposable, "gift_coin_test");
  AllNotEnoughPanel* popUp = OpenShortage(sys::MakeArgs(mc::GoodsType::Oil, int32_t{20}));
  ASSERT_NE(popUp, nullptr);
  const auto& rows = popUp->ShownRows();
  ASSERT_EQ(rows.size(), 5u);
  // The one-time pack comes before the skin pack's header, which is first when there is no such
  // offer.
  EXPECT_EQ(rows[0].Get(), RowOf(popUp->disposableItem.Get()));
  EXPECT_EQ(rows[1].Get(), RowOf(popUp->_enoughStartItem.Get()));
  for (const auto& row : rows) EXPECT_EQ(row->parent()->parent(), popUp->LeftContent.Get());
}

TEST_F(ShopPopUpsTest, TheMergeKeyPopUpLeadsWithTheMergeBuildingOnlyWhenABoardCanBePlayed) {
  // A placed, fully staffed building with an open merge board.
  constexpr int32_t kBoard = 102009;
  BuildingConfig row;
  row.Id = kBoard;
  row.Floor = 2;
  row.BType = mc::BuildingType::Pub;
  // Must come before GetBuildingInfo below, which looks up this same id.
  scope->assets->BuiltIn().BuildingInfoDic.Set(kBoard, std::make_shared<const BuildingConfig>(row));
  EmployeeConfig staff;
  staff.BId = kBoard;
  auto* building = engine::GameObject::Create("Pub")->AddComponent<Building>();
  building->bId = kBoard;
  building->Config = scope->assets->GetBuildingInfo(kBoard);
  // Points at a local variable, so the building must not outlive this function; it is destroyed on
  // the last line.
  building->EmployeeConfig = &staff;
  building->BuildingEmployeeSaveData = std::make_shared<BuildingEmployeeSaveData>();
  building->BuildingEmployeeSaveData->unLockReward = UnLockAutomatedReward::Received;
  // From here the merge code can find the building by its id through the fixture's manager.
  buildings->placed = building;
  struct Case {
    const char* what;
    mc::BuildingMergeState board;
    size_t rows;
  };
  const Case cases[] = {
      {"no board open: the header alone", mc::BuildingMergeState::Lock, 1},
      {"an open board: the merge building, then the header", mc::BuildingMergeState::Unlock, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new record for each case, set under the same key, so the second case sees the unlocked
    // board in place of the locked one.
    auto record = std::make_shared<BuildingMergeInfo>();
    record->BuildingMergeState = c.board;
    Model().BuildingMergeData->BuildingMergeInfoDic.Set(kBoard, record);
    AllNotEnoughPanel* keys = OpenShortage(sys::MakeArgs(mc::GoodsType::MergeUnlockKey));
    ASSERT_NE(keys, nullptr);
    const auto& rows = keys->ShownRows();
    // Merge keys have no pay rows here: the header stands alone, or follows the merge building.
    ASSERT_EQ(rows.size(), c.rows);
    if (c.rows == 2) {
      EXPECT_EQ(rows[0].Get(), keys->BuildMergeItem.Get());
    }
    EXPECT_EQ(rows.back().Get(), RowOf(keys->_enoughStartItem.Get()));
    for (const auto& r : rows) EXPECT_EQ(r->parent()->parent(), keys->MiddleContent.Get());
  }
  // Cleared before the building is destroyed, so the manager never hands out a pointer to a dead
  // object.
  buildings->placed = nullptr;
  engine::Component::Destroy(building->gameObject());
}

TEST_F(ShopPopUpsTest, ClosingTheCoinPopUpOpensItsOneTimePackOnlyWhileThePacksWindowRuns) {
  struct Case {
    const char* what;
    InsideGiftState atClose;
    bool opens;
  };
  const Case cases[] = {
      {"the window runs", InsideGiftState::Start, true},
      {"the window ended while the pop-up was open", InsideGiftState::End, false},
  };
  OfferOpens(GiftType::gift_CoinDisposable, "gift_coin_test");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Shows are counted from zero in each case; the first one leaves a recorded show behind.
    offerPanel->ClearShows();
    AllNotEnoughPanel* popUp = OpenShortage(sys::MakeArgs(mc::GoodsType::coin, BigNum(5000)));
    ASSERT_NE(popUp, nullptr);
    ASSERT_TRUE(popUp->isShowAllEnoughCashSwitch);
    // Both flags must be up before the close. If they were down already, the case that expects no
    // pack would pass without testing the ended window.
    ASSERT_TRUE(GiftManager::I().IsShowPanelTip);
    // Changed only after the pop-up has opened, so it was built with a running offer and meets the
    // ended one at the close.
    GiftManager::I().ResGiftLimitationData->DisposableInfos.Find(GiftType::gift_CoinDisposable)->get()->InsideGiftState =
        c.atClose;
    popUp->closeBtn->onClick().Invoke();
    EXPECT_EQ(offerPanel->ShowCount(), c.opens ? 1 : 0);
    // An ended window also lowers the tip flag, while a running one leaves it up.
    EXPECT_EQ(GiftManager::I().IsShowPanelTip, c.opens);
    // Puts the window back so that a following case starts from a running offer, whatever order
    // the table has.
    GiftManager::I().ResGiftLimitationData->DisposableInfos.Find(GiftType::gift_CoinDisposable)->get()->InsideGiftState =
        InsideGiftState::Start;
  }
}

TEST_F(ShopPopUpsTest, TheDiamondPopUpsMessage2ClosesItWithoutOpeningTheRunningPack) {
  OfferOpens(GiftType::gift_DiamondTimelimited, "gift_diamond_test");
  // A lambda because the pop-up is opened twice, each time as a new panel from the template.
  auto open = [this] {
    return Open<NotEnoughDiamondPanel>(*diamondShortage, "UIPanelsSync/NotEnoughDiamondPanel",
                                       sys::MakeArgs(NotEnoughType::Diamond, int32_t{100}));
  };
  NotEnoughDiamondPanel* popUp = open();
  ASSERT_NE(popUp, nullptr);
  // These two checks show that the pack could have opened, so the zero count below is due to how
  // the pop-up was closed.
  ASSERT_TRUE(popUp->isShowAllEnoughDiamondSwitch);
  ASSERT_TRUE(GiftManager::I().IsStartResTimeLimitatedData(GiftType::gift_DiamondTimelimited));
  diamondShortage->Invoke(static_cast<int32_t>(NotEnoughDiamondPanelMsg::ClosePanel), {});
  EXPECT_EQ(offerPanel->ShowCount(), 0);
  // The close button, by contrast, opens it.
  popUp = open();
  ASSERT_NE(popUp, nullptr);
  popUp->closeBtn->onClick().Invoke();
  // The count was not cleared, so 1 means this close opened the pack and the earlier one added
  // nothing.
  EXPECT_EQ(offerPanel->ShowCount(), 1);
}

TEST_F(ShopPopUpsTest, AnOfferIdMissingFromItsTableLeavesTheCardAndThePanelWithoutAProductAndIsLogged) {
  // Has to exist before the pop-up opens, since the line checked below is logged while the card is
  // being filled.
  engine::LogCapture log;
  // The offer runs, but its id is in no table: the window and the product are looked up
  // separately.
  OfferOpens(GiftType::gift_CoinDisposable, "gift_coin_missing");
  AllNotEnoughPanel* popUp = OpenShortage(sys::MakeArgs(mc::GoodsType::coin, BigNum(5000)));
  ASSERT_NE(popUp, nullptr);
  DisposableItem* card = popUp->disposableItem.Get();
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->payBtn->interactable());
  EXPECT_EQ(TextOf(card->priceText), "");
  EXPECT_TRUE(engine::Debug::CapturedContains("shortage offer card: no offer row for \"gift_coin_missing\""));
  // Invoking the event calls the handler directly, past the disabled button, so this checks that
  // the handler itself does nothing without a product.
  card->payBtn->onClick().Invoke();
  EXPECT_EQ(offerPanel->ShowCount(), 0);

  // Opened directly, because the card just refused to open it; the panel must cope with the
  // missing product on its own.
  auto* panel = Open<TimeLimitatedGiftPanel>(*offerPanel, "UIPanelsSync/Gift/TimeLimitatedGiftPanel",
                                             sys::MakeArgs(GiftType::gift_CoinDisposable));
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->giftLimitatingId.empty());
  EXPECT_EQ(panel->_giftConfig, nullptr);
  EXPECT_TRUE(engine::Debug::CapturedContains("time-limited pack: no product \"gift_coin_missing\""));
}

TEST_F(ShopPopUpsTest, CoinsBoughtInThePopUpWithThePortPanelOpenFlyToThePortPanel) {
  // A bare UIPanel is enough, since the test needs the executor to hold an active panel and reads
  // nothing from it.
  auto* portPanel = engine::GameObject::Create("PortBuildingPanel")->AddComponent<Vosk::UIPanel>();
  port->Hold(portPanel);
  AllNotEnoughPanel* popUp = OpenShortage(sys::MakeArgs(mc::GoodsType::coin, BigNum(5000)));
  ASSERT_NE(popUp, nullptr);
  // Row 0 is the advert and row 1 the one paid in diamonds; the cost type is asserted in case the
  // order changes.
  AllNotEnoughItem* paid = popUp->payItems[1].Get();
  ASSERT_NE(paid, nullptr);
  ASSERT_EQ(paid->CostType, mc::CostType::Diamond);
  const int32_t diamonds = Model().PropertySaveData->Diamond;
  shortage->messages.clear();
  paid->payBtn->onClick().Invoke();
  EXPECT_LT(Model().PropertySaveData->Diamond, diamonds);
  // With both panels up the port panel wins: it gets the coin animation, while the pop-up is told
  // to hide and shows none.
  EXPECT_TRUE(port->Got(static_cast<int32_t>(PortBuildingPanelMsg::ShowCoinAnima)));
  EXPECT_FALSE(shortage->Got(static_cast<int32_t>(AllNotEnoughPanelMsg::ShowAnima)));
  EXPECT_TRUE(shortage->Got(static_cast<int32_t>(AllNotEnoughPanelMsg::HidePanelInvoke)));
}

// A fuel cool-down mutes the coin row's advert reports as the coin one does: the row stays as it
// opened, which for a player is the same row as without the report.
TEST_F(ShopPopUpsTest, AFuelCoolDownMutesTheCoinRowsAdvertReports) {
  struct Case {
    const char* what;
    bool fuelCoolDown;
    bool tappable;
  };
  const Case cases[] = {
      {"no cool-down: a report of no advert disables the row", false, false},
      {"a fuel cool-down: the report changes nothing", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the pop-up opens, so the row is built and later updated under the same flag.
    ShopADManager::I().isStartOilCD = c.fuelCoolDown;
    AllNotEnoughPanel* popUp = OpenShortage(sys::MakeArgs(mc::GoodsType::coin, BigNum(5000)));
    ASSERT_NE(popUp, nullptr);
    AllNotEnoughItem* advert = popUp->payItems[0].Get();
    ASSERT_NE(advert, nullptr);
    // Forced on, so the result depends on the report alone and not on how the row happened to
    // open.
    advert->payBtn->SetInteractable(true);
    // False reports that no advert is available. It must disable the row, unless the fuel
    // cool-down makes the row ignore it.
    advert->UpdateBtn(false);
    EXPECT_EQ(advert->payBtn->interactable(), c.tappable);
  }
  ShopADManager::I().isStartOilCD = false;
}

}  // namespace
}  // namespace Marovia
