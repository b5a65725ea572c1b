/*
 * Fills the details pop-up of a book entry and runs its one-time reward button. Show takes the
 * entry and its type, prepares the button, fills in the entry and then clears the red mark of an
 * unlocked entry with no reward waiting. The button takes its look from the entry's unlock flag
 * and the save model; a click pays, marks the reward as taken, saves and reports to the book. Both
 * classes carry the entry as a plain number from BookEntryId, which has meaning only together with
 * the IllustratedType, because the type selects the enum, the manager and the save section.
 */
#include "progression/collection/IllustratedDetailsPanel.h"

#include "common/bignum/BigNum.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/records/ConfigRows.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/records/CollectionRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "online/track/TrackManager.h"
#include "progression/collection/CollectionDetail.h"
#include "progression/collection/EventCollectionManager.h"
#include "progression/collection/FindGoodsCollectionManager.h"
#include "progression/collection/IllustratedDetailsPanelUIExecutor.h"
#include "progression/collection/IllustratedPanelMsg.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "progression/collection/IllustratedUnlockRewardBtn.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/collection/RoleUiText.h"
#include "runtime/core/BoxRead.h"
#include "runtime/core/EnumNames.h"
#include "runtime/text/Formatter.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiShown.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "voyage/ports/PortCollectionManager.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Send;
using Vosk::SendReturn;
using Vosk::Service;

namespace {

// The entry's id by its kind's subclass.
int32_t BookEntryId(const CollectionDetail* d, IllustratedType type) {
  // The subclasses are tried first because their Id is read as a typed value and cast to a number
  // here. Types without a case, such as Port, and entries whose subclass does not match the type
  // fall through to the base Id; a null entry gives 0.
  switch (type) {
    case IllustratedType::Person:
      if (auto* r = dynamic_cast<const RoleCollectionDetail*>(d)) return static_cast<int32_t>(r->Id);
      break;
    case IllustratedType::SpecialEvent:
      if (auto* e = dynamic_cast<const EventCollectionDetail*>(d)) return static_cast<int32_t>(e->Id);
      break;
    case IllustratedType::FindGoods:
      if (auto* g = dynamic_cast<const FindGoodsCollectionDetail*>(d)) return static_cast<int32_t>(g->Id);
      break;
    default: break;
  }
  return d ? d->Id : 0;
}

// Routes the number to the manager that owns the mark. Events and found goods share the
// SailingEventType enum but keep their marks in different managers, so a wrong type would clear
// the mark of another collection. A manager that is not in the scope, or a type without a case,
// leaves everything as it is.
void ClearBookMark(Vosk::ILifeScope* scope, IllustratedType type, int32_t id) {
  switch (type) {
    case IllustratedType::Person:
      if (auto* m = Service<RoleCollectionManager>(scope)) m->ClearRedMarkById(static_cast<mc::RoleType>(id));
      break;
    case IllustratedType::Port:
      if (auto* m = Service<PortCollectionManager>(scope)) m->ClearRedMarkById(static_cast<PortType>(id));
      break;
    case IllustratedType::SpecialEvent:
      if (auto* m = Service<EventCollectionManager>(scope)) m->ClearRedMarkById(static_cast<SailingEventType>(id));
      break;
    case IllustratedType::FindGoods:
      if (auto* m = Service<FindGoodsCollectionManager>(scope)) m->ClearRedMarkById(static_cast<SailingEventType>(id));
      break;
    default: break;
  }
}

// Shows the first n stars and hides the rest: with n = 3 and five objects, indices 0 to 2 are on
// and 3 and 4 are off. An n of zero or less hides the whole row, and an n above the row's size
// shows it in full.
void BookDetailsStars(const std::vector<engine::Ref<engine::RectTransform>>& stars, int32_t n) {
  for (size_t i = 0; i < stars.size(); ++i) SetActive(stars[i], static_cast<int32_t>(i) < n);
}

}  // namespace

// ---- reward button -------------------------------------------------------------------------

IllustratedUnlockRewardBtn::~IllustratedUnlockRewardBtn() = default;

ENGINE_COMPONENT_FIELDS(IllustratedUnlockRewardBtn, "IllustratedUnlockRewardBtn", [](engine::FieldList<IllustratedUnlockRewardBtn>& f) {
  f.Link("reward", &IllustratedUnlockRewardBtn::reward);
  f.Link("rewarded", &IllustratedUnlockRewardBtn::rewarded);
  f.Value("enableSprite", &IllustratedUnlockRewardBtn::enableSprite);
  f.Value("disableSprite", &IllustratedUnlockRewardBtn::disableSprite);
  f.Value("unlockSprite", &IllustratedUnlockRewardBtn::unlockSprite);
  f.Link("GetRewardBtn", &IllustratedUnlockRewardBtn::GetRewardBtn);
});

// Tells whether the entry's reward can still be taken. GetIsCollectedReward is read in that sense
// here: true makes the button payable, whatever the getter's name suggests. A missing save model,
// a missing save section or a type without a case counts as nothing to take. The entry's unlock
// state is not looked at, so callers have to test it themselves.
bool IllustratedUnlockRewardBtn::Waiting(Vosk::ILifeScope* scope, IllustratedType type, int32_t entry) {
  auto* save = Service<MaroviaSaveModel>(scope);
  if (!save) return false;
  switch (type) {
    case IllustratedType::Person:
      return save->RoleCollectedRewardSaveData && save->RoleCollectedRewardSaveData->GetIsCollectedReward(static_cast<mc::RoleType>(entry));
    case IllustratedType::Port:
      return save->PortCollectedRewardSaveData && save->PortCollectedRewardSaveData->GetIsCollectedReward(static_cast<PortType>(entry));
    case IllustratedType::SpecialEvent:
      return save->EventCollectedRewardSaveData &&
             save->EventCollectedRewardSaveData->GetIsCollectedReward(static_cast<SailingEventType>(entry));
    case IllustratedType::FindGoods:
      return save->FindGoodsCollectedRewardSaveData &&
             save->FindGoodsCollectedRewardSaveData->GetIsCollectedReward(static_cast<SailingEventType>(entry));
    default: return false;
  }
}

// Has to run before UpdateBtn, since mineType decides how the entry's id is read and which save
// section is asked. The click handler holds a Ref instead of a bare pointer and checks it on every
// click, so that a click arriving after the button is gone does nothing.
void IllustratedUnlockRewardBtn::Init(IllustratedType tempIllustratedType) {
  mineType = tempIllustratedType;
  engine::Ref<IllustratedUnlockRewardBtn> self(this);
  Utils::OnClick(GetRewardBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnClickGetRewardBtn();
  });
}

// Takes a snapshot of the entry: the unlock flag and the waiting reward are stored, not followed,
// so a later change shows only after another call. A null entry counts as locked with id 0.
void IllustratedUnlockRewardBtn::UpdateBtn(std::shared_ptr<CollectionDetail> tempCollectionDetail) {
  collectionDetail = std::move(tempCollectionDetail);
  isUnlocked = collectionDetail && collectionDetail->IsUnlocked;
  id = BookEntryId(collectionDetail.get(), mineType);
  isCanReward = Waiting(ThisScope(), mineType, id);
  RefreshRewardedBtn();
}

// Chooses one of three looks: unlocked with a reward waiting, unlocked with the reward taken, and
// locked. A sprite that is not assigned leaves the button's current picture in place, while the
// two labels are switched in each case.
void IllustratedUnlockRewardBtn::RefreshRewardedBtn() {
  engine::Button* b = GetRewardBtn.Get();
  auto* img = b ? b->GetComponent<engine::Image>() : nullptr;
  if (isUnlocked && isCanReward) {
    if (img && enableSprite) img->SetSprite(enableSprite);
    SetActive(reward, true);
    SetActive(rewarded, false);
  } else if (isUnlocked) {
    if (img && disableSprite) img->SetSprite(disableSprite);
    SetActive(reward, false);
    SetActive(rewarded, true);
    if (b) b->SetEnabled(false);
  } else {
    if (img && unlockSprite) img->SetSprite(unlockSprite);
    SetActive(reward, false);
    SetActive(rewarded, false);
  }
}

// Pays the reward and then brings the save, the red mark, the button and the book into line with
// it. The checks come first because everything below changes the balance or the save.
void IllustratedUnlockRewardBtn::OnClickGetRewardBtn() {
  if (!CanReward() || !collectionDetail) return;
  Vosk::ILifeScope* scope = ThisScope();
  auto* save = Service<MaroviaSaveModel>(scope);
  auto* main = Service<MainUIExecutor>(scope);
  std::any target;
  const CollectionDetail& d = *collectionDetail;
  if (save && d.GoodsType == mc::GoodsType::diamond) {
    save->AddDiamond(d.CoinReward, mc::AddPropertyType::Collection, false, "");
    target = SendReturn(main, MainPanelQuery::GetDiamondIcon);
  } else if (save && d.GoodsType == mc::GoodsType::coin) {
    target = SendReturn(main, MainPanelQuery::GetCoinIcon);
    save->AddCoin(d.CoinReward, mc::AddPropertyType::Collection, false, "");
  }
  // The flying coins are only decoration. If the main panel gives no icon, the target reads as
  // null and nothing flies, but a payment made above stands.
  if (const auto to = sys::UnboxOr<TransformRef>(target, nullptr)) {
    if (auto* coins = Service<CoinAnimUIExecutor>(scope)) coins->Show(sys::MakeArgs(transform()->position(), to, d.GoodsType));
  }
  // Each collection has its own save section and its own save call, so a new type needs a case
  // here as well as in Waiting and ClearBookMark. The reward is marked as taken before the save
  // call, so that the call works on the updated section.
  if (save) {
    switch (mineType) {
      case IllustratedType::Person:
        save->RoleCollectedRewardSaveData->MarkRewarded(static_cast<mc::RoleType>(id));
        ClearBookMark(scope, mineType, id);
        save->SaveRoleCollectedReward();
        break;
      case IllustratedType::Port:
        save->PortCollectedRewardSaveData->MarkRewarded(static_cast<PortType>(id));
        ClearBookMark(scope, mineType, id);
        save->SavePortCollectedReward();
        break;
      case IllustratedType::SpecialEvent:
        save->EventCollectedRewardSaveData->MarkRewarded(static_cast<SailingEventType>(id));
        ClearBookMark(scope, mineType, id);
        save->SaveEventCollectedReward();
        break;
      case IllustratedType::FindGoods:
        save->FindGoodsCollectedRewardSaveData->MarkRewarded(static_cast<SailingEventType>(id));
        ClearBookMark(scope, mineType, id);
        save->SaveFindGoodsCollectedReward();
        break;
      default: break;
    }
  }
  // The state is read back from the save, not simply set to false, so the button shows what was
  // really recorded. This must follow MarkRewarded, or the reward would still read as waiting.
  isCanReward = Waiting(scope, mineType, id);
  if (auto* track = Service<TrackManager>(scope)) track->IllustratedCollectNum();
  RefreshRewardedBtn();
  // Sent last, when the mark is cleared and the save is updated, so that a book that redraws on
  // this message finds the new state.
  Send(Service<IllustratedPanelUIExecutor>(scope), IllustratedPanelMsg::UnLockEvent, mineType, id);
}

// ---- details pop-up ------------------------------------------------------------------------

IllustratedDetailsPanel::~IllustratedDetailsPanel() = default;

ENGINE_COMPONENT_FIELDS(IllustratedDetailsPanel, "IllustratedDetailsPanel", [](engine::FieldList<IllustratedDetailsPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Value("showAnimDua", &CommonPopUpPanel::showAnimDua);
  f.Link("bgImg", &CommonPopUpPanel::bgImg);
  f.Link("NameText", &IllustratedDetailsPanel::NameText);
  f.Link("nowCoinText", &IllustratedDetailsPanel::nowCoinText);
  f.Link("nowTimeText", &IllustratedDetailsPanel::nowTimeText);
  f.Link("desText", &IllustratedDetailsPanel::desText);
  f.Link("detailText", &IllustratedDetailsPanel::detailText);
  f.Link("unlockRewardNum", &IllustratedDetailsPanel::unlockRewardNum);
  f.Link("detailImage", &IllustratedDetailsPanel::detailImage);
  f.Link("icon", &IllustratedDetailsPanel::icon);
  f.Link("nowIcon", &IllustratedDetailsPanel::nowIcon);
  f.Link("nowIconBg", &IllustratedDetailsPanel::nowIconBg);
  f.Link("nowTopBg", &IllustratedDetailsPanel::nowTopBg);
  f.Link("nowCoinBg", &IllustratedDetailsPanel::nowCoinBg);
  f.Link("rewardCoin", &IllustratedDetailsPanel::rewardCoin);
  f.Link("findIcon", &IllustratedDetailsPanel::findIcon);
  f.Link("findIconImage", &IllustratedDetailsPanel::findIconImage);
  f.Link("line", &IllustratedDetailsPanel::line);
  f.Link("starObjArray", &IllustratedDetailsPanel::starObjArray);
  f.Link("nowStarObjArray", &IllustratedDetailsPanel::nowStarObjArray);
  f.Link("desCloseBtn", &IllustratedDetailsPanel::desCloseBtn);
  f.Link("maskBtn", &IllustratedDetailsPanel::maskBtn);
  f.Link("GetUnlockRewardBtn", &IllustratedDetailsPanel::GetUnlockRewardBtn);
  f.Link("oldVersion", &IllustratedDetailsPanel::oldVersion);
  f.Link("nowVersvion", &IllustratedDetailsPanel::nowVersvion);
  f.Link("findVersion", &IllustratedDetailsPanel::findVersion);
});

void IllustratedDetailsPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  ShowAnim(true, nullptr, true);
  // Both arguments may be left out: with none the entry is null and ShowDetailsPanel fills in
  // nothing, and with the entry alone the type is None, which matches no layout.
  collectionDetail = args.empty() ? nullptr : sys::ArgAt<std::shared_ptr<CollectionDetail>>(args, 0);
  mineType = args.size() > 1 ? sys::ArgAt<IllustratedType>(args, 1) : IllustratedType::None;
  // The button needs its scope and type before ShowDetailsPanel runs, because that call ends up in
  // UpdateBtn, which looks up the save through the scope and reads the id by the type.
  if (IllustratedUnlockRewardBtn* b = GetUnlockRewardBtn.Get()) {
    b->SetLifeScope(ThisScope);
    b->Init(mineType);
  }
  ShowDetailsPanel();
  engine::Ref<IllustratedDetailsPanel> self(this);
  // The close button and the mask behind the pop-up share one handler, so a tap on either closes
  // it.
  for (engine::Button* b : {desCloseBtn.Get(), maskBtn.Get()}) {
    Utils::OnClick(b, [self] {
      if (auto* p = self.Get()) p->Close();
    });
  }
  // An unlocked entry with no reward to take is acknowledged by opening it: only the reward
  // button clears marks otherwise, and its mark would keep the book's tip for ever.
  const int32_t id = BookEntryId(collectionDetail.get(), mineType);
  if (collectionDetail && collectionDetail->IsUnlocked && collectionDetail->RedMark &&
      !IllustratedUnlockRewardBtn::Waiting(ThisScope, mineType, id)) {
    ClearBookMark(ThisScope, mineType, id);
    Send(Service<IllustratedPanelUIExecutor>(ThisScope), IllustratedPanelMsg::UnLockEvent, mineType, id);
  }
}

// Fills the pop-up from the entry in a fixed order: the part that depends on the type, the reward,
// the texts, the button, the ruled lines and the stars. With a null entry it returns at once and
// leaves the panel as it stands.
void IllustratedDetailsPanel::ShowDetailsPanel() {
  const CollectionDetail* d = collectionDetail.get();
  if (!d) return;
  auto* assets = Service<AssetsManager>(ThisScope);
  const bool unlocked = d->IsUnlocked;
  const int32_t id = BookEntryId(d, mineType);
  // Only the event and found goods branches use this name, as part of a sprite name. A role's id
  // belongs to RoleType, so turning it into a SailingEventType name would give an unrelated word.
  const std::string idName = mineType == IllustratedType::Person ? std::string() : std::string(sys::EnumToString(static_cast<SailingEventType>(id)));
  if (mineType == IllustratedType::Person) {
    // A locked role has a picture of its own, named after the normal one: an Icon of "abc" becomes
    // "abc_default".
    if (engine::Image* img = nowIcon.Get(); img && assets) img->SetSprite(assets->GetRolePaintingSprite(unlocked ? d->Icon : d->Icon + Default_Sprite_Suffix));
    SetActive(nowCoinBg, unlocked);
    if (unlocked) {
      // The card art is looked up only for levels 1 to 4; StarNum 3 asks for
      // "img_resident_list_card_level_3" and its top and bar versions. Any other number leaves the
      // three sprites unchanged.
      if (d->StarNum >= 1 && d->StarNum <= 4 && assets) {
        const sys::Args n = sys::MakeArgs(d->StarNum);
        if (engine::Image* img = nowIconBg.Get()) img->SetSprite(assets->GetAssuresUISprite(sys::FormatArgs("img_resident_list_card_level_{0}", n)));
        if (engine::Image* img = nowTopBg.Get()) img->SetSprite(assets->GetAssuresUISprite(sys::FormatArgs("img_resident_list_card_top_level_{0}", n)));
        if (engine::Image* img = nowCoinBg.Get()) img->SetSprite(assets->GetAssuresUISprite(sys::FormatArgs("img_resident_list_card_bar_level_{0}", n)));
      }
      // Without a visitor row for the role, the bonus and stay texts keep what they already show.
      if (const VisitorConfig* visitor = RoleUiText::VisitorRow(assets, static_cast<mc::RoleType>(id))) {
        SetText(nowCoinText, RoleUiText::BonusPercent(visitor->AdditionalBenefits));
        SetText(nowTimeText, RoleUiText::StayText(visitor->Duration));
      }
    } else if (assets) {
      if (engine::Image* img = nowIconBg.Get()) img->SetSprite(assets->GetAssuresUISprite("img_resident_list_card_locked"));
      if (engine::Image* img = nowTopBg.Get()) img->SetSprite(assets->GetAssuresUISprite("img_resident_list_card_top_locked"));
    }
    // Each of the three branches turns on its own layout and turns off the other two, so a new
    // layout has to be added to all of them. A Port entry enters no branch and leaves the layouts
    // untouched.
    SetActive(nowVersvion, true);
    SetActive(oldVersion, false);
    SetActive(findVersion, false);
    if (engine::Image* img = detailImage.Get(); img && assets) img->SetSprite(assets->GetCommonSprite("ic_common_map_port_target"));
  } else if (mineType == IllustratedType::SpecialEvent) {
    if (engine::Image* img = icon.Get()) {
      if (assets) img->SetSprite(assets->GetPhotoPngSprite(unlocked ? "Event_illustrated_" + idName : "Event_default"));
      // The event photo is drawn at 320 by 320 and the placeholder at 347 by 347, so the size has
      // to change together with the sprite.
      const float size = unlocked ? 320.0f : 347.0f;
      static_cast<engine::RectTransform*>(img->transform())->SetSizeDelta({size, size});
    }
    SetActive(oldVersion, true);
    SetActive(nowVersvion, false);
    SetActive(findVersion, false);
    if (engine::Image* img = detailImage.Get(); img && assets) img->SetSprite(assets->GetIllustratedPanelSprite("ic_collected_event_scenery_satistics"));
  } else if (mineType == IllustratedType::FindGoods) {
    if (engine::Image* img = findIcon.Get()) {
      // Unlike an event, a found good uses the same sprite in both states; the black tint turns it
      // into a silhouette while it is locked.
      if (assets) img->SetSprite(assets->GetFindGoodsSprite("Event_" + idName));
      img->SetColor(unlocked ? engine::Color::white : engine::Color::black);
    }
    if (engine::Image* img = findIconImage.Get(); img && assets)
      img->SetSprite(assets->GetIllustratedPanelSprite(unlocked ? "bg_illustrator_find_list_card_head_unlocked" : "bg_illustrator_find_list_card_head_locked"));
    SetActive(findVersion, true);
    SetActive(oldVersion, false);
    SetActive(nowVersvion, false);
    // The parent is switched off, not just the image, so whatever else sits under it disappears
    // too.
    if (engine::Image* img = detailImage.Get(); img && img->transform()->parent()) img->transform()->parent()->gameObject()->SetActive(false);
  }
  // Diamonds are printed as a plain number, so 20 reads "+20", while coins go through BigNum and
  // take its text form. Another goods type changes neither the number nor the icon.
  if (d->GoodsType == mc::GoodsType::diamond) {
    SetText(unlockRewardNum, sys::FormatArgs("+{0}", sys::MakeArgs(d->CoinReward)));
    if (engine::Image* img = rewardCoin.Get(); img && assets) img->SetSprite(assets->GetCommonSprite("ic_common_diamond_s"));
  } else if (d->GoodsType == mc::GoodsType::coin) {
    SetText(unlockRewardNum, sys::FormatArgs("+{0}", sys::MakeArgs(BigNum(d->CoinReward).ToString())));
    if (engine::Image* img = rewardCoin.Get(); img && assets) img->SetSprite(assets->GetCommonSprite("ic_common_coin_s"));
  }
  // Null for everything that is not a role; the texts below use it to choose between the port line
  // and the fallback.
  const auto* role = dynamic_cast<const RoleCollectionDetail*>(d);
  if (unlocked) {
    SetText(NameText, RoleUiText::Localised(d->NameKey));
    SetText(desText, RoleUiText::Localised(d->DesKey));
    // Only roles have a port text; an unlocked event or found good repeats its name here.
    SetText(detailText, RoleUiText::Localised(role ? role->PortInfoKey : d->NameKey));
  } else {
    SetText(NameText, Defualt_String);
    SetText(desText, Defualt_String);
    // A locked role still tells where it boards.
    SetText(detailText, role ? RoleUiText::Localised(role->PortInfoKey) : std::string(Defualt_String));
  }
  if (IllustratedUnlockRewardBtn* b = GetUnlockRewardBtn.Get()) b->UpdateBtn(collectionDetail);
  // Runs after the description is set, because the number of rules comes from its line count. The
  // template is hidden and serves only as a pattern; the copies are what the player sees.
  if (engine::RectTransform* templ = line.Get(); templ && desText) {
    templ->gameObject()->SetActive(false);
    auto* desRect = static_cast<engine::RectTransform*>(desText->transform());
    for (int32_t i = 0; i < desText->lineCount(); ++i) {
      engine::GameObject* copy = engine::Instantiate(templ->gameObject(), desRect);
      auto* rect = static_cast<engine::RectTransform*>(copy->transform());
      Utils::SetWidthWithCurrentAnchors(rect, desRect->rect().width);
      // Each rule sits 56 units below the one before: three lines of text give y = -56, -112 and
      // -168. The copies are children of the description, so they move with it.
      rect->SetAnchoredPosition({0.0f, -56.0f * static_cast<float>(i + 1)});
      copy->SetActive(true);
      lines_.push_back(copy);
    }
  }
  // The role card has its own row of stars; the other types use the shared one.
  BookDetailsStars(mineType == IllustratedType::Person ? nowStarObjArray : starObjArray, d->StarNum);
}

void IllustratedDetailsPanel::Close() {
  // The UI system hides the panel through its executor when both are set; a panel without them
  // runs OnHide directly.
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
  else OnHide();
}

IllustratedDetailsPanelUIExecutor::IllustratedDetailsPanelUIExecutor() = default;
IllustratedDetailsPanelUIExecutor::~IllustratedDetailsPanelUIExecutor() = default;
const sys::TypeInfo& IllustratedDetailsPanelUIExecutor::PanelType() const { return sys::TypeOf<IllustratedDetailsPanel>(); }

// Hide gets the same pair of flags that Close passes to HidePanel.
bool IllustratedDetailsPanelUIExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Hide(true, true);
  return true;
}

}  // namespace Marovia
