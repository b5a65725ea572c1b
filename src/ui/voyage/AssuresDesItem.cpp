/*
 * Fills the detail card of one recruit, or a general explanation with a fixed portrait when there
 * is no recruit. Init is the entry for both and may be called again and again on the same object.
 * In tutorial mode the text rows grow in one after another and the close button stays locked until
 * they are done. Closing hides the card and then tells the tutorial guide, if the scope has one.
 */
#include "ui/voyage/AssuresDesItem.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "data/services/ITutorialGuide.h"
#include "ui/hud/common/HudText.h"
#include "ui/voyage/AssuresItem.h"
#include "voyage/recruit/SolicitingDisplay.h"

namespace Marovia {

AssuresDesItem::~AssuresDesItem() = default;

std::type_index AssuresDesItem::LifeScopeType() const { return Vosk::GameScopeType(); }

// Stops a row growth still under way, so it does not go on working on rows that are being
// destroyed.
void AssuresDesItem::OnDestroy() {
  if (_rowSeq) _rowSeq->Kill();
  _rowSeq.reset();
}

// Without a scope or an assets service the card keeps the sprites it has. Both sprites come from
// one BackgroundsOf answer, so card and bar match in level and grouping.
void AssuresDesItem::SetSprites(int32_t level, bool grouped) {
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  if (!assets) return;
  const AssuresItem::Backgrounds bg = AssuresItem::BackgroundsOf(level, grouped);
  if (engine::Image* img = IconBg.Get()) img->SetSprite(assets->GetAssuresUISprite(bg.card));
  if (engine::Image* img = coinBg.Get()) img->SetSprite(assets->GetAssuresUISprite(bg.bar));
}

void AssuresDesItem::Init(const std::shared_ptr<SolicitingVisitorInfo>& info, engine::RectTransform* confirmBtn, bool isTutorial) {
  // The click is wired on the first Init only; wiring on each call could stack handlers and report
  // one close several times.
  if (!wired_) {
    wired_ = true;
    engine::Ref<AssuresDesItem> self(this);
    Utils::OnClick(closeBtn.Get(), [self] {
      AssuresDesItem* d = self.Get();
      if (!d) return;
      // The card is hidden before the guide hears of it, so the next tutorial step starts with the
      // card out of the way. _confirmBtn is read at the click, so it is the one from the latest
      // tutorial Init.
      d->gameObject()->SetActive(false);
      if (auto* tutorial = d->ThisScope() ? ITutorialGuide::In(d->ThisScope(), false) : nullptr)
        tutorial->RecruitStep9(d->_confirmBtn);
    });
  }
  _info = info;
  // A growth left from an earlier Init must stop before the refill, or it would keep resizing rows
  // and unlock the close button in the middle of a new tutorial run.
  if (_rowSeq) _rowSeq->Kill();
  _rowSeq.reset();
  if (!info) {
    HideIconDes();
    return;
  }
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  if (engine::Image* icon = Icon.Get(); icon && assets) icon->SetSprite(assets->GetRolePaintingSprite(info->RoleIcon));
  if (engine::Text* title = titleText.Get()) title->SetText(HudText::Get("Guide_text_47"));
  if (engine::RectTransform* stars = starList.Get()) {
    const int32_t count = stars->childCount();
    // Lights the last Level children: with five stars and Level 2, indices 3 and 4 show. A Level
    // above the child count shows them all, and 0 shows none.
    for (int32_t i = 0; i < count; ++i) stars->GetChild(i)->gameObject()->SetActive(i >= count - info->Level);
  }
  if (engine::Image* bar = coinBg.Get()) bar->gameObject()->SetActive(info->AdditionalBenefits > 0.0f);
  if (engine::Text* coin = coinText.Get()) coin->SetText(AssuresItem::BonusText(info->AdditionalBenefits));
  if (engine::Text* t = timeText.Get()) t->SetText(AssuresItem::StayText(info->RemainingTime, info->IsResident, false, false));
  // The new texts change the widths, so these blocks are laid out now instead of being drawn once
  // with the old sizes.
  for (engine::RectTransform* rt : {time.Get(), coinNum.Get(), coinBgCon.Get()})
    if (rt) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
  // More than one visitor in the entry selects the grouped backgrounds.
  SetSprites(info->Level, info->VisitorInfos.size() > 1);
  if (engine::RectTransform* rows = contentObj.Get()) rows->gameObject()->SetActive(true);
  if (engine::GameObject* close = closeText.Get()) close->SetActive(true);
  if (engine::GameObject* l = light.Get()) l->SetActive(false);
  // Everything above applies to both modes; what follows only adds the tutorial's light, lock and
  // row growth.
  if (!isTutorial) return;

  if (engine::GameObject* l = light.Get()) l->SetActive(true);
  if (engine::GameObject* close = closeText.Get()) close->SetActive(false);
  if (engine::Button* b = closeBtn.Get()) b->SetInteractable(false);
  _confirmBtn = confirmBtn;
  engine::RectTransform* rows = contentObj.Get();
  // Appended tweens run one after another, so the third row starts after 2 * RowGrow. All rows are
  // set to zero width in this same loop, so those still waiting stay closed.
  _rowSeq = engine::Tweens::Sequence();
  if (rows) {
    for (int32_t i = 0; i < rows->childCount(); ++i) {
      auto* row = dynamic_cast<engine::RectTransform*>(rows->GetChild(i));
      if (!row) continue;
      Utils::SetWidthWithCurrentAnchors(row, 0.0f);
      _rowSeq->Append(engine::TweenSizeDelta(row, {RowWidth, row->sizeDelta().y}, RowGrow));
    }
  }
  engine::Ref<AssuresDesItem> self(this);
  // Undoes the tutorial's lock: the closing hint and the button come back together once the last
  // row is open.
  _rowSeq->OnComplete([self] {
    AssuresDesItem* d = self.Get();
    if (!d) return;
    if (engine::GameObject* close = d->closeText.Get()) close->SetActive(true);
    if (engine::Button* b = d->closeBtn.Get()) b->SetInteractable(true);
  });
}

// Despite its name, this shows the general explanation. Rows go back to RowWidth because a growth
// that Init has just killed may have left them partly closed.
void AssuresDesItem::HideIconDes() {
  if (engine::GameObject* l = light.Get()) l->SetActive(false);
  if (engine::RectTransform* rows = contentObj.Get()) {
    rows->gameObject()->SetActive(true);
    for (int32_t i = 0; i < rows->childCount(); ++i) {
      auto* row = dynamic_cast<engine::RectTransform*>(rows->GetChild(i));
      if (!row) continue;
      Utils::SetWidthWithCurrentAnchors(row, RowWidth);
      row->gameObject()->SetActive(true);
    }
  }
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  if (engine::Image* icon = Icon.Get(); icon && assets) icon->SetSprite(assets->GetRolePaintingSprite("img_photo_400040_default"));
  if (engine::Text* title = titleText.Get()) title->SetText(HudText::Get("Solicit_title_explanation"));
  // There is no recruit to take a level from, so the ungrouped level 3 backgrounds are used.
  SetSprites(3, false);
}

// _confirmBtn is not linked here, since it arrives as an argument of Init.
ENGINE_COMPONENT_FIELDS(AssuresDesItem, "AssuresDesItem", [](engine::FieldList<AssuresDesItem>& f) {
  f.Link("Icon", &AssuresDesItem::Icon);
  f.Link("IconBg", &AssuresDesItem::IconBg);
  f.Link("coinBg", &AssuresDesItem::coinBg);
  f.Link("starList", &AssuresDesItem::starList);
  f.Link("light", &AssuresDesItem::light);
  f.Link("contentObj", &AssuresDesItem::contentObj);
  f.Link("closeText", &AssuresDesItem::closeText);
  f.Link("coinText", &AssuresDesItem::coinText);
  f.Link("timeText", &AssuresDesItem::timeText);
  f.Link("titleText", &AssuresDesItem::titleText);
  f.Link("time", &AssuresDesItem::time);
  f.Link("coinNum", &AssuresDesItem::coinNum);
  f.Link("coinBgCon", &AssuresDesItem::coinBgCon);
  f.Link("closeBtn", &AssuresDesItem::closeBtn);
});

}  // namespace Marovia
