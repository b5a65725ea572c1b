/*
 * Turns an advert's text type into its enumeration member and builds the JSON object of a
 * purchase.
 */
#include "common/bridges/AdRecords.h"

#include <stdexcept>

#include "runtime/json/JsonConvert.h"
#include "runtime/text/Strings.h"

namespace Brisel::Pexo {

// Compares with the names in the enumeration's table, so "video" yields VIDEO and an empty type
// throws.
AdType Ad::Type() const {
  for (const auto& entry : sys::EnumTableOf<AdType>()) {
    if (sys::EqualsIgnoreCase(entry.name, type)) return entry.value;
  }
  throw std::invalid_argument("Requested value '" + type + "' was not found.");
}

sys::Json Purchase::ToDict() const {
  sys::Json dict = sys::Json::object();
  dict["skuId"] = SkuId;
  // Written as the member name, INAPP or SUBS, not as 0 or 1.
  dict["type"] = sys::EnumToString(Type);
  dict["price"] = Price;
  dict["priceMicros"] = PriceMicros;
  dict["currencyCode"] = CurrencyCode;
  dict["orderId"] = OrderId;
  dict["purchaseToken"] = PurchaseToken;
  dict["purchaseTime"] = PurchaseTime;
  return dict;
}

SYS_JSON_DEFINE(Ad)

void RealNameResult::WriteJson(sys::Json& out) const { out = sys::Json::object(); }
void RealNameResult::ReadJson(const sys::Json&) {}

}  // namespace Brisel::Pexo
