/*
 * Fills one recruit card from a visitor record and plays its pop-in. Init stores the record,
 * paints the card and leaves its marks hidden; ShowMark later reveals them and scales the card up,
 * so Init has to come first, as it supplies both the record and the easing curve. The static
 * helpers turn plain values into texts and sprite names and touch no card state. Linked parts are
 * looked up through references and may be absent, in which case that part of the card is skipped.
 */
#include "ui/voyage/AssuresItem.h"

#include "data/abtest/ABTestManager.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "data/config/records/RoleConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/text/Formatter.h"
#include "ui/UiShown.h"

namespace Marovia {

AssuresItem::~AssuresItem() = default;

std::type_index AssuresItem::LifeScopeType() const { return Vosk::GameScopeType(); }

// The order of the tests matters: an endless stay wins over the number, even when the remaining
// time is zero. Minutes are rounded down, so 60 and 119 both give "1m" and 120 gives "2m".
std::string AssuresItem::StayText(int32_t remainingTime, bool isResident, bool checkinCountsTime, bool neverLeaves) {
  if (neverLeaves) return "∞";
  if (isResident && !checkinCountsTime) return "∞";
  if (remainingTime < 1) return "0m";
  if (remainingTime <= 60) return "1m";
  return std::to_string(remainingTime / 60) + "m";
}

// The argument is a multiplier, not a percentage: 1.25 becomes (1.25 - 1) * 100, shown as "+25%".
std::string AssuresItem::BonusText(float additionalBenefits) {
  return sys::Format("+{0}%", (additionalBenefits - 1.0f) * 100.0f);
}

// Levels 1 to 4 build all three names from the number, and grouping makes no difference to them.
// Any other level, negative or above 4 included, takes the level 0 card and top together with the
// level 1 bar.
AssuresItem::Backgrounds AssuresItem::BackgroundsOf(int32_t level, bool grouped) {
  if (level >= 1 && level <= 4) {
    const std::string n = std::to_string(level);
    return {"img_resident_list_card_level_" + n, "img_resident_list_card_bar_level_" + n,
            "img_resident_list_card_top_level_" + n};
  }
  return {grouped ? "img_resident_list_card_level_0_repeat" : "img_resident_list_card_level_0",
          "img_resident_list_card_bar_level_1", "img_resident_list_card_top_level_0"};
}

void AssuresItem::Init(const std::shared_ptr<SolicitingVisitorInfo>& info, AssetsManager* assetsManager, int32_t idx,
                       RoomAction roomAnimaAction, const engine::AnimationCurve& animationCurve) {
  _info = info;
  index = idx;
  RoomAnimaAction = std::move(roomAnimaAction);
  _animationCurve = animationCurve;
  // A card may be filled again while its last pop-in still runs, so the old tween is dropped
  // before the new content goes in.
  if (_markSeq) _markSeq->Kill();
  _markSeq.reset();
  // With no record the card keeps its earlier look, but the stored record, index and callback have
  // already been replaced.
  if (!info) return;
  if (engine::Image* icon = Icon.Get(); icon && assetsManager) icon->SetSprite(assetsManager->GetRolePaintingSprite(info->RoleIcon));
  if (engine::RectTransform* stars = starList.Get()) {
    const int32_t count = stars->childCount();
    // The stars light from the end of the list: with 5 children and level 3, those at index 2, 3
    // and 4 are on. Level 0 lights none, and a level above the child count lights them all.
    for (int32_t i = 0; i < count; ++i) stars->GetChild(i)->gameObject()->SetActive(i >= count - info->Level);
  }
  const int32_t grouped = static_cast<int32_t>(info->VisitorInfos.size());
  if (engine::Text* num = iconNum.Get()) {
    num->SetText(std::to_string(grouped));
    // The count is written now but stays hidden until ShowMark, which shows it for recruits that
    // are not special.
    num->gameObject()->SetActive(false);
  }
  SetActive(newImage.Get(), false);
  SetActive(coinBg.Get(), info->AdditionalBenefits > 0.0f);
  if (engine::Text* coin = coinText.Get()) coin->SetText(BonusText(info->AdditionalBenefits));
  bool neverLeaves = false;
  if (assetsManager) {
    // A configured duration of -1 marks a role that never leaves. Without the assets manager or a
    // row for the role, the stay counts as limited.
    if (const auto* row = assetsManager->BuiltIn()._visitorConfigDic.Find(info->Role()); row && *row) neverLeaves = (*row)->Duration == -1;
  }
  const bool checkin = ABTestManager::ABType_Checkin() == ABType_Checkin::B;
  if (engine::Text* t = timeText.Get()) t->SetText(StayText(info->RemainingTime, info->IsResident, checkin, neverLeaves));
  SetActive(UIShinyDataMono.Get(), false);
  SetActive(lockImage.Get(), false);
  SetActive(whiteMask.Get(), false);
  const Backgrounds bg = BackgroundsOf(info->Level, grouped > 1);
  if (assetsManager) {
    if (engine::Image* img = IconBg.Get()) img->SetSprite(assetsManager->GetAssuresUISprite(bg.card));
    if (engine::Image* img = coinBg.Get()) img->SetSprite(assetsManager->GetAssuresUISprite(bg.bar));
    if (engine::Image* img = topBg.Get()) img->SetSprite(assetsManager->GetAssuresUISprite(bg.top));
  }
}

// The action runs once the pop-in completes, or at once when there is no node to animate, so a
// caller that chains cards is not left waiting.
void AssuresItem::ShowMark(std::function<void()> action) {
  const bool special = _info && _info->IsSpecial;
  SetActive(newImage.Get(), _info && _info->RedMark);
  SetActive(iconNum.Get(), !special);
  SetActive(UIShinyDataMono.Get(), special);
  SetActive(lockImage.Get(), special);
  SetActive(whiteMask.Get(), _info && _info->IsLocked);
  // The count, time and bonus groups are laid out again here, after their texts were set and the
  // marks switched.
  Rebuild(time.Get());
  Rebuild(coinNum.Get());
  Rebuild(coinBgCon.Get());
  if (_markSeq) _markSeq->Kill();
  engine::RectTransform* anim = animaCon.Get();
  if (!anim) {
    if (action) action();
    return;
  }
  // The scale is set to a tenth before the tween is built, so a card shown for a second time grows
  // from small again instead of starting at full size.
  anim->SetLocalScale({MarkScaleFrom, MarkScaleFrom, MarkScaleFrom});
  _markSeq = engine::Tweens::Sequence();
  _markSeq->Append(engine::TweenScale(anim, 1.0f, MarkDuration)->SetEase(_animationCurve));
  _markSeq->OnComplete([action = std::move(action)] {
    if (action) action();
  });
}

void AssuresItem::HideMark() {
  SetActive(lockImage.Get(), false);
  SetActive(whiteMask.Get(), false);
}

void AssuresItem::PlayRoomAnimaAction() {
  // The index handed on is the one given to Init, which lets the receiver tell which card the call
  // came from.
  if (RoomAnimaAction && _info) RoomAnimaAction(_info->FillRoomLevel, transform(), index);
}

void AssuresItem::OnDestroy() {
  // The tween drives a child of this card, so it must not outlive the card.
  if (_markSeq) _markSeq->Kill();
  _markSeq.reset();
}

// The strings are the keys under which the stored component data is found, so renaming a member
// must leave its key unchanged.
ENGINE_COMPONENT_FIELDS(AssuresItem, "AssuresItem", [](engine::FieldList<AssuresItem>& f) {
  f.Link("Icon", &AssuresItem::Icon);
  f.Link("IconBg", &AssuresItem::IconBg);
  f.Link("coinBg", &AssuresItem::coinBg);
  f.Link("topBg", &AssuresItem::topBg);
  f.Link("starList", &AssuresItem::starList);
  f.Link("newImage", &AssuresItem::newImage);
  f.Link("whiteMask", &AssuresItem::whiteMask);
  f.Link("lockImage", &AssuresItem::lockImage);
  f.Link("coinText", &AssuresItem::coinText);
  f.Link("iconNum", &AssuresItem::iconNum);
  f.Link("timeText", &AssuresItem::timeText);
  f.Link("UIShinyDataMono", &AssuresItem::UIShinyDataMono);
  f.Link("time", &AssuresItem::time);
  f.Link("coinNum", &AssuresItem::coinNum);
  f.Link("coinBgCon", &AssuresItem::coinBgCon);
  f.Link("animaCon", &AssuresItem::animaCon);
});

}  // namespace Marovia
