/*
 * Draws one found goods card of the book and opens its details when tapped. Init stores the entry
 * and paints the card; ReFreshMineUi first reads the unlock state and red mark again from the
 * manager and then paints through the same InitMineUi. The entry is a shared pointer that is also
 * handed to the details pop-up, so both work on the same object.
 */
#include "progression/collection/IllustratedFindItem.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "progression/collection/CollectionDetail.h"
#include "progression/collection/FindGoodsCollectionManager.h"
#include "progression/collection/IllustratedDetailsPanelUIExecutor.h"
#include "progression/collection/IllustratedItem.h"
#include "progression/collection/IllustratedPanelMsg.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "progression/collection/RoleUiText.h"
#include "runtime/core/EnumNames.h"
#include "runtime/text/Formatter.h"
#include "ui/UiShown.h"

namespace Marovia {

using Vosk::Send;
using Vosk::Service;

IllustratedFindItem::~IllustratedFindItem() = default;

ENGINE_COMPONENT_FIELDS(IllustratedFindItem, "IllustratedFindItem", [](engine::FieldList<IllustratedFindItem>& f) {
  f.Link("character", &IllustratedFindItem::character);
  f.Link("illustratedItemBg", &IllustratedFindItem::illustratedItemBg);
  f.Link("characterBg", &IllustratedFindItem::characterBg);
  f.Link("nameText", &IllustratedFindItem::nameText);
  f.Link("redImage", &IllustratedFindItem::redImage);
  f.Link("mineBtn", &IllustratedFindItem::mineBtn);
  f.Link("color_light", &IllustratedFindItem::color_light);
});

// Looks the id up once and keeps it. Zero stands for "not resolved yet", so an id of 0 is simply
// looked up again on each call. Any type other than FindGoods logs an error and yields 0.
int32_t IllustratedFindItem::Id() {
  if (_id != 0) return _id;
  if (mineType == IllustratedType::FindGoods) {
    if (auto* d = dynamic_cast<FindGoodsCollectionDetail*>(_itemDetailData.get())) _id = static_cast<int32_t>(d->Id);
  } else {
    engine::Debug::LogError("TypeError");
  }
  return _id;
}

void IllustratedFindItem::Init(std::shared_ptr<CollectionDetail> detail, IllustratedType tempType) {
  _itemDetailData = std::move(detail);
  mineType = tempType;
  // Drops the cached id; otherwise a card given a new entry would keep asking the manager about
  // the old one.
  _id = 0;
  InitMineUi();
}

// Writes the fresh state into the shared entry, so other holders of the same pointer see it as
// well. Without the manager the old values stay and the card is still repainted.
void IllustratedFindItem::ReFreshMineUi() {
  if (!_itemDetailData) return;
  if (mineType == IllustratedType::FindGoods) {
    if (auto* goods = Service<FindGoodsCollectionManager>(ThisScope())) {
      const auto e = static_cast<SailingEventType>(Id());
      _itemDetailData->IsUnlocked = goods->IsFindGoodsUnLocked(e);
      _itemDetailData->RedMark = goods->GetIsHasRedMarkById(e);
    }
  }
  InitMineUi();
}

// Needs an entry to be set, since it is dereferenced straight away; ReFreshMineUi checks this
// beforehand, and Init relies on its caller.
void IllustratedFindItem::InitMineUi() {
  const CollectionDetail& d = *_itemDetailData;
  auto* assets = Service<AssetsManager>(ThisScope());
  if (engine::Image* bg = illustratedItemBg.Get()) bg->SetEnabled(d.IsUnlocked);
  SetActive(nameText, true);
  if (mineType == IllustratedType::FindGoods) {
    const auto* goods = dynamic_cast<const FindGoodsCollectionDetail*>(&d);
    if (engine::Image* pic = character.Get()) {
      if (assets && goods) pic->SetSprite(assets->GetFindGoodsSprite("Event_" + std::string(sys::EnumToString(goods->Id))));
      // Locked goods keep their real picture but are tinted black, so only the outline shows.
      pic->SetColor(d.IsUnlocked ? engine::Color::white : engine::Color::black);
      static_cast<engine::RectTransform*>(pic->transform())->SetSizeDelta({PictureSize, PictureSize});
    }
    SetActive(color_light, d.IsUnlocked);
    SetActive(redImage, d.RedMark);
  }
  // An unlocked card takes its frame from the star count, for example StarNum 2 gives
  // "bg_illustrator_list_card_color_level_2"; a locked one gets the placeholder name and the
  // default frame, which gives away nothing about its level.
  if (d.IsUnlocked) {
    SetText(nameText, RoleUiText::Localised(d.NameKey));
    if (engine::Image* frame = characterBg.Get(); frame && assets)
      frame->SetSprite(assets->GetIllustratedPanelSprite(sys::FormatArgs("bg_illustrator_list_card_color_level_{0}", sys::MakeArgs(d.StarNum))));
  } else {
    SetText(nameText, IllustratedItem::Locked_Default_Name);
    if (engine::Image* bg = illustratedItemBg.Get()) bg->SetEnabled(false);
    if (engine::Image* frame = characterBg.Get(); frame && assets)
      frame->SetSprite(assets->GetIllustratedPanelSprite(IllustratedItem::bg_illustrate_card_frame_default));
  }
  engine::Ref<IllustratedFindItem> self(this);
  Utils::OnClick(mineBtn.Get(), [self] {
    if (auto* p = self.Get()) p->ThisOnClick();
  });
}

void IllustratedFindItem::ThisOnClick() {
  if (mineType != IllustratedType::FindGoods || !_itemDetailData) return;
  Vosk::ILifeScope* scope = ThisScope();
  // The dot is set from the manager's current answer, because the flag in the entry may be older
  // than the last refresh of the marks.
  if (_itemDetailData->RedMark) {
    if (auto* goods = Service<FindGoodsCollectionManager>(scope)) SetActive(redImage, goods->GetIsHasRedMarkById(static_cast<SailingEventType>(Id())));
  }
  // The book is told to put its item tip away before the pop-up opens.
  Send(Service<IllustratedPanelUIExecutor>(scope), IllustratedPanelMsg::ItemTipDisable);
  if (auto* details = Service<IllustratedDetailsPanelUIExecutor>(scope)) details->Show(sys::MakeArgs(_itemDetailData, IllustratedType::FindGoods));
}

}  // namespace Marovia
