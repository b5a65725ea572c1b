/*
 * Draws one day of the sign-in week and the small reward chips on it. SignDayItem::Init asks
 * SignDayManager for the day's gift bag, clones the chip template once per gift, hooks up the tap
 * and ends in Refresh. Refresh reads the day's state again and changes just the title, light,
 * taken mark, chip container and background, so it can be repeated after a sign-in. Init adds
 * clones without removing earlier ones, so it is meant to run once per card, with IsBigItem
 * already set because Refresh picks the background by it.
 */
#include "progression/signin/SignDayItem.h"

#include "data/assets/AssetsManager.h"
#include "data/config/records/RewardConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/FieldList.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"
#include "ui/UiShown.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Service;

SignSmallRewardItem::~SignSmallRewardItem() = default;
std::type_index SignSmallRewardItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(SignSmallRewardItem, "SignSmallRewardItem", [](engine::FieldList<SignSmallRewardItem>& f) {
  f.Link("textNum", &SignSmallRewardItem::textNum);
  f.Link("starCon", &SignSmallRewardItem::starCon);
  f.Link("ImageIcon", &SignSmallRewardItem::ImageIcon);
});

void SignSmallRewardItem::Init(const GiftSignInfo& signInfo) {
  SetText(textNum, "+" + std::to_string(signInfo.num));
  // All three parts are set before the type is looked at, so a chip filled a second time keeps
  // nothing from its earlier type. A visitor then swaps the amount and icon for the stars and
  // needs no sprite.
  SetActive(starCon, false);
  SetActive(textNum, true);
  SetActive(ImageIcon, true);
  if (signInfo.Type == mc::GoodsType::Visitor) {
    SetActive(starCon, true);
    SetActive(textNum, false);
    SetActive(ImageIcon, false);
    return;
  }
  const char* icon = nullptr;
  switch (signInfo.Type) {
    case mc::GoodsType::coin: icon = "ic_common_coin_s"; break;
    case mc::GoodsType::diamond: icon = "ic_common_diamond_s"; break;
    case mc::GoodsType::EmployeeCertificate: icon = "img_certificate_pile"; break;
    case mc::GoodsType::MergeUnlockKey: icon = "ic_common_merge_key_s"; break;
    default: break;  // the template's icon stays
  }
  auto* assets = Service<AssetsManager>(ThisScope());
  if (engine::Image* img = ImageIcon.Get(); img && icon && assets) img->SetSprite(assets->GetCommonSprite(icon));
}

SignDayItem::~SignDayItem() = default;
std::type_index SignDayItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(SignDayItem, "SignDayItem", [](engine::FieldList<SignDayItem>& f) {
  f.Link("ItemTitle", &SignDayItem::ItemTitle);
  f.Link("ItemIcon", &SignDayItem::ItemIcon);
  f.Link("selfBg", &SignDayItem::selfBg);
  f.Link("RewardContentObj", &SignDayItem::RewardContentObj);
  f.Link("Light", &SignDayItem::Light);
  f.Link("RewardItem", &SignDayItem::RewardItem);
  f.Link("alreadyGet", &SignDayItem::alreadyGet);
  f.Link("btn", &SignDayItem::btn);
  f.Value("IsBigItem", &SignDayItem::IsBigItem);
});

// Without the manager the day counts as Disable, which draws it like a day still to come.
SignDayItemState SignDayItem::MineState() const {
  auto* sign = Service<SignDayManager>(ThisScope());
  return sign ? sign->GetSignDayItemState(mineIndex) : SignDayItemState::Disable;
}

void SignDayItem::Init(int32_t itemIndex, ClickAction onClick) {
  auto* assets = Service<AssetsManager>(ThisScope());
  auto* sign = Service<SignDayManager>(ThisScope());
  mineIndex = itemIndex;
  giftBag = sign ? sign->GetGiftBagByIndex(itemIndex) : nullptr;
  // The template is hidden even when there is no gift bag; otherwise its placeholder content would
  // show on an empty card. Each clone is switched on again below.
  if (engine::RectTransform* chip = RewardItem.Get()) chip->gameObject()->SetActive(false);
  // A day without its gift bag shows an empty card.
  if (giftBag && RewardItem && RewardContentObj) {
    const SignDayItemState state = MineState();
    for (const GiftSignInfo& gift : giftBag->Infos) {
      engine::GameObject* go = engine::Instantiate(RewardItem->gameObject(), RewardContentObj.Get());
      go->SetActive(true);
      if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) rect->SetAnchoredPosition({0.0f, 0.0f});
      if (auto* chip = go->GetComponent<SignSmallRewardItem>()) chip->Init(gift);
      engine::Image* icon = ItemIcon.Get();
      // The chip is already built at this point, so a missing picture or assets service costs the
      // card its picture but not its chips.
      if (!icon || !assets) continue;
      // Every gift of the bag writes the same picture, so with several gifts the last one decides
      // whether the bag's icon name is looked up among the visitor heads or the shop sprites.
      if (gift.Type == mc::GoodsType::Visitor) {
        icon->SetSprite(assets->GetVisitorPopHeadSprite(giftBag->Icon));
        // A visitor's head is enlarged to a square and moved to its own height while its x stays
        // put. A card whose day is already taken when Init runs keeps the template's size and
        // position.
        if (state != SignDayItemState::Overed && state != SignDayItemState::OveredToday) {
          if (auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform())) {
            rect->SetSizeDelta({RoleItemWH, RoleItemWH});
            rect->SetAnchoredPosition({rect->anchoredPosition().x, RoleItemY});
          }
        }
      } else {
        icon->SetSprite(assets->GetShopPanelSprite(giftBag->Icon));
      }
    }
  }
  if (onClick && btn) {
    // The handler holds a Ref instead of the raw pointer, so a tap that arrives after the card is
    // gone does nothing. The description is looked up at the tap, not when the card is built.
    engine::Ref<SignDayItem> self(this);
    Utils::OnClick(btn.Get(), [self, onClick] {
      SignDayItem* card = self.Get();
      if (!card) return;
      const std::string text = card->giftBag ? HudText::Get(card->giftBag->Des) : std::string();
      onClick(dynamic_cast<engine::RectTransform*>(card->transform()), text, card->IsBigItem);
    });
  }
  Refresh();
}

// Each state gives a fixed look: Enable has the today title, the light and yellow; OveredToday the
// today title, the mark and green; Overed the numbered title, the mark and green; Disable the
// numbered title and blue. The number is one above the index, so index 2 reads as day 3.
void SignDayItem::Refresh() {
  const SignDayItemState state = MineState();
  const bool today = state == SignDayItemState::Enable || state == SignDayItemState::OveredToday;
  const bool taken = state == SignDayItemState::Overed || state == SignDayItemState::OveredToday;
  SetText(ItemTitle, today ? HudText::Get("Signin_des_today") : HudText::Format("Signin_des_days", sys::MakeArgs(CurDayIndex())));
  SetActive(Light, state == SignDayItemState::Enable);
  SetActive(alreadyGet, taken);
  SetActive(RewardContentObj, !taken);
  const std::string& bg = state == SignDayItemState::Enable  ? (IsBigItem ? BigYellow : smallYellow)
                          : state == SignDayItemState::Disable ? (IsBigItem ? BigBlue : smallBlue)
                                                               : (IsBigItem ? BigGreen : smallGreen);
  auto* assets = Service<AssetsManager>(ThisScope());
  if (engine::Image* img = selfBg.Get(); img && assets) img->SetSprite(assets->GetCommonSprite(bg));
}

}  // namespace Marovia
