#pragma once
// The purchase flow, reached through I(). Init binds it to the game scope, whose services it
// looks up when a purchase is granted; a billing answer that comes after that scope has been
// disposed is logged and left ungranted, so the store can deliver it again to the next game. A purchase launches the
// billing library on first use (listener, product, connection) and runs once it is connected; a
// purchase the store confirms comes back on the main thread and is granted once per order: a
// product of the engineer offer adds a build engineer and closes the engineer pop-up.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/Liveness.h"
#include "framework/scope/ScopeBinding.h"
#include "runtime/core/StaticState.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

// The store's record of a product.
struct ProductData {
  std::string Price;  // localised price text
};

// A Liveness holder: the billing listener reaches it through a Ref, so an answer that arrives
// after a reset hears nothing.
class StoreIAPManager : public engine::Liveness {
 public:
  static StoreIAPManager& I() { return sys::Singleton<StoreIAPManager>::I(); }
  StoreIAPManager();
  ~StoreIAPManager() override;

  virtual void Init(Vosk::ILifeScope* scope) {
    scope_.Bind(scope, nullptr);
    ++inits;
  }
  // The game scope; null before Init and once it has been disposed.
  Vosk::ILifeScope* ThisScope() const { return scope_.Get(); }
  int32_t inits = 0;

  // Null when the store has no data for the product.
  const ProductData* GetProductData(const std::string& productId) const;
  void SetProductData(const std::string& productId, ProductData data);
  // A growth fund tier, registered at start as a non-consumable product (price in hundredths of
  // the whole units); its confirmed purchase is recorded as bought and hands the tier to the fund.
  void RegisterPassCard(const std::string& productId, float price, const std::string& title, int32_t tier);
  bool IsBought(const std::string& productId) const { return bought_.count(productId) > 0; }
  // Starts a purchase; `callback` (may be empty) hears whether the store confirmed it.
  void OnPurchaseClicked(const std::string& productId, std::function<void(bool)> callback);
  // A purchase the store confirmed; false when that order was granted before.
  bool OnPurchaseConfirmed(const std::string& productId, const std::string& orderId);

  // Billing answers, on the main thread.
  void OnBillingConnected(bool success);
  void OnBillingPurchases(bool success, const std::string& productId, const std::string& orderId);

 private:
  void Launch(const std::string& productId);

  std::unordered_map<std::string, ProductData> products_;
  std::set<std::string> grantedOrders_;
  std::set<std::string> registered_;
  std::unordered_map<std::string, int32_t> passTiers_;  // product id -> growth fund tier
  std::set<std::string> bought_;
  bool launched_ = false;
  bool connected_ = false;
  std::string pending_;
  std::function<void(bool)> pendingCb_;
  Vosk::ScopeBinding scope_{"StoreIAPManager"};
};

}  // namespace Marovia
