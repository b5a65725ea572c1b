/*
 * Fills one card from a facility row and hands that same row to the owner's callback when the card
 * is tapped. Init does all the work; the label and picture are each skipped when their widget is
 * not linked.
 */
#include "ui/deck/FloorUnlockHintItem.h"

#include <string>
#include <utility>

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"

namespace Marovia {

FloorUnlockHintItem::~FloorUnlockHintItem() = default;
std::type_index FloorUnlockHintItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(FloorUnlockHintItem, "FloorUnlockHintItem", [](engine::FieldList<FloorUnlockHintItem>& f) {
  f.Link("buildImg", &FloorUnlockHintItem::buildImg);
  f.Link("btn", &FloorUnlockHintItem::btn);
  f.Link("floorText", &FloorUnlockHintItem::floorText);
});

std::string FloorUnlockHintItem::FloorTitle(int32_t floorId) { return std::to_string(floorId) + "F"; }

void FloorUnlockHintItem::Init(const FloorUnlockHintItemInfo* info, int32_t floorId, AssetsManager* assets,
                               std::function<void(const FloorUnlockHintItemInfo*)> onClick) {
  // The row is held by pointer, here and in the tap handler, so its storage must outlive the
  // card's use.
  Info = info;
  if (engine::Text* t = floorText.Get()) t->SetText(FloorTitle(floorId));
  if (engine::Image* img = buildImg.Get(); img && assets && info) img->SetSprite(assets->GetFacilitySprite(info->TextureName));
  // The callback moves into the handler, which keeps it for later taps; with an empty callback a
  // tap does nothing.
  Utils::OnClick(btn.Get(), [info, cb = std::move(onClick)] {
    if (cb) cb(info);
  });
}

}  // namespace Marovia
