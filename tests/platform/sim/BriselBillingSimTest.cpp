/*
 * Drives the billing simulator through the static Java calls a game would make and checks what its
 * listener hears. A listener proxy flattens each callback into a record of method, state, codes
 * and token. The fixture adds three products, turns automatic consumption and acknowledgement on,
 * adds the listener and connects, so a test starts with one onConnection record stored. Answers
 * arrive in later frames or from a library thread, so frames must be stepped or threads joined
 * before the records are read. Scripted outcomes and owned orders are reached through the
 * simulator's own singleton.
 */
#include <thread>

#include "platform/PlatformTest.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/Device.h"
#include "platform/sim/BriselBillingSim.h"

namespace platform {
namespace {

// Reads the listener callbacks as the game's bridge converts them.
class BillingListener : public AndroidJavaProxy {
 public:
  // A callback reduced to strings, so that tests compare plain values and hold no Java objects.
  // What a callback does not carry stays empty. For an order query the type is folded into
  // `method`, as in onQueryOrder(inapp-consumable).
  struct Call {
    std::string method;
    std::string state;
    std::vector<std::string> codes;  // first product of each purchase, or product codes
    std::string token;
  };

  // Argument 0 is the result object in each callback, but the rest differs: onPurchases has its
  // list at 1, onConsume and onAcknowledge a token at 1, onQueryOrder the type at 1 and the list
  // at 2. The handlers capture `this`, so they must not run after the listener is gone.
  BillingListener() : AndroidJavaProxy(BriselBillingSim::ListenerInterface) {
    OnVoid("onConnection", [this](const sys::Args& a) { Add({"onConnection", State(a), {}, ""}); });
    OnVoid("onPurchases", [this](const sys::Args& a) { Add({"onPurchases", State(a), Purchases(a, 1), Token(a, 1)}); });
    OnVoid("onConsume", [this](const sys::Args& a) {
      Add({"onConsume", State(a), {}, sys::ArgAt<std::string>(a, 1)});
    });
    OnVoid("onAcknowledge", [this](const sys::Args& a) {
      Add({"onAcknowledge", State(a), {}, sys::ArgAt<std::string>(a, 1)});
    });
    OnVoid("onQueryOrder", [this](const sys::Args& a) {
      Add({"onQueryOrder(" + sys::ArgAt<std::string>(a, 1) + ")", State(a), Purchases(a, 2), ""});
    });
    OnVoid("onQueryProduct", [this](const sys::Args& a) {
      // Each product becomes code:price:micros:offers, so one string comparison checks four
      // values; the subscription reads vip:USD 9.99:9990000:2.
      auto list = Obj(a, 1);
      std::vector<std::string> codes;
      for (int32_t i = 0; i < list.Call<int32_t>("size"); ++i) {
        auto p = list.Call<AndroidJavaObject>("get", i);
        auto details = p.Call<AndroidJavaObject>("getGoogleProductDetails");
        // The Google details may be null; such a product counts as having 0 offers.
        int32_t offers = details ? details.Call<AndroidJavaObject>("getOffsetInfoList").Call<int32_t>("size") : 0;
        codes.push_back(p.Call<std::string>("getCode") + ":" + p.Call<std::string>("getPrice") + ":" +
                        std::to_string(p.Call<int64_t>("getPriceAmountMicros")) + ":" + std::to_string(offers));
      }
      Add({"onQueryProduct", State(a), codes, ""});
    });
  }

  // Returns a copy made under the lock, so a caller can read it while a library thread adds
  // records. Each call is a new snapshot: fetch it again after stepping frames.
  std::vector<Call> Calls() {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
  }
  // Thread that delivered the newest record. Add() writes it under the lock but tests read it
  // directly, so join the library threads first.
  std::thread::id lastThread;

 private:
  static AndroidJavaObject Obj(const sys::Args& a, size_t i) {
    return AndroidJavaObject(sys::ArgAt<std::shared_ptr<JavaObjectImpl>>(a, i));
  }
  // The state is a field of the result object, and its name() gives the text the tests compare,
  // such as SUCCESS or ERROR_OWNED.
  static std::string State(const sys::Args& a) {
    return Obj(a, 0).Get<AndroidJavaObject>("state").Call<std::string>("name");
  }
  // Gives one entry per purchase. A purchase without products adds an empty string, so positions
  // still match those in the list.
  static std::vector<std::string> Purchases(const sys::Args& a, size_t i) {
    auto list = Obj(a, i);
    std::vector<std::string> codes;
    for (int32_t k = 0; k < list.Call<int32_t>("size"); ++k) {
      auto products = list.Call<AndroidJavaObject>("get", k).Call<AndroidJavaObject>("getProductList");
      codes.push_back(products.Get<int32_t>("size") >= 1
                          ? products.Call<AndroidJavaObject>("get", int32_t(0)).Call<std::string>("getCode")
                          : "");
    }
    return codes;
  }
  // Takes the token of the first purchase; an empty list, as after a cancelled purchase, gives an
  // empty token.
  static std::string Token(const sys::Args& a, size_t i) {
    auto list = Obj(a, i);
    return list.Call<int32_t>("size")
               ? list.Call<AndroidJavaObject>("get", int32_t(0)).Call<std::string>("getPurchaseToken")
               : "";
  }
  // The handlers store their records through here, because a callback can come from the library's
  // thread while the test thread reads.
  void Add(Call c) {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(std::move(c));
    lastThread = std::this_thread::get_id();
  }
  std::mutex mutex_;
  std::vector<Call> calls_;
};

class BriselBillingSimTest : public platformtest::PlatformTest {
 protected:
  // The base SetUp comes first because it replaces the registry in which Billing() looks up its
  // class. The listener is added before init, and the one frame afterwards delivers the connection
  // answer, which is why onConnection is record 0.
  void SetUp() override {
    PlatformTest::SetUp();
    // The number is the price in cents: 99 is later listed as USD 0.99 and as 99 * 10000 = 990000
    // micros.
    Billing().CallStatic("addProductConfig", "inapp-consumable", "gems_1", int32_t(99), "Gems", "Gems");
    Billing().CallStatic("addProductConfig", "inapp-non-consumable", "no_ads", int32_t(499), "No ads", "No ads");
    Billing().CallStatic("addProductConfig", "subs", "vip", int32_t(999), "VIP", "VIP");
    Billing().CallStatic("setAutoConsume", true);
    Billing().CallStatic("setAutoAcknowledge", true);
    Billing().CallStatic("setAutoEvent", false);
    Billing().CallStatic("addListener", listener);
    Billing().CallStatic("init", Device::CurrentActivity());
    Frames(1);
  }
  // Two frames are enough for the purchase answer and for the automatic consume or acknowledge
  // that may follow it.
  void Buy(const char* code) {
    Billing().CallStatic("purchase", Device::CurrentActivity(), code);
    Frames(2);
  }
  // Looked up at each use: the fixture's reset replaces the registry after construction.
  static AndroidJavaClass Billing() { return AndroidJavaClass(BriselBillingSim::ClassName); }
  // Built anew with the fixture for each test, so no records carry over.
  std::shared_ptr<BillingListener> listener = std::make_shared<BillingListener>();
};

TEST_F(BriselBillingSimTest, PurchasesSucceedAndAreConsumedOrOwned) {
  Buy("gems_1");
  Buy("no_ads");
  Buy("no_ads");
  Buy("unknown");

  auto calls = listener->Calls();
  // One connection, two records each for gems_1 and the first no_ads (the purchase, then its
  // consume or acknowledge), and one refusal each for the repeated no_ads and the unknown code: 1
  // + 2 + 2 + 1 + 1 = 7. It is an ASSERT because the indexing below needs all seven.
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[0].method + calls[0].state, "onConnectionSUCCESS");
  EXPECT_EQ(calls[1].method + calls[1].state, "onPurchasesSUCCESS");
  EXPECT_EQ(calls[1].codes, std::vector<std::string>{"gems_1"});
  EXPECT_EQ(calls[2].method, "onConsume");
  EXPECT_EQ(calls[2].token, calls[1].token);  // the purchase's own token is consumed
  EXPECT_EQ(calls[3].codes, std::vector<std::string>{"no_ads"});
  EXPECT_EQ(calls[4].method, "onAcknowledge");
  EXPECT_EQ(calls[5].state, "ERROR_OWNED");
  EXPECT_EQ(calls[6].state, "ERROR_NOT_FOUND");
  EXPECT_EQ(BriselBillingSim::Get().OwnedCodes(), std::vector<std::string>{"no_ads"});

  // queryOrderAsync answers with the type and the owned order.
  Billing().CallStatic("queryOrderAsync", "inapp-non-consumable");
  Frames(2);
  EXPECT_EQ(listener->Calls().back().method, "onQueryOrder(inapp-non-consumable)");
  EXPECT_EQ(listener->Calls().back().codes, std::vector<std::string>{"no_ads"});
}

// Without the automatic forms an order stays with the store until the game lets it go: a consumable
// is listed and cannot be bought again until consumed; a token consumed or unknown is refused.
TEST_F(BriselBillingSimTest, WithoutAutomaticConsumptionAnOrderIsHeldUntilConsumed) {
  Billing().CallStatic("setAutoConsume", false);
  Billing().CallStatic("setAutoAcknowledge", false);
  Buy("gems_1");
  ASSERT_EQ(listener->Calls().back().method + listener->Calls().back().state, "onPurchasesSUCCESS");
  // Kept in a variable because later purchases and queries add records and change what back()
  // returns.
  const std::string token = listener->Calls().back().token;
  Buy("no_ads");
  const std::string packToken = listener->Calls().back().token;
  EXPECT_EQ(listener->Calls().back().method, "onPurchases") << "no acknowledgement by itself";
  Buy("gems_1");
  EXPECT_EQ(listener->Calls().back().state, "ERROR_OWNED") << "a consumable held is owned";
  Billing().CallStatic("queryOrderAsync", "inapp-consumable");
  Frames(2);
  EXPECT_EQ(listener->Calls().back().codes, std::vector<std::string>{"gems_1"});

  struct Step {
    const char* what;
    const char* method;
    std::string token;
    const char* answer;  // method and state heard
  };
  const Step steps[] = {
      {"the consumable consumed", "consume", token, "onConsumeSUCCESS"},
      {"and consumed again", "consume", token, "onConsumeERROR_NOT_OWNED"},
      {"a token the store never gave", "consume", "nothing", "onConsumeERROR_NOT_OWNED"},
      {"the pack acknowledged", "acknowledge", packToken, "onAcknowledgeSUCCESS"},
      {"a pack is not consumed", "consume", packToken, "onConsumeERROR_NOT_OWNED"},
  };
  // The steps share one store, so their order matters: the second consume is refused because the
  // first one already used up the token.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    Billing().CallStatic(step.method, step.token);
    Frames(2);
    EXPECT_EQ(listener->Calls().back().method + listener->Calls().back().state, step.answer);
  }
  // Acknowledging does not release the pack, and the refused consume left it owned too.
  EXPECT_EQ(BriselBillingSim::Get().OwnedCodes(), std::vector<std::string>{"no_ads"});
  Buy("gems_1");
  EXPECT_EQ(listener->Calls().back().state, "SUCCESS") << "bought again once consumed";
}

TEST_F(BriselBillingSimTest, ProductQueryListsPricesAndSubscriptionOffers) {
  Billing().CallStatic("queryProduct");
  Frames(2);
  auto last = listener->Calls().back();
  EXPECT_EQ(last.method, "onQueryProduct");
  // One query without a type covers the three kinds of product; the offer count is 0 for both
  // one-time products and 2 for the subscription.
  EXPECT_EQ(last.codes, (std::vector<std::string>{"gems_1:USD 0.99:990000:0", "no_ads:USD 4.99:4990000:0",
                                                  "vip:USD 9.99:9990000:2"}));
}

TEST_F(BriselBillingSimTest, ScriptedCancelFromTheLibraryThread) {
  // A reference into the simulator's own data, so the two settings below take effect on the next
  // purchase.
  auto& script = BriselBillingSim::Get().Data().script;
  script.purchaseState = "CANCEL";
  script.answer = Delivery::Thread();
  Billing().CallStatic("purchase", Device::CurrentActivity(), "gems_1");
  // The answer comes from a thread, not a frame; without the join the last record could still be
  // the connection.
  SimRuntime::I().JoinThreads();
  auto last = listener->Calls().back();
  EXPECT_EQ(last.state, "CANCEL");
  EXPECT_TRUE(last.codes.empty());
  EXPECT_NE(listener->lastThread, std::this_thread::get_id());
  EXPECT_TRUE(BriselBillingSim::Get().Data().purchases.empty());
  Buy("gems_1");  // the scripted outcome was for one purchase only
  // Stepping frames and joining threads covers either way of delivery. That the last record is
  // onConsume shows that this purchase went through.
  SimRuntime::I().JoinThreads();
  EXPECT_EQ(listener->Calls().back().method, "onConsume");
}

TEST_F(BriselBillingSimTest, PurchaseBeforeConnectionFailsAndTokensStayOutOfTheLog) {
  engine::LogCapture log;
  Buy("gems_1");
  std::string token = listener->Calls()[1].token;
  // An empty token would be found at position 0 of any text, so the search below means something
  // only for a non-empty one.
  ASSERT_FALSE(token.empty());
  for (auto& e : log.Entries()) EXPECT_EQ(e.condition.find(token), std::string::npos);

  // A second billing client that never connected.
  JavaRegistry::I().Register(std::make_shared<BriselBillingSim>());
  auto fresh = std::make_shared<BillingListener>();
  Billing().CallStatic("addListener", fresh);
  Buy("gems_1");
  // The new simulator had neither init nor gems_1 added; the answer is ERROR_OTHER, not the
  // ERROR_NOT_FOUND given for an unknown product.
  EXPECT_EQ(fresh->Calls().back().state, "ERROR_OTHER");
}

TEST_F(BriselBillingSimTest, ListenerOfAnotherInterfaceIsRefused) {
  auto wrong = std::make_shared<LambdaJavaProxy>("com.adjust.sdk.OnAdidReadListener");
  // Caught by hand instead of with EXPECT_THROW, because the Java class carried by the exception
  // is checked as well. Reaching ADD_FAILURE means the listener was accepted.
  try {
    Billing().CallStatic("addListener", wrong);
    ADD_FAILURE();
  } catch (const AndroidJavaException& e) {
    EXPECT_EQ(e.JavaClass(), "java.lang.ClassCastException");
  }
}

}  // namespace
}  // namespace platform
