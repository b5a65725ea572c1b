/*
 * Maps the native side's outcome names to numeric states, words results as text and fills the
 * product records.
 */
#include "common/bridges/BillingRecords.h"

#include <array>

namespace Brisel::Billing {

std::string BillingResult::ToString() const {
  if (IsSuccess()) return "true";
  return "false,state=" + std::to_string(state) + ",errorCode=" + responseCode + ",errMsg=" + responseMsg;
}

int32_t BillingResult::StateOf(const std::string& name) {
  static constexpr std::array<const char*, 8> kNames = {
      "SUCCESS",         "CANCEL",          "ERROR_OWNED",     "ERROR_OTHER",
      "ERROR_NOT_OWNED", "ERROR_NOT_FOUND", "ERROR_NOT_LOGIN", "ERROR_ANTI_ADDICTION_LIMIT"};
  for (size_t i = 0; i < kNames.size(); ++i) {
    // States count from 1, so the array order fixes them: ERROR_OWNED at index 2 becomes 3, and 0
    // stays free for unknown names. SUCCESS must stay first, because IsSuccess tests for 1.
    if (name == kNames[i]) return static_cast<int32_t>(i + 1);
  }
  return 0;
}

ProductConfig ProductConfig::Build(const std::string& type, const std::string& code, int32_t price,
                                   const std::string& title, const std::optional<std::string>& desc) {
  ProductConfig config;
  config.Type = type;
  config.Code = code;
  config.Price = price;
  config.Title = title;
  // A description that is present but empty is kept; only a missing one falls back to the title.
  config.Desc = desc ? *desc : title;
  return config;
}

void ProductInfo::AddGoogleSubsOffset(const std::string& price, const std::string& offsetToken,
                                      int64_t priceAmountMicros, const std::string& priceCurrencyCode) {
  // The braces fill GoogleSubsOffsetInfo by position, so this order must follow its field order.
  OffsetInfos.push_back({price, offsetToken, priceAmountMicros, priceCurrencyCode});
}

}  // namespace Brisel::Billing
