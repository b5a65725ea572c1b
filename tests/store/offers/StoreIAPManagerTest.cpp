// The purchase flow: products registered from the tables once the launch flow has ended, the
// store's product answer, purchases granted by product id on the main thread, and the bought-id
// record keeping a re-delivered pack from being granted twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "common/ads/ADJUST_KEY.h"
#include "common/bridges/Pexo.h"
#include "data/assets/OfferTables.h"
#include "data/assets/ShopTables.h"
#include "data/config/records/GoodsConfigRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/Debug.h"
#include "game/state/MaroviaManager.h"
#include "engine/core/Engine.h"
#include "engine/web/WebRequest.h"
#include "common/utils/Utils.h"
#include "framework/storage/FileUtils.h"
#include "framework/storage/StorageSystem.h"
#include "support/ProbeServer.h"
#include "support/doubles/AccountSpy.h"
#include "support/doubles/RecordingExecutor.h"
#include "support/doubles/TrackManagerSpy.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "platform/sim/BriselBillingSim.h"
#include "store/offers/OffersWorld.h"
#include "store/offers/PurchaseLedger.h"
#include "store/offers/StoreIAPManager.h"
#include "utility/dispatch/MainThreadDispatch.h"

namespace offerstest {
namespace {

namespace mc = MaroviaCommon;
using platform::BriselBillingSim;

// Drives the purchase flow against a simulated store and a local web probe. Init() followed by the
// end of the launch flow registers the products, and the store's answer then fills the product
// table. A tap goes through the probe, the login check and the product table before the store is
// asked, and the store's answer comes back on later frames to be granted. Tests about grants alone
// skip all this and hand the manager an answer or a product id directly. Spies record analytics,
// logins and toasts.
class StoreIAPManagerTest : public OffersTest {
 protected:
  void SetUp() override {
    OffersTest::SetUp();
    // A copy of the base fixture's hook, taken before the member is overwritten. Calling
    // moreServices from inside the new lambda would call itself without end.
    auto base = moreServices;
    moreServices = [this, base](savetest::SaveScope& s) {
      base(s);
      s.Register<TrackManager>(track).As<Vosk::IExecutor>();
      s.Register<RemoteGameSavingManager>(account).As<Vosk::IExecutor>();
      s.Register<ToastUIExecutor>(toast).As<Vosk::IExecutor>();
    };
    Start();
    // Tests that call Start() a second time deliver by product id and do not tap, so they have no
    // need to repeat this.
    probe.PointSettingsHere();  // the settings were reset with the world
    Stagio_Tools::Components::MainThreadDispatch::Initialize();  // the billing answers come through it
    // A new manager for each test, so products registered or listed in one test are not found by
    // the next.
    sys::Singleton<StoreIAPManager>::Replace(std::make_shared<StoreIAPManager>());
  }
  static StoreIAPManager& Store() { return StoreIAPManager::I(); }
  // One row of the store's answer. Its price is text, unlike the whole number a registered product
  // carries.
  static ProductData Product(const std::string& code, const std::string& price) {
    ProductData p;
    p.Code = code;
    p.Price = price;
    return p;
  }
  // Stands in for the launch flow by firing the bridge's callback. Registration waits for it, so
  // it comes after Init().
  static void LaunchEnds() { Brisel::Pexo::Pexo::Instance()->OnLaunchFlowComplete(""); }
  // Registered, connected and listed by the store, with the player online and logged in.
  void ReadyToBuy() {
    Store().Init(scope.get());
    LaunchEnds();
    // Asking for a product while the table is empty sends the question to the store again, so the
    // loop both polls and retries, for at most 40 frames. The test must have added "diamond_1_cn"
    // through DiamondGoods() first, or the wait ends with nothing listed.
    for (int i = 0; i < 40 && !Store().GetProductData("diamond_1_cn"); ++i) Frames(1);
    ASSERT_NE(Store().GetProductData("diamond_1_cn"), nullptr);
    // A tap while logged out shows the login and buys nothing.
    account->loggedIn = true;
  }
  // A tap on a buy button, once the probe has answered.
  void Tap(const std::string& id, bool* answer = nullptr) {
    // The answer is written through the pointer when the purchase ends, which can be frames after
    // Tap() has returned, so the caller's bool must still be alive then.
    Store().OnPurchaseClicked(id, nullptr, [answer](bool granted) {
      if (answer) *answer = granted;
    });
    // The transfer runs in real time, not in engine frames. Waiting for it first means the one
    // frame that follows can deliver the probe's answer.
    engine::WebRequest::WaitForTransfers();
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(0.02f);
  }
  // Works for any row type with the shared name, price and cost fields. The name becomes the
  // registered title and the price the registered price, while rows whose cost is an advert or
  // free are not registered.
  template <class Row>
  static std::shared_ptr<Row> Priced(const char* name, float price, mc::CostType cost = mc::CostType::InApp) {
    auto row = std::make_shared<Row>();
    row->ChinaIosName = name;
    row->ChinaIosPrice = price;
    row->CostType = cost;
    return row;
  }
  // Puts one row in both shop tables, the list by goods type and the map by product code. Value is
  // what each purchase pays and Off is the bonus of the first: 60 and 60 pay 120 once and 60
  // afterwards, while an Off of 0 pays the same each time.
  void DiamondGoods(const std::string& code, int32_t value, int32_t off, float price = 6.99f) {
    auto row = Priced<GoodsConfig>("diamonds", price);
    row->GoodsType = mc::GoodsType::diamond;
    row->ChinaIosid = code;
    row->Value = value;
    row->Off = off;
    scope->assets->Shop()._goodsConfig[mc::GoodsType::diamond].push_back(row);
    scope->assets->Shop()._goodsValue.Set(code, row);
  }

  // Its pays list holds one line of text for each report, in order, so tests can compare whole
  // sequences.
  std::shared_ptr<testsupport::TrackManagerSpy> track = std::make_shared<testsupport::TrackManagerSpy>();
  std::shared_ptr<testsupport::AccountSpy> account = std::make_shared<testsupport::AccountSpy>();
  std::shared_ptr<testsupport::RecordingExecutor<ToastUIExecutor>> toast =
      std::make_shared<testsupport::RecordingExecutor<ToastUIExecutor>>();
  testsupport::ProbeServer probe;
};

TEST_F(StoreIAPManagerTest, ThePriceIsRegisteredInWholeUnitsTimesAHundred) {
  struct Case {
    float configured;
    int32_t registered;
  };
  // The fraction is dropped before the multiplication: 6.99 becomes 6 and then 600, and 0.5
  // becomes 0. Infinity, NaN, negatives and 1e30 give 0, and they have to be caught before the
  // conversion, since casting a float that an int32_t can't hold is undefined in C++.
  const Case cases[] = {{6.99f, 600}, {68.0f, 6800}, {0.5f, 0}, {std::numeric_limits<float>::infinity(), 0},
                        {std::numeric_limits<float>::quiet_NaN(), 0}, {-3.0f, 0}, {1e30f, 0}};
  for (const Case& c : cases) EXPECT_EQ(StoreIAPManager::RegisteredPrice(c.configured), c.registered) << c.configured;
}

TEST_F(StoreIAPManagerTest, ProductsAreRegisteredOnlyOnceTheLaunchFlowHasEndedInTableOrderWithTheirKind) {
  DiamondGoods("diamond_1_cn", 60, 60);
  // Sits in the same list as the diamond product but is paid by an advert, so it must be missing
  // from the expected rows.
  auto paidByAdvert = Priced<GoodsConfig>("advert diamonds", 0.0f, mc::CostType::Ad);
  paidByAdvert->GoodsType = mc::GoodsType::diamond;
  scope->assets->Shop()._goodsConfig[mc::GoodsType::diamond].push_back(paidByAdvert);
  auto skin = Priced<GiftConfig>("dawn", 12.0f);
  // The skin type is what makes this pack non-consumable; the progress pack below, from the same
  // table, is registered as consumable.
  skin->Type = GiftType::Aurora_Skin;
  scope->assets->Offers()._giftConfig.Set("dawn_pack_a_cn", skin);
  auto progress = Priced<GiftConfig>("progress", 30.0f);
  progress->Type = GiftType::Gift_Sailing;
  scope->assets->Offers()._giftConfig.Set("gift_sailing_c_cn", progress);  // not a skin pack: step 6 has it
  // Present in two tables yet expected once, at the place of the progress table, which comes after
  // the skin packs.
  scope->assets->Offers().gift_progress.Set("gift_sailing_c_cn", progress);
  scope->assets->Offers().gift_boatman.Set("gift_boatman_b", Priced<GiftConfig>("engineer", 18.0f));
  scope->assets->Offers().gift_CoinDisposable.Set("coin_once", Priced<GiftConfig>("coins", 1.0f));
  scope->assets->Offers().gift_CoinDisposable.Set("coin_free", Priced<GiftConfig>("free", 0.0f, mc::CostType::Free));
  // The fixture's piggy-bank row has no code: it is left out.

  Store().Init(scope.get());
  EXPECT_TRUE(Store().Registered().empty()) << "nothing before the launch flow ends";
  EXPECT_EQ(Store().GetProductData("diamond_1_cn"), nullptr);
  LaunchEnds();
  struct Row {
    std::string code;
    std::string kind;
    int32_t price;
    std::string title;
    // Lets the two vectors be compared whole, so a wrong order, a missing row or an extra one
    // fails the same check.
    bool operator==(const Row&) const = default;
  };
  std::vector<Row> rows;
  for (const auto& p : Store().Registered()) rows.push_back({p.Code, p.Type, p.Price, p.Title});
  const std::vector<Row> expected = {
      {"diamond_1_cn", StoreIAPManager::ConsumableKind, 600, "diamonds"},
      {"dawn_pack_a_cn", StoreIAPManager::NonConsumableKind, 1200, "dawn"},
      {"gift_sailing_c_cn", StoreIAPManager::ConsumableKind, 3000, "progress"},
      {"gift_boatman_b", StoreIAPManager::NonConsumableKind, 1800, "engineer"},
      {"coin_once", StoreIAPManager::ConsumableKind, 100, "coins"},
  };
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(BriselBillingSim::Get().Data().products.size(), expected.size()) << "each handed to the library";
  // The callback can come again; the second one must not add the five products a second time.
  LaunchEnds();
  EXPECT_EQ(Store().Registered().size(), expected.size()) << "registered once";
}

TEST_F(StoreIAPManagerTest, TheFirstProductAnswerFillsTheTableAndALaterOneChangesNothing) {
  DiamondGoods("diamond_1_cn", 60, 60);
  Store().Init(scope.get());
  LaunchEnds();
  EXPECT_EQ(Store().GetProductData("diamond_1_cn"), nullptr) << "asks the store, which is not connected yet";
  // Time for the failed answer to arrive. Until it does the first question is still open, and the
  // next call is meant to ask anew.
  Frames(10);
  EXPECT_EQ(Store().GetProductData("diamond_1_cn"), nullptr) << "the failed answer left the table empty: asks again";
  Frames(10);
  const ProductData* product = Store().GetProductData("diamond_1_cn");
  ASSERT_NE(product, nullptr);
  EXPECT_FALSE(product->Price.empty());
  EXPECT_EQ(Store().GetProductData("unknown"), nullptr);
  // A filled table is kept as it is: the new price for a listed product and the product "late" are
  // both ignored.
  Store().OnProductAnswer({Product("diamond_1_cn", "other"), Product("late", "1")});
  EXPECT_EQ(Store().GetProductData("diamond_1_cn")->Price, product->Price);
  EXPECT_EQ(Store().GetProductData("late"), nullptr);
}

TEST_F(StoreIAPManagerTest, APurchaseIsGrantedOnTheMainThreadAndOnlyOnceTheLaunchFlowHasEnded) {
  DiamondGoods("diamond_1_cn", 60, 60);
  // Logged in from the start, so the first refusal can only come from the missing products and not
  // from the login check.
  account->loggedIn = true;
  Store().Init(scope.get());
  // Starts as the opposite of the expected result, so a callback that is not called fails the test
  // too.
  bool answer = true;
  Tap("diamond_1_cn", &answer);
  EXPECT_FALSE(answer) << "refused before the products are registered";
  EXPECT_EQ(toast->ShowCount(), 1) << "the connection toast";
  ReadyToBuy();
  // Read after ReadyToBuy(), right before the tap, so the difference is this purchase alone.
  const int32_t before = Model().GetDiamond();
  answer = false;
  Tap("diamond_1_cn", &answer);
  // The store's answer passes through the main thread dispatcher, which needs frames to deliver
  // it.
  Frames(10);
  EXPECT_TRUE(answer);
  EXPECT_EQ(Model().GetDiamond(), before + 120) << "the first purchase of a diamond product brings its bonus";
  EXPECT_EQ(BriselBillingSim::Get().Data().purchases.size(), 1u);
  EXPECT_EQ(Gifts().FirstGiftData->FirstGiftId, std::vector<std::string>{"diamond_1_cn"}) << "the game's first purchase";
  EXPECT_FALSE(Store().PurchaseInProgress());
}

// Each check before the store is asked, in order; a purchase that stops asks the store nothing.
TEST_F(StoreIAPManagerTest, APurchaseStopsAtTheFirstCheckItFails) {
  DiamondGoods("diamond_1_cn", 60, 60);
  ReadyToBuy();
  // Each case breaks one condition and gives the log line, the toasts and the logins it should
  // cause. A probe failure shows the toast, a missing login shows the login, and an unlisted
  // product only logs.
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* id;
    const char* logged;
    int32_t toasts;
    int32_t logins;
  };
  // "Request Success" in the login case shows that the probe is asked before the login is checked.
  // The closed probe stands last because nothing in the loop opens it again.
  const Case cases[] = {
      {"the page answers an error status", [this] { probe.status = 503; }, "diamond_1_cn",
       "Request failed with status code: 503", 1, 0},
      {"the page stays silent past the time-out", [this] { probe.delayMs = 4000; }, "diamond_1_cn", "Network error: ", 1, 0},
      {"not logged in", [this] { account->loggedIn = false; }, "diamond_1_cn", "Request Success", 0, 1},
      {"a product the store did not list", [] {}, "unlisted_cn", "productId未初始化", 0, 0},
      {"the page refuses the connection", [this] { probe.Close(); }, "diamond_1_cn", "Network error: ", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    // Otherwise a line logged by an earlier case, such as "Network error: ", could satisfy a later
    // one.
    engine::Debug::ClearCaptured();
    const int32_t toasts = toast->ShowCount();
    const int32_t logins = account->loginsShown;
    bool answer = true;
    Tap(c.id, &answer);
    Frames(5);
    EXPECT_FALSE(answer);
    EXPECT_TRUE(engine::Debug::CapturedContains(c.logged)) << c.logged;
    EXPECT_EQ(toast->ShowCount() - toasts, c.toasts);
    EXPECT_EQ(account->loginsShown - logins, c.logins);
    EXPECT_TRUE(BriselBillingSim::Get().Data().purchases.empty());
    // Not even the start of a payment is reported, as these checks come before it.
    EXPECT_TRUE(track->pays.empty());
    // Undoes what the case arranged, so the next one fails for its own reason.
    probe.status = 200;
    probe.delayMs = 0;
    account->loggedIn = true;
  }
}

// The settings' restore: refused while no product is known, then every owned order passes the
// grant again, whose record keeps the engineer pack from being granted twice.
TEST_F(StoreIAPManagerTest, RestoredOrdersPassTheGrantAgainAndGrantNothingTwice) {
  DiamondGoods("diamond_1_cn", 60, 60);
  scope->assets->Offers().gift_boatman.Set("gift_boatman_b", Priced<GiftConfig>("engineer", 18.0f));
  Store().Init(scope.get());
  engine::Debug::ClearCaptured();
  // The launch flow has not ended, so no product is known yet and the restore stops with the
  // logged message.
  Store().RestorePurchases();
  EXPECT_TRUE(engine::Debug::CapturedContains("初始化失败."));
  ReadyToBuy();
  // The engineer pack raises this count, so a known start of 1 makes a single grant show as 2.
  Model().PropertySaveData->BuildEnengineer = 1;
  Tap("gift_boatman_b");
  Frames(10);
  ASSERT_EQ(Model().PropertySaveData->BuildEnengineer, 2);
  engine::Debug::ClearCaptured();
  Store().RestorePurchases();
  Frames(10);
  // Shows that the order did come back and reach the grant. Without this line the unchanged count
  // below would also pass if nothing had been restored.
  EXPECT_TRUE(engine::Debug::CapturedContains("商品恢复成功:gift_boatman_b"));
  EXPECT_EQ(Model().PropertySaveData->BuildEnengineer, 2);
}

// A consumable the store still lists (its consumption never went through) comes back at every
// restore: its goods are granted once for its order, and the ledger in the save says so for the
// next start. Another order of the same product is its own.
TEST_F(StoreIAPManagerTest, ARestoredOrderIsGrantedOnceAndKeptInTheSave) {
  DiamondGoods("diamond_1_cn", 60, 60);
  ReadyToBuy();
  const int32_t before = Model().GetDiamond();
  // Puts an unconsumed order straight into the simulated store, past the tap and the grant, as if
  // it had been paid for earlier.
  auto leftOver = [](const std::string& order, const std::string& token) {
    BriselBillingSim::Get().Data().purchases.push_back(
        {"diamond_1_cn", StoreIAPManager::ConsumableKind, order, token, 0, false});
  };
  leftOver("GPA.left-1", "tok-1");
  Store().RestorePurchases();
  Frames(10);
  // 60 and the first-purchase bonus of 60. Asserted because the later checks all build on this one
  // grant.
  ASSERT_EQ(Model().GetDiamond(), before + 120);
  EXPECT_TRUE(BriselBillingSim::Get().Data().purchases.back().consumed) << "the store holds a granted order";
  // The consumption is lost on its way: the store lists the order again at the next connection,
  // which only consumes it.
  BriselBillingSim::Get().Data().purchases.back().consumed = false;
  // A new connection makes the store list its orders again. The ledger already knows this one, so
  // the diamonds stay and the order is consumed.
  Store().OnBillingConnected(true);
  Frames(10);
  EXPECT_EQ(Model().GetDiamond(), before + 120);
  EXPECT_TRUE(BriselBillingSim::Get().Data().purchases.back().consumed);
  Store().RestorePurchases();
  Frames(10);
  EXPECT_EQ(Model().GetDiamond(), before + 120) << "granted again at the second restore";
  // The key is built from the order id and the token together, so the ledger can fall back on the
  // token when the id is empty.
  EXPECT_TRUE(Store().Ledger().IsGranted(PurchaseLedger::KeyOf("GPA.left-1", "tok-1")));
  leftOver("", "tok-2");  // no order id: known by its token, which the save never holds
  Store().RestorePurchases();
  Frames(10);
  const int32_t afterSecond = Model().GetDiamond();
  EXPECT_GT(afterSecond, before + 120) << "another order is granted";
  // The order without an id is recognised by its token within the same run, so a second restore
  // adds nothing.
  Store().RestorePurchases();
  Frames(10);
  EXPECT_EQ(Model().GetDiamond(), afterSecond);
  // Writes are queued, so the file may lag behind the ledger until they are flushed.
  Vosk::StorageSystem::FlushAllWrites();
  // Read as raw text with no decryption, to see what really lies on disk. A missing file gives an
  // empty string, which fails the search for the order id, so the token check after it can't pass
  // on an empty save.
  const auto saved = Vosk::FileUtils::ReadData(PurchaseLedger::SavePath, Vosk::ESaveMode::File, Vosk::EEncrypt::None).value_or("");
  EXPECT_NE(saved.find("GPA.left-1"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("tok-2"), std::string::npos) << "the purchase token was saved in the clear";
}

// Each paid order is granted once and listed in the ledger's record; a store answer without an
// order id cannot be told from another purchase of the same consumable, so each one is granted.
TEST_F(StoreIAPManagerTest, EachPaidOrderIsGrantedOnceAndAnOrderWithoutAnIdAtEachAnswer) {
  // No bonus here, so each granted purchase brings exactly 60, whichever one comes first.
  DiamondGoods("diamond_1_cn", 60, 0);
  ReadyToBuy();
  struct Case {
    const char* what;
    const char* orderId;
    bool granted;
    int32_t diamonds;  // gained
  };
  // The cases build on each other: "GPA.1" is refused the second time because the first case
  // recorded it. The two answers with an empty id are alike and still pay 60 each.
  const Case cases[] = {
      {"an order", "GPA.1", true, 60},
      {"the same order answered again", "GPA.1", false, 0},
      {"a second purchase of the product", "GPA.2", true, 60},
      {"an answer without an order id", "", true, 60},
      {"another one without an order id", "", true, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t before = Model().GetDiamond();
    const size_t pays = track->pays.size();
    // No token is passed on this path, so an empty order id leaves nothing to recognise the
    // purchase by.
    EXPECT_EQ(Store().OnPurchaseConfirmed("diamond_1_cn", c.orderId, 600), c.granted);
    EXPECT_EQ(Model().GetDiamond() - before, c.diamonds);
    EXPECT_EQ(track->pays.size() > pays, c.granted) << "the analytics of a grant only";
  }
  Vosk::StorageSystem::FlushAllWrites();
  // A second ledger, built after the flush, reads the file and not the memory of the first.
  PurchaseLedger saved;  // as the next start reads it
  // The two grants without an order id leave no entry behind.
  EXPECT_EQ(saved.Data().Granted, (std::vector<std::string>{"GPA.1", "GPA.2"}));
  EXPECT_TRUE(saved.Data().Waiting.empty());
  EXPECT_TRUE(saved.IsGranted("GPA.2"));
}

TEST_F(StoreIAPManagerTest, TwoQuickTapsStartOnePurchase) {
  DiamondGoods("diamond_1_cn", 60, 60);
  ReadyToBuy();
  engine::Debug::ClearCaptured();
  // Whichever probe answers second finds the first purchase running.
  int granted = 0, refused = 0;
  // One callback serves both taps, as either may win. The conditional picks which of the two
  // counters is raised, so the totals have to be one and one in either order.
  auto answer = [&granted, &refused](bool ok) { ++(ok ? granted : refused); };
  Store().OnPurchaseClicked("diamond_1_cn", nullptr, answer);
  Store().OnPurchaseClicked("diamond_1_cn", nullptr, answer);
  engine::WebRequest::WaitForTransfers();
  Frames(10);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(refused, 1);
  EXPECT_TRUE(engine::Debug::CapturedContains("购买进行中...."));
  EXPECT_EQ(BriselBillingSim::Get().Data().purchases.size(), 1u);
  // The refused tap stops before its start is reported, so the analytics show one attempt.
  EXPECT_EQ(std::count(track->pays.begin(), track->pays.end(), "pay_start diamond_1_cn 1"), 1);
}

TEST_F(StoreIAPManagerTest, ACancelledPurchaseGrantsNothingAndFreesTheNext) {
  DiamondGoods("diamond_1_cn", 60, 60);
  ReadyToBuy();
  const int32_t before = Model().GetDiamond();
  // Nothing sets this back before the second tap, which goes through: the scripted state holds for
  // one purchase.
  BriselBillingSim::Get().Data().script.purchaseState = "CANCEL";
  bool answer = true;
  Tap("diamond_1_cn", &answer);
  Frames(10);
  EXPECT_FALSE(answer);
  EXPECT_EQ(Model().GetDiamond(), before);
  // The whole list is compared, so a cancel that also reported a payment would fail.
  EXPECT_EQ(track->pays, (std::vector<std::string>{"pay_start diamond_1_cn 1", "pay_cancel"}));
  EXPECT_FALSE(Store().PurchaseInProgress());
  Tap("diamond_1_cn", &answer);
  Frames(10);
  EXPECT_TRUE(answer) << "the next purchase goes through";
  // Still 120 and not 60: the cancelled attempt did not use up the first-purchase bonus.
  EXPECT_EQ(Model().GetDiamond(), before + 120);
}

// One answer listing two purchases: both granted in list order, each with its reports; a purchase
// of 7 units or more also reports the attribution event.
TEST_F(StoreIAPManagerTest, EachPurchaseOfAnAnswerIsGrantedAndReportedInOrder) {
  // The two prices lie on either side of the attribution limit: 6.99 counts as 6 whole units and
  // reports no event, 7.0 just reaches it.
  DiamondGoods("diamond_6_cn", 60, 0, 6.99f);
  DiamondGoods("diamond_7_cn", 70, 0, 7.0f);
  Store().Init(scope.get());
  const int32_t before = Model().GetDiamond();
  // Hands the manager a paid answer directly, so neither the launch flow nor a tap is needed. The
  // order ids differ, or the ledger would take the second for a repeat.
  Store().OnBillingPurchases(1, {{"diamond_6_cn", "o1", 600, "", true}, {"diamond_7_cn", "o2", 700, "", true}});
  EXPECT_EQ(Model().GetDiamond(), before + 130);
  // The attribution line falls between the price and the pay reports, and for the second purchase
  // alone. All reports of the first purchase come before any of the second.
  const std::vector<std::string> expected = {
      "store", "money 6", "price 6", "pay", "pay_ok diamond_6_cn o1 1",
      "store", "money 7", "price 7", "adjust " + std::string(ADJUST_KEY::cn_iap_7), "pay", "pay_ok diamond_7_cn o2 1"};
  EXPECT_EQ(track->pays, expected);
  track->pays.clear();
  Store().OnBillingPurchases(6, {});
  EXPECT_TRUE(track->pays.empty()) << "an error other than a cancel reports nothing";
  // Adds another 70 to the 130 above. No order id comes with it, so the earlier purchase "o2" does
  // not stop it.
  Store().OnOrderRestored("diamond_7_cn");
  EXPECT_EQ(Model().GetDiamond(), before + 200) << "a restored consumable is granted";
  EXPECT_TRUE(track->pays.empty()) << "a restored order was reported when it was bought";
}

TEST_F(StoreIAPManagerTest, APurchaseIsReportedWithTheRoundOfItsOffer) {
  auto piggyRow = std::make_shared<PiggyBankConfig>();
  piggyRow->PayID = "piggy_cn";
  scope->assets->Offers().piggyBankConfig.push_back(piggyRow);
  // An empty row is enough here, because the offer is found by the key under which the row is
  // stored.
  scope->assets->Offers().gift_limitedtime.Set("star_cn", std::make_shared<SelectableConfig>());
  scope->assets->Offers().gift_endlessInapp.Set("endless_cn", std::make_shared<EndlessGiftConfig>());
  Store().Init(scope.get());
  // Three different counters with three different values, so a round taken from the wrong offer
  // would show.
  Gifts().giftSaveData->RoundCount = 3;
  Gifts().SailingStarData->RoundCount = 4;
  Gifts().EndlessGiftData->RoundCount = 5;
  struct Case {
    const char* id;
    int32_t round;
  };
  // The diamond id is in none of the offer tables and falls back to round 1.
  for (const Case& c : {Case{"piggy_cn", 3}, Case{"star_cn", 4}, Case{"endless_cn", 5}, Case{"diamond_1_cn", 1}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Store().GiftPayTrackCount(c.id), c.round);
  }
}

TEST_F(StoreIAPManagerTest, TheGrantOfEachProductKind) {
  DiamondGoods("diamond_1_cn", 60, 60);
  scope->assets->Offers().gift_boatman.Set("gift_boatman_b", Priced<GiftConfig>("engineer", 18.0f));
  auto limited = Priced<GiftConfig>("diamonds", 6.0f);
  limited->Infos.push_back(GiftInfo{});
  limited->Infos[0].GoodsType = mc::GoodsType::diamond;
  limited->Infos[0].GoodsValue = 300;
  scope->assets->Offers().gift_DiamondTimelimited.Set("limited_diamond", limited);
  // Copies the row, so changing the goods below leaves the diamond pack as it was.
  auto certificates = std::make_shared<GiftConfig>(*limited);
  certificates->Infos[0].GoodsType = mc::GoodsType::EmployeeCertificate;
  certificates->Infos[0].GoodsValue = 7;
  scope->assets->Offers().gift_EmpTimelimited.Set("limited_certificate", certificates);
  Store().Init(scope.get());
  Model().PropertySaveData->BuildEnengineer = 1;

  struct Case {
    const char* what;
    const char* id;
    int32_t diamonds;      // gained
    int32_t engineers;     // owned afterwards
    int32_t certificates;  // gained
  };
  // Order matters: the second diamond purchase pays 60 only because the first one took the bonus,
  // and the engineer count stays at 2 once its pack has been delivered.
  const Case cases[] = {
      {"a diamond product's first purchase: value and bonus", "diamond_1_cn", 120, 1, 0},
      {"its second purchase: the value alone", "diamond_1_cn", 60, 1, 0},
      {"the engineer pack", "gift_boatman_b", 0, 2, 0},
      {"the engineer pack delivered again grants nothing", "gift_boatman_b", 0, 2, 0},
      {"the diamond time-limited pack", "limited_diamond", 300, 2, 0},
      {"the certificate time-limited pack", "limited_certificate", 0, 2, 7},
      {"an id no table knows", "nothing_cn", 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t diamonds = Model().GetDiamond();
    const int32_t certificates = Model().PropertySaveData->EmployeeCertificate;
    // This entry takes a product id and no order id, so the ledger plays no part. A repeat is
    // stopped by the bought-id record, and only for packs that are guarded by it.
    Store().PurchaseCallback(c.id);
    EXPECT_EQ(Model().GetDiamond() - diamonds, c.diamonds);
    EXPECT_EQ(Model().PropertySaveData->BuildEnengineer, c.engineers);
    EXPECT_EQ(Model().PropertySaveData->EmployeeCertificate - certificates, c.certificates);
  }
  EXPECT_TRUE(Model().HadGiftID("gift_boatman_b"));
  EXPECT_FALSE(Model().HadGiftID("diamond_1_cn")) << "a consumable is not recorded as bought";
}

TEST_F(StoreIAPManagerTest, AProgressPackBoughtOrRedeemedGrantsItsGoodsAndCountsEachTime) {
  auto pack = Priced<GiftConfig>("navigation", 30.0f);
  pack->Infos.resize(2);
  pack->Infos[0].GoodsType = mc::GoodsType::diamond;
  pack->Infos[0].GoodsValue = 50;
  pack->Infos[1].GoodsType = mc::GoodsType::EmployeeCertificate;
  pack->Infos[1].GoodsValue = 3;
  // Stored under the id that both redeem type 3 and the purchase resolve to, so the two ways meet
  // in the same row.
  scope->assets->Offers().gift_progress.Set(GiftManager::gift_navigation_b, pack);
  Store().Init(scope.get());
  struct Case {
    const char* what;
    std::function<void()> act;
    int32_t diamonds;  // gained
    int32_t count;     // the pack's purchase count afterwards
  };
  // Redeeming and buying share one count, which runs 1, 2, 3 over the three grants; the cases that
  // grant nothing leave it alone.
  const Case cases[] = {
      {"redeem type 0 grants nothing", [] { Store().CDKEYPurchase(0); }, 0, 0},
      {"redeem type 5 grants nothing", [] { Store().CDKEYPurchase(5); }, 0, 0},
      {"the navigation pack redeemed", [] { Store().CDKEYPurchase(3); }, 50, 1},
      {"and redeemed again", [] { Store().CDKEYPurchase(3); }, 50, 2},
      {"then bought", [] { Store().PurchaseCallback(GiftManager::gift_navigation_b); }, 50, 3},
      {"a progress id no table holds", [] { Store().CDKEYProgressGift("gift_unknown_cn"); }, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t diamonds = Model().GetDiamond();
    const int32_t certificates = Model().PropertySaveData->EmployeeCertificate;
    c.act();
    EXPECT_EQ(Model().GetDiamond() - diamonds, c.diamonds);
    // Each grant of the pack brings 50 diamonds and 3 certificates together, so the diamonds
    // column also says whether certificates are due.
    EXPECT_EQ(Model().PropertySaveData->EmployeeCertificate - certificates, c.diamonds > 0 ? 3 : 0);
    EXPECT_EQ(Gifts().GetProgressGiftIdCount(GiftManager::gift_navigation_b), c.count);
  }
  // The pack is recorded as bought, yet the cases above show that this record does not block
  // further grants of a progress pack.
  EXPECT_TRUE(Model().HadGiftID(GiftManager::gift_navigation_b));
}

TEST_F(StoreIAPManagerTest, APiggyBankPurchaseWithAnEmptyPotGrantsNothing) {
  PiggyBankConfig piggyRow;
  piggyRow.Proportion = 1.0f;
  piggyRow.GoodsValue2 = 1000;
  piggyRow.PayID = "piggy_cn";
  // The rows are read when the world is built, so they are set first and Start() is called again.
  piggy = {piggyRow};
  Start();
  Store().Init(scope.get());
  Gifts().InitSavingGift();
  const int32_t before = Model().GetDiamond();
  // The pot holds nothing yet, so the purchase must neither pay nor end the round.
  Store().PurchaseCallback("piggy_cn");
  EXPECT_EQ(Model().GetDiamond(), before);
  EXPECT_TRUE(Gifts().IsShowSavingBtn()) << "the round goes on";
  // With a Proportion of 1 the 40 diamonds go into the pot unchanged, and the next purchase pays
  // out those same 40.
  Gifts().SavingGiftAddDiamond(40);
  Store().PurchaseCallback("piggy_cn");
  EXPECT_EQ(Model().GetDiamond(), before + 40);
  EXPECT_FALSE(Gifts().IsShowSavingBtn()) << "the bought pot ends the round";
}

}  // namespace
}  // namespace offerstest

namespace offerstest {
namespace {

// The grant of each pack, delivered in order: what it adds, what it records as bought, and what a
// second delivery of a non-consumable adds (nothing).
class StoreGrantTest : public StoreIAPManagerTest {
 protected:
  // Wraps the list as a shared, constant vector, the form the _giftValue table holds.
  static std::shared_ptr<const std::vector<GiftInfo>> Goods(std::vector<GiftInfo> list) {
    return std::make_shared<const std::vector<GiftInfo>>(std::move(list));
  }
  // The sub-pack id matters for combo packs alone; elsewhere it stays empty.
  static GiftInfo Entry(mc::GoodsType type, int32_t value, const std::string& subPack = "") {
    GiftInfo g;
    g.GoodsType = type;
    g.GoodsValue = value;
    g.ChinaGiftId = subPack;
    return g;
  }
  bool OwnsSkin(mc::MaroviaSkinType skin) {
    const auto& owned = Model().MaroviaSkinSaveData->OwnSkins;
    return std::find(owned.begin(), owned.end(), skin) != owned.end();
  }
};

TEST_F(StoreGrantTest, EachPackGrantsItsGoodsAndAGuardedPackOnlyOnce) {
  auto& offers = scope->assets->Offers();
  // The skin entry holds 1 whatever the skin, so the pack's id decides which one is given: the
  // dawn ids give BreakIce and gift_christmas_b_cn gives Frog.
  offers._giftValue.Set("dawn_pack_a_cn", Goods({Entry(mc::GoodsType::Skin, 1), Entry(mc::GoodsType::diamond, 300)}));
  offers._giftValue.Set("dawn_pack_a_v1", Goods({Entry(mc::GoodsType::Skin, 1), Entry(mc::GoodsType::diamond, 300)}));
  offers._giftValue.Set("gift_christmas_b_cn", Goods({Entry(mc::GoodsType::Skin, 1)}));
  auto combo = std::make_shared<GiftConfig>();
  combo->Infos = {Entry(mc::GoodsType::Skin, 1, "gift_christmas_b_cn")};
  offers.gift_skinMerge.Set("combo_cn", combo);
  auto endless = std::make_shared<EndlessGiftConfig>();
  endless->Id = 4;
  endless->Infos.resize(2);
  endless->Infos[0].GoodsType = mc::GoodsType::diamond;
  // Cut and not rounded: 2.7 pays 2 and 3.9 pays 3, where rounding would pay 3 and 4.
  endless->Infos[0].GoodsValue = 2.7f;
  endless->Infos[1].GoodsType = mc::GoodsType::EmployeeCertificate;
  endless->Infos[1].GoodsValue = 3.9f;
  offers.gift_endlessInapp.Set("endless_cn", endless);
  auto noAds = std::make_shared<GiftConfig>();
  noAds->CostType = mc::CostType::InApp;
  offers.InterstitialGift.Set("noads_cn", noAds);
  Store().Init(scope.get());
  struct Case {
    const char* what;
    const char* id;
    int32_t diamonds;      // gained
    int32_t certificates;  // gained
    bool recorded;         // in the bought-id record afterwards
  };
  // The cases run on one save in order, so each repeat meets the record left by the case before
  // it. The guard goes by product id, which is why the second dawn id pays its 300 again.
  const Case cases[] = {
      {"the dawn skin pack", "dawn_pack_a_cn", 300, 0, true},
      {"delivered again: nothing", "dawn_pack_a_cn", 0, 0, true},
      {"its second id grants alike, recorded under its own id", "dawn_pack_a_v1", 300, 0, true},
      {"a combo pack whose sub-packs hold no diamonds", "combo_cn", 0, 0, true},
      {"the combo pack again: nothing", "combo_cn", 0, 0, true},
      {"an endless row: fractions taken whole", "endless_cn", 2, 3, true},
      {"the no-advert pack", "noads_cn", 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t diamonds = Model().GetDiamond();
    const int32_t certificates = Model().PropertySaveData->EmployeeCertificate;
    Store().PurchaseCallback(c.id);
    EXPECT_EQ(Model().GetDiamond() - diamonds, c.diamonds);
    EXPECT_EQ(Model().PropertySaveData->EmployeeCertificate - certificates, c.certificates);
    EXPECT_EQ(Model().HadGiftID(c.id), c.recorded);
  }
  EXPECT_TRUE(OwnsSkin(mc::MaroviaSkinType::BreakIce));
  EXPECT_TRUE(OwnsSkin(mc::MaroviaSkinType::Frog)) << "the combo pack's sub-pack skin";
  // The fixture lists panel calls as they come, so the closing is looked for anywhere in the list.
  EXPECT_NE(std::find(panels.begin(), panels.end(), PanelCall{"SkinMergeGiftExecutor", 0, ""}), panels.end())
      << "the combo panel is closed";
  EXPECT_EQ(Gifts().EndlessGiftData->EndPayID.size(), 1u) << "the endless row is paid";
  EXPECT_EQ(Gifts().InterstitialGiftData->InterstitialPayID, std::vector<std::string>{"noads_cn"});
}

// The last sailing-star pack still unbought ends the offer; a pack bought while another is not
// leaves it open. Counts go by the table key, the id each pack is bought under.
TEST_F(StoreGrantTest, TheLastSailingStarPackEndsTheOffer) {
  SelectableConfig a, b;
  a.Id = 1;
  // The two ids of a tier differ on purpose: the purchases below use the second, and the count of
  // packs still to buy must use it as well.
  a.InappId = "star_a";
  a.ChinaInappId = "star_a_cn";
  // The true marks a fixed item, paid without any choice, so buying this pack brings its 40
  // straight away.
  a.Infos = {{mc::GoodsType::diamond, 40, true}};
  b.Id = 2;
  b.InappId = "star_b";
  b.ChinaInappId = "star_b_cn";
  // The tiers must be set before Start() rebuilds the world, and the offer is opened only after
  // Init().
  stars = {a, b};
  Start();
  Store().Init(scope.get());
  Gifts().InitSailingStarGift();
  ASSERT_TRUE(Gifts().IsStartSalingStarGift());
  const int32_t before = Model().GetDiamond();
  Store().PurchaseCallback("star_a_cn");
  EXPECT_EQ(Model().GetDiamond(), before + 40) << "the tier's goods";
  EXPECT_TRUE(Gifts().IsStartSalingStarGift()) << "the other pack is still to buy";
  Store().PurchaseCallback("star_b_cn");
  EXPECT_FALSE(Gifts().IsStartSalingStarGift()) << "every pack bought";
}

// A sailing-star pack confirmed after a restart (no goods in hand) pays the tier's saved choices and
// its fixed item; with no choice saved it pays the fixed item alone. Each grant empties the goods in
// hand, so the next purchase never pays the last one's again.
TEST_F(StoreGrantTest, ASailingStarPackConfirmedAfterARestartPaysItsSavedChoices) {
  SelectableConfig a, b;
  a.Id = 1;
  a.InappId = "star_a";
  a.OptionalQuantity = 2;
  // Options 0 to 2 can be chosen, two of them at a time; the last entry is fixed and comes on top.
  a.Infos = {{mc::GoodsType::diamond, 10, false}, {mc::GoodsType::Oil, 20, false}, {mc::GoodsType::diamond, 5, false},
             {mc::GoodsType::diamond, 100, true}};
  b = a;
  b.Id = 2;
  b.InappId = "star_b";
  stars = {a, b};
  Start();
  Store().Init(scope.get());
  Gifts().InitSailingStarGift();
  // The arguments are tier, slot and option. Tier 1 takes option 0, 10 diamonds, in its first slot
  // and option 2, 5 diamonds, in its second, which leaves the fuel out.
  Gifts().AddSelectGoods(1, 0, 0);
  Gifts().AddSelectGoods(1, 1, 2);
  ASSERT_EQ(Gifts().SailingStarGoodsDic.Count(), 0u) << "nothing in hand, as after a restart";
  const int32_t diamonds = Model().GetDiamond();
  const int32_t fuel = Model().GetOil();
  Store().PurchaseCallback("star_a");
  EXPECT_EQ(Model().GetDiamond(), diamonds + 10 + 5 + 100) << "the two saved choices and the fixed item";
  EXPECT_EQ(Model().GetOil(), fuel) << "the option not chosen";
  EXPECT_EQ(Gifts().SailingStarGoodsDic.Count(), 0u) << "the goods in hand are spent";
  // The second tier is a copy of the first with no choice saved. Goods left in hand from the first
  // would show here as more than 100.
  Store().PurchaseCallback("star_b");
  EXPECT_EQ(Model().GetDiamond(), diamonds + 115 + 100) << "no choice saved: the fixed item alone";
}

// The pay button of one tier fills the goods in hand; a second tier's pay tap before the first
// purchase is confirmed replaces them. Each confirmed tier pays its own saved choices.
TEST_F(StoreGrantTest, ASailingStarPackPaysItsOwnTiersChoicesWhateverAnotherTierPutInHand) {
  SelectableConfig a, b;
  a.Id = 1;
  a.InappId = "star_a";
  a.OptionalQuantity = 1;
  a.Infos = {{mc::GoodsType::diamond, 10, false}, {mc::GoodsType::Oil, 20, false}};
  b = a;
  b.Id = 2;
  b.InappId = "star_b";
  // Different goods from the first tier, so a payment drawn from the wrong tier shows in the
  // diamonds or the certificates.
  b.Infos = {{mc::GoodsType::EmployeeCertificate, 7, false}, {mc::GoodsType::diamond, 900, false}};
  stars = {a, b};
  Start();
  Store().Init(scope.get());
  Gifts().InitSailingStarGift();
  Gifts().AddSelectGoods(1, 0, 0);  // tier a: 10 diamonds
  Gifts().AddSelectGoods(2, 0, 1);  // tier b: 900 diamonds
  // Tier b's pay button ran last: its goods are in hand when tier a's purchase is confirmed.
  Gifts().AddPaySailingStarGoodsDic(Gifts().SailingStarGoodsOf(stars[1]));
  const int32_t diamonds = Model().GetDiamond();
  const int32_t certificates = Model().GetEmployeeCertificate();
  // Paying from the goods in hand would bring 900 here; the 10 expected come from the saved choice
  // of the tier that was bought.
  Store().PurchaseCallback("star_a");
  EXPECT_EQ(Model().GetDiamond(), diamonds + 10) << "tier a's own choice, not tier b's";
  EXPECT_EQ(Model().GetEmployeeCertificate(), certificates);
  Store().PurchaseCallback("star_b");
  EXPECT_EQ(Model().GetDiamond(), diamonds + 10 + 900) << "tier b pays its choice once it is bought";
}

// A growth-fund tier bought, then restored on a later start: its flag is set, nothing is recorded.
TEST_F(StoreGrantTest, AGrowthFundTierSetsItsFlagOnEveryDelivery) {
  auto vip = std::make_shared<PassCardConfig>();
  vip->Id = PassCardType::VipCard;
  vip->InappId = "fund_vip";
  scope->assets->Offers()._passCardGiftBagConfig.Set(PassCardType::VipCard, vip);
  // The growth-fund grant needs this manager's services, so it is given the test's scope before
  // the purchase.
  MaroviaManager::I().InitServices(scope.get());
  Store().Init(scope.get());
  // The second round stands for the restore. The tier is not kept in the bought-id record, so
  // nothing blocks it, and setting the flag again changes nothing.
  for (int delivery = 0; delivery < 2; ++delivery) {
    SCOPED_TRACE(delivery);
    Store().PurchaseCallback("fund_vip");
    EXPECT_TRUE(Model().PropertySaveData->isVip);
    EXPECT_FALSE(Model().PropertySaveData->isSVip);
    EXPECT_FALSE(Model().HadGiftID("fund_vip"));
  }
  // The manager is a singleton and outlives the fixture, so it must not keep a pointer to a scope
  // that is about to be destroyed.
  MaroviaManager::I().InitServices(nullptr);
}

// A redeemed dawn pack: the skin each time, the diamonds only while the pack was never bought.
TEST_F(StoreGrantTest, ARedeemedDawnPackAfterItsPurchaseGivesNoDiamonds) {
  scope->assets->Offers()._giftValue.Set("dawn_pack_a_cn",
                                         Goods({Entry(mc::GoodsType::Skin, 1), Entry(mc::GoodsType::diamond, 300)}));
  Store().Init(scope.get());
  const int32_t before = Model().GetDiamond();
  // Redeem type 1 is the dawn pack. It records the pack's id just as a purchase does, and that
  // record is what withholds the diamonds from the second redeem and from the purchase after it.
  Store().CDKEYPurchase(1);
  EXPECT_EQ(Model().GetDiamond(), before + 300);
  EXPECT_TRUE(OwnsSkin(mc::MaroviaSkinType::BreakIce));
  EXPECT_TRUE(Model().HadGiftID("dawn_pack_a_cn"));
  Store().CDKEYPurchase(1);
  Store().PurchaseCallback("dawn_pack_a_cn");
  EXPECT_EQ(Model().GetDiamond(), before + 300) << "redeemed again, then bought: nothing more";
}

}  // namespace
}  // namespace offerstest
