/*
 * Fills a resource offer's card and turns a tap on it into a switch from the shortage pop-up to
 * the offer's own panel. Init has to run first, because it stores the id, the type and the product
 * flag that the tap reads later. The tap path is shared; only ClosePopUps differs between the two
 * card classes, each knowing which pop-ups can be showing it.
 */
#include "store/shop/ShortageOfferCards.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "store/offers/GiftManager.h"
#include "store/offers/StoreIAPManager.h"
#include "store/offers/TimeLimitatedGiftExecutor.h"
#include "store/shop/AllNotEnoughPanelMsg.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/NotEnoughDiamondPanelMsg.h"
#include "ui/UiShown.h"

namespace Marovia {

using Vosk::Send;
using Vosk::Service;

ShortageOfferCard::~ShortageOfferCard() = default;
TimeLimitedItem::~TimeLimitedItem() = default;
DisposableItem::~DisposableItem() = default;

std::type_index ShortageOfferCard::LifeScopeType() const { return Vosk::GameScopeType(); }

// Both concrete cards register through this function, so a template field added here reaches each
// of them.
void ShortageOfferCard::DeclareFields(engine::FieldList<ShortageOfferCard>& f) {
  f.Link("giftImage", &ShortageOfferCard::giftImage);
  f.Link("priceText", &ShortageOfferCard::priceText);
  f.Link("payBtn", &ShortageOfferCard::payBtn);
}

ENGINE_COMPONENT_FIELDS(TimeLimitedItem, "TimeLimitedItem", [](engine::FieldList<TimeLimitedItem>& f) {
  f.Base(&ShortageOfferCard::DeclareFields);
});
ENGINE_COMPONENT_FIELDS(DisposableItem, "DisposableItem", [](engine::FieldList<DisposableItem>& f) {
  f.Base(&ShortageOfferCard::DeclareFields);
});

void ShortageOfferCard::Init(const std::string& giftId) {
  id = giftId;
  auto* assets = Service<AssetsManager>(ThisScope());
  const auto* row = assets ? assets->Offers().allGiftConfigs.Find(giftId) : nullptr;
  // Find can return no entry or an entry that holds no row, so both are tested before the row is
  // read.
  hasProduct_ = row && *row;
  if (!hasProduct_) {
    engine::Debug::LogWarning("shortage offer card: no offer row for \"" + giftId + "\"");
    type = GiftType::None;
    SetText(priceText, std::string());
  } else {
    type = (*row)->Type;
    // Two types have a picture of their own; every other type that reaches this line gets number
    // 2.
    const char* picture = type == GiftType::gift_CoinDisposable    ? "pic_special_resorce_pack_1"
                          : type == GiftType::gift_EmpTimelimited ? "pic_special_resorce_pack_3"
                                                                  : "pic_special_resorce_pack_2";
    if (engine::Image* img = giftImage.Get())
      if (auto s = assets->GetCommonSprite(picture)) img->SetSprite(s);
    const ProductData* product = StoreIAPManager::I().GetProductData(id);
    // The price comes from the store but the button depends on the offer row alone, so a card
    // reading "Buy" can still be tapped.
    SetText(priceText, product ? product->Price : std::string("Buy"));
  }
  if (engine::Button* b = payBtn.Get()) b->SetInteractable(hasProduct_);
  // The handler keeps a Ref instead of a bare pointer, so a tap that arrives after the card is
  // gone finds null and does nothing.
  engine::Ref<ShortageOfferCard> self(this);
  Utils::OnClick(payBtn.Get(), [self] {
    if (ShortageOfferCard* card = self.Get()) card->OnPayClick();
  });
  gameObject()->SetActive(true);
}

void ShortageOfferCard::OnPayClick() {
  if (!hasProduct_) return;
  // Type and scope are copied before the pop-up closes, since closing it may take this card along.
  // Past ClosePopUps no member is read; keep it that way.
  const GiftType shown = type;
  Vosk::ILifeScope* scope = ThisScope();
  ClosePopUps();
  // An offer whose window has ended meanwhile is not sold.
  const GiftManager& gifts = GiftManager::I();
  // The coin offer keeps its window in the disposable data, the others in the time-limited data.
  // If the window is over, the pop-up stays closed and nothing opens in its place.
  const bool runs = shown == GiftType::gift_CoinDisposable ? gifts.IsStartResDisposableData(shown)
                                                           : gifts.IsStartResTimeLimitatedData(shown);
  if (!runs) return;
  if (auto* panel = Service<TimeLimitatedGiftExecutor>(scope)) panel->Show(sys::MakeArgs(shown));
}

// Init is not virtual: this version, with its log line, runs only when called on a
// TimeLimitedItem, not through a base pointer.
void TimeLimitedItem::Init(const std::string& giftId) {
  engine::Debug::Log("_id: " + giftId);
  ShortageOfferCard::Init(giftId);
}

// The diamond offer's card closes the diamond pop-up, and other types close the general one.
void TimeLimitedItem::ClosePopUps() {
  Vosk::ILifeScope* scope = ThisScope();
  if (type == GiftType::gift_DiamondTimelimited) Send(Service<NotEnoughDiamondExecutor>(scope), NotEnoughDiamondPanelMsg::ClosePanel);
  else Send(Service<AllNotEnoughUIExecutor>(scope), AllNotEnoughPanelMsg::HidePanelInvoke, false);
}

// This card does not work out which pop-up is showing it, so it messages both.
void DisposableItem::ClosePopUps() {
  Vosk::ILifeScope* scope = ThisScope();
  Send(Service<AllNotEnoughUIExecutor>(scope), AllNotEnoughPanelMsg::HidePanelInvoke, false);
  Send(Service<NotEnoughDiamondExecutor>(scope), NotEnoughDiamondPanelMsg::ClosePanel);
}

}  // namespace Marovia
