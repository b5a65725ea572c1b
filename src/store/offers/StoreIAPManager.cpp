#include "store/offers/StoreIAPManager.h"

#include <utility>
#include <vector>

#include "common/bridges/BriselBilling.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "seasonal/pass/PassCardManager.h"
#include "ui/building/BuyEngineerPanel.h"
#include "ui/building/BuyEngineerPanelMsg.h"
#include "ui/building/BuyEngineerUIExecutor.h"
#include "utility/dispatch/MainThreadDispatch.h"

namespace Marovia {

namespace billing = Brisel::Billing;

namespace {

// Hands the billing answers to the purchase flow that launched it, on the main thread; a flow
// reset meanwhile hears nothing.
class PurchaseListener : public billing::OnBillingListener {
 public:
  explicit PurchaseListener(engine::Ref<StoreIAPManager> flow) : flow_(std::move(flow)) {}
  void OnConnection(const billing::BillingResult& result) override {
    const bool ok = result.IsSuccess();
    Post([ok](StoreIAPManager& flow) { flow.OnBillingConnected(ok); });
  }
  void OnQueryProduct(const billing::BillingResult&, const std::vector<billing::ProductInfo>&) override {}
  void OnPurchases(const billing::BillingResult& result, const std::vector<billing::PurchaseInfo>& list) override {
    const bool ok = result.IsSuccess();
    if (!ok || list.empty()) {
      Post([](StoreIAPManager& flow) { flow.OnBillingPurchases(false, "", ""); });
      return;
    }
    for (const billing::PurchaseInfo& info : list) {
      std::string code = info.ProductConfig ? info.ProductConfig->Code : std::string();
      std::string order = info.OrderId;
      const bool valid = info.Valid;
      Post([valid, code, order](StoreIAPManager& flow) { flow.OnBillingPurchases(valid, code, order); });
    }
  }
  void OnConsume(const billing::BillingResult&, const std::string&) override {}
  void OnQueryOrder(const billing::BillingResult&, const std::string&, const std::vector<billing::PurchaseInfo>&) override {}
  void OnQueryOrderHistory(const billing::BillingResult&, const std::vector<billing::PurchaseHistoryInfo>&) override {}

 private:
  template <class F>
  void Post(F work) {
    engine::Ref<StoreIAPManager> flow = flow_;
    Stagio_Tools::Components::MainThreadDispatch::InvokeAsync([flow, work]() {
      if (StoreIAPManager* live = flow.Get()) work(*live);
    });
  }
  engine::Ref<StoreIAPManager> flow_;
};

}  // namespace

StoreIAPManager::StoreIAPManager() = default;
StoreIAPManager::~StoreIAPManager() = default;

const ProductData* StoreIAPManager::GetProductData(const std::string& productId) const {
  auto it = products_.find(productId);
  return it == products_.end() ? nullptr : &it->second;
}

void StoreIAPManager::SetProductData(const std::string& productId, ProductData data) {
  products_[productId] = std::move(data);
}

void StoreIAPManager::RegisterPassCard(const std::string& productId, float price, const std::string& title,
                                       int32_t tier) {
  passTiers_[productId] = tier;
  if (!registered_.insert(productId).second) return;
  billing::BriselBilling::AddProductConfig(
      billing::ProductConfig::Build("inapp-non-consumable", productId, static_cast<int32_t>(price) * 100, title));
}

void StoreIAPManager::Launch(const std::string& productId) {
  if (registered_.insert(productId).second) {
    billing::ProductConfig product;
    product.Code = productId;
    product.Type = "inapp-consumable";
    billing::BriselBilling::AddProductConfig(product);
  }
  if (launched_) return;
  launched_ = true;
  billing::BriselBilling::AddBillingListener(std::make_shared<PurchaseListener>(engine::Ref<StoreIAPManager>(this)));
  billing::BriselBilling::Init();
}

void StoreIAPManager::OnPurchaseClicked(const std::string& productId, std::function<void(bool)> callback) {
  if (scope_.Gone("OnPurchaseClicked")) {
    if (callback) callback(false);
    return;
  }
  if (!pending_.empty()) return;  // one purchase at a time
  pending_ = productId;
  pendingCb_ = std::move(callback);
  Launch(productId);
  if (connected_) billing::BriselBilling::Purchase(productId);
}

void StoreIAPManager::OnBillingConnected(bool success) {
  connected_ = success;
  if (!success) {
    engine::Debug::LogWarning("StoreIAPManager: the store did not connect");
    OnBillingPurchases(false, "", "");
    return;
  }
  if (!pending_.empty()) billing::BriselBilling::Purchase(pending_);
}

void StoreIAPManager::OnBillingPurchases(bool success, const std::string& productId, const std::string& orderId) {
  std::function<void(bool)> cb = std::move(pendingCb_);
  pending_.clear();
  pendingCb_ = nullptr;
  const bool granted = success && OnPurchaseConfirmed(productId, orderId);
  if (cb) cb(granted);
}

bool StoreIAPManager::OnPurchaseConfirmed(const std::string& productId, const std::string& orderId) {
  // Nothing could be granted without the game: the order stays open for a later delivery.
  if (scope_.Gone("OnPurchaseConfirmed")) return false;
  if (!grantedOrders_.insert(orderId.empty() ? productId : orderId).second) return false;
  Vosk::ILifeScope* scope = scope_.Get();
  auto* assets = scope ? scope->Get<AssetsManager>(false) : nullptr;
  auto* save = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr;
  if (assets && save && assets->Offers().gift_boatman.ContainsKey(productId)) {
    save->AddBuildEngineer();
    Send(scope->Get<BuyEngineerUIExecutor>(false), BuyEngineerPanelMsg::HidePanel);
  }
  if (auto tier = passTiers_.find(productId); tier != passTiers_.end()) {
    bought_.insert(productId);
    PassCardManager::I().OnUserBuyPassCardSucceed(static_cast<PassCardType>(tier->second));
  }
  return true;
}

}  // namespace Marovia
