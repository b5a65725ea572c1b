#pragma once
// The static facade over the maker's billing library. Every answer comes back through the
// registered listeners, on the billing library's thread; listeners that touch game state move
// the work to the main thread themselves.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/bridges/BillingRecords.h"

namespace Brisel::Billing {

// Logs each callback (purchase tokens never) and hands it to every registered listener in order.
class MyOnBillingListener : public OnBillingListener {
 public:
  void OnConnection(const BillingResult& result) override;
  void OnQueryProduct(const BillingResult& result, const std::vector<ProductInfo>& productInfoList) override;
  void OnPurchases(const BillingResult& result, const std::vector<PurchaseInfo>& purchaseInfoList) override;
  void OnConsume(const BillingResult& result, const std::string& purchaseToken) override;
  void OnQueryOrder(const BillingResult& result, const std::string& productType,
                    const std::vector<PurchaseInfo>& purchaseInfoList) override;
  void OnQueryOrderHistory(const BillingResult& result,
                           const std::vector<PurchaseHistoryInfo>& purchaseHistoryInfoList) override;
};

class BriselBilling {
 public:
  static void AddProductConfig(const ProductConfig& productConfig);
  static void AddBillingListener(std::shared_ptr<OnBillingListener> listener);
  static void Init();
  // The UI root is not passed to the native side.
  static void Purchase(const std::string& productCode, const void* fullWindowRoot = nullptr);
  static void QueryProduct();
  static void QueryOrder(const std::string& productType);
  // The game consumes a consumable, or acknowledges a non-consumable, itself once its grant is
  // saved (Init switches the library's automatic forms off): an order the game never saved stays
  // with the store, which lists it again at the next order query.
  static void Consume(const std::string& purchaseToken);
  static void Acknowledge(const std::string& purchaseToken);

  static bool canPrintLog();
  static void SetCanPrintLog(bool value);
  static std::vector<std::shared_ptr<OnBillingListener>> mOnBillingListenerList();
};

}  // namespace Brisel::Billing
