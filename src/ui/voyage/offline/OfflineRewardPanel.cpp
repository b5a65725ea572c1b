#include "ui/voyage/offline/OfflineRewardPanel.h"

#include <cmath>

#include "common/ads/ADManager.h"
#include "common/bignum/BigNum.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/MiscConfigRecords.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "online/track/TrackManager.h"
#include "runtime/text/Formatter.h"
#include "store/offers/StoreIAPManager.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/voyage/offline/OfflineExecutors.h"
#include "ui/voyage/offline/OfflineToggleInfo.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

using Vosk::Service;

namespace mc = MaroviaCommon;

namespace {

void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
void SetActive(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
const sys::EventKey kAdKey{nullptr, "OfflineRewardPanel.UpdateAdBtn"};

}  // namespace

OfflineRewardPanel::AssistantLook OfflineRewardPanel::LookOf(OfflineRoleType id) {
  using A = mc::AddPropertyType;
  switch (id) {
    case OfflineRoleType::VisitorName_400047: return {"offline_benefits_1", A::offline_benefits_1, "<color=#ABF827>"};
    case OfflineRoleType::VisitorName_400048: return {"offline_benefits_5", A::offline_benefits_5, "<color=#ABF827>"};
    case OfflineRoleType::VisitorName_400049: return {"offline_benefits_6", A::offline_benefits_6, "<color=#FFE345>"};
    case OfflineRoleType::VisitorName_400050: return {"offline_benefits_7", A::offline_benefits_7, "<color=#F394E4>"};
    default: return {"offline_claim", A::Offline_claim, "<color=#4EEDFF>"};
  }
}

std::string OfflineRewardPanel::AbsenceText(double seconds) {
  const sys::TimeSpan away = sys::TimeSpan::FromSeconds(std::floor(seconds));
  return HudText::Format("Hangup_des_describe",
                         sys::MakeArgs(sys::Format("{0:F0}", std::floor(away.TotalHours())), away.Minutes(),
                                       std::string("\n")));
}

OfflineRewardPanel::~OfflineRewardPanel() = default;

void OfflineRewardPanel::BindButtons() {
  engine::Ref<OfflineRewardPanel> self(this);
  auto bind = [self](engine::Button* btn, void (OfflineRewardPanel::*method)()) {
    Utils::OnClick(btn, [self, method] {
      if (OfflineRewardPanel* p = self.Get()) (p->*method)();
    });
  };
  bind(receiveBtn.Get(), &OfflineRewardPanel::OnReceiveBtnClick);
  bind(adBtn.Get(), &OfflineRewardPanel::OnAdBtnClick);
  bind(iapBtn.Get(), &OfflineRewardPanel::OnIapBtnClick);
  bind(closeBtn.Get(), &OfflineRewardPanel::Close);
}

void OfflineRewardPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  const std::string owner = gameObject()->name();
  PopupCamera::Pause(ThisScope, true, owner);
  PopupCamera::PauseGame(owner);
  ShowAnim(true, nullptr, true);
  if (engine::Text* t = adBtnText.Get()) t->SetText(HudText::Get("Settlement_button_reward") + "x2");
  adID = LookOf(OfflineRoleType::VisitorName_400046).adId;
  AddPropertyType = mc::AddPropertyType::Offline_claim;
  _offlineLvUpConfig = nullptr;
  RefreshToggles(true);
  BindButtons();
  if (engine::Text* t = offlineTimeText.Get()) {
    auto* user = Service<UserManager>(ThisScope);
    t->SetText(AbsenceText(user ? static_cast<double>(static_cast<int64_t>(user->OfflineSeconds)) : 0.0));
  }
  if (auto* sailing = Service<SailingManager>(ThisScope)) sailing->RecordAllLastOfflineCoin();
}

void OfflineRewardPanel::RefreshToggles(bool setStates) {
  auto* assets = Service<AssetsManager>(ThisScope);
  engine::RectTransform* con = toggles.Get();
  if (!assets || !con) return;
  engine::Ref<OfflineRewardPanel> self(this);
  auto select = [self](std::shared_ptr<const OfflineLvUpConfig> row) {
    if (OfflineRewardPanel* p = self.Get()) p->SetOfflineInfo(std::move(row));
  };
  int32_t i = 0;
  for (const auto& [id, row] : assets->OfflineLvUpConfigs) {
    if (i >= con->childCount()) break;
    auto* item = con->GetChild(i)->gameObject()->GetComponent<OfflineToggleInfo>();
    if (setStates && i == 0) SetOfflineInfo(row);
    if (item) {
      item->SetLifeScope(ThisScope);
      if (setStates)
        if (engine::Toggle* tg = item->toggle.Get()) tg->SetIsOnWithoutNotify(i == 0);
      item->RefreshUI(row, select);
    }
    ++i;
  }
  for (int32_t k = 0; k < con->childCount(); ++k)
    if (auto* item = con->GetChild(k)->gameObject()->GetComponent<OfflineToggleInfo>()) item->RefreshSelectedLook();
}

void OfflineRewardPanel::SetBtnSprite(engine::Button* btn, std::string& shown, const std::string& name) {
  shown = name;
  auto* assets = Service<AssetsManager>(ThisScope);
  if (!btn || !assets) return;
  if (auto* img = btn->gameObject()->GetComponent<engine::Image>()) img->SetSprite(assets->GetCommonSprite(name));
}

int32_t OfflineRewardPanel::SelectedCoin() const {
  auto* sailing = Service<SailingManager>(ThisScope);
  if (!sailing || !_offlineLvUpConfig) return 0;
  auto record = sailing->QueryOfflineRevenue(_offlineLvUpConfig->AssistantId);
  return record ? record->Coin : 0;
}

void OfflineRewardPanel::SetOfflineInfo(std::shared_ptr<const OfflineLvUpConfig> row) {
  if (!row) return;
  _offlineLvUpConfig = row;
  const AssistantLook look = LookOf(row->AssistantId);
  adID = look.adId;
  AddPropertyType = look.reason;
  const bool owned = OfflineIAPManager::I().IsNoAssistantId(row->AssistantId);
  if (owned) ListenAd();
  SetActive(receiveBtn.Get(), owned);
  SetActive(adBtn.Get(), owned);
  SetActive(beCon.Get(), owned);
  SetActive(iapBtn.Get(), !owned);
  SetActive(noCon.Get(), !owned);
  SetActive(lockImage.Get(), !owned);
  auto* assets = Service<AssetsManager>(ThisScope);
  auto sprite = [assets](const char* name) { return assets ? assets->GetOfflineSprite(name) : nullptr; };
  if (engine::Text* t = rightTitleText.Get()) t->SetText(HudText::Get(row->PostKey));
  if (engine::Image* img = Icon.Get(); img && assets) img->SetSprite(assets->GetOfflineSprite(row->NameKey));
  if (engine::Image* img = offlineInfoImage.Get())
    img->SetSprite(sprite(owned ? "bg_offline_benifit_popup_detail_side_bg_unlocked"
                                : "bg_offline_benifit_popup_detail_side_bg_locked"));
  if (engine::Image* img = rightbg.Get())
    img->SetSprite(sprite(owned ? "bg_offline_benifit_popup_detail_side_unlocked"
                                : "bg_offline_popup_benifit_detail_side_locked"));
  if (engine::Image* img = rightTitlebg.Get())
    img->SetSprite(sprite(owned ? "bg_offline_benifit_popup_detail_side_titel_unlocked"
                                : "bg_offline_benifit_popup_detail_side_titel_locked"));
  if (owned) {
    if (engine::skeleton::SkeletonGraphic* sk = RoleSpine.Get(); sk && assets) {
      if (auto data = assets->GetOfflineSpine(row->NameKey)) {
        sk->SetSkeletonDataAsset(data);
        sk->Initialize(true);
        if (sk->AnimationState()) sk->AnimationState()->SetAnimation(0, "animation", true);
      }
    }
  } else if (engine::Text* t = iapBtnText.Get()) {
    const ProductData* product = StoreIAPManager::I().GetProductData(row->PayID);
    t->SetText(product ? product->Price : std::string("Buy"));
  }
  auto* sailing = Service<SailingManager>(ThisScope);
  std::shared_ptr<OfflineRevenueInfo> record = sailing ? sailing->QueryOfflineRevenue(row->AssistantId) : nullptr;
  const int32_t coin = record ? record->Coin : 0;
  SetBtnSprite(adBtn.Get(), adSprite_, coin < 1 ? "btn_black" : "btn_yellow");
  SetBtnSprite(receiveBtn.Get(), receiveSprite_, coin < 1 ? "btn_black" : "btn_green");
  SetActive(TagTips.Get(), owned && record && record->ShowRedDot);
  if (engine::Text* t = moneyText.Get())
    t->SetText(BigNum(owned ? coin : (sailing ? sailing->BuyAssistantExtraCoin(row->AssistantId) : 0)).ToString());
  _revenueCoin = coin;
  const bool collected = owned && coin < 1;
  SetActive(moneyText.Get(), !collected);
  SetActive(buyText.Get(), collected);
  moneyBgSprite_ = collected ? "bg_offline_benifit_manager_details_earn_collected"
                             : "bg_offline_benifit_manager_details_earn_normal";
  if (engine::Image* img = moneyBg.Get()) img->SetSprite(sprite(moneyBgSprite_.c_str()));
  if (engine::Text* t = RunTimeText.Get()) {
    const sys::TimeSpan worked = record ? record->TimeSpan : sys::TimeSpan();
    t->SetText(HudText::Format("Hangup_des_describe3",
                               sys::MakeArgs(worked.Hours(), worked.Minutes(), std::string("\n"))));
  }
  if (engine::RectTransform* con = toggles.Get())
    for (int32_t k = 0; k < con->childCount(); ++k)
      if (auto* item = con->GetChild(k)->gameObject()->GetComponent<OfflineToggleInfo>()) item->RefreshSelectedLook();
}

void OfflineRewardPanel::ListenAd() {
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads) return;
  const sys::EventKey key{this, kAdKey.name};
  ads->RemoveIncentiveListener(key);
  engine::Ref<OfflineRewardPanel> self(this);
  ads->AddIncentiveListener(key, [self](bool ready) {
    if (OfflineRewardPanel* p = self.Get()) p->UpdateAdBtn(ready);
  });
}

void OfflineRewardPanel::UpdateAdBtn(bool ready) {
  if (SelectedCoin() < 1) {
    SetBtnSprite(adBtn.Get(), adSprite_, "btn_black");
    SetBtnSprite(receiveBtn.Get(), receiveSprite_, "btn_black");
    return;
  }
  SetBtnSprite(adBtn.Get(), adSprite_, ready ? "btn_yellow" : "btn_black");
  SetActive(adShiny.Get(), ready);
  if (auto* track = Service<TrackManager>(ThisScope)) track->ADBtnShow(adID, ready);
}

void OfflineRewardPanel::GiveCoins(int32_t coins) {
  if (auto* reward = Service<GetRewardUIExecutor>(ThisScope)) {
    auto info = std::make_shared<GetRewardInfo>();
    info->RewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::coin, coins));
    reward->Show(sys::MakeArgs(info));
  }
  Invoke(RefreshUI, {});
}

void OfflineRewardPanel::OnReceiveBtnClick() {
  if (!_offlineLvUpConfig || SelectedCoin() <= 0) return;
  const int32_t coins = _revenueCoin;
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) save->AddCoin(coins, AddPropertyType, true, "");
  if (auto* sailing = Service<SailingManager>(ThisScope)) sailing->ClearOfflineRevenue(_offlineLvUpConfig->AssistantId);
  GiveCoins(coins);
}

void OfflineRewardPanel::OnAdBtnClick() {
  if (!_offlineLvUpConfig || SelectedCoin() <= 0) return;
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads) return;
  engine::Ref<OfflineRewardPanel> self(this);
  ads->ShowIncentiveVideo(adID, [self](bool rewarded) {
    if (OfflineRewardPanel* p = self.Get()) p->OnAdResult(rewarded);
  });
}

void OfflineRewardPanel::OnAdResult(bool rewarded) {
  // The coins may have been collected while the advert ran: a payout then brings nothing.
  if (!rewarded || !_offlineLvUpConfig || SelectedCoin() <= 0) return;
  const int32_t coins = 2 * _revenueCoin;
  if (auto* sailing = Service<SailingManager>(ThisScope)) sailing->ClearOfflineRevenue(_offlineLvUpConfig->AssistantId);
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) save->AddCoin(coins, AddPropertyType, true, "");
  GiveCoins(coins);
}

void OfflineRewardPanel::OnIapBtnClick() {
  if (!_offlineLvUpConfig) return;
  StoreIAPManager::I().OnPurchaseClicked(_offlineLvUpConfig->PayID, nullptr);
}

void OfflineRewardPanel::Invoke(int32_t msgID, const sys::Args&) {
  if (msgID != RefreshUI || !_offlineLvUpConfig || !toggles) return;
  RefreshToggles(false);
  SetOfflineInfo(_offlineLvUpConfig);
}

void OfflineRewardPanel::Close() {
  if (uiSystem && Executor) {
    uiSystem->HidePanel(Executor, true, true);
    return;
  }
  Hide(true);
  engine::Component::Destroy(gameObject());
}

void OfflineRewardPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  const std::string owner = gameObject()->name();
  PopupCamera::ResumeGame(owner);
  PopupCamera::Pause(ThisScope, false, owner);
  if (auto* ads = Service<ADManager>(ThisScope)) ads->RemoveIncentiveListener({this, kAdKey.name});
  if (auto* assets = Service<AssetsManager>(ThisScope)) assets->ReleaseOfflineAtlas();
}

ENGINE_COMPONENT_FIELDS(OfflineRewardPanel, "OfflineRewardPanel", [](engine::FieldList<OfflineRewardPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("toggles", &OfflineRewardPanel::toggles);
  f.Link("Icon", &OfflineRewardPanel::Icon);
  f.Link("offlineInfoImage", &OfflineRewardPanel::offlineInfoImage);
  f.Link("rightbg", &OfflineRewardPanel::rightbg);
  f.Link("rightTitlebg", &OfflineRewardPanel::rightTitlebg);
  f.Link("moneyBg", &OfflineRewardPanel::moneyBg);
  f.Link("rightTitleText", &OfflineRewardPanel::rightTitleText);
  f.Link("moneyText", &OfflineRewardPanel::moneyText);
  f.Link("buyText", &OfflineRewardPanel::buyText);
  f.Link("RunTimeText", &OfflineRewardPanel::RunTimeText);
  f.Link("offlineTimeText", &OfflineRewardPanel::offlineTimeText);
  f.Link("RoleSpine", &OfflineRewardPanel::RoleSpine);
  f.Link("noCon", &OfflineRewardPanel::noCon);
  f.Link("beCon", &OfflineRewardPanel::beCon);
  f.Link("lockImage", &OfflineRewardPanel::lockImage);
  f.Link("TagTips", &OfflineRewardPanel::TagTips);
  f.Link("receiveBtn", &OfflineRewardPanel::receiveBtn);
  f.Link("adBtn", &OfflineRewardPanel::adBtn);
  f.Link("iapBtn", &OfflineRewardPanel::iapBtn);
  f.Link("closeBtn", &OfflineRewardPanel::closeBtn);
  f.Link("adBtnText", &OfflineRewardPanel::adBtnText);
  f.Link("iapBtnText", &OfflineRewardPanel::iapBtnText);
  f.Link("adShiny", &OfflineRewardPanel::adShiny);
});

OfflineRewardUIExecutor::OfflineRewardUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncOfflinePath;
}
OfflineRewardUIExecutor::~OfflineRewardUIExecutor() = default;
const sys::TypeInfo& OfflineRewardUIExecutor::PanelType() const { return sys::TypeOf<OfflineRewardPanel>(); }

bool OfflineRewardUIExecutor::Escape() {
  if (!PopupCamera::TutorialRuns(ThisScope()) && mUISystem) mUISystem->HidePanel(this, true, true);
  return true;
}

}  // namespace Marovia
