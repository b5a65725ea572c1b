/*
 * Fills one passenger card from a visitor's info: head, remaining time, stars, the staying or
 * departed look, and backgrounds that depend on the level. Init does it all in one pass and skips
 * unlinked widgets, so a card may lack some of them.
 */
#include "ui/voyage/offline/OfflineVisitorItem.h"

#include <string>

#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "voyage/recruit/SolicitingDisplay.h"

namespace Marovia {

OfflineVisitorItem::~OfflineVisitorItem() = default;

std::type_index OfflineVisitorItem::LifeScopeType() const { return Vosk::GameScopeType(); }

void OfflineVisitorItem::Init(AssetsManager* assetsManager, const SolicitingVisitorInfo& info) {
  if (engine::Image* head = headImg.Get(); head && assetsManager)
    head->SetSprite(assetsManager->GetRolePaintingSprite(info.RoleIcon));
  if (engine::Text* t = timeText.Get()) t->SetText(info.RemainingTimeStr());
  if (engine::RectTransform* stars = starList.Get()) {
    const int32_t n = stars->childCount();
    // The last Level children are lit: with 4 children and Level 3, index 0 is off and 1 to 3 are
    // on.
    for (int32_t i = 0; i < n; ++i) stars->GetChild(i)->gameObject()->SetActive(i >= n - info.Level);
  }
  // Only a negative time means the passenger has left; exactly 0 still shows as staying. The mask
  // and bottom bar are for those staying, the cover for those who left.
  const bool left = info.RemainingTime < 0;
  if (engine::GameObject* mask = whiteMask.Get()) mask->SetActive(!left);
  if (engine::Image* bar = bottomBg.Get()) bar->gameObject()->SetActive(!left);
  if (engine::GameObject* cover = disembarkCover.Get()) cover->SetActive(left);
  // The level becomes part of the sprite names below, such as "img_resident_list_card_level_3", so
  // a level outside 1 to 4 keeps the backgrounds already on the card. Head, time, stars and look
  // are set by then, which is why this check stands so late.
  if (info.Level < 1 || info.Level > 4 || !assetsManager) return;
  const std::string lv = std::to_string(info.Level);
  if (engine::Image* img = iconBg.Get()) img->SetSprite(assetsManager->GetAssuresUISprite("img_resident_list_card_level_" + lv));
  if (engine::Image* img = bottomBg.Get())
    img->SetSprite(assetsManager->GetAssuresUISprite("img_resident_list_card_bar_level_" + lv));
  if (engine::Image* img = topBg.Get()) img->SetSprite(assetsManager->GetAssuresUISprite("img_resident_list_card_top_level_" + lv));
}

ENGINE_COMPONENT_FIELDS(OfflineVisitorItem, "OfflineVisitorItem", [](engine::FieldList<OfflineVisitorItem>& f) {
  f.Link("headImg", &OfflineVisitorItem::headImg);
  f.Link("iconBg", &OfflineVisitorItem::iconBg);
  f.Link("bottomBg", &OfflineVisitorItem::bottomBg);
  f.Link("topBg", &OfflineVisitorItem::topBg);
  f.Link("starList", &OfflineVisitorItem::starList);
  f.Link("whiteMask", &OfflineVisitorItem::whiteMask);
  f.Link("disembarkCover", &OfflineVisitorItem::disembarkCover);
  f.Link("timeText", &OfflineVisitorItem::timeText);
  f.Link("timeCon", &OfflineVisitorItem::timeCon);
});

}  // namespace Marovia
