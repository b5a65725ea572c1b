/*
 * Passes billing requests to the library through CommonAdapter's static calls and spreads each
 * answer over the registered listeners. Init installs a MyOnBillingListener in the adapter; its
 * callbacks write their log lines and then call the listeners one after another. The listener list
 * and the print flag are shared by requests and callbacks, which may run on different threads, so
 * one mutex guards both. Listeners should be added before Init, since an answer goes only to those
 * registered when it arrives.
 */
#include "common/bridges/BriselBilling.h"

#include "common/bridges/BriselLog.h"
#include "common/bridges/CommonAdapter.h"
#include "platform/android/Device.h"
#include "runtime/core/StaticState.h"

namespace Brisel::Billing {

namespace {

struct FacadeState {
  std::mutex mutex;
  std::vector<std::shared_ptr<OnBillingListener>> listeners;
  bool canPrintLog = true;
};

FacadeState& S() { return sys::Singleton<FacadeState>::I(); }

// The print flag is checked first; BriselLog can still drop the line by its own rules.
void Line(const std::string& line) {
  if (BriselBilling::canPrintLog()) BriselLog::Log(line);
}

// Walks a copy of the list taken under the lock, which is released before the first call. A
// listener may therefore call back into the facade, even to add another listener, without
// deadlock; the added one first hears the next callback.
template <class F>
void Fan(F&& call) {
  for (auto& l : BriselBilling::mOnBillingListenerList()) call(*l);
}

// When the current activity cannot be obtained the result is an empty any, and Init and Purchase
// still make their native call with it.
std::any Activity() {
  try {
    return platform::ToJava(platform::Device::CurrentActivity());
  } catch (const std::exception&) {
    return std::any();
  }
}

}  // namespace

void MyOnBillingListener::OnConnection(const BillingResult& result) {
  Line("OnConnection:" + result.ToString());
  Fan([&](OnBillingListener& l) { l.OnConnection(result); });
}

void MyOnBillingListener::OnQueryProduct(const BillingResult& result, const std::vector<ProductInfo>& list) {
  Line("OnQueryProduct:" + result.ToString() + ",count=" + std::to_string(list.size()));
  Fan([&](OnBillingListener& l) { l.OnQueryProduct(result, list); });
}

void MyOnBillingListener::OnPurchases(const BillingResult& result, const std::vector<PurchaseInfo>& list) {
  // A successful result is logged once per purchase, so an empty list writes no line; each
  // listener still gets one call with the whole list.
  if (result.state == 1) {
    for (auto& p : list) {
      Line("OnPurchases:" + result.ToString() + ",code=" +
           (p.ProductConfig ? p.ProductConfig->Code : std::string("purchaseInfo.ProductConfig==null")));
    }
  } else {
    Line("OnPurchases:" + result.ToString());
  }
  Fan([&](OnBillingListener& l) { l.OnPurchases(result, list); });
}

void MyOnBillingListener::OnConsume(const BillingResult& result, const std::string& purchaseToken) {
  // The token is a store secret: the line only tells whether there was one.
  Line("OnConsume:" + result.ToString() + ",token=" + (purchaseToken.empty() ? "" : "<hidden>"));
  Fan([&](OnBillingListener& l) { l.OnConsume(result, purchaseToken); });
}

void MyOnBillingListener::OnQueryOrder(const BillingResult& result, const std::string& productType,
                                       const std::vector<PurchaseInfo>& list) {
  Line("OnQueryOrder(" + productType + "):" + result.ToString() + ",count=" + std::to_string(list.size()));
  Fan([&](OnBillingListener& l) { l.OnQueryOrder(result, productType, list); });
}

void MyOnBillingListener::OnQueryOrderHistory(const BillingResult& result,
                                              const std::vector<PurchaseHistoryInfo>& list) {
  Line("OnQueryOrderHistory:" + result.ToString() + ",count=" + std::to_string(list.size()));
  Fan([&](OnBillingListener& l) { l.OnQueryOrderHistory(result, list); });
}

void BriselBilling::AddProductConfig(const ProductConfig& c) {
  Adapter::CommonAdapter::CallStatic("addProductConfig", sys::MakeArgs(c.Type, c.Code, c.Price, c.Title, c.Desc));
}

void BriselBilling::AddBillingListener(std::shared_ptr<OnBillingListener> listener) {
  // Null is turned away here because Fan dereferences every entry unchecked. Duplicates are kept:
  // a listener added twice is called twice.
  if (!listener) return;
  std::lock_guard<std::mutex> lock(S().mutex);
  S().listeners.push_back(std::move(listener));
}

void BriselBilling::Init() {
  using Adapter::CommonAdapter;
  // Order matters: the listener and the three switches are set before init starts the library, so
  // that they are already in force when its first answer or purchase comes.
  CommonAdapter::SetListener(std::make_shared<MyOnBillingListener>());
  // Consumed and acknowledged by the game once the grant is saved, never before: a purchase the
  // library consumed at once would be lost to a kill between the payment and the save.
  CommonAdapter::CallStatic("setAutoConsume", sys::MakeArgs(false));
  CommonAdapter::CallStatic("setAutoAcknowledge", sys::MakeArgs(false));
  CommonAdapter::CallStatic("setAutoEvent", sys::MakeArgs(false));
  CommonAdapter::CallStatic("addListener", sys::Args{platform::ToJava(CommonAdapter::ListenerObject())});
  CommonAdapter::CallStatic("init", sys::Args{Activity()});
}

void BriselBilling::Purchase(const std::string& productCode, const void*) {
  Adapter::CommonAdapter::CallStatic("purchase", sys::Args{Activity(), std::any(productCode)});
}

void BriselBilling::QueryProduct() { Adapter::CommonAdapter::CallStatic("queryProduct", {}); }

void BriselBilling::QueryOrder(const std::string& productType) {
  Adapter::CommonAdapter::CallStatic("queryOrderAsync", sys::MakeArgs(productType));
}

void BriselBilling::Consume(const std::string& purchaseToken) {
  Adapter::CommonAdapter::CallStatic("consume", sys::MakeArgs(purchaseToken));
}

void BriselBilling::Acknowledge(const std::string& purchaseToken) {
  Adapter::CommonAdapter::CallStatic("acknowledge", sys::MakeArgs(purchaseToken));
}

bool BriselBilling::canPrintLog() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().canPrintLog;
}

void BriselBilling::SetCanPrintLog(bool value) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().canPrintLog = value;
}

// The copied shared pointers keep the listeners alive while a caller walks the result outside the
// lock.
std::vector<std::shared_ptr<OnBillingListener>> BriselBilling::mOnBillingListenerList() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().listeners;
}

}  // namespace Brisel::Billing
