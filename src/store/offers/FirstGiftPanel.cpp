/*
 * Runs the first-purchase offer panel and defines the executor that opens it. Show pauses the
 * game, fills the reward slots from the pack row and sets up the pay button, whose click claims
 * the pack, opens the sailing pack or opens the shop, depending on GiftManager's state. Claim
 * writes the rewards to the save before it shows the reward pop-up, then marks the offer as done.
 * Closing by button, message or back key goes through CloseBtnClick, and OnHide releases the
 * pause.
 */
#include "store/offers/FirstGiftPanel.h"

#include "common/bignum/BigNum.h"
#include "common/i18n/I18n.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "data/assets/BuiltInTables.h"
#include "people/visitors/VisitorManager.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "store/offers/FirstGiftExecutor.h"
#include "store/offers/FirstGiftPanelMsg.h"
#include "store/offers/GiftManager.h"
#include "store/offers/ProgressGiftExecutor.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

// Answers null both for a null scope and for a service the scope does not give, so callers need a
// single test.
template <class T>
T* FirstGiftService(Vosk::ILifeScope* scope) {
  return scope ? scope->Get<T>(false) : nullptr;
}

// A null item, a missing child and a child without an Image all give null, so a changed template
// leaves a picture unset instead of crashing.
engine::Image* FirstGiftImageAt(engine::Transform* item, const char* path) {
  engine::Transform* t = item ? item->Find(path) : nullptr;
  return t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
}

void FirstGiftSetNum(engine::Transform* item, const std::string& text) {
  engine::Transform* t = item ? item->Find("numText") : nullptr;
  if (auto* label = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

}  // namespace

FirstGiftPanel::~FirstGiftPanel() = default;

void FirstGiftPanel::DeclareFields(engine::FieldList<FirstGiftPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("payBtn", &FirstGiftPanel::payBtn);
  f.Link("closeBtn", &FirstGiftPanel::closeBtn);
  f.Link("priceText", &FirstGiftPanel::priceText);
  // The order of these items matters: ShowItems puts pack entry 0 in item 0, entry 1 in item 1,
  // and so on.
  f.Link("awardItems", &FirstGiftPanel::awardItems);
  f.Link("TagTips", &FirstGiftPanel::TagTips);
  f.Link("TitleImage", &FirstGiftPanel::TitleImage);
}

ENGINE_COMPONENT_FIELDS(FirstGiftPanel, "FirstGiftPanel", &FirstGiftPanel::DeclareFields);

// The row belongs to the offer table; the returned pointer is borrowed and null when the assets or
// the row are absent.
const GiftConfig* FirstGiftPanel::Pack() const {
  auto* assets = FirstGiftService<AssetsManager>(ThisScope);
  const auto* row = assets ? assets->Offers().gift_first.Find(std::string(GiftManager::gift_recharge_a_cn)) : nullptr;
  return row ? row->get() : nullptr;
}

void FirstGiftPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  // The panel can be shown again, so what an earlier showing left is cleared first. Old rewards
  // would otherwise be listed again in the next pop-up, and a closing_ still set would block both
  // buttons.
  _rewardInfos.clear();
  buyVisitorAction = nullptr;
  closing_ = false;
  PopupCamera::Pause(ThisScope, true, PanelName);
  MaroviaManager::I().Pause(PanelName);
  // Records that both pauses above are held under PanelName, so OnHide knows it has to release
  // them.
  paused_ = true;
  auto* assets = FirstGiftService<AssetsManager>(ThisScope);
  if (engine::Image* title = TitleImage.Get(); title && assets) {
    title->SetSprite(assets->GetGiftIconSprite(TitleSpritePrefix + StagioSDK::I18n::Instance().CurrentLanguageExtend().Name));
    title->SetNativeSize();
  }
  const GiftConfig* pack = Pack();
  if (pack) {
    ShowItems(*pack);
  } else {
    engine::Debug::LogWarning(std::string("FirstGiftPanel: no pack row ") + GiftManager::gift_recharge_a_cn);
  }
  // Read once here for the button's colour, the tag and the label. PayBtnClick asks again, so the
  // state at the time of the click decides what happens.
  const bool toppedUp = GiftManager::I().FirstGiftIsTopUp();
  if (engine::Button* pay = payBtn.Get(); pay && assets)
    if (auto* image = pay->gameObject()->GetComponent<engine::Image>())
      image->SetSprite(assets->GetCommonSprite(toppedUp ? "btn_yellow" : "btn_green"));
  if (engine::Transform* tag = TagTips.Get()) tag->gameObject()->SetActive(toppedUp);
  if (engine::Text* t = priceText.Get()) t->SetText(HudText::Get(toppedUp ? "Task_button_receive" : "Gift_button_recharge"));
  // The handlers reach the panel through this reference and do nothing if it gives null, so a late
  // click cannot touch a panel that is gone.
  engine::Ref<FirstGiftPanel> self(this);
  Utils::OnClick(payBtn.Get(), [self] {
    if (FirstGiftPanel* p = self.Get()) p->PayBtnClick();
  });
  Utils::OnClick(closeBtn.Get(), [self] {
    if (FirstGiftPanel* p = self.Get()) p->CloseBtnClick();
  });
  ShowAnim(true, nullptr, true);
}

void FirstGiftPanel::ShowItems(const GiftConfig& pack) {
  auto* assets = FirstGiftService<AssetsManager>(ThisScope);
  if (pack.Infos.size() > awardItems.size())
    engine::Debug::LogWarning("FirstGiftPanel: the pack has more entries than the panel has items");
  // Stops at the shorter of the two lists. Extra pack entries are not drawn, though Claim still
  // grants them; extra items are left as the template has them.
  for (size_t i = 0; i < pack.Infos.size() && i < awardItems.size(); ++i) {
    const GiftInfo& entry = pack.Infos[i];
    engine::Transform* item = awardItems[i].Get();
    if (!item) continue;
    auto icon = [&](const char* sprite) {
      if (engine::Image* image = FirstGiftImageAt(item, "icon"); image && assets) image->SetSprite(assets->GetCommonSprite(sprite));
    };
    switch (entry.GoodsType) {
      case mc::GoodsType::coin:
        icon("img_get_resource_coin_1");
        // The configured value is not the amount shown: ShopRewardCoin turns it into coins, and
        // Claim uses the same call for the grant.
        FirstGiftSetNum(item, "+" + BigNum(BuildingManager::I().ShopRewardCoin(entry.GoodsValue)).ToString());
        break;
      case mc::GoodsType::diamond:
        icon("img_get_resource_diamond_1");
        FirstGiftSetNum(item, "+" + std::to_string(entry.GoodsValue));
        break;
      case mc::GoodsType::Oil:
        icon("img_get_resource_gas_1");
        FirstGiftSetNum(item, "+" + std::to_string(entry.GoodsValue));
        break;
      case mc::GoodsType::EmployeeCertificate:
        icon("img_certificate_more");
        FirstGiftSetNum(item, "+" + std::to_string(entry.GoodsValue));
        break;
      case mc::GoodsType::Visitor: {
        if (engine::Image* image = FirstGiftImageAt(item, "iconBg/icon"); image && assets)
          image->SetSprite(assets->GetVisitorPopHeadSprite(static_cast<mc::RoleType>(entry.GoodsId)));
        FirstGiftSetNum(item, "+1");
        if (engine::Transform* stars = item->Find("starLevel")) {
          const int32_t n = stars->childCount();
          // Switches on the last four stars and turns off those before them. With 5 children,
          // indexes 1 to 4 are on and index 0 is off; with 4 or fewer, all are on.
          for (int32_t s = 0; s < n; ++s) stars->GetChild(s)->gameObject()->SetActive(s >= n - 4);
        }
        break;
      }
      default: break;  // a decoration keeps its slot as the template has it
    }
  }
}

void FirstGiftPanel::PayBtnClick() {
  // Once closing has begun, further clicks are ignored, so a quick second click cannot claim the
  // pack twice.
  if (closing_) return;
  GiftManager& gifts = GiftManager::I();
  if (gifts.FirstGiftIsTopUp()) {
    if (const GiftConfig* pack = Pack()) Claim(*pack);
  } else if (gifts.IsFirstLockProgressGift) {
    OpenSailingPack();
  } else if (auto* shop = FirstGiftService<ShopPanelUIExecutor>(ThisScope)) {
    shop->Show({});
  }
  // Runs after each branch. OpenSailingPack has already cleared the flag by then, so the sailing
  // pack is not opened a second time; after a claim the flag may still be set, and closing then
  // opens that pack.
  CloseBtnClick();
}

void FirstGiftPanel::Claim(const GiftConfig& pack) {
  Vosk::ILifeScope* scope = ThisScope;
  auto* save = FirstGiftService<MaroviaSaveModel>(scope);
  // Without a save nothing is granted and the offer is not marked as done, because this returns
  // before either step.
  if (!save) return;
  const auto reason = mc::AddPropertyType::gift_recharge_a;
  std::vector<mc::RoleType> roles;
  for (const GiftInfo& entry : pack.Infos) {
    const int32_t v = entry.GoodsValue;
    switch (entry.GoodsType) {
      case mc::GoodsType::coin: {
        // Computed once, so the coins added and the coins listed in the pop-up are the same
        // number.
        const int32_t coins = BuildingManager::I().ShopRewardCoin(v);
        save->AddCoin(coins, reason, false, "");
        _rewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::coin, coins));
        break;
      }
      case mc::GoodsType::diamond:
        save->AddDiamond(v, reason, false, "");
        _rewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::diamond, v));
        break;
      case mc::GoodsType::Oil:
        save->AddOil(v, reason, true, "", false);
        _rewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::Oil, v));
        break;
      case mc::GoodsType::EmployeeCertificate:
        save->AddEmployeeCertificate(v, reason, "");
        _rewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::EmployeeCertificate, v));
        break;
      case mc::GoodsType::DIYShin:
        BuildingManager::I().PresentedDiyItem(v, entry.FacilitiesId, entry.OrderId);
        // The pop-up lists this as one item; v goes to PresentedDiyItem and is not shown as an
        // amount.
        _rewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::DIYShin, 1));
        break;
      case mc::GoodsType::Visitor: {
        // A role the visitor table lacks cannot board; left out, the claim still ends the offer
        // instead of stopping half-granted with the offer open to be claimed again.
        const auto role = static_cast<mc::RoleType>(entry.GoodsId);
        auto* assets = FirstGiftService<AssetsManager>(scope);
        if (assets && assets->BuiltIn()._visitorConfigDic.Find(role)) {
          roles.push_back(role);
        } else {
          engine::Debug::LogWarning("FirstGiftPanel: no visitor row for role " + std::to_string(entry.GoodsId));
        }
        break;
      }
      default: break;
    }
  }
  // The claim ends the offer, so the pack's visitors join the record now: a game quit before the
  // reward pop-up completes keeps them. Only their reveal waits for the pop-up.
  if (!roles.empty()) {
    auto list = VisitorManager::I().ReplenishSpecialVisitorData(roles, false, false);
    engine::Ref<MaroviaSaveModel> saveRef(save);
    // Captures the scope, the save reference and the visitor list but not the panel, since
    // PayBtnClick closes the panel right after the claim while the pop-up may complete later.
    buyVisitorAction = [scope, saveRef, list] {
      MaroviaSaveModel* s = saveRef.Get();
      const bool tutorial = TutorialManager::Runs(scope);
      // The reveal panel is used only when no tutorial runs and MissionReward is set in the
      // tutorial data; otherwise the visitors get the plain animation.
      if (!tutorial && s && s->TutorialData && s->TutorialData->MissionReward) {
        if (auto* reveal = FirstGiftService<NewRolePanelExecutor>(scope)) reveal->Show(sys::MakeArgs(list));
        return;
      }
      VisitorManager::I().ReplenishSpecialVisitorAnim(false);
    };
  }
  if (auto* track = FirstGiftService<TrackManager>(scope)) track->AdjustEvent(ClaimEventToken);
  auto info = std::make_shared<GetRewardInfo>();
  info->RewardInfos = _rewardInfos;
  // Still null from Show when the pack brought no visitor, so the pop-up then has nothing to run
  // at its end.
  info->OnComplete = buyVisitorAction;
  if (auto* reward = FirstGiftService<GetRewardUIExecutor>(scope)) reward->Show(sys::MakeArgs(info));
  // The offer's state changes before the main panel is told to refresh its button, so the refresh
  // does not run against the old state.
  GiftManager::I().SetFirstGiftShowBtn();
  Vosk::Send(FirstGiftService<MainUIExecutor>(scope), MainPanelMsg::RefreshFirstGiftBtn);
}

void FirstGiftPanel::OpenSailingPack() {
  // Cleared before the pack is shown, so the close that follows in PayBtnClick finds nothing left
  // to open.
  GiftManager::I().IsFirstLockProgressGift = false;
  if (auto* pack = FirstGiftService<ProgressGiftExecutor>(ThisScope)) pack->Show(sys::MakeArgs(std::string(GiftManager::gift_sailing_b)));
}

void FirstGiftPanel::CloseBtnClick() {
  if (closing_) return;
  // Set before hiding, so a close request that arrives during the hide returns at once.
  closing_ = true;
  // Copied while the panel is still there; the code after the hide uses this local and the
  // manager, not the panel's members.
  Vosk::ILifeScope* scope = ThisScope;
  if (uiSystem && Executor) {
    uiSystem->HidePanel(Executor, true, true);
  } else {
    // With no UI system or executor to hide the panel, OnHide is called directly so that the game
    // does not stay paused.
    OnHide();
  }
  if (GiftManager::I().IsFirstLockProgressGift) {
    GiftManager::I().IsFirstLockProgressGift = false;
    if (auto* pack = FirstGiftService<ProgressGiftExecutor>(scope)) pack->Show(sys::MakeArgs(std::string(GiftManager::gift_sailing_b)));
  }
}

void FirstGiftPanel::Invoke(int32_t msgID, const sys::Args&) {
  if (static_cast<FirstGiftPanelMsg>(msgID) == FirstGiftPanelMsg::HidePanel) CloseBtnClick();
}

void FirstGiftPanel::OnHide() {
  // The flag pairs one release with one pause: a second OnHide, or one without a Show, resumes
  // nothing.
  if (paused_) {
    paused_ = false;
    PopupCamera::Pause(ThisScope, false, PanelName);
    MaroviaManager::I().Resume(PanelName);
  }
  CommonPopUpPanel::OnHide();
}

FirstGiftExecutor::FirstGiftExecutor() {
  // Mode and path are set together in the constructor; the {0} in the path is left unfilled here.
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = "MaroviaCore/UIPanelsSync/Gift/{0}";
}
FirstGiftExecutor::~FirstGiftExecutor() = default;
const sys::TypeInfo& FirstGiftExecutor::PanelType() const { return sys::TypeOf<FirstGiftPanel>(); }

bool FirstGiftExecutor::Escape() {
  // Sends the message instead of closing directly, so the back key passes the same closing_ guard
  // as the close button and can also lead on to the sailing pack.
  if (!TutorialManager::Runs(ThisScope())) Send(this, FirstGiftPanelMsg::HidePanel);
  return true;
}

}  // namespace Marovia
