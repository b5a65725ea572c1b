// The game scope is disposed and freed (the game module's exit) while the singletons it set up
// live on. Every later call into a singleton, and a billing or advert answer that arrives late, is
// logged and reaches nothing of the old scope; the sanitizers fail the test on any freed memory
// touched. One test per singleton.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ads/AdListenerManager.h"
#include "engine/core/Debug.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/core/DeckFsmImpl.h"
#include "framework/module/IModule.h"
#include "framework/module/ModuleSystem.h"
#include "framework/startup/GameLifetimeScope.h"
#include "framework/startup/GameManager.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "people/visitors/VisitorManager.h"
#include "platform/sim/BriselBillingSim.h"
#include "engine/web/WebRequest.h"
#include "play/PlayWorld.h"
#include "store/offers/GiftManager.h"
#include "store/offers/StoreIAPManager.h"
#include "store/shop/ShopADManager.h"
#include "voyage/ShipAndWharfManager.h"
#include "voyage/offline/OfflineIAPManager.h"

namespace play {
namespace {

using namespace Marovia;
namespace mc = MaroviaCommon;

// What a row does before the scope goes (may be empty), what it calls afterwards, and the log
// line that shows the call was refused.
struct Case {
  const char* singleton;
  std::function<void(PlayTest&)> before;
  std::function<void(PlayTest&)> after;
  std::string logged;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.singleton; }

std::string Refused(const std::string& call) {
  return call + ": the scope it was set up with has been disposed";
}

class GameScopeDisposal : public PlayTest, public ::testing::WithParamInterface<Case> {
 public:
  // Calls PlayTest's protected members for the rows.
  void Play(double seconds) { Run(seconds); }
  // Web transfers (the purchases' connectivity probe) end before each frame, so a loaded machine
  // cannot make the probe's answer later in game time than the store's.
  bool PlayUntil(const std::function<bool()>& done, double maxSeconds) {
    return RunUntil([&done] {
      engine::WebRequest::WaitForTransfers();
      return done();
    }, maxSeconds);
  }
  std::string SignIn() { return Command("signin", ""); }

 protected:
  void ExitGame() {
    auto* modules = GameManager::MainScope()->Get<Vosk::ModuleSystem>(false);
    ASSERT_NE(modules, nullptr);
    modules->Exit(Vosk::ModuleType::Marovia);
    ASSERT_EQ(Vosk::LifetimeScopeHelper::GetLifeScope<MaroviaLifetimeScope>(), nullptr);
  }
};

bool purchaseAnswer = true;
int purchaseAnswers = 0;

const Case kCases[] = {
    {"BuildingManager", nullptr,
     [](PlayTest&) {
       auto& m = BuildingManager::I();
       m.OnUpdate(1.0f);
       m.UnlockBuildings(1);
       m.StartBuildJump(102001, nullptr, BuildingUpgradeEntrance::None);
       m.RefreshEmployeeManagementInfo(true);
       m.EnterDIYMode(true);
       m.FocusLowerHoldBuilding(mc::BuildingType::LH_WaterRoom);
       (void)m.CreateBuilding(BuildingUpgradeEntrance::None, mc::BuildingType::None, 102001, true);
       (void)m.RecoverBuilding(nullptr);
       EXPECT_TRUE(m.GetAllBuildings(true).empty());
       EXPECT_TRUE(m.UpdateBuildings().empty());
       EXPECT_EQ(m.RewardVideoCoin(2), 0);
     },
     Refused("BuildingManager.OnUpdate")},
    {"VisitorManager", nullptr,
     [](PlayTest&) {
       auto& m = VisitorManager::I();
       m.OnUpdate(1.0f);
       m.RecoverAllVisitor();
       m.BeginCreateCacheVisitor();
       m.CalcOfflineRevenue();
       EXPECT_EQ(m.PopVisitor(), nullptr);
       EXPECT_EQ(m.ReplenishNormalVisitor(), nullptr);
       EXPECT_EQ(m.ReplenishRichMan(), nullptr);
       EXPECT_TRUE(m.ReplenishSpecialVisitorData({mc::RoleType::None}, true, false)->empty());
       bool ran = false;
       m.FocusActivityVisitor(1, [&ran] { ran = true; });
       EXPECT_FALSE(ran);
     },
     Refused("VisitorManager.OnUpdate")},
    {"DeckFsmImpl", nullptr,
     [](PlayTest&) {
       auto& m = DeckFsmImpl::I();
       m.OnUpdate(1.0f, 1.0f);
       m.AddVisitor(nullptr);
       m.AssignedTask(nullptr);
       EXPECT_FALSE(m.VisitorPerformStroll(nullptr));
     },
     Refused("DeckFsmImpl.OnUpdate")},
    {"ShipAndWharfManager", nullptr,
     [](PlayTest&) {
       auto& m = ShipAndWharfManager::I();
       m.PrepareSail();
       m.RemoveTimeoutVisitor(true);
       m.SetShipSkin();
       EXPECT_EQ(m.MaroviaBody(), nullptr);
     },
     Refused("ShipAndWharfManager.PrepareSail")},
    {"StoreIAPManager",
     // A purchase the store answers only after the game has gone.
     [](PlayTest& t) {
       auto& game = static_cast<GameScopeDisposal&>(t);
       game.SignIn();
       ASSERT_TRUE(game.PlayUntil([] { return StoreIAPManager::I().GetProductData("gift_boatman_b") != nullptr; }, 5.0))
           << "the store never listed the engineer pack";
       platform::BriselBillingSim::Get().Data().script.answer = platform::Delivery::Seconds(2.0);
       purchaseAnswers = 0;
       StoreIAPManager::I().OnPurchaseClicked("gift_boatman_b", nullptr, [](bool granted) {
         purchaseAnswer = granted;
         ++purchaseAnswers;
       });
       // The connectivity probe is a real request on 127.0.0.1: under load it takes more frames, and
       // the store answers 2 s after the purchase starts, so anything short of that is in time.
       ASSERT_TRUE(game.PlayUntil([] { return StoreIAPManager::I().PurchaseInProgress(); }, 1.9)) << "never started";
       EXPECT_EQ(purchaseAnswers, 0);
     },
     [](PlayTest& t) {
       static_cast<GameScopeDisposal&>(t).Play(3.0);
       EXPECT_EQ(purchaseAnswers, 1);
       EXPECT_FALSE(purchaseAnswer) << "nothing is granted without the game";
       EXPECT_EQ(StoreIAPManager::I().ThisScope(), nullptr);
       bool later = true;
       StoreIAPManager::I().OnPurchaseClicked("gift_boatman_b", nullptr, [&later](bool granted) { later = granted; });
       EXPECT_FALSE(later);
     },
     Refused("StoreIAPManager.OnPurchaseConfirmed")},
    {"GiftManager", nullptr,
     [](PlayTest&) {
       auto& m = GiftManager::I();
       EXPECT_FALSE(m.IsInitialized());
       m.OnUpdate(1.0f);
       m.AddGift(GiftType::Gift_Recharge);
       m.InitSavingGift();
       m.SavingGiftAddDiamond(10);
       EXPECT_FALSE(m.IsShowSavingBtn()) << "no table of the gone game opens a round";
     },
     Refused("GiftManager.OnUpdate")},
    {"ShopADManager", nullptr,
     [](PlayTest&) {
       auto& m = ShopADManager::I();
       m.isStartMoneyCD = true;
       const int32_t left = m.moneyTime;
       m.OnUpdate(1.0f);
       EXPECT_EQ(m.moneyTime, left);
       EXPECT_EQ(m.ThisScope(), nullptr);
     },
     Refused("ShopADManager.OnUpdate")},
    {"OfflineIAPManager", nullptr,
     [](PlayTest&) {
       auto& m = OfflineIAPManager::I();
       m.SaveOfflineIAP(OfflineRoleType::VisitorName_400047);
       m.SaveData();
       EXPECT_TRUE(m.IsNoAssistantId(OfflineRoleType::VisitorName_400046));
     },
     Refused("OfflineIAPManager.SaveOfflineIAP")},
    {"MaroviaManager", nullptr,
     [](PlayTest&) {
       auto& m = MaroviaManager::I();
       EXPECT_EQ(m.Scope(), nullptr);
       EXPECT_EQ(m.MaroviaBody(), nullptr);
       m.PrepareSail();
       m.OpenSpeedUp();
       m.CloseSpeedUp();
       m.HandleBGM();
       m.ShowDiyCover(true);
     },
     Refused("MaroviaManager.PrepareSail")},
    {"AutoPopLayerManger", nullptr,
     [](PlayTest&) {
       auto& m = AutoPopLayerManger::I();
       EXPECT_EQ(m.LifeScope(), nullptr);
       m.CreateLaunchList();
       m.PopOfflineList();
       m.StartPopList(true, false);
       m.PopNextUIExecutor();
       EXPECT_TRUE(m.PopDataList().empty());
     },
     Refused("AutoPopLayerManger.CreateLaunchList")},
    {"AdListenerManager",
     nullptr,
     // Advert events that the library sends after the game has gone.
     [](PlayTest& t) {
       auto ad = std::make_shared<Brisel::Pexo::Ad>();
       ad->type = "VIDEO";
       auto listener = AdListenerManager::I();
       listener->OnAdShow(ad);
       listener->OnAdRewarded(ad);
       listener->OnAdRevenue(ad);
       listener->OnAdClosed(ad);
       static_cast<GameScopeDisposal&>(t).Play(0.2);
     },
     "AdListenerManager: OnAdRewarded after the advert service has gone"},
};

TEST_P(GameScopeDisposal, LaterCallsAreLoggedAndReachNothingOfTheGoneScope) {
  const Case& c = GetParam();
  Start("restaurant-open");
  if (c.before) c.before(*this);
  ExitGame();
  engine::Debug::ClearCaptured();
  c.after(*this);
  Run(0.5);  // what the calls may have put off
  EXPECT_TRUE(engine::Debug::CapturedContains(c.logged, engine::LogType::Warning)) << c.logged;
}

INSTANTIATE_TEST_SUITE_P(Singletons, GameScopeDisposal, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.singleton); });

}  // namespace
}  // namespace play
