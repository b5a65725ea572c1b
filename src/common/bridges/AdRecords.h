#pragma once
// Records and enumerations of the advert, analytics and remote-parameter bridge. Enumeration
// members cross to the native side by name.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/core/EnumNames.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Brisel::Pexo {

SYS_ENUM(AdType, int32_t, VIDEO = 0, INTERSTITIAL = 1, BANNER = 2, SPLASH = 3, NATIVE = 4, OTHER = 5)

SYS_ENUM(AdResult, int32_t, COMPLETE = 0, FAIL = 1, REWARD = 2)

SYS_ENUM(EventEndPoint, int32_t, FIREBASE = 0, ADJUST = 1, Qv = 2, UMENG = 3)

SYS_ENUM(PurchaseType, int32_t, INAPP = 0, SUBS = 1)

// The advert of an advert event.
struct Ad {
  std::string type;
  std::string networkName;
  double ecpm = 0;

  // The member named by `type`, letter case ignored; std::invalid_argument when none is.
  AdType Type() const;
  const std::string& NetworkName() const { return networkName; }
  double Revenue() const { return ecpm; }

  SYS_JSON_FIELDS(Ad, type, networkName, ecpm)
  SYS_JSON_HOOKS(Ad)
};

// Receiver of advert events. Events that come through the native listener arrive on the
// library's thread.
class AdListener {
 public:
  virtual ~AdListener() = default;
  virtual void OnAdShow(const std::shared_ptr<Ad>& ad) = 0;
  virtual void OnAdClicked(const std::shared_ptr<Ad>& ad) = 0;
  virtual void OnAdClosed(const std::shared_ptr<Ad>& ad) = 0;
  virtual void OnAdRewarded(const std::shared_ptr<Ad>& ad) = 0;
  virtual void OnAdRevenue(const std::shared_ptr<Ad>& ad) = 0;
};

// A purchase to verify with the analytics side.
struct Purchase {
  std::string SkuId;
  std::string CurrencyCode;
  std::string Price;
  PurchaseType Type = PurchaseType::INAPP;
  int64_t PriceMicros = 0;
  std::string OrderId;
  std::string PurchaseToken;
  int64_t PurchaseTime = 0;

  // skuId, type (member name), price, priceMicros, currencyCode, orderId, purchaseToken,
  // purchaseTime, in that order.
  sys::Json ToDict() const;
};

// Answer of the real-name dialog; it carries no fields.
struct RealNameResult {
  void WriteJson(sys::Json& out) const;
  void ReadJson(const sys::Json& in);
};

}  // namespace Brisel::Pexo
