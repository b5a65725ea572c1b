// The ledger of the grant paths: for each way the game hands the player currencies (an advert, a
// sailing event, a mission and a chapter, a level-up, the sign-in, the lucky wheel, an activity,
// the rows of two passes, a shop purchase and an offer pack's), the real game from a fixture save
// is driven to it by taps, keys and time, and one shared walk asserts what the player holds: the
// grant's exact amounts, the analytics' gain lines of its reason for the same amounts, nothing
// more for a second tap (or a repeated store answer), and the same purse in the save the next
// start reads, with nothing granted again there.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/web/WebRequest.h"
#include "events/EventManager.h"
#include "framework/scope/ScopeService.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackVocabulary.h"
#include "platform/sim/BriselBillingSim.h"
#include "play/PlayWorld.h"
#include "seasonal/settings/SeasonalSettings.h"
#include "store/offers/StoreIAPManager.h"

namespace play {
namespace {

using Reason = MaroviaCommon::AddPropertyType;

class GrantLedger;

struct GrantPath {
  const char* name;
  const char* save;
  const char* overlay;  // laid over the bundled assets; null for none
  double away;          // seconds since the save's last run
  // Taps up to the moment before the grant; the grant's tap (waited on until the player holds
  // it); what a player does next that must grant nothing more.
  std::function<void(GrantLedger&)> reach, grant, again;
  Holdings gain;  // by the names of Holdings
  std::vector<Reason> reasons;  // under which the analytics report the gain
  std::function<void()> before;  // settings of the device before the game starts; may be empty
};

class GrantLedger : public PlayTest, public ::testing::WithParamInterface<GrantPath> {
 public:
  using PlayTest::Back;
  using PlayTest::ClosePackIfUp;
  using PlayTest::Command;
  using PlayTest::DeclineFirstPurchase;
  using PlayTest::Holding;
  using PlayTest::PanelOpenNamed;
  using PlayTest::PanelOpen;
  using PlayTest::Run;
  using PlayTest::RunUntil;
  using PlayTest::Save;
  using PlayTest::Shown;
  using PlayTest::Tap;
  using PlayTest::TapWhenShown;
  using PlayTest::TextOf;
  static constexpr double Settle = kSettleSeconds;

  static Holdings ReportedFor(const std::vector<Reason>& reasons) {
    // Two reasons may share one key (the level-up's are both "lvup").
    std::set<std::string> keys;
    for (Reason r : reasons) keys.insert(Marovia::TrackVocabulary::GainReasonKey(r));
    Holdings sum;
    for (const std::string& key : keys)
      for (const auto& [name, amount] : Reported(key)) sum[name] += amount;
    return sum;
  }
  // How the currencies moved from `then` to `now` (those that did not move are left out).
  static Holdings Moved(const Holdings& now, const Holdings& then) {
    Holdings moved;
    for (const char* name : {"coins", "diamonds", "fuel", "certificates", "investment points"}) {
      auto at = [name](const Holdings& h) { auto it = h.find(name); return it == h.end() ? 0.0 : it->second; };
      if (const double d = at(now) - at(then); d != 0.0) moved[name] = d;
    }
    return moved;
  }
  // Fuel refills by itself: it counts only where the grant gives some.
  static Holdings Steady(Holdings moved, const Holdings& gain) {
    if (!gain.count("fuel")) moved.erase("fuel");
    return moved;
  }
  void WaitForPopUp(const char* panel = "GetRewardPanel") {
    ASSERT_TRUE(RunUntil([this, panel] { return PanelOpen(panel); }, 10.0)) << "no " << panel;
  }
  void CloseSignInIfUp() {
    if (RunUntil([this] { return PanelOpen("SignDayPanel"); }, 12.0)) TapWhenShown("SignDayPanel(Clone)/content/CloseBtn");
    Run(0.5);
  }
  std::string order;  // the purchase path's order, for the store's repeated answer
};

TEST_P(GrantLedger, GrantsItsAmountsOnceAndKeepsThemInTheSave) {
  const GrantPath& path = GetParam();
  if (path.overlay) UseAssetsOverlay(path.overlay);
  if (path.before) path.before();
  Start(path.save, path.away);
  path.reach(*this);
  ASSERT_FALSE(HasFatalFailure()) << "the grant was never reached";
  const Holdings before = Holding();
  const Holdings reportedBefore = ReportedFor(path.reasons);
  path.grant(*this);
  ASSERT_FALSE(HasFatalFailure()) << "the grant never came";
  const Holdings after = Holding();
  EXPECT_EQ(Steady(Moved(after, before), path.gain), path.gain) << "what the player holds";
  EXPECT_EQ(Moved(ReportedFor(path.reasons), reportedBefore), path.gain) << "what the analytics report";

  path.again(*this);
  Run(1.0);
  EXPECT_EQ(Steady(Moved(Holding(), after), path.gain), Holdings{}) << "the second tap granted more";
  EXPECT_EQ(Moved(ReportedFor(path.reasons), reportedBefore), path.gain) << "the second tap reported more";

  const Holdings kept = Holding();
  Restart(1.0);
  EXPECT_EQ(Steady(Moved(Holding(), kept), path.gain), Holdings{}) << "the save the next start reads";
  Run(5.0);
  EXPECT_EQ(Steady(Moved(Holding(), kept), path.gain), Holdings{}) << "granted again at the start";
}

// ---- the paths ----

void LedgerOpenShopCoins(GrantLedger& t) {
  t.TapWhenShown("topCon/moneyBtn/add");
  ASSERT_TRUE(t.RunUntil([&t] { return t.PanelOpen("ShopPanel"); }, 5.0)) << "no shop";
}

void LedgerSetSail(GrantLedger& t) {
  t.TapWhenShown("sailBtn");
  t.TapWhenShown("portItem_Barcelona/SetBtn");
  t.TapWhenShown("NoAssuresBtn");
  t.TapWhenShown("ConfirmBtn", 15.0);
}

Marovia::SailingEventType LedgerGroup1() {
  auto* e = Vosk::Service<Marovia::EventManager>(Marovia::MaroviaManager::I().Scope());
  return e ? e->Reserved(Marovia::EventControlGroup::SailingEvent) : Marovia::SailingEventType::None;
}

constexpr const char* LedgerBottleTray = "PuzzleMatchPanel(Clone)/board/cloth/tray/";
std::string LedgerFlask(int colour) { return std::string(LedgerBottleTray) + "bottle_" + std::to_string(colour) + "/bottleBtn"; }

constexpr const char* LedgerDiamondCard = "marovia_diamond_1_cn";

const GrantPath kLedgerPaths[] = {
    // Level 1 (base reward 50): the shop's coin advert pays two base rewards; a tap while it cools
    // down only toasts.
    {"AnAdvertInTheShop", "level-up-short", nullptr, 60.0, LedgerOpenShopCoins,
     [](GrantLedger& t) {
       const double coins = t.Holding().at("coins");
       t.TapWhenShown("payItem_inapp_cash_0/payBtn");
       ASSERT_TRUE(t.RunUntil([&] { return t.Holding().at("coins") > coins; }, 10.0));
       t.Run(1.0);
     },
     [](GrantLedger& t) { t.Tap("payItem_inapp_cash_0/payBtn"); }, Holdings{{"coins", 100}}, {Reason::AD}, nullptr},
    // A large container drifting by on the second voyage (the only group-1 event of the overlay):
    // taken without the advert, its fixed 5 invest.
    {"ASailingEventsContainer", "voyage-ready", "play/event-large-container", 60.0,
     [](GrantLedger& t) {
       LedgerSetSail(t);
       ASSERT_TRUE(t.RunUntil([] { return GrantLedger::PanelOpenNamed("SailingPopUpPanel"); }, 5.0)) << "no departure";
       t.DeclineFirstPurchase();
       ASSERT_TRUE(t.RunUntil([] { return LedgerGroup1() == Marovia::SailingEventType::LargeContainer; }, 1100.0))
           << "no container";
       t.TapWhenShown("sailingEventBtn", 20.0);
       ASSERT_TRUE(t.RunUntil([&t] { return t.PanelOpen("FlotsamEventPanel"); }, 5.0));
       t.Run(GrantLedger::Settle);
     },
     [](GrantLedger& t) {
       t.Tap("TakeBtn");
       t.WaitForPopUp();
     },
     [](GrantLedger& t) { t.Tap("TakeBtn"); }, Holdings{{"investment points", 5}}, {Reason::drift}, nullptr},
    // The built restaurant's mission on the task card: 100 coins and 2 diamonds; the card still
    // shows it under the pop-up.
    {"AMissionOnTheTaskCard", "restaurant-open", nullptr, 60.0, [](GrantLedger& t) { t.CloseSignInIfUp(); },
     [](GrantLedger& t) {
       t.TapWhenShown("taskCardBtn");
       t.WaitForPopUp();
     },
     [](GrantLedger& t) { t.Tap("taskCardBtn"); }, Holdings{{"coins", 100}, {"diamonds", 2}}, {Reason::Task}, nullptr},
    // Chapter 1's reward, all its missions claimed: 20 diamonds.
    {"AChaptersReward", "chapter-one-done", nullptr, 60.0,
     [](GrantLedger& t) {
       t.CloseSignInIfUp();
       t.TapWhenShown("missionBtn");
       ASSERT_TRUE(t.RunUntil([&t] { return t.Shown("missionChapterReward/claimBtn"); }, 5.0));
       t.Run(GrantLedger::Settle);
     },
     [](GrantLedger& t) {
       t.TapWhenShown("missionChapterReward/claimBtn");
       t.WaitForPopUp();
     },
     [](GrantLedger& t) { t.Tap("missionChapterReward/claimBtn"); }, Holdings{{"diamonds", 20}}, {Reason::chaptereward}, nullptr},
    // Level 2's row: 12 fuel, a certificate and 20 invest, granted as its panel opens; the taps
    // through the panel grant nothing more. (No tap grants experience yet: the runner's verb does.)
    {"ALevelUp", "level-up-short", nullptr, 60.0, [](GrantLedger& t) { t.Run(5.0); },
     [](GrantLedger& t) {
       ASSERT_EQ(t.Command("exp", "1"), "exp 1 -> level 2, levelled up");
       t.WaitForPopUp("LevelUpdatePanel");
       t.Run(4.0);
     },
     [](GrantLedger& t) {
       t.TapWhenShown("continueBtn");
       t.Run(3.0);
       t.TapWhenShown("continueBtn");
       t.Run(3.0);
     },
     Holdings{{"fuel", 12}, {"certificates", 1}, {"investment points", 20}}, {Reason::LvUp, Reason::lvup}, nullptr},
    // The first sign-in of the level-12 daily-open ship, offered at the start: day 1's gift lists 5
    // coins, paid as listed; a tap on the button of the closing panel signs nothing more.
    {"TheDailySignIn", "daily-open", nullptr, 60.0,
     [](GrantLedger& t) {
       ASSERT_TRUE(t.RunUntil([] { return GrantLedger::PanelOpenNamed("SignDayPanel"); }, 20.0)) << "no sign-in";
       t.Run(GrantLedger::Settle);
     },
     [](GrantLedger& t) {
       t.TapWhenShown("SignDayPanel(Clone)/content/SignBtn");
       t.WaitForPopUp();
     },
     [](GrantLedger& t) { t.Tap("SignDayPanel(Clone)/content/SignBtn"); }, Holdings{{"coins", 5}}, {Reason::SignDay}, nullptr},
    // Level 12 (base reward 7200): the wheel's free spin wins its first slot, twice the base reward
    // in coins; a tap on the turning wheel's button spins nothing.
    {"TheLuckyWheelsFreeSpin", "daily-open", nullptr, 60.0,
     [](GrantLedger& t) {
       ASSERT_TRUE(t.RunUntil([] { return GrantLedger::PanelOpenNamed("SignDayPanel"); }, 20.0));
       t.TapWhenShown("SignDayPanel(Clone)/content/CloseBtn");
       ASSERT_TRUE(t.RunUntil([] { return !GrantLedger::PanelOpenNamed("SignDayPanel"); }, 5.0));
       t.ClosePackIfUp();
       t.Run(2.0);
       if (t.PanelOpen("EmployeeAutomationPanel")) t.TapWhenShown("EmployeeAutomationPanel(Clone)/content/CloseBtn");
       t.Run(1.0);
       t.TapWhenShown("RewardWheelBtn");
       ASSERT_TRUE(t.RunUntil([] { return GrantLedger::PanelOpenNamed("RewardWheelPanel"); }, 5.0));
       t.Run(GrantLedger::Settle);
     },
     [](GrantLedger& t) {
       t.TapWhenShown("RewardWheelPanel(Clone)/content/DrawBtn");
       t.Run(0.3);
       t.Tap("RewardWheelPanel(Clone)/content/DrawBtn");
       t.WaitForPopUp();
     },
     [](GrantLedger& t) { t.TapWhenShown("GetRewardPanel(Clone)/bgBtn"); }, Holdings{{"coins", 14400}}, {Reason::Turntable}, nullptr},
    // Level 21 (base reward 22050): the bottle sort's level 1 (hidden order 1, 3, 2) won pays 2.5
    // base rewards.
    {"AnActivityLevelWon", "bottle-sort-open", nullptr, 0.0,
     [](GrantLedger& t) {
       t.ClosePackIfUp();
       t.Tap("activityEntry_PuzzleMatch");
       ASSERT_TRUE(t.RunUntil([&t] { return t.Shown("PuzzleMatchPanel(Clone)/board"); }, 10.0));
       t.TapWhenShown("PuzzleMatchPanel(Clone)/rulesPicBtn");
       for (int colour : {1, 3}) {
         t.TapWhenShown(LedgerFlask(colour));
         t.Run(0.5);
       }
     },
     [](GrantLedger& t) {
       t.TapWhenShown(LedgerFlask(2));
       t.WaitForPopUp();
     },
     [](GrantLedger& t) {
       t.TapWhenShown("GetRewardPanel(Clone)/bgBtn");
       t.Run(3.0);
     },
     Holdings{{"coins", 55125}}, {Reason::activity_match}, nullptr},
    // The growth fund of a level-6 ship after two voyages: its reached free row 2 pays 500 coins
    // once and then shows claimed.
    {"AGrowthFundRow", "fund-open", nullptr, 60.0,
     [](GrantLedger& t) {
       t.TapWhenShown("PassGiftBtn");
       ASSERT_TRUE(t.RunUntil([&t] { return t.Shown("PassCardPanel(Clone)/contentBg"); }, 5.0)) << "the fund did not open";
     },
     [](GrantLedger& t) {
       t.TapWhenShown("giftBtn_Normal_2");
       t.Run(1.0);
     },
     [](GrantLedger& t) { t.Tap("giftBtn_Normal_2"); }, Holdings{{"coins", 500}}, {Reason::gift_pass_normal}, nullptr},
    // The online-time pass of the level-12 leisure-open ship (switched on; a season runs on its
    // date): its first free reward ripens after a minute online and pays 300 coins once.
    {"AnOnlineTimePassRow", "leisure-open", nullptr, 60.0,
     [](GrantLedger& t) {
       if (t.RunUntil([&t] { return t.PanelOpen("SignDayPanel"); }, 5.0)) t.TapWhenShown("SignDayPanel(Clone)/content/CloseBtn");
       t.Run(0.5);
       t.ClosePackIfUp();
       if (t.RunUntil([&t] { return t.PanelOpen("EmployeeAutomationPanel"); }, 10.0))
         t.TapWhenShown("EmployeeAutomationPanel(Clone)/content/CloseBtn");
       t.Run(1.0);
       t.TapWhenShown("TimePassCardBtn");
       ASSERT_TRUE(t.RunUntil([&t] { return t.PanelOpen("TimePassCardPanel"); }, 5.0)) << "no pass panel";
       ASSERT_TRUE(t.RunUntil([&t] { return t.Shown("freeReward_1/tagTips"); }, 90.0)) << "the reward did not ripen";
     },
     [](GrantLedger& t) {
       t.TapWhenShown("freeReward_1");
       t.Run(1.0);
     },
     [](GrantLedger& t) { t.Tap("freeReward_1"); }, Holdings{{"coins", 300}}, {Reason::halloween_pass},
     [] {
       Marovia::SeasonalSettings s;
       s.timePassCardLvSwitch = true;
       Marovia::SeasonalSettings::Override(s);
     }},
    // Level 1 with 50 diamonds: the first diamond card (60, and 60 more at its first purchase)
    // through the simulated store; the store answers the same order again.
    {"APurchase", "level-up-short", nullptr, 60.0,
     [](GrantLedger& t) {
       t.Command("signin", "");
       t.TapWhenShown("topCon/diamondBtn");
       ASSERT_TRUE(t.RunUntil([&t] { return t.PanelOpen("ShopPanel"); }, 5.0)) << "no shop";
     },
     [](GrantLedger& t) {
       const int32_t diamonds = t.Save().GetDiamond();
       t.TapWhenShown("payItem_marovia_diamond_1/payBtn");
       ASSERT_TRUE(t.RunUntil([&] {
         engine::WebRequest::WaitForTransfers();
         return t.Save().GetDiamond() > diamonds;
       }, 10.0)) << "the card was not bought";
       auto& store = platform::BriselBillingSim::Get().Data();
       ASSERT_EQ(store.purchases.size(), 1u);
       t.order = store.purchases[0].orderId;
     },
     [](GrantLedger& t) { EXPECT_FALSE(Marovia::StoreIAPManager::I().OnPurchaseConfirmed(LedgerDiamondCard, t.order, 600)); },
     Holdings{{"diamonds", 120}}, {Reason::Store}, nullptr},
    // The progress pack that follows the level-up to level 2 (base reward 200), bought: 320
    // diamonds, 50 base rewards and 20 certificates; the store answers the same order again.
    {"AnOfferPackPurchase", "level-up-short", nullptr, 60.0,
     [](GrantLedger& t) {
       t.Run(5.0);
       ASSERT_EQ(t.Command("exp", "1"), "exp 1 -> level 2, levelled up");
       t.WaitForPopUp("LevelUpdatePanel");
       t.Run(4.0);
       t.TapWhenShown("continueBtn");
       t.Run(3.0);
       t.TapWhenShown("continueBtn");
       t.WaitForPopUp("ShipBodyLevelUpPanel");
       t.Run(3.5);  // it takes taps once its hull has changed
       t.Tap("ShipBodyLevelUpPanel(Clone)/bgBtn");
       t.WaitForPopUp("ProgressGiftPanel");
       t.Run(GrantLedger::Settle);
       t.Command("signin", "");
     },
     [](GrantLedger& t) {
       t.TapWhenShown("ProgressGiftPanel(Clone)/content/payBtn");
       t.WaitForPopUp();
       auto& store = platform::BriselBillingSim::Get().Data();
       ASSERT_EQ(store.purchases.size(), 1u);
       t.order = store.purchases[0].orderId;
     },
     [](GrantLedger& t) {
       EXPECT_FALSE(Marovia::StoreIAPManager::I().OnPurchaseConfirmed("gift_navigation_b_cn", t.order, 3000));
     },
     Holdings{{"coins", 10000}, {"diamonds", 320}, {"certificates", 20}}, {Reason::gift_navigation}, nullptr},
};

INSTANTIATE_TEST_SUITE_P(EveryPath, GrantLedger, ::testing::ValuesIn(kLedgerPaths),
                         [](const ::testing::TestParamInfo<GrantPath>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace play
