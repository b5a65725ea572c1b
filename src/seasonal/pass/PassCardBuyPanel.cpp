/*
 * Fills the pop-up from one tier's data, starts the store purchase on a click and plays the show
 * and hide animations. Show keeps the data it was given in _info, and the buy handler reads the
 * product from there when the click comes. The close button and the HidePanel message both end in
 * Close, where _canClose lets one closing run at a time and also shuts off the buy button. The
 * panel is hidden in the callback of the hide animation, so code after a call to Close must not
 * expect it to be gone.
 */
#include "seasonal/pass/PassCardBuyPanel.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/ui/UISystem.h"
#include "runtime/text/Formatter.h"
#include "seasonal/pass/PassCardBuyPanelMsg.h"
#include "seasonal/pass/PassCardManager.h"
#include "store/offers/StoreIAPManager.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

PassCardBuyPanel::~PassCardBuyPanel() = default;

void PassCardBuyPanel::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpPanel::ReadFields(fields);
  fields.Reference("diamondText", diamondText);
  fields.Reference("offText", offText);
  fields.Reference("priceText", priceText);
  fields.Reference("titleText", titleText);
  fields.Reference("desText", desText);
  fields.Reference("contentBg", contentBg);
  fields.Reference("diamondPile", diamondPile);
  fields.Reference("cardImg", cardImg);
  fields.Reference("titleBg", titleBg);
  fields.Reference("shineImg", shineImg);
  fields.Reference("buyBtn", buyBtn);
  fields.Reference("closeBtn", closeBtn);
}

void PassCardBuyPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  // Close left this false the last time; without the reset a pop-up shown again could neither buy
  // nor close.
  _canClose = true;
  _info = args.empty() ? nullptr : sys::ArgAt<std::shared_ptr<RegisterPassCardInfoData>>(args, 0);
  // Without data a default record stands in, so the reference below is never null; it shows 0
  // diamonds, 0% and the art of the non-super tier.
  if (!_info) _info = std::make_shared<RegisterPassCardInfoData>();
  const RegisterPassCardInfoData& info = *_info;
  if (engine::Text* t = diamondText.Get()) t->SetText(std::to_string(info.Value));
  if (engine::Text* t = offText.Get()) t->SetText(sys::Format("{0}%", info.Off) + HudText::Get("Settlement_des_value"));
  if (engine::Text* t = priceText.Get()) {
    const ProductData* product = StoreIAPManager::I().GetProductData(info.InappId);
    t->SetText(product ? product->Price : std::string("Buy"));
  }
  const bool super = info.PassCardType == PassCardType::SVipCard;
  if (engine::Text* t = titleText.Get()) t->SetText(HudText::Get(super ? "Gift_title_pass_fund3" : "Gift_title_pass_fund2"));
  if (engine::Text* t = desText.Get()) t->SetText(HudText::Get(super ? "Gift_des_pass_reward4" : "Gift_des_pass_reward3"));
  if (AssetsManager* assets = ThisScope ? ThisScope->Get<AssetsManager>(true) : nullptr) {
    if (engine::Image* i = contentBg.Get()) i->SetSprite(assets->GetPassCardUI(super ? "bg_growth_fund_buy_prime_bg_1" : "bg_growth_fund_buy_prime_bg_2"));
    if (engine::Image* i = cardImg.Get()) i->SetSprite(assets->GetPassCardUI(super ? "btn_growth_fund_type_3_purchase" : "btn_growth_fund_type_2_purchase"));
    if (engine::Image* i = titleBg.Get()) i->SetSprite(assets->GetPassCardUI(super ? "bg_growth_fund_buy_prime_title_2" : "bg_growth_fund_buy_prime_title"));
    if (engine::Image* i = shineImg.Get()) {
      i->SetSprite(assets->GetPassCardUI(super ? "bg_growth_fund_wallpaper_crown" : "bg_growth_fund_wallpaper_shine"));
      // Only the alpha changes: the colour is read back first so that the image keeps the tint it
      // already has.
      engine::Color c = i->color();
      c.a = super ? 0.36f : 0.08f;
      i->SetColor(c);
    }
  }
  engine::Ref<PassCardBuyPanel> self(this);
  Utils::OnClick(buyBtn.Get(), [self] {
    PassCardBuyPanel* p = self.Get();
    // _canClose is false from the first Close on, so a click during the hide animation buys
    // nothing.
    if (!p || !p->_canClose || !p->_info) return;
    engine::Button* button = p->buyBtn.Get();
    StoreIAPManager::I().OnPurchaseClicked(p->_info->InappId,
                                           button ? engine::Ref<engine::Transform>(button->transform()) : nullptr);
  });
  Utils::OnClick(closeBtn.Get(), [self] {
    if (PassCardBuyPanel* p = self.Get()) p->Close();
  });
  ShowAnim(true, nullptr, true);
}

void PassCardBuyPanel::Invoke(int32_t msgID, const sys::Args&) {
  if (static_cast<PassCardBuyPanelMsg>(msgID) == PassCardBuyPanelMsg::HidePanel) Close();
}

void PassCardBuyPanel::Close() {
  if (!_canClose) return;
  _canClose = false;
  engine::Ref<PassCardBuyPanel> self(this);
  // The panel may be gone when the animation ends, so the callback looks it up again through the
  // Ref before it asks the UI system to hide it.
  ShowAnim(false, [self] {
    PassCardBuyPanel* p = self.Get();
    if (p && p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
  }, true);
}

ENGINE_TEMPLATE_COMPONENT(PassCardBuyPanel, "PassCardBuyPanel");

}  // namespace Marovia
