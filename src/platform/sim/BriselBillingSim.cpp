/*
 * Plays the store behind the billing library: it registers products, sells them, and tracks what
 * is owned, consumed or acknowledged. Handlers work on one shared state under its mutex, copy out
 * what the answer needs, and schedule it with the scripted delay. The answer then builds Java-like
 * objects and calls the listeners with the mutex released, since a listener may call straight back
 * into the library. Listeners and products should be added before init, and a purchase needs the
 * connection that init's answer brings.
 */
#include "platform/sim/BriselBillingSim.h"

#include <cmath>
#include <cstdio>
#include <random>

#include "runtime/core/Clock.h"

namespace platform {

namespace {


// Joins two 64-bit draws as 16 hex digits each, giving 32 characters that fit the buffer with
// their terminator. The generator is per thread, so no lock is needed.
std::string NewToken() {
  static thread_local std::mt19937_64 rng{std::random_device{}()};
  char buf[40];
  std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(rng()),
                static_cast<unsigned long long>(rng()));
  return buf;
}

// The match is exact: every other type, subscriptions included, is acknowledged instead of
// consumed.
bool IsConsumable(const std::string& type) { return type == "inapp-consumable"; }

// Calls `method` on every listener with arguments built by `make` (fresh objects per call).
void Fan(const std::vector<std::shared_ptr<AndroidJavaProxy>>& listeners, const std::string& method,
         const std::function<sys::Args()>& make) {
  for (auto& l : listeners) SimRuntime::CallProxy(l, method, make());
}

}  // namespace

std::shared_ptr<JavaObjectImpl> BriselBillingSim::MakeResult(const std::string& stateName, const std::string& code,
                                                             const std::string& message) {
  // The position in this list becomes the enum's ordinal, so its order matters: "ERROR_OTHER"
  // gives 3. A name not listed keeps its text and gets ordinal 0.
  static const std::vector<std::string> kNames = {
      "SUCCESS",         "CANCEL",          "ERROR_OWNED",     "ERROR_OTHER",
      "ERROR_NOT_OWNED", "ERROR_NOT_FOUND", "ERROR_NOT_LOGIN", "ERROR_ANTI_ADDICTION_LIMIT"};
  int32_t ordinal = 0;
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == stateName) ordinal = static_cast<int32_t>(i);
  auto result = JavaObjectImpl::Make("com.brisel.lib.billing.core.BillingResult");
  result->SetField("state",
                   std::any(JavaObjectImpl::MakeEnum("com.brisel.lib.billing.core.BillingState", stateName, ordinal)));
  result->SetField("responseCode", std::any(code));
  result->SetField("responseMsg", std::any(message));
  return result;
}

// Each getter holds its own copy of the value, so registering the product again does not change an
// object already handed out. The price stays the registered integer, without the display scale.
std::shared_ptr<JavaObjectImpl> BriselBillingSim::MakeProductConfig(const BillingProduct& p) {
  auto config = JavaObjectImpl::Make("com.brisel.lib.billing.core.ProductConfig");
  config->Def("getCode", [v = p.code](const sys::Args&) { return std::any(v); });
  config->Def("getType", [v = p.type](const sys::Args&) { return std::any(v); });
  config->Def("getPrice", [v = p.price](const sys::Args&) { return std::any(v); });
  config->Def("getTitle", [v = p.title](const sys::Args&) { return std::any(v); });
  config->Def("getDesc", [v = p.desc](const sys::Args&) { return std::any(v); });
  return config;
}

// The purchase stores just the product code, so the details are looked up in the given products. A
// code not found there gives an empty list, not a null one.
std::shared_ptr<JavaObjectImpl> BriselBillingSim::MakePurchaseInfo(const BillingPurchase& purchase,
                                                                   const std::vector<BillingProduct>& products) {
  auto info = JavaObjectImpl::Make("com.brisel.lib.billing.core.PurchaseInfo");
  info->Def("isValid", [](const sys::Args&) { return std::any(true); });
  info->Def("getPurchaseToken", [v = purchase.purchaseToken](const sys::Args&) { return std::any(v); });
  info->Def("getPurchaseTime", [v = purchase.purchaseTime](const sys::Args&) { return std::any(v); });
  info->Def("getOrderId", [v = purchase.orderId](const sys::Args&) { return std::any(v); });
  std::vector<std::any> items;
  for (auto& p : products)
    if (p.code == purchase.code) items.push_back(MakeProductConfig(p));
  auto list = JavaObjectImpl::MakeList(std::move(items));
  info->Def("getProductList", [list](const sys::Args&) { return std::any(list); });
  return info;
}

// Builds the display price and the micros from the same scaled amount. A price of 499 with scale
// 0.01 and USD gives "USD 4.99" and 4990000 micros.
std::shared_ptr<JavaObjectImpl> BriselBillingSim::MakeProductInfo(const BillingProduct& p, double priceScale,
                                                                  const std::string& currency) {
  double amount = p.price * priceScale;
  char text[48];
  std::snprintf(text, sizeof text, "%s %.2f", currency.c_str(), amount);
  // Rounding instead of truncating keeps a product that lands just under a whole number, as
  // floating point may give, from losing one micro.
  int64_t micros = static_cast<int64_t>(std::llround(amount * 1e6));
  auto info = JavaObjectImpl::Make("com.brisel.lib.billing.core.ProductInfo");
  info->Def("getCode", [v = p.code](const sys::Args&) { return std::any(v); });
  info->Def("getType", [v = p.type](const sys::Args&) { return std::any(v); });
  info->Def("getPrice", [v = std::string(text)](const sys::Args&) { return std::any(v); });
  info->Def("getPriceAmountMicros", [micros](const sys::Args&) { return std::any(micros); });
  info->Def("getPriceCurrencyCode", [currency](const sys::Args&) { return std::any(currency); });
  info->Def("getTitle", [v = p.title](const sys::Args&) { return std::any(v); });
  info->Def("getDesc", [v = p.desc](const sys::Args&) { return std::any(v); });
  // Stays empty unless the type contains "subs", so the store details of other products are an
  // empty value.
  std::any details;
  if (p.type.find("subs") != std::string::npos) {
    // A subscription lists a monthly and a yearly offer.
    std::vector<std::any> offers;
    for (int i = 0; i < 2; ++i) {
      auto offer = JavaObjectImpl::Make("com.brisel.lib.billing.core.GoogleSubsOffsetInfo");
      // The yearly offer costs ten monthly prices: 4990000 micros become 49900000, shown as "USD
      // 49.90".
      int64_t m = micros * (i == 0 ? 1 : 10);
      char t[48];
      std::snprintf(t, sizeof t, "%s %.2f", currency.c_str(), static_cast<double>(m) / 1e6);
      offer->SetField("price", std::any(std::string(t)));
      // The token is the code plus the period, so a code "vip" gives "vip:monthly" and
      // "vip:yearly".
      offer->SetField("offsetToken", std::any(p.code + (i == 0 ? ":monthly" : ":yearly")));
      offer->SetField("priceAmountMicros", std::any(m));
      offer->SetField("priceCurrencyCode", std::any(currency));
      offers.push_back(offer);
    }
    auto store = JavaObjectImpl::Make("com.android.billingclient.api.ProductDetails");
    auto list = JavaObjectImpl::MakeList(std::move(offers));
    store->Def("getOffsetInfoList", [list](const sys::Args&) { return std::any(list); });
    details = store;
  }
  info->Def("getGoogleProductDetails", [details](const sys::Args&) { return details; });
  return info;
}

BriselBillingSim::BriselBillingSim() : SimLibrary(ClassName) {
  auto st = state_;
  DefVoid("addProductConfig", [st](const sys::Args& a) {
    BillingProduct p{TextArg(a, 0), TextArg(a, 1), sys::ArgAt<int32_t>(a, 2), TextArg(a, 3), TextArg(a, 4)};
    std::lock_guard<std::mutex> lock(st->mutex);
    // A code registered again replaces its entry in place, which keeps codes unique and the order
    // of the query answers stable.
    for (auto& existing : st->products) {
      if (existing.code == p.code) {
        existing = p;
        return;
      }
    }
    st->products.push_back(p);
  });
  DefVoid("setAutoConsume", [st](const sys::Args& a) {
    bool v = sys::ArgAt<bool>(a, 0);
    std::lock_guard<std::mutex> lock(st->mutex);
    st->autoConsume = v;
  });
  DefVoid("setAutoAcknowledge", [st](const sys::Args& a) {
    bool v = sys::ArgAt<bool>(a, 0);
    std::lock_guard<std::mutex> lock(st->mutex);
    st->autoAcknowledge = v;
  });
  DefVoid("setAutoEvent", [st](const sys::Args& a) {
    bool v = sys::ArgAt<bool>(a, 0);
    std::lock_guard<std::mutex> lock(st->mutex);
    st->autoEvent = v;
  });
  DefVoid("addListener", [st](const sys::Args& a) {
    auto l = ProxyArg(a, 0, ListenerInterface);
    if (!l) throw AndroidJavaException("java.lang.NullPointerException", "addListener: listener is null");
    std::lock_guard<std::mutex> lock(st->mutex);
    // Duplicates are not filtered: a listener added twice receives every answer twice.
    st->listeners.push_back(l);
  });
  DefVoid("init", [st](const sys::Args& a) {
    ContextArg(a, 0, "init");
    Delivery d;
    {
      std::lock_guard<std::mutex> lock(st->mutex);
      // This marks the call itself; the connection is not up until the scheduled answer below
      // runs.
      st->initialized = true;
      d = st->script.connection;
    }
    // The delay is fixed by now, but the outcome and the listeners are read when the answer is
    // delivered. A listener added between init and its answer therefore still hears onConnection.
    SimRuntime::I().Schedule(d, [st] {
      std::vector<std::shared_ptr<AndroidJavaProxy>> listeners;
      std::string state;
      {
        std::lock_guard<std::mutex> lock(st->mutex);
        state = st->script.connectionState;
        // Any outcome other than SUCCESS also ends a connection that was up before.
        st->connected = state == "SUCCESS";
        listeners = st->listeners;
      }
      Fan(listeners, "onConnection",
          [&] { return sys::MakeArgs(std::any(MakeResult(state, state == "SUCCESS" ? "0" : "3", state))); });
    });
  });
  // Decides the outcome at the call, under one lock, and just reports it after the delay.
  // Ownership thus changes before any listener hears of it.
  DefVoid("purchase", [st](const sys::Args& a) {
    ContextArg(a, 0, "purchase");
    std::string code = TextArg(a, 1);
    std::string state = "SUCCESS";
    std::string message = "OK";
    BillingPurchase bought;
    std::vector<BillingProduct> products;
    std::vector<std::shared_ptr<AndroidJavaProxy>> listeners;
    Delivery d;
    bool autoConsume, autoAck;
    {
      std::lock_guard<std::mutex> lock(st->mutex);
      d = st->script.answer;
      listeners = st->listeners;
      products = st->products;
      autoConsume = st->autoConsume;
      autoAck = st->autoAcknowledge;
      const BillingProduct* product = nullptr;
      for (auto& p : st->products)
        if (p.code == code) product = &p;
      bool owned = false;
      // Consumed purchases stay in the list as history but do not count as owned, so a consumable
      // can be bought again.
      for (auto& p : st->purchases)
        if (p.code == code && !p.consumed) owned = true;
      // The order of these checks sets which error wins. A purchase without a connection fails
      // first and leaves a one-time scripted outcome unused for the next purchase; a scripted
      // outcome in turn applies even to an unregistered product.
      if (!st->connected) {
        state = "ERROR_OTHER";
        message = "billing service not connected";
      } else if (!st->script.purchaseState.empty()) {
        state = st->script.purchaseState;
        message = "scripted";
        if (!st->script.purchaseStateSticky) st->script.purchaseState.clear();
      } else if (!product) {
        state = "ERROR_NOT_FOUND";
        message = "product not registered";
      } else if (owned) {
        state = "ERROR_OWNED";
        message = "item already owned";
      } else {
        bought.code = code;
        bought.type = product->type;
        // The counter moves on success alone, so order ids run "GPA.sim-1", "GPA.sim-2" without
        // gaps.
        bought.orderId = "GPA.sim-" + std::to_string(st->nextOrder++);
        bought.purchaseToken = NewToken();
        // Ticks are 100 ns long, so dividing by 10000 gives milliseconds: 10000000 ticks become
        // 1000 ms.
        bought.purchaseTime = (sys::Clock::UtcNowTicks() - sys::Clock::UnixEpochTicks) / 10000;
        // At most one of the two flags is set, as they depend on opposite answers about the type.
        // With the matching automatic setting off, both stay false until consume or acknowledge is
        // called.
        bought.consumed = autoConsume && IsConsumable(product->type);
        bought.acknowledged = autoAck && !IsConsumable(product->type);
        // Recorded before the answer goes out: a second purchase of the same code in the meantime
        // gets ERROR_OWNED unless this one was consumed automatically.
        st->purchases.push_back(bought);
      }
    }
    // Captures by value, because the handler's locals are gone when the answer runs.
    SimRuntime::I().Schedule(d, [=] {
      bool ok = state == "SUCCESS";
      Fan(listeners, "onPurchases", [&] {
        std::vector<std::any> items;
        // A failed purchase still passes a list, an empty one.
        if (ok) items.push_back(MakePurchaseInfo(bought, products));
        return sys::MakeArgs(std::any(MakeResult(state, ok ? "0" : "6", message)),
                             std::any(JavaObjectImpl::MakeList(std::move(items))));
      });
      if (!ok) return;
      // Follows onPurchases, so all listeners know the purchase before they hear that its token
      // was consumed or acknowledged.
      if (bought.consumed) {
        Fan(listeners, "onConsume",
            [&] { return sys::MakeArgs(std::any(MakeResult("SUCCESS", "0", "OK")), bought.purchaseToken); });
      } else if (bought.acknowledged) {
        Fan(listeners, "onAcknowledge",
            [&] { return sys::MakeArgs(std::any(MakeResult("SUCCESS", "0", "OK")), bought.purchaseToken); });
      }
    });
  });
  // consume(token) / acknowledge(token): an unknown token, or one done already, answers
  // ERROR_NOT_OWNED / nothing new; the answer comes after the answer delay.
  for (const bool consume : {true, false}) {
    // One body serves both names, with the flag choosing the field to set and the callback to use.
    DefVoid(consume ? "consume" : "acknowledge", [st, consume](const sys::Args& a) {
      const std::string token = TextArg(a, 0);
      Delivery d;
      std::vector<std::shared_ptr<AndroidJavaProxy>> listeners;
      std::string state = "ERROR_NOT_OWNED";
      {
        std::lock_guard<std::mutex> lock(st->mutex);
        d = st->script.answer;
        listeners = st->listeners;
        for (auto& p : st->purchases) {
          // A consumed purchase is passed over, so consuming a token twice answers ERROR_NOT_OWNED
          // the second time. The type must fit the call too: acknowledging a consumable, or
          // consuming a subscription, gets the same error.
          if (p.purchaseToken != token || p.consumed) continue;
          if (consume && IsConsumable(p.type)) {
            p.consumed = true;
            state = "SUCCESS";
          } else if (!consume && !IsConsumable(p.type)) {
            p.acknowledged = true;
            state = "SUCCESS";
          }
        }
      }
      SimRuntime::I().Schedule(d, [=] {
        Fan(listeners, consume ? "onConsume" : "onAcknowledge", [&] {
          // The token is handed back on failure as well, so the caller can match the answer to its
          // request.
          return sys::MakeArgs(std::any(MakeResult(state, state == "SUCCESS" ? "0" : "8", state)), token);
        });
      });
    });
  }
  DefVoid("queryProduct", [st](const sys::Args&) {
    Delivery d;
    std::vector<BillingProduct> products;
    std::vector<std::shared_ptr<AndroidJavaProxy>> listeners;
    std::string state;
    double scale;
    std::string currency;
    {
      std::lock_guard<std::mutex> lock(st->mutex);
      d = st->script.answer;
      products = st->products;
      listeners = st->listeners;
      // Without a connection the scripted query state is ignored, and the answer is ERROR_OTHER
      // with an empty list.
      state = st->connected ? st->script.queryState : "ERROR_OTHER";
      scale = st->script.priceScale;
      currency = st->script.currency;
    }
    SimRuntime::I().Schedule(d, [=] {
      Fan(listeners, "onQueryProduct", [&] {
        std::vector<std::any> items;
        // The infos are built per listener from the products, scale and currency copied at the
        // call, so changes made during the delay do not show.
        if (state == "SUCCESS")
          for (auto& p : products) items.push_back(MakeProductInfo(p, scale, currency));
        return sys::MakeArgs(std::any(MakeResult(state, state == "SUCCESS" ? "0" : "6", state)),
                             std::any(JavaObjectImpl::MakeList(std::move(items))));
      });
    });
  });
  DefVoid("queryOrderAsync", [st](const sys::Args& a) {
    std::string type = TextArg(a, 0);
    Delivery d;
    std::vector<BillingPurchase> owned;
    std::vector<BillingProduct> products;
    std::vector<std::shared_ptr<AndroidJavaProxy>> listeners;
    std::string state;
    {
      std::lock_guard<std::mutex> lock(st->mutex);
      d = st->script.answer;
      products = st->products;
      listeners = st->listeners;
      state = st->connected ? st->script.queryState : "ERROR_OTHER";
      // Takes the unconsumed purchases whose type equals the requested one exactly, as they stand
      // at the call. A purchase consumed during the delay is still listed.
      for (auto& p : st->purchases)
        if (p.type == type && !p.consumed) owned.push_back(p);
    }
    SimRuntime::I().Schedule(d, [=] {
      Fan(listeners, "onQueryOrder", [&] {
        std::vector<std::any> items;
        if (state == "SUCCESS")
          for (auto& p : owned) items.push_back(MakePurchaseInfo(p, products));
        // The requested type goes between result and list, which lets a listener tell apart
        // answers for different types.
        return sys::MakeArgs(std::any(MakeResult(state, state == "SUCCESS" ? "0" : "6", state)), type,
                             std::any(JavaObjectImpl::MakeList(std::move(items))));
      });
    });
  });
}

// Notifies the listeners within the call, without a scheduled delay. Answers already scheduled
// still arrive, and a pending init answer can bring the connection back.
void BriselBillingSim::Disconnect() {
  std::vector<std::shared_ptr<AndroidJavaProxy>> listeners;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->connected = false;
    // Copied so that the lock is gone before the callbacks, where a listener may call init again.
    listeners = state_->listeners;
  }
  Fan(listeners, "onDisconnected", [] { return sys::Args(); });
}

BriselBillingSim& BriselBillingSim::Get() { return JavaRegistry::I().Get<BriselBillingSim>(ClassName); }

// Lists codes in order of purchase. Non-consumables and subscriptions stay in it, as consume
// refuses them.
std::vector<std::string> BriselBillingSim::OwnedCodes() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  std::vector<std::string> codes;
  for (auto& p : state_->purchases)
    if (!p.consumed) codes.push_back(p.code);
  return codes;
}

}  // namespace platform
