/*
 * Draws one card of the book from a shared CollectionDetail record and decides what a tap on it
 * opens. Init binds a record and its kind and then draws; ReFreshMineUi first copies the current
 * unlock state and red mark from the role or event manager into the record, then draws through the
 * same InitMineUi. Because the record is shared, its other holders see those writes too.
 * ThisOnClick picks the window by kind and shred progress, and tells the book by message when its
 * tab marks need a refresh or it has to close.
 */
#include "progression/collection/IllustratedItem.h"

#include <algorithm>

#include "common/module/ModuleMessageTypes.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "people/visitors/VisitorManager.h"
#include "progression/collection/CollectionDetail.h"
#include "progression/collection/EventCollectionManager.h"
#include "progression/collection/FourStarsDetailsUIExecutor.h"
#include "progression/collection/IllustratedDetailsPanelUIExecutor.h"
#include "progression/collection/IllustratedPanelMsg.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/collection/RoleShredMergeUIExecutor.h"
#include "progression/collection/RoleUiText.h"
#include "runtime/core/EnumNames.h"
#include "runtime/text/Formatter.h"
#include "ui/UiShown.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Send;
using Vosk::Service;

IllustratedItem::~IllustratedItem() = default;

// The strings are the keys the links are looked up by and are separate from the member names: a
// member can be renamed alone, but a changed key no longer matches data written with the old one.
ENGINE_COMPONENT_FIELDS(IllustratedItem, "IllustratedItem", [](engine::FieldList<IllustratedItem>& f) {
  f.Link("character", &IllustratedItem::character);
  f.Link("illustratedItemBg", &IllustratedItem::illustratedItemBg);
  f.Link("characterBg", &IllustratedItem::characterBg);
  f.Link("nameText", &IllustratedItem::nameText);
  f.Link("progressText", &IllustratedItem::progressText);
  f.Link("redImage", &IllustratedItem::redImage);
  f.Link("progressBar", &IllustratedItem::progressBar);
  f.Link("roleTipImage", &IllustratedItem::roleTipImage);
  f.Link("mineBtn", &IllustratedItem::mineBtn);
  f.Link("fragmentMark", &IllustratedItem::fragmentMark);
  f.Link("progressCon", &IllustratedItem::progressCon);
  f.Link("starObjArray", &IllustratedItem::starObjArray);
  f.Link("ImageLightMask", &IllustratedItem::ImageLightMask);
});

// With 3 of 10 shreds the share is 0.3 * 310 = 93. With 1 of 20 it would be 15.5 and is raised to
// 23, so a started role still shows a visible bar; 12 of 10 would give 372 and is cut to 310.
float IllustratedItem::ShredBarWidth(int32_t curShred, int32_t needShred) {
  if (curShred < 1) return 0.0f;
  // A need below one counts as met; returning here also keeps the division below away from zero.
  if (needShred < 1) return ProgressBarMaxW;
  const float share = static_cast<float>(curShred) / static_cast<float>(needShred) * ProgressBarMaxW;
  return std::clamp(share, ProgressBarMinW, ProgressBarMaxW);
}

// Resolves the id on first use and caches it in _id. Zero doubles as "not resolved yet", so a
// missing record or one of the wrong type gives 0 and is looked up again on the next call.
int32_t IllustratedItem::Id() {
  if (_id != 0) return _id;
  switch (mineType) {
    case IllustratedType::Person:
      if (auto* d = dynamic_cast<RoleCollectionDetail*>(_itemDetailData.get())) _id = static_cast<int32_t>(d->Id);
      break;
    case IllustratedType::SpecialEvent:
      if (auto* d = dynamic_cast<EventCollectionDetail*>(_itemDetailData.get())) _id = static_cast<int32_t>(d->Id);
      break;
    case IllustratedType::FindGoods:
      if (auto* d = dynamic_cast<FindGoodsCollectionDetail*>(_itemDetailData.get())) _id = static_cast<int32_t>(d->Id);
      break;
    // The port kind reads the id of the base record, so it needs a null check but no cast.
    case IllustratedType::Port: _id = _itemDetailData ? _itemDetailData->Id : 0; break;
    default: engine::Debug::LogError("TypeError"); break;
  }
  return _id;
}

// The detail must not be null, since InitMineUi dereferences it at once. Clearing _id matters when
// a card is bound again: Id() would otherwise go on returning the previous entry's id.
void IllustratedItem::Init(std::shared_ptr<CollectionDetail> detail, IllustratedType tempType) {
  _itemDetailData = std::move(detail);
  mineType = tempType;
  _id = 0;
  InitMineUi();
}

// Unlike Init, this tolerates a card that was never bound. Found goods and ports have no branch
// here, so they are redrawn from the record as it stands; the same happens when the manager
// service is absent.
void IllustratedItem::ReFreshMineUi() {
  if (!_itemDetailData) return;
  Vosk::ILifeScope* scope = ThisScope();
  if (mineType == IllustratedType::Person) {
    if (auto* roles = Service<RoleCollectionManager>(scope)) {
      const auto role = static_cast<mc::RoleType>(Id());
      _itemDetailData->IsUnlocked = roles->IsRoleUnlocked(role);
      _itemDetailData->RedMark = roles->GetIsHasRedMarkById(role);
    }
  } else if (mineType == IllustratedType::SpecialEvent) {
    if (auto* events = Service<EventCollectionManager>(scope)) {
      const auto e = static_cast<SailingEventType>(Id());
      _itemDetailData->IsUnlocked = events->IsEventUnLocked(e);
      _itemDetailData->RedMark = events->GetIsHasRedMarkById(e);
    }
  }
  InitMineUi();
}

// Runs for the first draw and for each refresh, on the same objects. The shred parts are therefore
// hidden first and shown again only for a role still being assembled; without that reset, a role
// assembled since the last draw would keep its bar.
void IllustratedItem::InitMineUi() {
  const CollectionDetail& d = *_itemDetailData;
  auto* assets = Service<AssetsManager>(ThisScope());
  auto* roles = Service<RoleCollectionManager>(ThisScope());
  SetActive(ImageLightMask, true);
  if (engine::Image* bg = illustratedItemBg.Get()) bg->SetEnabled(d.IsUnlocked);
  SetActive(nameText, true);
  SetActive(progressCon, false);
  SetActive(fragmentMark, false);
  if (mineType == IllustratedType::Person) {
    const auto* role = dynamic_cast<const RoleCollectionDetail*>(&d);
    if (engine::Image* pic = character.Get(); pic && assets) {
      pic->SetSprite(assets->GetRolePaintingSprite(d.Texture));
      // The native size has to be set before the scaling: it gives the new sprite's own
      // proportions, where the rect would otherwise still hold the size left by an earlier draw.
      pic->SetNativeSize();
      auto* rect = static_cast<engine::RectTransform*>(pic->transform());
      const engine::Vector2 size = rect->sizeDelta();
      // Scales to a fixed height and keeps the proportions: a 400 x 620 painting becomes 400 * 310
      // / 620 = 200 wide and 310 high. A zero height is left alone, as it would divide by zero.
      if (size.y > 0.0f) rect->SetSizeDelta({size.x * RolePictureHeight / size.y, RolePictureHeight});
      // A role that is collected by shreds keeps its colours while locked; other locked roles are
      // tinted black.
      const bool coloured = d.IsUnlocked || (role && role->NeedShred >= 1);
      pic->SetColor(coloured ? engine::Color::white : engine::Color::black);
    }
    // The manager is asked here, not the record's IsUnlocked. If the manager is absent, a shred
    // role counts as not yet assembled.
    const bool assembling = role && role->NeedShred >= 1 && !(roles && roles->IsRoleUnlocked(role->Id));
    if (assembling) {
      SetActive(nameText, false);
      SetActive(progressCon, true);
      SetActive(fragmentMark, true);
      SetText(progressText, sys::FormatArgs("{0}/{1}", sys::MakeArgs(role->CurShred, role->NeedShred)));
      if (engine::RectTransform* bar = progressBar.Get())
        Utils::SetWidthWithCurrentAnchors(bar, ShredBarWidth(role->CurShred, role->NeedShred));
    }
    // The assemble tip and the red mark exclude each other: while a four-star role has enough
    // shreds, its red mark stays hidden.
    const bool assembleTip = d.StarNum == 4 && role && role->ShredEnough();
    SetActive(roleTipImage, assembleTip);
    SetActive(redImage, !assembleTip && d.RedMark);
  } else if (mineType == IllustratedType::SpecialEvent) {
    const auto* ev = dynamic_cast<const EventCollectionDetail*>(&d);
    if (engine::Image* pic = character.Get(); pic && assets) {
      // The picture name is built from the enum value's name, so renaming a value also changes the
      // sprite that is asked for.
      if (d.IsUnlocked && ev) pic->SetSprite(assets->GetPhotoPngSprite("Event_" + std::string(sys::EnumToString(ev->Id))));
      else pic->SetSprite(assets->GetIllustratedPanelSprite(event_locked_sprite_name));
      static_cast<engine::RectTransform*>(pic->transform())->SetSizeDelta({325.0f, 325.0f});
    }
    SetActive(redImage, d.RedMark);
    SetActive(roleTipImage, false);
  }
  if (d.IsUnlocked) {
    SetText(nameText, RoleUiText::Localised(d.NameKey));
    if (engine::Image* frame = characterBg.Get(); frame && assets)
      frame->SetSprite(assets->GetIllustratedPanelSprite(sys::FormatArgs("bg_illustrator_list_card_color_level_{0}", sys::MakeArgs(d.StarNum))));
    // Star i lights when i is below StarNum: with StarNum 3, the stars 0, 1 and 2 are on and the
    // rest off.
    for (size_t i = 0; i < starObjArray.size(); ++i) SetActive(starObjArray[i], static_cast<int32_t>(i) <= d.StarNum - 1);
  } else {
    SetText(nameText, Locked_Default_Name);
    if (engine::Image* bg = illustratedItemBg.Get()) bg->SetEnabled(false);
    if (engine::Image* frame = characterBg.Get()) {
      if (assets) frame->SetSprite(assets->GetIllustratedPanelSprite(bg_illustrate_card_frame_default));
      frame->gameObject()->SetActive(mineType != IllustratedType::SpecialEvent);
    }
    // A locked four-star role still shows its full row of stars; other locked cards show none.
    const bool allStars = mineType == IllustratedType::Person && d.StarNum == 4;
    for (const auto& star : starObjArray) SetActive(star, allStars);
  }
  // The handler holds a Ref and looks the card up at the tap, so a tap that arrives after the card
  // is gone does nothing.
  engine::Ref<IllustratedItem> self(this);
  Utils::OnClick(mineBtn.Get(), [self] {
    if (auto* p = self.Get()) p->ThisOnClick();
  });
}

// A shred role that is not unlocked is dealt with first and returns, so it never reaches the
// details windows. Kinds other than role and event fall through to the end, and a tap on them does
// nothing.
void IllustratedItem::ThisOnClick() {
  if (!_itemDetailData) return;
  Vosk::ILifeScope* scope = ThisScope();
  auto* book = Service<IllustratedPanelUIExecutor>(scope);
  if (mineType == IllustratedType::Person) {
    auto role = std::dynamic_pointer_cast<RoleCollectionDetail>(_itemDetailData);
    auto* roles = Service<RoleCollectionManager>(scope);
    if (!role || !roles) return;
    if (role->NeedShred >= 1 && !roles->IsRoleUnlocked(role->Id)) {
      if (role->ShredEnough()) {
        // The shreds are cleared before the role is granted, then the reveal opens and the book is
        // told to close.
        roles->ClearRoleFragment(role->Id);
        NewRoleInfoListPtr gained = VisitorManager::I().ReplenishSpecialVisitorData({role->Id}, false, false);
        // A null result is replaced by an empty list, so the reveal is always handed a list
        // object.
        if (auto* reveal = Service<NewRolePanelExecutor>(scope)) reveal->Show(sys::MakeArgs(gained ? gained : std::make_shared<NewRoleInfoList>()));
        Send(book, IllustratedPanelMsg::InvokeHidePanel);
      } else if (auto* merge = Service<RoleShredMergeUIExecutor>(scope)) {
        merge->Show(sys::MakeArgs(role));
      }
      return;
    }
    if (role->RedMark) SetActive(redImage, roles->GetIsHasRedMarkById(role->Id));
    // The book answers this message by recomputing the marks on its tabs.
    Send(book, IllustratedPanelMsg::ItemTipDisable);
    // Roles without a shred need share the details window with events; assembled shred roles have
    // a window of their own.
    if (role->NeedShred < 1) {
      if (auto* details = Service<IllustratedDetailsPanelUIExecutor>(scope)) details->Show(sys::MakeArgs(_itemDetailData, IllustratedType::Person));
    } else if (auto* four = Service<FourStarsDetailsUIExecutor>(scope)) {
      four->Show(sys::MakeArgs(role));
    }
    return;
  }
  if (mineType == IllustratedType::SpecialEvent) {
    if (_itemDetailData->RedMark) {
      if (auto* events = Service<EventCollectionManager>(scope)) SetActive(redImage, events->GetIsHasRedMarkById(static_cast<SailingEventType>(Id())));
    }
    Send(book, IllustratedPanelMsg::ItemTipDisable);
    if (auto* details = Service<IllustratedDetailsPanelUIExecutor>(scope)) details->Show(sys::MakeArgs(_itemDetailData, IllustratedType::SpecialEvent));
  }
}

}  // namespace Marovia
