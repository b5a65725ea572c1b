/*
 * Drives the billing bridge against a simulated store library and checks what registered listeners
 * hear. Setup registers two products and a recording listener, then initialises the bridge. A test
 * triggers a call, lets the answer arrive by stepping frames or joining library threads, and then
 * reads the recorder. Answers may come on a library thread, so the recorder writes under a mutex,
 * and tests read its fields directly only once delivery is finished. Other tests skip the
 * simulated flow and feed Java-style objects straight into the conversion code or the native
 * listener.
 */
#include <mutex>
#include <thread>

#include "common/bridges/BridgeTest.h"
#include "common/bridges/BriselBilling.h"
#include "common/bridges/CommonAdapter.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/sim/BriselBillingSim.h"
#include "platform/sim/BriselCoreSim.h"

namespace Brisel::Billing {
namespace {

using platform::BriselBillingSim;

// Keeps a log of callbacks plus the latest payload of each kind. Calls and results grow together,
// so the same index in both describes one callback, while payload fields are overwritten each
// time.
class Recorder : public OnBillingListener {
 public:
  void OnConnection(const BillingResult& r) override { Add("connection", r); }
  void OnQueryProduct(const BillingResult& r, const std::vector<ProductInfo>& list) override {
    Add("product", r);
    // Taken only after Add has returned: Add locks the same non-recursive mutex, so holding it
    // across that call would deadlock. The name is therefore visible slightly before the list,
    // which is why tests wait for delivery to finish before reading.
    std::lock_guard<std::mutex> lock(mutex);
    products = list;
  }
  void OnPurchases(const BillingResult& r, const std::vector<PurchaseInfo>& list) override {
    Add("purchases", r);
    std::lock_guard<std::mutex> lock(mutex);
    purchases = list;
  }
  void OnConsume(const BillingResult& r, const std::string& token) override {
    Add("consume", r);
    std::lock_guard<std::mutex> lock(mutex);
    consumedToken = token;
  }
  void OnQueryOrder(const BillingResult& r, const std::string& type, const std::vector<PurchaseInfo>& list) override {
    Add("order:" + type, r);
    std::lock_guard<std::mutex> lock(mutex);
    // Shares the field with OnPurchases, so an order query replaces whatever a purchase left
    // there.
    purchases = list;
  }
  void OnQueryOrderHistory(const BillingResult& r, const std::vector<PurchaseHistoryInfo>& list) override {
    Add("history", r);
    std::lock_guard<std::mutex> lock(mutex);
    history = list;
  }
  // Returns a copy made under the lock, so the caller can compare it while callbacks may still
  // arrive.
  std::vector<std::string> Calls() {
    std::lock_guard<std::mutex> lock(mutex);
    return calls;
  }

  std::mutex mutex;
  std::vector<std::string> calls;
  std::vector<BillingResult> results;
  std::vector<ProductInfo> products;
  std::vector<PurchaseInfo> purchases;
  std::vector<PurchaseHistoryInfo> history;
  std::string consumedToken;
  std::thread::id lastThread;

 private:
  void Add(const std::string& name, const BillingResult& r) {
    std::lock_guard<std::mutex> lock(mutex);
    calls.push_back(name);
    results.push_back(r);
    // Holds the thread of the latest callback only, of whatever kind.
    lastThread = std::this_thread::get_id();
  }
};

class BriselBillingTest : public bridgetest::BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    BriselBilling::AddProductConfig(ProductConfig::Build("inapp-consumable", "gems_1", 99, "Gems"));
    BriselBilling::AddProductConfig(ProductConfig::Build("inapp-non-consumable", "no_ads", 499, "No ads"));
    // Registered before Init so that the connection answer is not missed.
    BriselBilling::AddBillingListener(listener);
    BriselBilling::Init();
  }
  // Returns a reference, so assigning to a field changes how the simulated library answers later
  // calls.
  static platform::BillingState::Script& Script() { return BriselBillingSim::Get().Data().script; }
  // The listener object the bridge gave the library.
  static std::shared_ptr<platform::AndroidJavaProxy> NativeListener() {
    return Adapter::CommonAdapter::ListenerObject();
  }
  std::shared_ptr<Recorder> listener = std::make_shared<Recorder>();
};

TEST_F(BriselBillingTest, InitConfiguresTheLibraryAndConnects) {
  auto& sim = BriselBillingSim::Get();
  // The game consumes and acknowledges its orders itself, once their grants are saved.
  EXPECT_FALSE(sim.Data().autoConsume);
  EXPECT_FALSE(sim.Data().autoAcknowledge);
  EXPECT_FALSE(sim.Data().autoEvent);
  ASSERT_EQ(sim.Data().products.size(), 2u);
  EXPECT_EQ(sim.Data().products[0].desc, "Gems");  // the title stands in for the description
  EXPECT_EQ(sim.Data().products[1].price, 499);
  Frames(2);
  // Connecting is reported through the listener once frames run, and here nothing else may have
  // been reported.
  EXPECT_EQ(listener->Calls(), std::vector<std::string>{"connection"});
  EXPECT_TRUE(listener->results[0].IsSuccess());
}

TEST_F(BriselBillingTest, PurchaseFromTheLibraryThreadReachesEveryListener) {
  Frames(2);
  Script().answer = platform::Delivery::Thread();
  BriselBilling::Purchase("gems_1");
  // The answer is written by another thread; joining it makes the unlocked reads of purchases
  // below free of races.
  platform::SimRuntime::I().JoinThreads();
  EXPECT_EQ(listener->Calls(), (std::vector<std::string>{"connection", "purchases"})) << "nothing consumed by itself";
  ASSERT_EQ(listener->purchases.size(), 1u);
  // A reference into the recorder's vector. It survives the consume below because OnConsume leaves
  // purchases alone; another purchase or order answer would reassign the vector and could leave it
  // dangling.
  const PurchaseInfo& p = listener->purchases[0];
  BriselBilling::Consume(p.GooglePurchaseToken);
  platform::SimRuntime::I().JoinThreads();
  EXPECT_EQ(listener->Calls(), (std::vector<std::string>{"connection", "purchases", "consume"}));
  // The consume callback came last, so this shows the bridge calls listeners on the library's
  // thread instead of moving them to the test's thread.
  EXPECT_NE(listener->lastThread, std::this_thread::get_id());
  EXPECT_TRUE(p.Valid);
  ASSERT_TRUE(p.ProductConfig);
  EXPECT_EQ(p.ProductConfig->Code, "gems_1");
  EXPECT_EQ(p.ProductConfig->Price, 99);
  EXPECT_EQ(listener->consumedToken, p.GooglePurchaseToken);
  EXPECT_FALSE(p.GooglePurchaseToken.empty());
}

TEST_F(BriselBillingTest, PurchaseTokensNeverReachTheLog) {
  platform::BriselCoreSim::Get().Data().debug = true;  // the billing log is written
  Frames(2);
  BriselBilling::Purchase("gems_1");
  Frames(3);
  ASSERT_EQ(listener->purchases.size(), 1u);
  BriselBilling::Consume(listener->purchases[0].GooglePurchaseToken);
  Frames(3);
  // Guards the final check, which would prove nothing with an empty token.
  ASSERT_FALSE(listener->consumedToken.empty());
  EXPECT_TRUE(engine::Debug::CapturedContains("【BriselLog】【BriselBilling】OnPurchases:true,code=gems_1"));
  // Matches only up to the equals sign, since the full token must not follow it.
  EXPECT_TRUE(engine::Debug::CapturedContains("【BriselLog】【BriselBilling】OnConsume:true,token="));
  EXPECT_FALSE(engine::Debug::CapturedContains(listener->consumedToken));
}

TEST_F(BriselBillingTest, BillingLogFollowsTheDebugFlag) {
  Frames(2);  // debug off: nothing written
  EXPECT_FALSE(engine::Debug::CapturedContains("【BriselLog】"));
}

TEST_F(BriselBillingTest, ListenerAddedTwiceHearsTwiceAndOrdersAreQueried) {
  // Adds to the registration made in SetUp; the bridge does not drop duplicates, so each event is
  // delivered twice.
  BriselBilling::AddBillingListener(listener);
  Frames(2);
  BriselBilling::Purchase("no_ads");
  Frames(3);
  BriselBilling::QueryOrder("inapp-non-consumable");
  Frames(3);
  auto calls = listener->Calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "connection"), 2);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "order:inapp-non-consumable"), 2);
  // One entry despite two deliveries, because the recorder assigns the list and does not append to
  // it.
  ASSERT_EQ(listener->purchases.size(), 1u);
  EXPECT_EQ(listener->purchases[0].ProductConfig->Code, "no_ads");
}

TEST_F(BriselBillingTest, ResultStatesByName) {
  struct Case {
    const char* name;
    int32_t state;
  };
  for (auto c : std::vector<Case>{{"SUCCESS", 1},
                                  {"CANCEL", 2},
                                  {"ERROR_OWNED", 3},
                                  {"ERROR_OTHER", 4},
                                  {"ERROR_NOT_OWNED", 5},
                                  {"ERROR_NOT_FOUND", 6},
                                  {"ERROR_NOT_LOGIN", 7},
                                  {"ERROR_ANTI_ADDICTION_LIMIT", 8},
                                  {"PENDING", 0}}) {
    // Names the failing row, as all rows share the same assertions.
    SCOPED_TRACE(c.name);
    auto r = Adapter::CommonAdapter::ToResult(
        platform::AndroidJavaObject(BriselBillingSim::MakeResult(c.name, "6", "msg")));
    EXPECT_EQ(r.state, c.state);
    EXPECT_EQ(r.IsSuccess(), c.state == 1);
    // Success hides the code and message. CANCEL, for example, gives
    // "false,state=2,errorCode=6,errMsg=msg".
    EXPECT_EQ(r.ToString(), c.state == 1 ? "true" : "false,state=" + std::to_string(c.state) + ",errorCode=6,errMsg=msg");
  }
}

TEST_F(BriselBillingTest, ProductsWithAndWithoutStoreOffers) {
  // Added after Init, yet the library's product list has it at once, as the next line checks.
  BriselBilling::AddProductConfig(ProductConfig::Build("subs", "vip", 999, "VIP", "monthly pass"));
  EXPECT_EQ(BriselBillingSim::Get().Data().products.back().desc, "monthly pass");
  Frames(2);
  BriselBilling::QueryProduct();
  Frames(3);
  ASSERT_EQ(listener->products.size(), 3u);
  EXPECT_TRUE(listener->products[0].OffsetInfos.empty());
  const auto& vip = listener->products[2];
  EXPECT_EQ(vip.Code, "vip");
  // The configured price 999 times 10,000: hundredths of a currency unit become millionths.
  EXPECT_EQ(vip.PriceAmountMicros, 9990000);
  ASSERT_EQ(vip.OffsetInfos.size(), 2u);
  EXPECT_EQ(vip.OffsetInfos[0].OffsetToken, "vip:monthly");
  EXPECT_EQ(vip.OffsetInfos[1].OffsetToken, "vip:yearly");
}

TEST_F(BriselBillingTest, NativeCallbacksAreConvertedOrFailSafely) {
  using platform::AndroidJavaObject;
  auto proxy = NativeListener();
  auto result = std::any(BriselBillingSim::MakeResult("SUCCESS", "0", "OK"));
  platform::BillingPurchase bought{"gems_1", "inapp-consumable", "GPA.9", "secret", 5, false};
  auto withProduct = BriselBillingSim::MakePurchaseInfo(bought, BriselBillingSim::Get().Data().products);
  // With no products to look up, the purchase carries no product; its history entry is kept but
  // has a null ProductConfig.
  auto withoutProduct = BriselBillingSim::MakePurchaseInfo(bought, {});
  auto list = std::any(platform::JavaObjectImpl::MakeList({std::any(withProduct), std::any(withoutProduct)}));

  // Invoked directly on the test's thread, so the result can be read without stepping frames. As
  // no frame runs in this test, the connection callback never joins the log and history stays at
  // index 0.
  proxy->Invoke("onQueryOrderHistory", sys::Args{result, std::any(std::string("inapp-consumable")), list});
  ASSERT_EQ(listener->history.size(), 2u);
  EXPECT_EQ(listener->history[0].ProductConfig->Code, "gems_1");
  EXPECT_EQ(listener->history[0].GooglePurchaseTime, 5);
  EXPECT_FALSE(listener->history[1].ProductConfig);

  // A result object that is missing, or a list of the wrong kind, is a failure with no items.
  proxy->Invoke("onPurchases", sys::Args{std::any(), list});
  // The result object itself says SUCCESS, but the unreadable list turns the answer into state 0.
  proxy->Invoke("onQueryProduct", sys::Args{result, std::any(std::string("not a list"))});
  auto calls = listener->Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1], "purchases");
  EXPECT_EQ(listener->results[1].state, 0);
  // The list passed in held two purchases, so the missing result discards them.
  EXPECT_TRUE(listener->purchases.empty());
  EXPECT_EQ(listener->results[2].state, 0);
  EXPECT_TRUE(LoggedError("unreadable onPurchases answer"));

  // Callbacks the bridge does not pass on.
  proxy->Invoke("onAcknowledge", sys::Args{result, std::any(std::string("t"))});
  proxy->Invoke("onDisconnected", {});
  // Still the three earlier calls: history, purchases and product.
  EXPECT_EQ(listener->Calls().size(), 3u);
}

}  // namespace
}  // namespace Brisel::Billing
