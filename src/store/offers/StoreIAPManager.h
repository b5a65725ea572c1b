#pragma once
// The purchase flow, reached through I(). Init binds it to the game scope and hands the product
// registration to the end of the native launch flow: every purchasable row of the offer, shop,
// pass and assistant tables is registered with the billing library at its whole-unit price in
// hundredths, then the library starts. Each connection asks for the owned non-consumables, which
// come back through the grant again; the bought-id record keeps a guarded pack from being granted
// twice. The store's product answer fills the product table once, on the main thread (the answer
// arrives on the billing thread). A purchase starts only once a public page answered (the device is
// online) and the cloud-save account is logged in, and runs one at a time; its answers are granted
// on the main thread, in order, each reported to the analytics. Each paid order is granted once
// (PurchaseLedger): an order granted before grants nothing, and one that comes after the game scope
// has been disposed is kept in the ledger and granted, with its analytics, when the next game's
// launch flow ends (the store has consumed it and never delivers it again).
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/bridges/BillingRecords.h"
#include "common/enums/GameEnums.h"
#include "engine/core/Liveness.h"
#include "engine/core/Ref.h"
#include "framework/scope/ScopeBinding.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/StaticState.h"
#include "store/offers/PurchaseLedger.h"

namespace Vosk {
class ILifeScope;
}
namespace engine {
class Transform;
}

namespace Marovia {

class MaroviaSaveModel;
struct RewardInfo;
struct GiftInfo;
struct GiftConfig;
struct EndlessGiftConfig;

// The store's record of a product: code, kind, localised price text, title.
using ProductData = Brisel::Billing::ProductInfo;

// A Liveness holder: the billing listener reaches it through a Ref, so an answer that arrives
// after a reset hears nothing.
class StoreIAPManager : public engine::Liveness {
 public:
  static constexpr const char* ConsumableKind = "inapp-consumable";
  static constexpr const char* NonConsumableKind = "inapp-non-consumable";

  static StoreIAPManager& I() { return sys::Singleton<StoreIAPManager>::I(); }
  StoreIAPManager();
  ~StoreIAPManager() override;

  virtual void Init(Vosk::ILifeScope* scope);
  // The game scope; null before Init and once it has been disposed.
  Vosk::ILifeScope* ThisScope() const { return scope_.Get(); }
  int32_t inits = 0;

  // Registers the products once the native launch flow has ended (at once when it has).
  void InitStagioPurchase();
  // The registered price of a configured one: whole units, in hundredths (6.99 → 600); a price
  // that is no finite number in range registers as 0.
  static int32_t RegisteredPrice(float configured);
  // The products registered, in order; empty until the launch flow has ended.
  const std::vector<Brisel::Billing::ProductConfig>& Registered() const { return registered_; }

  // Null while the store has not answered for the product; asks the store for its products while
  // it knows none.
  const ProductData* GetProductData(const std::string& productId);
  // The store's product answer, on the main thread: fills an empty table, the first entry of a
  // code winning; a later answer changes nothing.
  void OnProductAnswer(const std::vector<ProductData>& products);
  // Starts a purchase after the connectivity probe and the login check; `tran` is the pressed
  // button, where the shop's icons start. `callback` (may be empty) hears whether the store
  // confirmed and granted it; a purchase that never starts answers false.
  void OnPurchaseClicked(const std::string& productId, engine::Ref<engine::Transform> tran,
                         std::function<void(bool)> callback = nullptr);
  // Asks the store for every owned order (the settings' restore); logged while no product is known.
  void RestorePurchases();
  // The offer round a purchase belongs to, for its analytics: the piggy-bank, sailing-star or
  // endless round count, otherwise 1.
  int32_t GiftPayTrackCount(const std::string& productId) const;
  // A purchase the store confirmed; false when that order was granted before.
  bool OnPurchaseConfirmed(const std::string& productId, const std::string& orderId, int32_t price);
  bool PurchaseInProgress() const { return m_PurchaseInProgress; }
  // The button of the last purchase; null once it is destroyed.
  engine::Ref<engine::Transform> currencyIcon;
  // The skin packs' product ids (set by Init), which the grant compares with.
  std::string dawn_pack_a = "dawn_pack_a_cn";
  std::string dawn_pack_a_v1 = "dawn_pack_a_v1";
  std::string gift_halloween_a = "gift_halloween_a_cn";
  std::string gift_christmas_a = "gift_christmas_a_cn";
  std::string gift_christmas_b = "gift_christmas_b_cn";
  // Brings the rewarded special visitors aboard: the arrival alone during a tutorial or before the
  // mission rewards, otherwise with the new-role panel.
  void ReplenishSpecialVisitor(const std::vector<MaroviaCommon::RoleType>& roleTypes);
  // The grant of one bought or restored product.
  void PurchaseCallback(const std::string& id);
  // A pack granted by a redeem code (a CDKEYGiftType): the dawn skin pack or a progress pack, as
  // bought, with the redeem reason; any other value grants nothing.
  void CDKEYPurchase(int32_t giftType);
  // Grants one progress pack by its product id, as its purchase does, with the redeem reason.
  void CDKEYProgressGift(const std::string& id);

  // One purchase of a store answer.
  struct PurchaseAnswer {
    std::string code;
    std::string orderId;
    int32_t price = 0;  // registered, in hundredths
  };
  // Billing answers, on the main thread. `state` is the answer's result state (1 success, 2 cancel).
  void OnBillingConnected(bool success);
  void OnBillingPurchases(int32_t state, const std::vector<PurchaseAnswer>& purchases);
  // An owned product the store lists again. With its order's key (PurchaseLedger::KeyOf) it is
  // granted only when the ledger of granted orders does not hold it, and recorded there.
  void OnOrderRestored(const std::string& productId);
  void OnOrderRestored(const std::string& productId, const std::string& orderKey);
  // The paid orders granted and waiting (also what a restore checks its orders against).
  PurchaseLedger& Ledger() { return ledger_; }
  // Grants the orders kept while no game could take them, oldest first.
  void GrantWaitingOrders();

 private:
  void RegisterProducts();
  // The probe's answer: the purchase goes on, or stops at the first check it fails.
  void ContinuePurchase(bool online, const std::string& productId, engine::Ref<engine::Transform> tran,
                        std::function<void(bool)> callback);
  void ShowConnectionToast();
  // What every confirmed or restored purchase records before its grant; only a confirmed one is
  // reported to the store analytics.
  void RecordPurchase(const std::string& productId, bool confirmed);
  // A paid order's grant and its analytics, listed in the ledger first.
  void GrantOrder(const std::string& productId, const std::string& orderId, int32_t price);
  // The level pass's premium card of the running season bought under the code.
  void GrantLevelPassCard(const std::string& id);
  using RewardList = std::vector<std::shared_ptr<RewardInfo>>;
  // One goods entry of a grant: coins by the level's grade reward, the others as given; false for
  // a type it does not grant.
  bool GrantGoods(MaroviaSaveModel& save, MaroviaCommon::GoodsType type, int32_t v, MaroviaCommon::AddPropertyType reason,
                  bool refreshDiamond, const std::string& eventId, RewardList& rewards);
  void GrantSkinPack(MaroviaSaveModel& save, const std::string& id, const std::vector<GiftInfo>& goods);
  void GrantComboPack(MaroviaSaveModel& save, const std::string& id, const GiftConfig& row);
  void GrantSailingStarPack(MaroviaSaveModel& save, const std::string& id);
  void GrantEndlessRow(MaroviaSaveModel& save, const std::string& id, const EndlessGiftConfig& row);
  void GrantDailyPack(MaroviaSaveModel& save, const std::string& id, const GiftConfig& row);
  void GrantEngineer(MaroviaSaveModel& save, const std::string& id);
  // The redeemed dawn skin pack: the skin every time, the diamonds while the pack is not bought.
  void CDKEYSkinGift();
  // A progress pack's goods, count, panels and record; a redeemed one's goods carry the redeem reason.
  void GrantProgressPack(const std::string& id, bool redeemed);

  sys::Dictionary<std::string, ProductData> products_;
  PurchaseLedger ledger_;
  std::vector<Brisel::Billing::ProductConfig> registered_;
  bool launched_ = false;
  bool m_PurchaseInProgress = false;
  std::function<void(bool)> pendingCb_;
  Vosk::ScopeBinding scope_{"StoreIAPManager"};
};

}  // namespace Marovia
