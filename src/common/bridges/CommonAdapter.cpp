/*
 * Carries billing callbacks from the Java library to one C++ listener. Each forwarded event runs
 * through Handle, which converts the arguments completely before it calls the listener, so a
 * half-read answer is not delivered. The listener and the lazily made proxy live in one shared
 * state behind a mutex, which is held only to read, make or change these pointers, not while a
 * listener runs. A listener should be installed before the proxy is passed to the library, because
 * answers that arrive without one are converted and then dropped.
 */
#include "common/bridges/CommonAdapter.h"

#include "common/bridges/BriselLog.h"
#include "engine/core/Debug.h"
#include "platform/android/AndroidJavaClass.h"
#include "runtime/core/BoxRead.h"
#include "runtime/core/StaticState.h"

namespace Brisel::Billing::Adapter {

namespace {

using platform::AndroidJavaObject;

// One mutex guards both pointers. It is a std::mutex, so code that holds it must not call
// Listener, SetListener or ListenerObject again.
struct AdapterState {
  std::mutex mutex;
  std::shared_ptr<OnBillingListener> mOnBillingListener;
  std::shared_ptr<platform::AndroidJavaProxy> listenerObject;
};

AdapterState& S() { return sys::Singleton<AdapterState>::I(); }

// With one argument and i = 1, the test 1 >= 1 raises an error that names the callback. Inside a
// convert step Handle turns that into the failed answer.
AndroidJavaObject ObjectAt(const sys::Args& args, size_t i, const char* what) {
  if (i >= args.size()) throw std::invalid_argument(std::string(what) + ": argument missing");
  return platform::FromJava<AndroidJavaObject>(args[i], what);
}

std::string TextAt(const sys::Args& args, size_t i) {
  return sys::ArgOr<std::string>(args, i, std::string());
}

// Rejects a null reference before a getter is called on it, so the logged error names the item
// that was missing.
AndroidJavaObject Required(AndroidJavaObject o, const char* what) {
  if (o.IsNull()) throw std::invalid_argument(std::string(what) + " is null");
  return o;
}

// Only the product at index 0 is carried over. A null list gives a null config, so users of
// ProductConfig have to test it, but a null first element raises and fails the whole callback.
std::shared_ptr<ProductConfig> FirstProduct(const AndroidJavaObject& purchase) {
  auto products = purchase.Call<AndroidJavaObject>("getProductList");
  if (products.IsNull() || products.Get<int32_t>("size") < 1) return nullptr;
  auto p = Required(products.Call<AndroidJavaObject>("get", int32_t{0}), "product");
  auto config = std::make_shared<ProductConfig>();
  config->Code = p.Call<std::string>("getCode");
  config->Type = p.Call<std::string>("getType");
  config->Price = p.Call<int32_t>("getPrice");
  config->Title = p.Call<std::string>("getTitle");
  config->Desc = p.Call<std::string>("getDesc");
  return config;
}

int32_t SizeOf(const AndroidJavaObject& list) { return list.IsNull() ? 0 : list.Call<int32_t>("size"); }

// Converts a callback's arguments and hands them on; an unreadable answer becomes a failure.
template <class Convert, class Deliver, class Fallback>
void Handle(const char* method, Convert convert, Deliver deliver, Fallback fallback) {
  // This local copy keeps the listener alive for the whole call even if SetListener replaces it
  // meanwhile, and the lock is already released, so the listener may itself call SetListener.
  auto listener = CommonAdapter::Listener();
  bool converted = false;
  try {
    auto values = convert();
    // Marks the border between bad input and a failing listener: an exception before this point
    // leads to the fallback, one after it is rethrown. Without the flag a listener that throws
    // would be called a second time with a failure.
    converted = true;
    if (listener) deliver(*listener, values);
  } catch (const std::exception& e) {
    if (converted) throw;  // the game's own listener failed: the library's caller logs it
    engine::Debug::LogError(std::string("[BriselBilling] unreadable ") + method + " answer: " + e.what());
    BillingResult failed{0, "", "unreadable native answer"};
    if (listener) fallback(*listener, failed);
  }
}

}  // namespace

void CommonAdapter::SetListener(std::shared_ptr<OnBillingListener> listener) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().mOnBillingListener = std::move(listener);
}

std::shared_ptr<OnBillingListener> CommonAdapter::Listener() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().mOnBillingListener;
}

void CommonAdapter::CallStatic(const char* method, const sys::Args& args) {
  try {
    platform::AndroidJavaClass(ClassName).CallStaticBoxed(method, args);
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("[BriselBilling] ") + method + " failed: " + e.what());
  }
}

std::shared_ptr<platform::AndroidJavaProxy> CommonAdapter::ListenerObject() {
  std::lock_guard<std::mutex> lock(S().mutex);
  // The constructor runs under the lock. It only registers handlers, and those reach Listener
  // later, when an event arrives; calling Listener from the constructor would lock the same mutex
  // twice.
  if (!S().listenerObject) S().listenerObject = std::make_shared<OnBriselBillingListener>();
  return S().listenerObject;
}

BillingResult CommonAdapter::ToResult(const AndroidJavaObject& result) {
  Required(result, "billing result");
  BillingResult r;
  auto state = result.Get<AndroidJavaObject>("state");
  // The state is matched by the constant's name, not its position. A null state gives 0, the same
  // value Handle uses for an unreadable answer.
  r.state = state.IsNull() ? 0 : BillingResult::StateOf(state.Call<std::string>("name"));
  r.responseCode = result.Get<std::string>("responseCode");
  r.responseMsg = result.Get<std::string>("responseMsg");
  return r;
}

std::vector<ProductInfo> CommonAdapter::ToProductInfoList(const AndroidJavaObject& list) {
  std::vector<ProductInfo> out;
  int32_t n = SizeOf(list);
  for (int32_t i = 0; i < n; ++i) {
    auto p = Required(list.Call<AndroidJavaObject>("get", i), "product info");
    ProductInfo info;
    info.Code = p.Call<std::string>("getCode");
    info.Price = p.Call<std::string>("getPrice");
    info.Type = p.Call<std::string>("getType");
    info.PriceAmountMicros = p.Call<int64_t>("getPriceAmountMicros");
    info.PriceCurrencyCode = p.Call<std::string>("getPriceCurrencyCode");
    info.Title = p.Call<std::string>("getTitle");
    info.Desc = p.Call<std::string>("getDesc");
    auto details = p.Call<AndroidJavaObject>("getGoogleProductDetails");
    // Offers are read only for products with these details. A null offer list adds none, while a
    // null offer raises and discards the products read so far.
    if (!details.IsNull()) {
      auto offers = details.Call<AndroidJavaObject>("getOffsetInfoList");
      int32_t m = SizeOf(offers);
      for (int32_t j = 0; j < m; ++j) {
        auto o = Required(offers.Call<AndroidJavaObject>("get", j), "offer");
        std::string price = o.Get<std::string>("price");
        info.AddGoogleSubsOffset(price, o.Get<std::string>("offsetToken"), o.Get<int64_t>("priceAmountMicros"),
                                 o.Get<std::string>("priceCurrencyCode"));
        BriselLog::Log("[AddGoogleSubsOffset]" + price);
      }
    }
    out.push_back(std::move(info));
  }
  return out;
}

std::vector<PurchaseInfo> CommonAdapter::ToPurchaseInfoList(const AndroidJavaObject& list) {
  std::vector<PurchaseInfo> out;
  int32_t n = SizeOf(list);
  for (int32_t i = 0; i < n; ++i) {
    auto p = Required(list.Call<AndroidJavaObject>("get", i), "purchase info");
    PurchaseInfo info;
    info.Valid = p.Call<bool>("isValid");
    info.GooglePurchaseToken = p.Call<std::string>("getPurchaseToken");
    info.GooglePurchaseTime = p.Call<int64_t>("getPurchaseTime");
    info.OrderId = p.Call<std::string>("getOrderId");
    info.ProductConfig = FirstProduct(p);
    out.push_back(std::move(info));
  }
  return out;
}

std::vector<PurchaseHistoryInfo> CommonAdapter::ToPurchaseHistoryList(const AndroidJavaObject& list) {
  std::vector<PurchaseHistoryInfo> out;
  int32_t n = SizeOf(list);
  for (int32_t i = 0; i < n; ++i) {
    auto p = Required(list.Call<AndroidJavaObject>("get", i), "purchase history info");
    PurchaseHistoryInfo info;
    info.GooglePurchaseToken = p.Call<std::string>("getPurchaseToken");
    info.GooglePurchaseTime = p.Call<int64_t>("getPurchaseTime");
    info.ProductConfig = FirstProduct(p);
    out.push_back(std::move(info));
  }
  return out;
}

// Registers the event handlers by Java method name. The lambdas passed to Handle may capture by
// reference, because Handle runs them before it returns.
OnBriselBillingListener::OnBriselBillingListener() : AndroidJavaProxy(Interface) {
  using CA = CommonAdapter;
  OnVoid("onConnection", [](const sys::Args& a) {
    Handle(
        "onConnection", [&] { return CA::ToResult(ObjectAt(a, 0, "onConnection")); },
        [](OnBillingListener& l, const BillingResult& r) { l.OnConnection(r); },
        [](OnBillingListener& l, const BillingResult& r) { l.OnConnection(r); });
  });
  OnVoid("onDisconnected", [](const sys::Args&) {});
  OnVoid("onQueryProduct", [](const sys::Args& a) {
    Handle(
        "onQueryProduct",
        [&] {
          // Both parts have to convert before either is delivered. A good result with an
          // unreadable list reaches the listener as state 0 with no products, not as the good
          // result.
          return std::make_pair(CA::ToResult(ObjectAt(a, 0, "onQueryProduct")),
                                CA::ToProductInfoList(ObjectAt(a, 1, "onQueryProduct")));
        },
        [](OnBillingListener& l, const auto& v) { l.OnQueryProduct(v.first, v.second); },
        [](OnBillingListener& l, const BillingResult& r) { l.OnQueryProduct(r, {}); });
  });
  OnVoid("onPurchases", [](const sys::Args& a) {
    Handle(
        "onPurchases",
        [&] {
          return std::make_pair(CA::ToResult(ObjectAt(a, 0, "onPurchases")),
                                CA::ToPurchaseInfoList(ObjectAt(a, 1, "onPurchases")));
        },
        [](OnBillingListener& l, const auto& v) { l.OnPurchases(v.first, v.second); },
        [](OnBillingListener& l, const BillingResult& r) { l.OnPurchases(r, {}); });
  });
  OnVoid("onConsume", [](const sys::Args& a) {
    Handle(
        "onConsume", [&] { return std::make_pair(CA::ToResult(ObjectAt(a, 0, "onConsume")), TextAt(a, 1)); },
        [](OnBillingListener& l, const auto& v) { l.OnConsume(v.first, v.second); },
        [](OnBillingListener& l, const BillingResult& r) { l.OnConsume(r, ""); });
  });
  OnVoid("onAcknowledge", [](const sys::Args&) {});
  OnVoid("onQueryOrder", [](const sys::Args& a) {
    // Read outside the convert step so that the fallback can pass the type on too: an unreadable
    // order list for type "subs" still arrives as a failure for "subs".
    std::string type = TextAt(a, 1);
    Handle(
        "onQueryOrder",
        [&] {
          return std::make_pair(CA::ToResult(ObjectAt(a, 0, "onQueryOrder")),
                                CA::ToPurchaseInfoList(ObjectAt(a, 2, "onQueryOrder")));
        },
        [&](OnBillingListener& l, const auto& v) { l.OnQueryOrder(v.first, type, v.second); },
        [&](OnBillingListener& l, const BillingResult& r) { l.OnQueryOrder(r, type, {}); });
  });
  OnVoid("onQueryOrderHistory", [](const sys::Args& a) {
    Handle(
        "onQueryOrderHistory",
        [&] {
          // The list is argument 2; argument 1 is left unread here, unlike in onQueryOrder, where
          // it supplies the type.
          return std::make_pair(CA::ToResult(ObjectAt(a, 0, "onQueryOrderHistory")),
                                CA::ToPurchaseHistoryList(ObjectAt(a, 2, "onQueryOrderHistory")));
        },
        [](OnBillingListener& l, const auto& v) { l.OnQueryOrderHistory(v.first, v.second); },
        [](OnBillingListener& l, const BillingResult& r) { l.OnQueryOrderHistory(r, {}); });
  });
  OnVoid("onDelayedPurchase", [](const sys::Args&) {});
}

}  // namespace Brisel::Billing::Adapter
