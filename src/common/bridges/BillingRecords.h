#pragma once
// Records and the listener interface of the billing bridge.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Brisel::Billing {

struct BillingResult {
  int32_t state = 0;  // 1 SUCCESS, 2 CANCEL, 3..8 errors, 0 anything else
  std::string responseCode;
  std::string responseMsg;

  bool IsSuccess() const { return state == 1; }
  // "true", or "false,state=…,errorCode=…,errMsg=…".
  std::string ToString() const;
  // The state of an outcome name of the native side; 0 for any other name.
  static int32_t StateOf(const std::string& name);
};

struct ProductConfig {
  std::string Code;
  std::string Type;  // "inapp-consumable", "inapp-non-consumable", …
  int32_t Price = 0;
  std::string Title;
  std::string Desc;
  std::set<std::string> AttSet;  // never sent

  // Without a description the title stands in for it.
  static ProductConfig Build(const std::string& type, const std::string& code, int32_t price,
                             const std::string& title, const std::optional<std::string>& desc = std::nullopt);
};

struct GoogleSubsOffsetInfo {
  std::string Price;
  std::string OffsetToken;
  int64_t PriceAmountMicros = 0;
  std::string PriceCurrencyCode;
};

struct ProductInfo {
  std::string Code;
  std::string Type;
  std::string Price;  // as the store formats it
  int64_t PriceAmountMicros = 0;
  std::string PriceCurrencyCode;
  std::string Title;
  std::string Desc;
  std::vector<GoogleSubsOffsetInfo> OffsetInfos;

  void AddGoogleSubsOffset(const std::string& price, const std::string& offsetToken, int64_t priceAmountMicros,
                           const std::string& priceCurrencyCode);
};

struct PurchaseInfo {
  bool Valid = false;
  int64_t GooglePurchaseTime = 0;
  std::string GooglePurchaseToken;  // a secret of the store: never logged
  std::string OrderId;
  std::shared_ptr<Billing::ProductConfig> ProductConfig;  // the first product; null when none
};

struct PurchaseHistoryInfo {
  std::string GooglePurchaseToken;
  int64_t GooglePurchaseTime = 0;
  std::shared_ptr<Billing::ProductConfig> ProductConfig;
};

// Billing callbacks; they run on the billing library's thread.
class OnBillingListener {
 public:
  virtual ~OnBillingListener() = default;
  virtual void OnConnection(const BillingResult& result) = 0;
  virtual void OnQueryProduct(const BillingResult& result, const std::vector<ProductInfo>& productInfoList) = 0;
  virtual void OnPurchases(const BillingResult& result, const std::vector<PurchaseInfo>& purchaseInfoList) = 0;
  virtual void OnConsume(const BillingResult& result, const std::string& purchaseToken) = 0;
  virtual void OnQueryOrder(const BillingResult& result, const std::string& productType,
                            const std::vector<PurchaseInfo>& purchaseInfoList) = 0;
  virtual void OnQueryOrderHistory(const BillingResult& result,
                                   const std::vector<PurchaseHistoryInfo>& purchaseHistoryInfoList) = 0;
};

}  // namespace Brisel::Billing
