/*
 * Takes in-app purchases from tap to reward. Products are registered once after launch;
 * OnPurchaseClicked probes the network, ContinuePurchase checks account and product and opens the
 * store, and the listener carries the answers to the main thread. A paid order is looked up in the
 * ledger, listed there, granted through GrantOrder and PurchaseCallback, flushed to disk and only
 * then settled with the store. Restored consumables take the same steps; owned packs skip the
 * ledger and rely on the grants' own guards. An empty products_ means that no product list has
 * arrived, and m_PurchaseInProgress holds back a second purchase.
 */
#include "store/offers/StoreIAPManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/bridges/BriselBilling.h"
#include "common/bridges/Pexo.h"
#include "common/records/RewardRecords.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/assets/SeasonalTables.h"
#include "data/assets/ShopTables.h"
#include "data/profile/UserManager.h"
#include "data/records/CounterRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "common/ads/ADJUST_KEY.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/web/WebRequest.h"
#include "framework/startup/StartupSettings.h"
#include "framework/storage/StorageSystem.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "online/track/TrackManager.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/storage/StorageSystem.h"
#include "game/skin/MaroviaSkinManager.h"
#include "people/visitors/VisitorManager.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "progression/collection/RoleCollectionManager.h"
#include "seasonal/christmas/ChristmasShopExecutor.h"
#include "seasonal/frog/FrogShopExecutor.h"
#include "store/offers/PurchaseLedger.h"
#include "seasonal/halloween/HallowmasShopExecutor.h"
#include "seasonal/halloween/HalloweenSysManager.h"
#include "seasonal/pass/EdPassCardModelManager.h"
#include "seasonal/pass/EdPassCardSysManager.h"
#include "seasonal/pass/TimePassCardSysManager.h"
#include "seasonal/pass/PassCardManager.h"
#include "store/offers/CDKEYGiftType.h"
#include "store/offers/DailyGiftExecutor.h"
#include "store/offers/DailyGiftPanelMsg.h"
#include "store/offers/InterstitialGiftPanelMsg.h"
#include "store/offers/InterstitialGiftUIExecutor.h"
#include "store/offers/SailingStarGiftExecutor.h"
#include "store/offers/SailingStarGiftPanelMsg.h"
#include "store/offers/SkinMergeGiftExecutor.h"
#include "store/offers/SkinMergeGiftPanelMsg.h"
#include "store/shop/SkinShopExecutor.h"
#include "store/shop/SkinShopPanelMsg.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/skin/MaroviaSkinPanelMsg.h"
#include "ui/hud/skin/MaroviaSkinUIExecutor.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "voyage/sailing/SailingManager.h"
#include "store/offers/GiftLimitationManager.h"
#include "store/offers/GiftManager.h"
#include "store/offers/ProgressGiftExecutor.h"
#include "store/offers/ProgressGiftPanelMsg.h"
#include "store/offers/SavingGiftExecutor.h"
#include "store/offers/SavingGiftPanelMsg.h"
#include "store/offers/TimeLimitatedGiftExecutor.h"
#include "store/offers/TimeLimitatedGiftPanelMsg.h"
#include "store/shop/AllNotEnoughPanelMsg.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/NotEnoughDiamondPanelMsg.h"
#include "store/shop/ShopPanelMsg.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "ui/building/BuyEngineerPanel.h"
#include "ui/building/BuyEngineerPanelMsg.h"
#include "ui/building/BuyEngineerUIExecutor.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "utility/dispatch/MainThreadDispatch.h"

namespace Marovia {

namespace billing = Brisel::Billing;
namespace mc = MaroviaCommon;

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
  void OnQueryProduct(const billing::BillingResult&, const std::vector<billing::ProductInfo>& list) override {
    // The table is read on the main thread, so it is filled there too.
    Post([list](StoreIAPManager& flow) { flow.OnProductAnswer(list); });
  }
  // The fields needed later are copied out before posting, since the work runs after this call has
  // returned. The state is passed on as it is; OnBillingPurchases gives it its meaning.
  void OnPurchases(const billing::BillingResult& result, const std::vector<billing::PurchaseInfo>& list) override {
    const int32_t state = result.state;
    std::vector<StoreIAPManager::PurchaseAnswer> answers;
    // Infos that are not valid or name no product are skipped without a message.
    for (const billing::PurchaseInfo& info : list)
      if (info.Valid && info.ProductConfig)
        answers.push_back({info.ProductConfig->Code, info.OrderId, info.ProductConfig->Price, info.GooglePurchaseToken,
                           info.ProductConfig->Type == StoreIAPManager::ConsumableKind});
    Post([state, answers](StoreIAPManager& flow) { flow.OnBillingPurchases(state, answers); });
  }
  void OnConsume(const billing::BillingResult&, const std::string&) override {}
  void OnQueryOrder(const billing::BillingResult& result, const std::string&,
                    const std::vector<billing::PurchaseInfo>& list) override {
    // A failed query tells nothing about the orders, so nothing is granted or settled; the next
    // connection asks again.
    if (!result.IsSuccess()) return;
    // An owned pack passes its grant again at every restore (its own guards keep it from
    // repeating), which is how a new or restored save gets it back. A consumable the store still
    // lists was never consumed, so its grant was never saved (or the consumption never reached the
    // store): it is granted once per order, as a confirmed purchase is.
    std::vector<StoreIAPManager::PurchaseAnswer> orders;
    for (const billing::PurchaseInfo& info : list) {
      if (!info.Valid || !info.ProductConfig) continue;
      orders.push_back({info.ProductConfig->Code, info.OrderId, info.ProductConfig->Price, info.GooglePurchaseToken,
                        info.ProductConfig->Type == StoreIAPManager::ConsumableKind});
    }
    // The orders of one answer are handled in one job, in the order the store listed them.
    Post([orders](StoreIAPManager& flow) {
      for (const StoreIAPManager::PurchaseAnswer& order : orders) flow.OnOrderListed(order);
    });
  }
  void OnQueryOrderHistory(const billing::BillingResult&, const std::vector<billing::PurchaseHistoryInfo>&) override {}

 private:
  // The work is copied into the queued job and runs later, so it must capture by value. Whether
  // the manager still lives is checked when the job runs, not when it is posted.
  template <class F>
  void Post(F work) {
    // A local copy, so that the job does not reach back into the listener.
    engine::Ref<StoreIAPManager> flow = flow_;
    Stagio_Tools::Components::MainThreadDispatch::InvokeAsync([flow, work]() {
      if (StoreIAPManager* live = flow.Get()) work(*live);
    });
  }
  engine::Ref<StoreIAPManager> flow_;
};

// One reward line of a grant's pop-up.
void StoreGrantShowReward(Vosk::ILifeScope* scope, mc::GoodsType type, int32_t value) {
  auto info = std::make_shared<GetRewardInfo>();
  info->RewardInfos.push_back(std::make_shared<RewardInfo>(type, value));
  if (auto* reward = scope->Get<GetRewardUIExecutor>(false)) reward->Show(sys::MakeArgs(info));
}

// A pack without entries counts as 0. The single-reward packs at the end of PurchaseCallback use
// this, so entries after the first do not count for them.
int32_t StoreGrantFirstValue(const GiftConfig& row) { return row.Infos.empty() ? 0 : row.Infos.front().GoodsValue; }

}  // namespace

StoreIAPManager::StoreIAPManager() = default;
StoreIAPManager::~StoreIAPManager() = default;

// Called with the scope of each new game. The ledger goes back to the file layer when that scope
// ends, because orders can still arrive then and must be recorded somewhere.
void StoreIAPManager::Init(Vosk::ILifeScope* scope) {
  // The ledger's writes join the game's saves while the game runs, and go to the file layer after.
  scope_.Bind(scope, [this] { ledger_.SetStorage(nullptr); });
  ledger_.SetStorage(scope ? scope->Get<Vosk::StorageSystem>(true) : nullptr);
  ++inits;
  // A purchase left open by an earlier game must not block the buttons of this one.
  m_PurchaseInProgress = false;
  // GrantSkinPack compares product ids with these to choose the skin. An id that equals none of
  // the dawn, halloween or christmas_b ids gets the Xmas skin there, so these must match the offer
  // table's keys.
  dawn_pack_a = "dawn_pack_a_cn";
  dawn_pack_a_v1 = "dawn_pack_a_v1";
  gift_halloween_a = "gift_halloween_a_cn";
  gift_christmas_a = "gift_christmas_a_cn";
  gift_christmas_b = "gift_christmas_b_cn";
  InitStagioPurchase();
}

// Nothing is registered before the platform library reports that its launch is complete. Orders
// kept from an earlier run are granted in the same callback, without waiting for the store to
// connect, since they are paid already.
void StoreIAPManager::InitStagioPurchase() {
  engine::Ref<StoreIAPManager> self(this);
  Brisel::Pexo::Pexo::SetOnLaunchCompleteAction([self] {
    if (StoreIAPManager* flow = self.Get()) {
      flow->RegisterProducts();
      flow->GrantWaitingOrders();
    }
  });
}

// Drops the fraction and converts to hundredths: 6.99 becomes 6 and then 600. The upper limit
// keeps the product within 32 bits, as 21,474,836 * 100 = 2,147,483,600 still fits and the next
// whole number would not. Negative, infinite or NaN prices give 0.
int32_t StoreIAPManager::RegisteredPrice(float configured) {
  const double whole = std::trunc(static_cast<double>(configured));
  if (!std::isfinite(whole) || whole < 0.0 || whole > 21'474'836.0) return 0;
  return static_cast<int32_t>(whole) * 100;
}

void StoreIAPManager::RegisterProducts() {
  // Registered once per run: the library keeps what it was given.
  if (launched_ || scope_.Gone("RegisterProducts")) return;
  Vosk::ILifeScope* scope = scope_.Get();
  auto* assets = scope ? scope->Get<AssetsManager>(false) : nullptr;
  if (!assets) {
    engine::Debug::LogWarning("StoreIAPManager: no tables to register products from");
    return;
  }
  // Set only once the tables are at hand, so a call that found none can be repeated later.
  launched_ = true;
  // The kind chosen here decides the whole later life of an order: a consumable goes through the
  // ledger and is consumed, so it can be bought again; a non-consumable stays owned, is
  // acknowledged and comes back with every restore.
  auto add = [this](const char* kind, const std::string& code, float price, const std::string& title) {
    // A row without a code could never be bought or granted.
    if (code.empty()) {
      engine::Debug::LogWarning("StoreIAPManager: a product row without a code is not registered (" + title + ")");
      return;
    }
    billing::ProductConfig product = billing::ProductConfig::Build(kind, code, RegisteredPrice(price), title, std::nullopt);
    registered_.push_back(product);
    billing::BriselBilling::AddProductConfig(product);
  };
  const OfferTables& offers = assets->Offers();
  if (const ConfigList<GoodsConfig>* diamonds = assets->Shop()._goodsConfig.Find(mc::GoodsType::diamond))
    for (const auto& row : *diamonds)
      if (row->CostType == mc::CostType::InApp) add(ConsumableKind, row->ChinaIosid, row->ChinaIosPrice, row->ChinaIosName);
  // Only the permanent skin packs are taken from this table. Packs of other types have to appear
  // in one of the tables below to be registered.
  for (const auto& [key, row] : offers._giftConfig) {
    switch (row->Type) {
      case GiftType::XMAS_Skin:
      case GiftType::Aurora_Skin:
      case GiftType::Hallowmas_Skin:
      case GiftType::Christmas_Skin:
      case GiftType::Frog_Skin: add(NonConsumableKind, key, row->ChinaIosPrice, row->ChinaIosName); break;
      default: break;
    }
  }
  for (const auto& [key, row] : offers.gift_skinMerge) add(NonConsumableKind, key, row->ChinaIosPrice, row->ChinaIosName);
  for (const auto& row : offers.piggyBankConfig) add(ConsumableKind, row->PayID, row->ChinaIosPrice, row->ChinaIosName);
  for (const auto& [key, row] : offers.gift_limitedtime) add(ConsumableKind, key, row->ChinaIosPrice, row->ChinaIosName);
  for (const auto& [key, row] : offers.gift_progress) add(ConsumableKind, key, row->ChinaIosPrice, row->ChinaIosName);
  for (const auto& [key, row] : offers.gift_endlessInapp) add(ConsumableKind, key, row->ChinaIosPrice, row->ChinaIosName);
  for (const auto& [key, row] : offers.gift_boatman) add(NonConsumableKind, key, row->ChinaIosPrice, row->ChinaIosName);
  for (const auto& [key, row] : offers.gift_daily)
    if (row->CostType == mc::CostType::InApp) add(ConsumableKind, key, row->ChinaIosPrice, row->ChinaIosName);
  for (const auto& [type, row] : offers._passCardGiftBagConfig)
    if (row->CostType == static_cast<int32_t>(mc::CostType::InApp))
      add(NonConsumableKind, row->PurchaseId(), row->ChinaIosPrice, row->ChinaIosName);
  for (const auto& [day, cards] : assets->Seasonal().HalloweenTimePassMemoryConfigDic)
    for (const auto& [card, row] : cards)
      if (row->CostType == mc::CostType::InApp) add(ConsumableKind, row->PayID, row->ChinaIosPrice, row->ChinaIosName);
  // The online-time pass's premium cards, each code once though several seasons may sell it.
  std::vector<std::string> timePassCodes;
  for (const auto& [season, days] : assets->Seasonal().SeasonIdTimePassCardConfigDic)
    for (const auto& [day, cards] : days)
      for (const auto& [card, row] : cards)
        if (row && row->IsVip == TimePassCardType::VipCard && row->CostType == mc::CostType::InApp &&
            std::find(timePassCodes.begin(), timePassCodes.end(), row->InappId) == timePassCodes.end()) {
          // The code is noted before it is registered, so the same code in another day or season
          // is passed over.
          timePassCodes.push_back(row->InappId);
          add(ConsumableKind, row->InappId, row->Price, row->InappId);
        }
  // The level pass's premium cards: bought anew each season, so consumable; each code once.
  std::vector<std::string> levelPassCodes;
  for (const auto& [season, cards] : assets->Seasonal().EDPassCardConfigCacheDatas)
    if (const auto* vip = cards.Find(EDPassCardType::Vip); vip && *vip && (*vip)->CostType == mc::CostType::InApp &&
                                                           std::find(levelPassCodes.begin(), levelPassCodes.end(),
                                                                     (*vip)->InappId) == levelPassCodes.end()) {
      levelPassCodes.push_back((*vip)->InappId);
      add(ConsumableKind, (*vip)->InappId, (*vip)->Price, (*vip)->InappId);
    }
  for (const auto& [id, row] : offers.OfflineLvUpConfigs)
    if (row->CostType == mc::CostType::InApp) add(NonConsumableKind, row->PayID, row->ChinaIosPrice, row->ChinaIosName);
  for (const ConfigDic<std::string, GiftConfig>* table :
       {&offers.InterstitialGift, &offers.gift_DiamondTimelimited, &offers.gift_EmpTimelimited, &offers.gift_CoinDisposable}) {
    // Of these four tables only the no-advert pack stays owned; the other three hold packs that
    // can be paid for more than once.
    const char* kind = table == &offers.InterstitialGift ? NonConsumableKind : ConsumableKind;
    for (const auto& [key, row] : *table)
      if (row->CostType == mc::CostType::InApp) add(kind, key, row->ChinaIosPrice, row->ChinaIosName);
  }
  // The listener is added before Init starts the connection, so that the first answer already
  // finds it. The products were handed over above for the same reason.
  billing::BriselBilling::AddBillingListener(std::make_shared<PurchaseListener>(engine::Ref<StoreIAPManager>(this)));
  billing::BriselBilling::Init();
}

// Null has two meanings here: no product list yet, or an id the store did not list. In the first
// case each call asks the store for the list, but the answer arrives later, so the caller shows a
// fallback for now.
const ProductData* StoreIAPManager::GetProductData(const std::string& productId) {
  if (products_.Count() == 0) {
    if (launched_) billing::BriselBilling::QueryProduct();
    return nullptr;
  }
  return products_.Find(productId);
}

// The first answer with products fills the table, and later ones are ignored, so pointers given
// out by GetProductData are not disturbed by a second list. An empty answer leaves the table empty
// and the next lookup asks again. Of two products with one code the first is kept.
void StoreIAPManager::OnProductAnswer(const std::vector<ProductData>& products) {
  if (products_.Count() > 0) return;
  for (const ProductData& p : products)
    if (!products_.ContainsKey(p.Code)) products_.Set(p.Code, p);
}

// Probes the network before anything else, so the purchase goes on in ContinuePurchase, possibly
// seconds after the tap. The callback hears false for every refusal on the way, and otherwise the
// result of the store's answer. It hears nothing if the manager itself is destroyed while the
// probe runs.
void StoreIAPManager::OnPurchaseClicked(const std::string& productId, engine::Ref<engine::Transform> tran,
                                         std::function<void(bool)> callback) {
  if (scope_.Gone("OnPurchaseClicked")) {
    if (callback) callback(false);
    return;
  }
  engine::Ref<StoreIAPManager> self(this);
  auto resume = [self, productId, tran, callback](bool online) {
    if (StoreIAPManager* flow = self.Get()) flow->ContinuePurchase(online, productId, tran, callback);
  };
  const StartupSettings& settings = StartupSettings::Current();
  const std::string& url = settings.probeUrl;
  if (url.empty()) {
    engine::Debug::LogWarning("Network error: no connectivity page is set");
    return resume(false);
  }
  auto request = engine::WebRequest::Create(url, "GET");
  // A missing or negative setting would leave no useful limit, so 3 seconds are used; a setting of
  // 5 is taken as it is.
  request->SetTimeout(settings.probeTimeoutSeconds > 0 ? settings.probeTimeoutSeconds : 3);
  request->SetDownloadBuffer();
  // The handler holds the request, which keeps it alive until it has completed. A page that
  // answers with an error status counts as offline too: only a full success lets the purchase go
  // on.
  request->SendWebRequest()->OnCompleted([request, resume](engine::AsyncOperation&) {
    bool online = false;
    switch (request->result()) {
      case engine::WebRequestResult::Success:
        engine::Debug::Log("Request Success");
        online = true;
        break;
      case engine::WebRequestResult::ProtocolError:
        engine::Debug::Log("Request failed with status code: " + std::to_string(request->responseCode()));
        break;
      default: engine::Debug::Log("Network error: " + request->error()); break;
    }
    resume(online);
  });
}

void StoreIAPManager::ShowConnectionToast() {
  Vosk::ILifeScope* scope = scope_.Get();
  if (auto* toast = scope ? scope->Get<ToastUIExecutor>(false) : nullptr)
    toast->Show(sys::MakeArgs(HudText::Get("Tips_des_connectionfailed")));
}

// The checks run from the general to the particular: game, network, account, product list, this
// product, purchase already running. Each refusal reports false and leaves the purchase state
// untouched; only the network and missing-list cases show the player a toast. The tracking call
// and the store come after all of them.
void StoreIAPManager::ContinuePurchase(bool online, const std::string& productId, engine::Ref<engine::Transform> tran,
                                       std::function<void(bool)> callback) {
  // Refers to the callback parameter, so it may be used only before that is moved into pendingCb_
  // below.
  auto refuse = [&callback] {
    if (callback) callback(false);
  };
  // Checked a second time, as the game may have ended while the probe was under way.
  if (scope_.Gone("OnPurchaseClicked")) return refuse();
  if (!online) {
    ShowConnectionToast();
    return refuse();
  }
  Vosk::ILifeScope* scope = scope_.Get();
  auto* cloud = scope->Get<RemoteGameSavingManager>(false);
  if (!cloud || !cloud->IsLogin()) {
    // The purchase is dropped: the player taps again once logged in.
    if (cloud) cloud->ShowBsLoginAndDownloadData(nullptr);
    else engine::Debug::LogWarning("StoreIAPManager: no cloud-save account to buy with");
    return refuse();
  }
  // Without a product list the store never answered, which the player sees as a failed connection.
  if (products_.Count() == 0) {
    engine::Debug::Log("初始化失败.");
    ShowConnectionToast();
    return refuse();
  }
  if (!products_.ContainsKey(productId)) {
    engine::Debug::Log("productId未初始化");
    return refuse();
  }
  // One purchase at a time: pendingCb_ and currencyIcon hold a single value each, and a second
  // purchase would overwrite those of the first.
  if (m_PurchaseInProgress) {
    engine::Debug::Log("购买进行中....");
    return refuse();
  }
  // The root stays null if no overlay canvas is found, and the store is still opened.
  engine::Transform* root = nullptr;
  if (engine::GameObject* overlay = engine::GameObject::Find("Canvas_overlay")) root = overlay->transform();
  if (auto* track = scope->Get<TrackManager>(false)) track->Pay_Start(productId, GiftPayTrackCount(productId));
  // The flag, the button and the callback are in place before the store is called, so an answer
  // finds them however quickly it comes.
  m_PurchaseInProgress = true;
  currencyIcon = tran;
  pendingCb_ = std::move(callback);
  billing::BriselBilling::Purchase(productId, root);
}

// Only sends the two queries. The answers come back through the listener to OnOrderListed, order
// by order, and grant whatever is still due.
void StoreIAPManager::RestorePurchases() {
  if (products_.Count() == 0) {
    engine::Debug::Log("初始化失败.");
    return;
  }
  billing::BriselBilling::QueryOrder(ConsumableKind);
  billing::BriselBilling::QueryOrder(NonConsumableKind);
}

// The round an offer is in when it is bought, for the piggy bank, the sailing-star packs and the
// endless packs; 1 for other products and whenever the offer records are not available. A piggy
// bank bought in its third round, with RoundCount 3, is reported with 3.
int32_t StoreIAPManager::GiftPayTrackCount(const std::string& productId) const {
  Vosk::ILifeScope* scope = scope_.Get();
  auto* assets = scope ? scope->Get<AssetsManager>(false) : nullptr;
  if (!assets || !GiftManager::Exists() || !GiftManager::I().IsInitialized()) return 1;
  const GiftManager& gifts = GiftManager::I();
  const OfferTables& offers = assets->Offers();
  for (const auto& row : offers.piggyBankConfig)
    if (row->PayID == productId) return gifts.giftSaveData ? gifts.giftSaveData->RoundCount : 1;
  if (offers.gift_limitedtime.ContainsKey(productId)) return gifts.SailingStarData ? gifts.SailingStarData->RoundCount : 1;
  if (offers.gift_endlessInapp.ContainsKey(productId)) return gifts.EndlessGiftData ? gifts.EndlessGiftData->RoundCount : 1;
  return 1;
}

void StoreIAPManager::OnBillingConnected(bool success) {
  if (!success) {
    engine::Debug::LogWarning("StoreIAPManager: the store did not connect");
    return;
  }
  // Every connection lists the owned packs again (the grant's guards keep them from repeating)
  // and the consumables the store still holds: paid orders whose grant was never saved.
  billing::BriselBilling::QueryOrder(NonConsumableKind);
  billing::BriselBilling::QueryOrder(ConsumableKind);
}

// State 1 carries paid orders and state 2 is a cancel. With another state nothing is granted; the
// purchase is closed and the callback hears false. Orders can also arrive with no purchase
// pending, in which case the callback is empty and the grants still run.
void StoreIAPManager::OnBillingPurchases(int32_t state, const std::vector<PurchaseAnswer>& purchases) {
  // Taken out of the member first: the callback may start another purchase, whose own callback
  // must not be cleared by this one.
  std::function<void(bool)> cb = std::move(pendingCb_);
  pendingCb_ = nullptr;
  bool granted = false;
  if (state == 1) {
    for (const PurchaseAnswer& p : purchases) {
      // The call stands on the left of the || on purpose. The other way round, the first granted
      // order would make the expression true early and the orders after it would never be
      // processed.
      granted = OnPurchaseConfirmed(p) || granted;
      m_PurchaseInProgress = false;
    }
  } else if (state == 2) {
    Vosk::ILifeScope* scope = scope_.Get();
    if (auto* track = scope ? scope->Get<TrackManager>(false) : nullptr) track->Pay_Cancel();
  }
  // Cleared for each state and for an empty list too, and before the callback, which can then
  // start the next purchase.
  m_PurchaseInProgress = false;
  if (cb) cb(granted);
}

// For callers without a purchase token: the order is treated as a consumable, and Settle has
// nothing to tell the store. Without an order id as well, the key is empty and each call grants
// again.
bool StoreIAPManager::OnPurchaseConfirmed(const std::string& productId, const std::string& orderId, int32_t price) {
  return OnPurchaseConfirmed(PurchaseAnswer{productId, orderId, price, "", true});
}

// Ends in one of three ways: granted before (settled again, false), no game to grant to (kept for
// later, false), or granted now (true). The key is the order id or, without one, the token's hash,
// so an order is recognised whichever of the two the store sends, as long as it sends the same
// one.
bool StoreIAPManager::OnPurchaseConfirmed(const PurchaseAnswer& p) {
  const std::string key = PurchaseLedger::KeyOf(p.orderId, p.token);
  if (ledger_.IsGranted(key)) {
    engine::Debug::Log("StoreIAPManager: the order of '" + p.code + "' was granted before");
    // Its grant is on disk: the store may let go of it (again).
    Settle(p);
    return false;
  }
  if (scope_.Gone("OnPurchaseConfirmed")) {
    // Kept for the next game, which grants it; the store lets go of it once that is on disk.
    if (ledger_.Keep({p.code, key, p.price})) {
      engine::Debug::LogWarning("StoreIAPManager: the order of '" + p.code + "' is kept for the next start");
      Settle(p);
    } else {
      engine::Debug::LogWarning("StoreIAPManager: the order of '" + p.code + "' stays with the store for the next start");
    }
    return false;
  }
  if (key.empty()) engine::Debug::LogWarning("StoreIAPManager: the order of '" + p.code + "' has no id; it is granted as delivered");
  else ledger_.MarkGranted(p.code, key);
  // The ledger lists the order before the grant, so a second delivery during or after it is
  // refused. Settle comes last, because the store forgets a consumed order and could not deliver
  // it again.
  GrantOrder(p.code, key, p.price);
  Settle(p);
  return true;
}

// Owned packs go straight to the restore path, which can run at each connection. A consumable in
// the list is a paid order not yet finished, so it passes the ledger as a fresh purchase does, and
// is granted only if its key is new.
void StoreIAPManager::OnOrderListed(const PurchaseAnswer& order) {
  if (!order.consumable) {
    OnOrderRestored(order.code);
    Settle(order);
    return;
  }
  const std::string key = PurchaseLedger::KeyOf(order.orderId, order.token);
  if (ledger_.IsGranted(key)) {
    // Granted and saved before; only its consumption never reached the store.
    engine::Debug::Log("StoreIAPManager: the restored order of " + order.code + " was granted before");
    Settle(order);
    return;
  }
  if (scope_.Gone("OnOrderRestored")) return;  // the store keeps it for the next connection
  engine::Debug::Log("StoreIAPManager: the order of '" + order.code + "' the store still holds is granted now");
  // Same order as for a confirmed purchase: list, grant, settle. An order without a key cannot be
  // listed and is granted as delivered.
  if (!key.empty()) ledger_.MarkGranted(order.code, key);
  GrantOrder(order.code, key, order.price);
  m_PurchaseInProgress = false;
  Settle(order);
}

// The last step for an order, safe to repeat for one that was settled before but is still listed
// by the store. An order without a token cannot be named to the store, so it is passed over.
void StoreIAPManager::Settle(const PurchaseAnswer& order) {
  if (order.token.empty()) return;
  // Only once the grant and the ledger are on disk: a kill before leaves the order with the store,
  // which lists it again at the next connection.
  if (!Vosk::StorageSystem::FlushAllWrites()) {
    engine::Debug::LogWarning("StoreIAPManager: the grant of '" + order.code + "' is not on disk yet; the store keeps the order");
    return;
  }
  // Consuming frees the product to be bought again; acknowledging confirms the sale and leaves it
  // owned.
  if (order.consumable) billing::BriselBilling::Consume(order.token);
  else billing::BriselBilling::Acknowledge(order.token);
}

// Pays one order and reports it. The scope is used without a null check, so callers must have
// tested scope_.Gone first, as all three do. orderId is the ledger key, which can be the token's
// hash instead of an id from the store.
void StoreIAPManager::GrantOrder(const std::string& productId, const std::string& orderId, int32_t price) {
  RecordPurchase(productId, true);
  PurchaseCallback(productId);
  if (auto* track = scope_.Get()->Get<TrackManager>(false)) {
    // Prices come in hundredths: 600 is reported as 6 units and 1200 as 12. Registered prices are
    // whole hundreds, so the limit of 699 lets the extra event start at 700, that is at 7 units.
    const int32_t units = price / 100;
    track->IAPMoneyCount_CN(static_cast<float>(units));
    track->ChinaIapPrice(units);
    if (price > 699) track->AdjustEvent_CN(ADJUST_KEY::cn_iap_7);
    track->PayCount();
    track->Pay_Ok(productId, orderId, GiftPayTrackCount(productId));
  }
}

// Pays the orders that were confirmed while no game ran. The tables and the save must be there, so
// it runs after launch and not when the ledger is read.
void StoreIAPManager::GrantWaitingOrders() {
  if (scope_.Gone("GrantWaitingOrders")) return;
  // The list is returned by value, so MarkGranted can take entries off the ledger's own list while
  // this loop runs.
  for (const PurchaseLedgerOrder& order : ledger_.WaitingOrders()) {
    // Asked before MarkGranted, which would make the answer true for each order with an id. An
    // order that was granted already is only taken off the waiting list.
    const bool before = ledger_.IsGranted(order.orderId);
    // Listed first: a grant that fails part-way is not paid twice.
    ledger_.MarkGranted(order.code, order.orderId);
    if (before) continue;
    engine::Debug::Log("StoreIAPManager: the order of '" + order.code + "' paid while no game ran is granted now");
    GrantOrder(order.code, order.orderId, order.price);
  }
  // What was granted is on disk before the game goes on.
  Vosk::StorageSystem::FlushAllWrites();
}

// Does the bookkeeping common to bought and restored products, before the goods are handed out.
// Each part is skipped on its own if its manager is absent, so a missing one does not hold up the
// rest.
void StoreIAPManager::RecordPurchase(const std::string& productId, bool confirmed) {
  // The very first purchase of the game opens the first-purchase offer.
  if (GiftManager::Exists() && GiftManager::I().IsInitialized()) GiftManager::I().AddFirstGiftGoodsId(productId);
  Vosk::ILifeScope* scope = scope_.Get();
  if (auto* limitation = scope ? scope->Get<GiftLimitationManager>(false) : nullptr) limitation->AddPurchaseCount();
  if (auto* cloud = scope ? scope->Get<RemoteGameSavingManager>(false) : nullptr) cloud->ResetManualUploadDT();
  engine::PlayerPrefs::Save();
  // A restored order was reported when it was bought; every connection restores the owned ones.
  if (confirmed)
    if (auto* track = scope ? scope->Get<TrackManager>(false) : nullptr) track->StoreCount();
}

// Runs the same grant as a purchase but without the sale's tracking. What an owned pack has
// already given is held back by the guards inside the grants, such as HadGiftID, not by the
// ledger.
void StoreIAPManager::OnOrderRestored(const std::string& productId) {
  if (scope_.Gone("OnOrderRestored")) return;
  RecordPurchase(productId, false);
  PurchaseCallback(productId);
  m_PurchaseInProgress = false;
  engine::Debug::Log("商品恢复成功:" + productId);
}

// The id is matched against the premium card of the season in the save, and an id sold by another
// season does nothing. PurchaseCallback calls this for each product, so a mismatch is the normal
// case and is not logged.
void StoreIAPManager::GrantLevelPassCard(const std::string& id) {
  Vosk::ILifeScope* scope = scope_.Get();
  auto* model = scope ? scope->Get<EdPassCardModelManager>(false) : nullptr;
  auto* system = scope ? scope->Get<EdPassCardSysManager>(false) : nullptr;
  const EDPassCardSaveData* data = model ? model->GetEdPassCardSaveData() : nullptr;
  const EDPassCardConfigCacheData* card = data && system ? system->GetEdPassCardConfig(data->PeriodId, EDPassCardType::Vip) : nullptr;
  if (!card || card->InappId != id) return;
  // Paid for the season the progress belongs to; a card held already takes nothing more.
  if (!model->BuyVip()) engine::Debug::LogWarning("StoreIAPManager: the level pass's premium card '" + id + "' was held already");
}

// Needs only the save, which is why PurchaseCallback can use it even before the offers are set up.
// The recorded id makes it work once: a restore at the next connection returns at the first line.
void StoreIAPManager::GrantEngineer(MaroviaSaveModel& save, const std::string& id) {
  if (save.HadGiftID(id)) return;
  save.AddBuildEngineer();
  Vosk::ILifeScope* scope = scope_.Get();
  Vosk::Send(scope ? scope->Get<BuyEngineerUIExecutor>(false) : nullptr, BuyEngineerPanelMsg::HidePanel);
  save.AddGiftID(id);
}

// Shared by bought and redeemed packs, which differ in the reason written with each reward and in
// the progress record. There is no check for an earlier grant: each call pays in full, and for
// purchases the ledger is what keeps an order from coming twice.
void StoreIAPManager::GrantProgressPack(const std::string& id, bool redeemed) {
  Vosk::ILifeScope* scope = scope_.Get();
  auto* assets = scope ? scope->Get<AssetsManager>(false) : nullptr;
  auto* save = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr;
  const ConfigRow<GiftConfig>* row = assets ? assets->Offers().gift_progress.Find(id) : nullptr;
  if (!row || !save || !GiftManager::Exists() || !GiftManager::I().IsInitialized()) return;
  GiftManager& gifts = GiftManager::I();
  auto* user = scope->Get<UserManager>(false);
  const mc::AddPropertyType reason = redeemed                          ? mc::AddPropertyType::cdkey
                                     : id == GiftManager::gift_sailing_b    ? mc::AddPropertyType::gift_sailing
                                     : id == GiftManager::gift_navigation_b ? mc::AddPropertyType::gift_navigation
                                                                            : mc::AddPropertyType::gift_luxurious;
  auto info = std::make_shared<GetRewardInfo>();
  for (const GiftInfo& goods : (*row)->Infos) {
    const int32_t v = goods.GoodsValue;
    switch (goods.GoodsType) {
      case mc::GoodsType::coin: {
        // The table value is not the amount paid: it is converted first, and the pop-up must show
        // the converted number to agree with the save.
        const int32_t coins = BuildingManager::I().ShopRewardCoin(v);
        save->AddCoin(coins, reason, false, "");
        info->RewardInfos.push_back(std::make_shared<RewardInfo>(goods.GoodsType, coins));
        break;
      }
      case mc::GoodsType::diamond:
        if (user) user->SetShopPayDiamond(v);
        save->AddDiamond(v, reason, false, "");
        info->RewardInfos.push_back(std::make_shared<RewardInfo>(goods.GoodsType, v));
        break;
      case mc::GoodsType::Oil:
        save->AddOil(v, reason, true, "", false);
        info->RewardInfos.push_back(std::make_shared<RewardInfo>(goods.GoodsType, v));
        break;
      case mc::GoodsType::EmployeeCertificate:
        save->AddEmployeeCertificate(v, reason, "");
        info->RewardInfos.push_back(std::make_shared<RewardInfo>(goods.GoodsType, v));
        break;
      default: break;
    }
  }
  // A redeemed pack always leaves a count of at least 1.
  if (redeemed && !gifts.GetProgressGiftId(id)) gifts.AddProgressGiftId(id, 0);
  gifts.AddProgressGiftId(id, 1);
  auto* shop = scope->Get<ShopPanelUIExecutor>(false);
  // With the shop open the rewards are shown by icons flying there; otherwise the pack's own panel
  // is closed and the reward pop-up opens. The goods are in the save by now, so this choice
  // affects only the display.
  if (shop && shop->GetPanel()) {
    // The icons fly from the last pressed button, a redeemed pack's too; once that button is gone
    // the flight is skipped.
    if (engine::Transform* from = currencyIcon.Get())
      for (const auto& reward : info->RewardInfos) Vosk::Send(shop, ShopPanelMsg::ShowAnima, from, reward->Type);
    Vosk::Send(shop, ShopPanelMsg::UpdateCurrencyGiftItem);
  } else {
    Vosk::Send(scope->Get<ProgressGiftExecutor>(false), ProgressGiftPanelMsg::HidePanel);
    if (auto* reward = scope->Get<GetRewardUIExecutor>(false)) reward->Show(sys::MakeArgs(info));
  }
  save->AddGiftID(id);
}

// Codes for the three progress packs and the skin pack reach their grants without the store or the
// ledger. An unknown type does nothing.
void StoreIAPManager::CDKEYPurchase(int32_t giftType) {
  if (scope_.Gone("CDKEYPurchase")) return;
  switch (static_cast<CDKEYGiftType>(giftType)) {
    case CDKEYGiftType::CDKEYGift_Sailing: CDKEYProgressGift(GiftManager::gift_sailing_b); break;
    case CDKEYGiftType::CDKEYGift_Navigation: CDKEYProgressGift(GiftManager::gift_navigation_b); break;
    case CDKEYGiftType::CDKEYGift_Luxurious: CDKEYProgressGift(GiftManager::gift_luxurious_b); break;
    case CDKEYGiftType::CDKEYGift_Skin: CDKEYSkinGift(); break;
    default: break;
  }
}

void StoreIAPManager::CDKEYProgressGift(const std::string& id) { GrantProgressPack(id, true); }

// Relies on CDKEYPurchase having checked the scope. The pack is the same one the store sells under
// dawn_pack_a, and redeeming it records the same id, so the two ways share one "had it" mark.
void StoreIAPManager::CDKEYSkinGift() {
  Vosk::ILifeScope* scope = scope_.Get();
  auto* assets = scope->Get<AssetsManager>(false);
  auto* save = scope->Get<MaroviaSaveModel>(false);
  const auto* goods = assets ? assets->Offers()._giftValue.Find(dawn_pack_a) : nullptr;
  if (!save || !goods || !*goods) return;
  auto* skins = scope->Get<MaroviaSkinManager>(false);
  auto* user = scope->Get<UserManager>(false);
  // Read before AddGiftID below. The diamonds are paid only if the pack was never had, bought or
  // redeemed; a second redemption brings the skin step alone.
  const bool bought = save->HadGiftID(dawn_pack_a);
  for (const GiftInfo& entry : **goods) {
    if (entry.GoodsType == mc::GoodsType::Skin) {
      // Every redemption hands the skin over; the skin manager keeps an owned one as it is.
      if (skins) skins->AddSkin(mc::MaroviaSkinType::BreakIce, mc::PropertyType::Skin_dawn_pack_a, mc::AddPropertyType::cdkey, false);
      if (GiftManager::Exists() && GiftManager::I().IsInitialized()) GiftManager::I().SetGiftState(GiftType::Aurora_Skin);
    } else if (entry.GoodsType == mc::GoodsType::diamond && !bought) {
      if (user) user->SetShopPayDiamond(entry.GoodsValue);
      save->AddDiamond(entry.GoodsValue, mc::AddPropertyType::cdkey, true, "");
      StoreGrantShowReward(scope, mc::GoodsType::diamond, entry.GoodsValue);
    }
  }
  save->AddGiftID(dawn_pack_a);
  Vosk::Send(scope->Get<SkinShopExecutor>(false), SkinShopPanelMsg::HideShipShopPanel);
}

// Adds one reward to the save and one line to the pop-up's list. A type it does not know returns
// false and leaves both untouched, so callers must handle skins, visitors and decorations
// themselves. refreshDiamond matters for diamonds only.
bool StoreIAPManager::GrantGoods(MaroviaSaveModel& save, mc::GoodsType type, int32_t v, mc::AddPropertyType reason,
                                 bool refreshDiamond, const std::string& eventId, RewardList& rewards) {
  Vosk::ILifeScope* scope = scope_.Get();
  auto* user = scope ? scope->Get<UserManager>(false) : nullptr;
  // The amount shown equals the amount paid; for coins that is the converted value, not v.
  int32_t shown = v;
  switch (type) {
    case mc::GoodsType::coin:
      shown = BuildingManager::I().ShopRewardCoin(v);
      save.AddCoin(shown, reason, false, eventId);
      break;
    case mc::GoodsType::diamond:
      if (user) user->SetShopPayDiamond(v);
      save.AddDiamond(v, reason, refreshDiamond, eventId);
      break;
    case mc::GoodsType::Oil: save.AddOil(v, reason, true, eventId, false); break;
    case mc::GoodsType::EmployeeCertificate: save.AddEmployeeCertificate(v, reason, eventId); break;
    case mc::GoodsType::Invest: save.AddInvest(v, reason, eventId); break;
    default: return false;
  }
  rewards.push_back(std::make_shared<RewardInfo>(type, shown));
  return true;
}

// The visitors' data is made first in either case; only the way they appear differs. The reveal
// panel needs a save whose tutorial has passed MissionReward and no tutorial running, and
// otherwise the plain animation is used.
void StoreIAPManager::ReplenishSpecialVisitor(const std::vector<mc::RoleType>& roleTypes) {
  Vosk::ILifeScope* scope = scope_.Get();
  // A pack without visitors brings nobody aboard.
  if (!scope || roleTypes.empty()) return;
  auto list = VisitorManager::I().ReplenishSpecialVisitorData(roleTypes, false, false);
  auto* save = scope->Get<MaroviaSaveModel>(false);
  const bool tutorial = TutorialManager::Runs(scope->Get<TutorialManager>(false));
  if (tutorial || !save || !save->TutorialData || !save->TutorialData->MissionReward) {
    VisitorManager::I().ReplenishSpecialVisitorAnim(false);
    return;
  }
  if (auto* panel = scope->Get<NewRolePanelExecutor>(false)) panel->Show(sys::MakeArgs(list));
}

// Hands over a skin pack once per save. A restored pack comes here again at each connection:
// HadGiftID then stops the goods at the first entry, and only the id and the two panel messages
// are repeated.
void StoreIAPManager::GrantSkinPack(MaroviaSaveModel& save, const std::string& id, const std::vector<GiftInfo>& goods) {
  Vosk::ILifeScope* scope = scope_.Get();
  auto* skins = scope->Get<MaroviaSkinManager>(false);
  GiftManager& gifts = GiftManager::I();
  // Every entry of the first delivery is granted: the id is recorded after the loop.
  const bool bought = save.HadGiftID(id);
  // The reason is chosen by id and used for the diamonds; the skins below carry their own. An id
  // outside the three is booked as Dawn_pack.
  const mc::AddPropertyType reason = id == gift_halloween_a   ? mc::AddPropertyType::gift_halloween_a
                                     : id == gift_christmas_a ? mc::AddPropertyType::gift_christmas_a
                                     : id == gift_christmas_b ? mc::AddPropertyType::gift_christmas_b
                                                              : mc::AddPropertyType::Dawn_pack;
  for (const GiftInfo& entry : goods) {
    if (bought) break;
    switch (entry.GoodsType) {
      case mc::GoodsType::Skin:
        // The skin follows from the product id, not from the entry. Each branch hands over the
        // skin, marks the offer as taken and closes the shop page that sells it; a new skin pack
        // needs its own branch, or it ends in the last one.
        if (id == dawn_pack_a || id == dawn_pack_a_v1) {
          if (skins) skins->AddSkin(mc::MaroviaSkinType::BreakIce, mc::PropertyType::Skin_dawn_pack_a, mc::AddPropertyType::Dawn_pack, false);
          gifts.SetGiftState(GiftType::Aurora_Skin);
          Vosk::Send(scope->Get<SkinShopExecutor>(false), SkinShopPanelMsg::HideShipShopPanel);
        } else if (id == gift_halloween_a) {
          if (skins) skins->AddSkin(mc::MaroviaSkinType::Hallowmas, mc::PropertyType::Skin_gift_halloween_a, mc::AddPropertyType::gift_halloween_a, false);
          gifts.SetSkinGiftState(GiftType::Hallowmas_Skin);
          Vosk::Send(scope->Get<HallowmasShopExecutor>(false), HallowmasShopPanelMsg::HideShipShopPanel);
        } else if (id == gift_christmas_b) {
          if (skins) skins->AddSkin(mc::MaroviaSkinType::Frog, mc::PropertyType::Skin_gift_christmas_b, mc::AddPropertyType::gift_christmas_b, false);
          gifts.SetSkinGiftState(GiftType::Frog_Skin);
          Vosk::Send(scope->Get<FrogShopExecutor>(false), FrogShopPanelMsg::HideShipShopPanel);
        } else {
          if (skins) skins->AddSkin(mc::MaroviaSkinType::Xmas, mc::PropertyType::Skin_gift_christmas_a, mc::AddPropertyType::gift_christmas_a, false);
          gifts.SetSkinGiftState(GiftType::Christmas_Skin);
          Vosk::Send(scope->Get<ChristmasShopExecutor>(false), ChristmasShopPanelMsg::HideShipShopPanel);
        }
        break;
      case mc::GoodsType::Visitor: ReplenishSpecialVisitor({static_cast<mc::RoleType>(entry.GoodsId)}); break;
      case mc::GoodsType::diamond: {
        auto* user = scope->Get<UserManager>(false);
        if (user) user->SetShopPayDiamond(entry.GoodsValue);
        save.AddDiamond(entry.GoodsValue, reason, true, "");
        break;
      }
      default: break;
    }
  }
  save.AddGiftID(id);
  // Sent after the goods and the id are recorded, so that the panels close on a finished purchase.
  Vosk::Send(scope->Get<MaroviaSkinUIExecutor>(false), MaroviaSkinPanelMsg::InvokeHidePanel);
  Vosk::Send(scope->Get<SkinMergeGiftExecutor>(false), SkinMergeGiftPanelMsg::HidePanel);
}

// The bundle's entries name other packs, so its goods are found in two steps: each ChinaGiftId is
// looked up and that pack's entries are read. The caller has checked HadGiftID, since nothing here
// would stop a second payment.
void StoreIAPManager::GrantComboPack(MaroviaSaveModel& save, const std::string& id, const GiftConfig& row) {
  Vosk::ILifeScope* scope = scope_.Get();
  auto* assets = scope->Get<AssetsManager>(false);
  auto* skins = scope->Get<MaroviaSkinManager>(false);
  int32_t diamonds = 0;
  std::vector<mc::RoleType> roles;
  for (const GiftInfo& part : row.Infos) {
    // A part that the table does not know is skipped, and the other parts are still paid.
    const auto* sub = assets ? assets->Offers()._giftValue.Find(part.ChinaGiftId) : nullptr;
    if (!sub || !*sub) continue;
    for (const GiftInfo& entry : **sub) {
      // Diamonds and visitors are only collected here. Three packs with 100 diamonds each become a
      // single payment of 300, and the visitors arrive together in one reveal instead of three.
      if (entry.GoodsType == mc::GoodsType::diamond) diamonds += entry.GoodsValue;
      else if (entry.GoodsType == mc::GoodsType::Visitor) roles.push_back(static_cast<mc::RoleType>(entry.GoodsId));
      else if (entry.GoodsType == mc::GoodsType::Skin && skins) {
        if (part.ChinaGiftId == gift_halloween_a)
          skins->AddSkin(mc::MaroviaSkinType::Hallowmas, mc::PropertyType::Skin_gift_halloween_a, mc::AddPropertyType::gift_combopack_a, true);
        else if (part.ChinaGiftId == gift_christmas_a)
          skins->AddSkin(mc::MaroviaSkinType::Xmas, mc::PropertyType::Skin_gift_christmas_a, mc::AddPropertyType::gift_combopack_a, true);
        else
          skins->AddSkin(mc::MaroviaSkinType::Frog, mc::PropertyType::Skin_gift_christmas_b, mc::AddPropertyType::gift_combopack_a, true);
      }
    }
  }
  if (auto* user = scope->Get<UserManager>(false)) user->SetShopPayDiamond(diamonds);
  save.AddDiamond(diamonds, mc::AddPropertyType::gift_combopack_a, true, "");
  ReplenishSpecialVisitor(roles);
  GiftManager::I().SetExteralGiftState(GiftType::ShinMergeGift);
  Vosk::Send(scope->Get<SkinMergeGiftExecutor>(false), SkinMergeGiftPanelMsg::HidePanel);
  save.AddGiftID(id);
  if (!TutorialManager::Runs(scope->Get<TutorialManager>(false)) && save.TutorialData && save.TutorialData->ManualOperation)
    if (auto* list = scope->Get<MaroviaSkinUIExecutor>(false)) list->Show();
}

// Pays one tier of the offer. Both the goods and the purchase count hang on the tier's table key,
// so the id of the order is enough to grant it after a restart.
void StoreIAPManager::GrantSailingStarPack(MaroviaSaveModel& save, const std::string& id) {
  Vosk::ILifeScope* scope = scope_.Get();
  GiftManager& gifts = GiftManager::I();
  auto info = std::make_shared<GetRewardInfo>();
  auto* assets = scope->Get<AssetsManager>(false);
  // The bought tier's own saved choices and its fixed item: the pending map the pay button filled
  // may belong to another tier tapped meanwhile, or to nothing (a restart, a restore).
  const std::shared_ptr<const SelectableConfig>* tier = assets ? assets->Offers().gift_limitedtime.Find(id) : nullptr;
  bool complete = false;
  sys::Dictionary<mc::GoodsType, int32_t> goods;
  if (tier && *tier) goods = gifts.SailingStarGoodsOf(**tier, &complete);
  if (!complete)
    engine::Debug::LogWarning("StoreIAPManager: the sailing-star pack '" + id + "' has no full choice saved; it pays what there is");
  for (const auto& [type, amount] : goods)
    GrantGoods(save, type, amount, mc::AddPropertyType::gift_limitedtime, false, id, info->RewardInfos);
  // Paid once: a later purchase builds its own.
  gifts.AddPaySailingStarGoodsDic({});
  // Counted before the loop below, which has to see this tier as bought to notice that it was the
  // last one.
  gifts.AddSalingStarPayCount(id);
  Vosk::Send(scope->Get<SailingStarGiftExecutor>(false), SailingStarGiftPanelMsg::BuyGoodsRefreshUI);
  if (auto* reward = scope->Get<GetRewardUIExecutor>(false)) reward->Show(sys::MakeArgs(info));
  save.AddGiftID(id);
  // Counted under the table key, the id each pack is bought and counted under.
  int32_t open = 0;
  if (assets)
    for (const auto& [key, row] : assets->Offers().gift_limitedtime)
      if (gifts.GetSalingStarPayCount(key) < 1) ++open;
  // The offer ends when each tier has been bought at least once. With three tiers counted 1, 2 and
  // 0 one is still open and the offer stays.
  if (open == 0) gifts.EndSailingStarGift();
}

// Pays one in-app step of the endless offer. Coins and decorations are handled here, as their
// values need special treatment; other types go through GrantGoods with the value cut to a whole
// number.
void StoreIAPManager::GrantEndlessRow(MaroviaSaveModel& save, const std::string& id, const EndlessGiftConfig& row) {
  Vosk::ILifeScope* scope = scope_.Get();
  auto* assets = scope->Get<AssetsManager>(false);
  auto info = std::make_shared<GetRewardInfo>();
  info->Type = mc::GetRewardPanelType::EndlessGift;
  // Stands for "no building" until a decoration entry sets the real type.
  info->BuildingType = static_cast<mc::BuildingType>(-1);
  for (const EndlessGiftInfo& entry : row.Infos) {
    if (entry.GoodsType == mc::GoodsType::coin) {
      const int32_t coins = static_cast<int32_t>(std::ceil(BuildingManager::I().ShopRewardCoin(entry.GoodsValue)));
      save.AddCoin(coins, mc::AddPropertyType::gift_endless, false, "");
      info->RewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::coin, coins));
    } else if (entry.GoodsType == mc::GoodsType::DIYShin) {
      // For a decoration GoodsValue is the building's id, not an amount; the facility and order
      // numbers name the item inside it. The pop-up shows it as one piece.
      const int32_t bId = static_cast<int32_t>(entry.GoodsValue);
      BuildingManager::I().PresentedDiyItem(bId, entry.FacilitiesId, entry.OrderId);
      info->RewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::DIYShin, 1));
      if (const BuildingConfig* building = assets ? assets->GetBuildingInfo(bId) : nullptr) {
        info->BuildingType = building->BType;
        try {
          for (const DIYItemDetail& detail : assets->GetDIYItemInfo(building->BType, entry.FacilitiesId).Details)
            if (detail.Order == entry.OrderId) info->diyShinId = detail.Texture;
        } catch (const std::out_of_range& e) {
          // The decoration is granted; the pop-up only lacks its picture.
          engine::Debug::LogWarning(std::string("StoreIAPManager: ") + e.what());
        }
      }
    } else {
      GrantGoods(save, entry.GoodsType, static_cast<int32_t>(entry.GoodsValue), mc::AddPropertyType::gift_endless, false, "",
                 info->RewardInfos);
    }
  }
  // The offer's progress is kept by the row's own Id, while the gift list takes the product id, so
  // the two must not be swapped.
  GiftManager::I().AddEndPayId(row.Id);
  if (auto* reward = scope->Get<GetRewardUIExecutor>(false)) reward->Show(sys::MakeArgs(info));
  save.AddGiftID(id);
}

// Currencies go through GrantGoods, while decorations and role shreds are handed to their own
// managers. The rewards are gathered in a shared list because the panel's message takes it along
// for its animation.
void StoreIAPManager::GrantDailyPack(MaroviaSaveModel& save, const std::string& id, const GiftConfig& row) {
  Vosk::ILifeScope* scope = scope_.Get();
  mc::RoleType reveal = mc::RoleType::None;
  auto rewards = std::make_shared<RewardList>();
  for (const GiftInfo& entry : row.Infos) {
    switch (entry.GoodsType) {
      case mc::GoodsType::coin:
      case mc::GoodsType::diamond:
      case mc::GoodsType::Oil:
      case mc::GoodsType::EmployeeCertificate:
        GrantGoods(save, entry.GoodsType, entry.GoodsValue, mc::AddPropertyType::gift_daily, false, "", *rewards);
        break;
      case mc::GoodsType::DIYShin:
        BuildingManager::I().PresentedDiyItem(entry.GoodsValue, entry.FacilitiesId, entry.OrderId);
        rewards->push_back(std::make_shared<RewardInfo>(mc::GoodsType::DIYShin, 1));
        break;
      case mc::GoodsType::RoleShred:
        // Adding shreds can return several reward lines and a role to reveal. With more than one
        // shred entry in a pack the last result sets the role that is shown.
        if (auto* roles = scope->Get<RoleCollectionManager>(false)) {
          if (auto shred = roles->AddRoleShred(static_cast<mc::RoleType>(entry.GoodsId), entry.GoodsValue,
                                               mc::AddPropertyType::gift_daily, true, mc::RoleType::None)) {
            rewards->insert(rewards->end(), shred->Rewards.begin(), shred->Rewards.end());
            reveal = shred->ShowReplenishRole;
          }
        }
        break;
      default: break;
    }
  }
  // The pack is recorded as paid before the panel is told to refresh its items, so that it reads
  // the new state.
  GiftManager::I().AddDailyPayId(id);
  GiftManager::I().ADDExpDemand();
  auto* daily = scope->Get<DailyGiftExecutor>(false);
  if (!rewards->empty()) Vosk::Send(daily, DailyGiftPanelMsg::RewardAnimation, rewards, reveal);
  Vosk::Send(daily, DailyGiftPanelMsg::RefreshItemInfo);
  save.AddGiftID(id);
}

// Finds out what a product is by looking its id up in each table, and pays whatever matches. It
// does not know whether the order is new: packs that can be restored need a guard here or in their
// grant, while consumables count on the ledger having let each order through once.
void StoreIAPManager::PurchaseCallback(const std::string& id) {
  Vosk::ILifeScope* scope = scope_.Get();
  auto* assets = scope ? scope->Get<AssetsManager>(false) : nullptr;
  auto* save = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr;
  if (!assets || !save) return;
  auto* user = scope->Get<UserManager>(false);
  if (!GiftManager::Exists() || !GiftManager::I().IsInitialized()) {
    // The offer records decide bonuses and rounds: without them only the engineer pack is granted.
    if (assets->Offers().gift_boatman.ContainsKey(id)) GrantEngineer(*save, id);
    else engine::Debug::LogWarning("StoreIAPManager: '" + id + "' is not granted before the offers are set up");
    return;
  }
  GiftManager& gifts = GiftManager::I();
  const OfferTables& offers = assets->Offers();
  // Each table that knows the id does its part; ids are unique across the tables.
  if (const ConfigRow<GoodsConfig>* row = assets->Shop()._goodsValue.Find(id)) {
    // The first purchase of a shop item adds Off as a bonus, and the id is recorded so that it is
    // added once. With Value 60 and Off 60, the first purchase pays 120 and later ones 60.
    int32_t amount = (*row)->Value;
    if (!gifts.IsShopDoubleDiamond(id)) {
      amount += (*row)->Off;
      gifts.AddShopDoubleDiamondId(id);
    }
    auto* shop = scope->Get<ShopPanelUIExecutor>(false);
    const bool shopOpen = shop && shop->GetPanel();
    if (user) user->SetShopPayDiamond(amount);
    // With the shop open the counter is not refreshed at once; the shop's own messages below bring
    // it up to date.
    save->AddDiamond(amount, mc::AddPropertyType::Store, !shopOpen, "");
    // The diamonds fly from the pressed button; a restored or late purchase whose button is gone
    // skips the flight.
    if (engine::Transform* from = currencyIcon.Get()) Vosk::Send(shop, ShopPanelMsg::ShowAnima, from, mc::GoodsType::diamond);
    Vosk::Send(shop, ShopPanelMsg::UpdateDiamondItem);
    if (save->ShopAdData && save->ShopAdData->PayCount == 0) save->ShopPayCount();
  }
  for (const auto& row : offers.piggyBankConfig) {
    if (row->PayID != id) continue;
    // The pot is copied before SavingPayMaxCount touches the records, so the payment does not
    // depend on what that call leaves in them.
    const int32_t amount = gifts.giftSaveData ? gifts.giftSaveData->SavingGiftDiamond : 0;
    if (amount >= 1) {
      gifts.SavingPayMaxCount();
      if (user) user->SetShopPayDiamond(amount);
      save->AddDiamond(amount, mc::AddPropertyType::savingpot, false, "");
      Vosk::Send(scope->Get<MainUIExecutor>(false), MainPanelMsg::RefreshSavingDiamond);
      Vosk::Send(scope->Get<SavingGiftExecutor>(false), SavingGiftPanelMsg::HidePanel);
      StoreGrantShowReward(scope, mc::GoodsType::diamond, amount);
    }
    break;  // the first row of the code only
  }
  if (const auto* goods = offers._giftValue.Find(id); goods && *goods) GrantSkinPack(*save, id, **goods);
  // The combo grant has no guard of its own, so the check stands here. A restored bundle stops at
  // this line.
  if (const ConfigRow<GiftConfig>* row = offers.gift_skinMerge.Find(id); row && !save->HadGiftID(id))
    GrantComboPack(*save, id, **row);
  if (offers.gift_limitedtime.ContainsKey(id)) GrantSailingStarPack(*save, id);
  if (offers.gift_progress.ContainsKey(id)) GrantProgressPack(id, false);
  if (const ConfigRow<EndlessGiftConfig>* row = offers.gift_endlessInapp.Find(id)) GrantEndlessRow(*save, id, **row);
  if (const ConfigRow<GiftConfig>* row = offers.gift_daily.Find(id)) GrantDailyPack(*save, id, **row);
  // Pass tiers are flags, only ever set: every delivery passes them on again.
  for (const auto& [type, row] : offers._passCardGiftBagConfig)
    if (row->PurchaseId() == id) PassCardManager::I().OnUserBuyPassCardSucceed(row->Id);
  if (!save->HadGiftID(id))
    if (auto* halloween = scope->Get<HalloweenSysManager>(false))
      for (const auto& [day, cards] : assets->Seasonal().HalloweenTimePassMemoryConfigDic)
        for (const auto& [card, row] : cards)
          if (row->PayID == id) halloween->OnUserBuyPassCardSucceed(row->Days, row->IsVip);
  // A premium card of the online-time pass: the days of the running season that sell it.
  if (auto* timePass = scope->Get<TimePassCardSysManager>(false))
    if (const auto* days = timePass->TimePassCardCacheConfigs()) {
      // The days are collected first and granted afterwards, so the card table is not being walked
      // while a grant runs.
      std::vector<int32_t> bought;
      for (const auto& [day, cards] : *days)
        if (const auto* vip = cards.Find(TimePassCardType::VipCard); vip && *vip && (*vip)->InappId == id)
          bought.push_back(day);
      for (int32_t day : bought) timePass->OnUserBuyPassCardSucceed(day, 1);
    }
  GrantLevelPassCard(id);
  for (const auto& [assistant, row] : offers.OfflineLvUpConfigs) {
    if (row->PayID != id || save->HadGiftID(id)) continue;
    auto* sailing = scope->Get<SailingManager>(false);
    // The extra coins are worked out before ClearOfflineRevenue empties what they are based on.
    // The id is recorded inside the loop, so a second row with the same PayID is passed over.
    const int32_t coins = sailing ? sailing->BuyAssistantExtraCoin(row->AssistantId) : 0;
    save->AddCoin(coins, mc::AddPropertyType::offline_benefits, true, "");
    const auto* tutorial = scope->Get<TutorialManager>(false);
    if (!TutorialManager::Runs(tutorial) && save->TutorialData && save->TutorialData->ManualOperation)
      StoreGrantShowReward(scope, mc::GoodsType::coin, coins);
    if (sailing) sailing->ClearOfflineRevenue(row->AssistantId);
    OfflineIAPManager::I().SaveOfflineIAP(row->AssistantId);
    save->AddGiftID(id);
  }
  if (offers.gift_boatman.ContainsKey(id)) GrantEngineer(*save, id);
  for (const auto& [code, row] : offers.InterstitialGift) {
    // Guarded by the gift list, since this pack is owned and comes back with each restore.
    if (code != id || save->HadGiftID(id)) continue;
    gifts.SetInterstitialGiftShowBtn(id);
    Vosk::Send(scope->Get<InterstitialGiftUIExecutor>(false), InterstitialGiftPanelMsg::HidePanel);
    save->AddGiftID(id);
  }
  if (const ConfigRow<GiftConfig>* row = offers.gift_DiamondTimelimited.Find(id)) {
    // The save is credited first, then the offer is ended, then the panels are closed: the offer's
    // own panel and the shortage pop-up that can have led to it.
    const int32_t amount = StoreGrantFirstValue(**row);
    if (user) user->SetShopPayDiamond(amount);
    save->AddDiamond(amount, mc::AddPropertyType::gift_completion, false, id);
    StoreGrantShowReward(scope, mc::GoodsType::diamond, amount);
    gifts.EndTimeLimitedGift(GiftType::gift_DiamondTimelimited);
    Vosk::Send(scope->Get<TimeLimitatedGiftExecutor>(false), TimeLimitatedGiftPanelMsg::HidePanel, true);
    Vosk::Send(scope->Get<NotEnoughDiamondExecutor>(false), NotEnoughDiamondPanelMsg::ClosePanel);
  }
  if (const ConfigRow<GiftConfig>* row = offers.gift_EmpTimelimited.Find(id)) {
    const int32_t amount = StoreGrantFirstValue(**row);
    save->AddEmployeeCertificate(amount, mc::AddPropertyType::gift_completion, id);
    StoreGrantShowReward(scope, mc::GoodsType::EmployeeCertificate, amount);
    gifts.EndTimeLimitedGift(GiftType::gift_EmpTimelimited);
    Vosk::Send(scope->Get<TimeLimitatedGiftExecutor>(false), TimeLimitatedGiftPanelMsg::HidePanel, true);
    Vosk::Send(scope->Get<AllNotEnoughUIExecutor>(false), AllNotEnoughPanelMsg::HidePanelInvoke);
  }
  if (const ConfigRow<GiftConfig>* row = offers.gift_CoinDisposable.Find(id)) {
    // The converted amount is kept in one variable, so that the save and the pop-up show the same
    // number.
    const int32_t coins = BuildingManager::I().ShopRewardCoin(StoreGrantFirstValue(**row));
    save->AddCoin(coins, mc::AddPropertyType::gift_completion, false, id);
    StoreGrantShowReward(scope, mc::GoodsType::coin, coins);
    gifts.EndDisposableGift(GiftType::gift_CoinDisposable, true);
    gifts.IsShowPanelTip = false;
    Vosk::Send(scope->Get<TimeLimitatedGiftExecutor>(false), TimeLimitatedGiftPanelMsg::HidePanel, true);
    Vosk::Send(scope->Get<AllNotEnoughUIExecutor>(false), AllNotEnoughPanelMsg::HidePanelInvoke);
  }
}

}  // namespace Marovia
