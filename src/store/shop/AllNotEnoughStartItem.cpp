/*
 * Fills the shortage pop-up's header row for one kind of missing goods and sends its button to the
 * matching place. Init stores the goods type with two callbacks, picks texts, pictures and visible
 * parts from that type, and binds the button. OnBtnClick later switches on the stored type, so the
 * two switches have to agree on where a row leads. Sailing goes through the caller's callback,
 * while the wheel and the sign-in panel are opened here through their executors.
 */
#include "store/shop/AllNotEnoughStartItem.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"
#include "progression/signin/SignDayPanelExecutor.h"
#include "progression/wheel/RewardWheelPanelUIExecutor.h"
#include "ui/UiShown.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Service;

AllNotEnoughStartItem::~AllNotEnoughStartItem() = default;

std::type_index AllNotEnoughStartItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(AllNotEnoughStartItem, "AllNotEnoughStartItem", [](engine::FieldList<AllNotEnoughStartItem>& f) {
  f.Link("currencyImage", &AllNotEnoughStartItem::currencyImage);
  f.Link("PayItemImage", &AllNotEnoughStartItem::PayItemImage);
  f.Link("setSailBtn", &AllNotEnoughStartItem::setSailBtn);
  f.Link("SetSailText", &AllNotEnoughStartItem::SetSailText);
  f.Link("goPanelText", &AllNotEnoughStartItem::goPanelText);
  f.Link("currencyNum", &AllNotEnoughStartItem::currencyNum);
  f.Link("currencyBg", &AllNotEnoughStartItem::currencyBg);
  f.Link("offImage", &AllNotEnoughStartItem::offImage);
  f.Link("light", &AllNotEnoughStartItem::light);
});

// Callable again for another goods type: the type and both callbacks are replaced. Either callback
// may be empty, since OnBtnClick tests them before calling.
void AllNotEnoughStartItem::Init(mc::GoodsType goodsType, std::function<void()> hidePanel, std::function<void()> goSailingAction) {
  auto* assets = Service<AssetsManager>(ThisScope());
  _goodsType = goodsType;
  HidePanel = std::move(hidePanel);
  _goSailingAction = std::move(goSailingAction);
  auto moveText = [this](float y) {
    if (engine::Text* t = goPanelText.Get()) t->transform()->SetLocalPosition({0.0f, y, 0.0f});
  };
  // Puts the label back at its usual height first; without this a row set up earlier for
  // certificates or merge keys would keep the -52 offset.
  moveText(-6.0f);
  // Sets the card background and the picture on it. A sprite that isn't found leaves the present
  // one in place, and the flag picks the facility sprites instead of the common ones for the
  // picture.
  auto look = [&](const char* card, const std::string& picture, bool facility) {
    if (!assets) return;
    if (engine::Image* img = PayItemImage.Get())
      if (auto s = assets->GetCommonSprite(card)) img->SetSprite(s);
    if (engine::Image* img = currencyImage.Get())
      if (auto s = facility ? assets->GetFacilitySprite(picture) : assets->GetCommonSprite(picture)) img->SetSprite(s);
  };
  const std::string go = HudText::Get("Task_button_go");
  switch (goodsType) {
    case mc::GoodsType::Oil:
      SetActive(currencyBg, true);
      SetActive(offImage, true);
      SetActive(SetSailText, true);
      SetActive(goPanelText, false);
      SetText(SetSailText, go);
      SetText(currencyNum, HudText::Get("Hull_des_consume") + "-20%");
      look(SkinCardSprite, SailSprite, false);
      break;
    case mc::GoodsType::EmployeeCertificate:
    case mc::GoodsType::Invest:
      SetActive(currencyBg, false);
      SetActive(offImage, false);
      SetActive(goPanelText, true);
      SetActive(SetSailText, true);
      SetText(SetSailText, go);
      SetText(goPanelText, HudText::Get("Turntable_des_turntable"));
      moveText(-52.0f);
      look(CardSprite, WheelSprite, false);
      break;
    case mc::GoodsType::MergeUnlockKey:
      SetActive(currencyBg, false);
      SetActive(offImage, false);
      SetActive(light, false);
      SetActive(goPanelText, true);
      SetActive(SetSailText, true);
      SetText(SetSailText, go);
      SetText(goPanelText, HudText::Get("Turntable_des_signin"));
      moveText(-52.0f);
      look(CardSprite, "icon_mission_head_complete_daily_mission", true);
      break;
    // Coins take this branch, which is why its button reads as setting sail.
    default:
      SetActive(currencyBg, false);
      SetActive(offImage, false);
      SetActive(goPanelText, true);
      SetActive(SetSailText, true);
      SetText(SetSailText, HudText::Get("Main_button_setsail"));
      SetText(goPanelText, HudText::Get("Advertisement_des_earn"));
      look(CardSprite, SailSprite, false);
      break;
  }
  // The click handler holds a Ref instead of a bare pointer and checks it on each click, so a
  // click arriving after the row is gone does nothing.
  engine::Ref<AllNotEnoughStartItem> self(this);
  Utils::OnClick(setSailBtn.Get(), [self] {
    if (AllNotEnoughStartItem* row = self.Get()) row->OnBtnClick();
  });
}

void AllNotEnoughStartItem::OnBtnClick() {
  Vosk::ILifeScope* scope = ThisScope();
  switch (_goodsType) {
    case mc::GoodsType::coin:
    case mc::GoodsType::Oil:
      // The row doesn't hide the pop-up here; whatever should happen besides sailing is up to the
      // callback.
      if (_goSailingAction) _goSailingAction();
      break;
    case mc::GoodsType::EmployeeCertificate:
    case mc::GoodsType::Invest:
      if (auto* wheel = Service<RewardWheelPanelUIExecutor>(scope)) wheel->Show(sys::MakeArgs(true));
      // Hiding comes last because it destroys the pop-up, and this row with it. It also runs when
      // the wheel's executor isn't found.
      if (HidePanel) HidePanel();
      break;
    case mc::GoodsType::MergeUnlockKey:
      if (auto* sign = Service<SignDayPanelExecutor>(scope)) sign->Show({});
      if (HidePanel) HidePanel();
      break;
    default: break;
  }
}

}  // namespace Marovia
