/*
 * Runs the offer from set-up to hide. UpdatePanel binds the buttons and takes the pauses once,
 * Show writes the title and price and opens with an animation, and a close by button, message or
 * back key goes through OnCloseBtnClick, which animates before hiding. _canClose is true until
 * closing starts and guards both buying and closing.
 */
#include "ui/building/BuyEngineerPanel.h"
#include "framework/scope/Send.h"
#include "ui/building/BuyEngineerPanelMsg.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/ui/UISystem.h"
#include "game/state/MaroviaManager.h"
#include "store/offers/StoreIAPManager.h"
#include "ui/building/BuyEngineerUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

namespace {
// The owner name of the pauses; OnHide must pass the same one to release the camera hold.
constexpr const char* BuyEngineerPanelName = "BuyEngineerPanel";
}  // namespace

BuyEngineerPanel::~BuyEngineerPanel() = default;

void BuyEngineerPanel::DeclareFields(engine::FieldList<BuyEngineerPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("buyBtn", &BuyEngineerPanel::buyBtn);
  f.Link("closeBtn", &BuyEngineerPanel::closeBtn);
  f.Link("payText", &BuyEngineerPanel::payText);
  f.Link("TitleText", &BuyEngineerPanel::TitleText);
}

ENGINE_COMPONENT_FIELDS(BuyEngineerPanel, "BuyEngineerPanel", &BuyEngineerPanel::DeclareFields);

void BuyEngineerPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // A repeat call stops here, so handlers are not bound twice and the pauses are not taken again.
  if (_bound) return;
  _bound = true;
  engine::Ref<BuyEngineerPanel> self(this);
  Utils::OnClick(buyBtn.Get(), [self] {
    if (BuyEngineerPanel* p = self.Get()) p->OnBuyBtnClick();
  });
  Utils::OnClick(closeBtn.Get(), [self] {
    if (BuyEngineerPanel* p = self.Get()) p->OnCloseBtnClick();
  });
  PopupCamera::Pause(ThisScope, true, BuyEngineerPanelName);
  // Only when free: another owner's pause stays as it is.
  MaroviaManager::I().Pause(BuyEngineerPanelName);
  if (auto* assets = ThisScope ? ThisScope->Get<AssetsManager>(false) : nullptr) {
    // Takes the key of the first row only. With an empty table or no asset manager, DefaultProduct
    // stays.
    for (const auto& [key, row] : assets->Offers().gift_boatman) {
      gift_boatman_b = key;
      break;
    }
  }
}

void BuyEngineerPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  // A missing argument counts as false and gives the second title.
  const bool fromHud = sys::HasArg(args, 0) && sys::ArgAt<bool>(args, 0);
  if (engine::Text* t = TitleText.Get()) t->SetText(HudText::Get(fromHud ? "Main_title_boatman" : "Main_title_boatman2"));
  // At the engineer limit the price text is left as it was; a product without store data shows
  // "Buy".
  if (!BuildingManager::I().IsBuildEnengineerMax()) {
    const ProductData* product = StoreIAPManager::I().GetProductData(gift_boatman_b);
    if (engine::Text* t = payText.Get()) t->SetText(product ? product->Price : "Buy");
  }
  ShowAnim(true, nullptr, true);
}

void BuyEngineerPanel::Invoke(int32_t msgID, const sys::Args& /*args*/) {
  const auto msg = static_cast<BuyEngineerPanelMsg>(msgID);
  if (msg == BuyEngineerPanelMsg::HidePanel) OnCloseBtnClick();
}

void BuyEngineerPanel::OnBuyBtnClick() {
  // Tested at each tap, so a player who reached the limit while the offer was open gets the toast
  // and no purchase starts.
  if (BuildingManager::I().IsBuildEnengineerMax()) {
    if (auto* toast = ThisScope ? ThisScope->Get<ToastUIExecutor>(false) : nullptr) {
      toast->Show({HudText::Get("Main_des_boatman_limit")});
    }
    return;
  }
  if (_canClose)
    StoreIAPManager::I().OnPurchaseClicked(gift_boatman_b, buyBtn ? engine::Ref<engine::Transform>(buyBtn->transform()) : nullptr);
}

void BuyEngineerPanel::OnCloseBtnClick() {
  if (!_canClose) return;
  // Cleared before the animation starts, so another tap or back key during it cannot begin a
  // second close.
  _canClose = false;
  engine::Ref<BuyEngineerPanel> self(this);
  ShowAnim(false, [self] {
    BuyEngineerPanel* p = self.Get();
    if (!p) return;
    // A pop-up made without the UI system closes itself.
    if (p->uiSystem && p->Executor) {
      p->uiSystem->HidePanel(p->Executor, true, true);
    } else {
      // Called directly because nothing else would; the camera would otherwise stay held.
      p->OnHide();
    }
  }, true);
}

void BuyEngineerPanel::OnHide() {
  PopupCamera::Resume(ThisScope, BuyEngineerPanelName);
  CommonPopUpPanel::OnHide();
}

BuyEngineerUIExecutor::BuyEngineerUIExecutor() = default;
BuyEngineerUIExecutor::~BuyEngineerUIExecutor() = default;
const sys::TypeInfo& BuyEngineerUIExecutor::PanelType() const { return sys::TypeOf<BuyEngineerPanel>(); }

bool BuyEngineerUIExecutor::Escape() {
  if (!ITutorialGuide::Runs(ThisScope())) Send(this, BuyEngineerPanelMsg::HidePanel);
  return true;
}

}  // namespace Marovia
