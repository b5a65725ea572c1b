#pragma once
// The maker's billing library (static methods only). By default: init(activity) connects after a
// frame (onConnection SUCCESS); a purchase of a registered product succeeds and is owned until it
// is consumed: with automatic consumption a consumable is consumed (onConsume) with the answer,
// otherwise it stays owned, listed by queryOrderAsync, until consume(token); a non-consumable stays
// owned and is acknowledged (onAcknowledge) with the answer or by acknowledge(token). An unknown
// product gives ERROR_NOT_FOUND, an owned one (a consumable not consumed yet included)
// ERROR_OWNED, a purchase before the connection ERROR_OTHER. Every answer reaches each
// added listener (com.brisel.lib.billing.core.listener.BillingEasyListener). Purchase tokens are
// never logged.
#include <set>
#include <string>
#include <vector>

#include "platform/sim/SimLibrary.h"

namespace platform {

struct BillingProduct {
  std::string type;
  std::string code;
  int32_t price = 0;
  std::string title;
  std::string desc;
};

struct BillingPurchase {
  std::string code;
  std::string type;
  std::string orderId;
  std::string purchaseToken;
  int64_t purchaseTime = 0;  // ms since 1970
  bool consumed = false;
  bool acknowledged = false;
};

struct BillingState {
  std::mutex mutex;
  struct Script {
    Delivery connection = Delivery::Frames(1);
    std::string connectionState = "SUCCESS";
    Delivery answer = Delivery::Frames(2);  // purchases and queries
    // When set, the next purchases end with this outcome (e.g. "CANCEL", "ERROR_OTHER") and
    // nothing is bought; cleared after one use unless `purchaseStateSticky`.
    std::string purchaseState;
    bool purchaseStateSticky = false;
    std::string queryState = "SUCCESS";
    double priceScale = 0.01;  // registered price * scale = display price in the currency
    std::string currency = "USD";
  } script;

  std::vector<BillingProduct> products;
  std::vector<std::shared_ptr<AndroidJavaProxy>> listeners;
  bool autoConsume = false;
  bool autoAcknowledge = false;
  bool autoEvent = true;
  bool initialized = false;
  bool connected = false;
  std::vector<BillingPurchase> purchases;  // every successful purchase, in order
  uint64_t nextOrder = 1;
};

class BriselBillingSim : public SimLibrary<BillingState> {
 public:
  static constexpr const char* ClassName = "com.brisel.lib.billing.BriselBilling";
  static constexpr const char* ListenerInterface = "com.brisel.lib.billing.core.listener.BillingEasyListener";

  BriselBillingSim();
  // Lets go of the game's listeners, so that a listener holding the library's objects is freed.
  ~BriselBillingSim() override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->listeners.clear();
  }
  static BriselBillingSim& Get();

  // The store connection drops: onDisconnected now, and purchases fail until the next init.
  void Disconnect();
  // Product codes owned (bought and not consumed).
  std::vector<std::string> OwnedCodes() const;
  // Java objects as the library builds them (tests of the converters use these directly).
  static std::shared_ptr<JavaObjectImpl> MakeResult(const std::string& stateName, const std::string& code,
                                                    const std::string& message);
  static std::shared_ptr<JavaObjectImpl> MakeProductConfig(const BillingProduct& product);
  static std::shared_ptr<JavaObjectImpl> MakePurchaseInfo(const BillingPurchase& purchase,
                                                          const std::vector<BillingProduct>& products);
  static std::shared_ptr<JavaObjectImpl> MakeProductInfo(const BillingProduct& product, double priceScale,
                                                         const std::string& currency);
};

}  // namespace platform
