#pragma once
// The Android layer of the billing bridge: the calls on the billing library's class, the native
// listener object, and the converters from the library's objects to records. Native objects are
// outside input: one that cannot be read turns its callback into a failed result (state 0) with
// empty lists, never an exception on the library's thread.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/bridges/BillingRecords.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"

namespace Brisel::Billing::Adapter {

class CommonAdapter {
 public:
  static constexpr const char* ClassName = "com.brisel.lib.billing.BriselBilling";

  // Replaces the receiver of converted callbacks (the facade installs its fan-out at Init).
  static void SetListener(std::shared_ptr<OnBillingListener> listener);
  static std::shared_ptr<OnBillingListener> Listener();

  // Static calls on the library; a failure is logged.
  static void CallStatic(const char* method, const sys::Args& args);
  // The native listener object (created once).
  static std::shared_ptr<platform::AndroidJavaProxy> ListenerObject();

  // Converters; they raise on an object that cannot be read.
  static BillingResult ToResult(const platform::AndroidJavaObject& result);
  static std::vector<ProductInfo> ToProductInfoList(const platform::AndroidJavaObject& list);
  static std::vector<PurchaseInfo> ToPurchaseInfoList(const platform::AndroidJavaObject& list);
  static std::vector<PurchaseHistoryInfo> ToPurchaseHistoryList(const platform::AndroidJavaObject& list);
};

// Implements com.brisel.lib.billing.core.listener.BillingEasyListener.
class OnBriselBillingListener : public platform::AndroidJavaProxy {
 public:
  static constexpr const char* Interface = "com.brisel.lib.billing.core.listener.BillingEasyListener";
  OnBriselBillingListener();
};

}  // namespace Brisel::Billing::Adapter
