/*
 * Fills one card from a sprite and a text key, and can be run again to show another building.
 */
#include "ui/building/NewBuildingItem.h"

#include <utility>

#include "engine/templates/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

NewBuildingItem::~NewBuildingItem() = default;

ENGINE_COMPONENT_FIELDS(NewBuildingItem, "NewBuildingItem", [](engine::FieldList<NewBuildingItem>& f) {
  f.Link("buildingImg", &NewBuildingItem::buildingImg);
  f.Link("buildingNameText", &NewBuildingItem::buildingNameText);
});

void NewBuildingItem::Init(std::shared_ptr<engine::Sprite> sprite, const std::string& nameKey) {
  // Each link is checked separately, so a card with only one of the two parts still gets that part
  // filled.
  if (engine::Image* img = buildingImg.Get()) img->SetSprite(std::move(sprite));
  if (engine::Text* t = buildingNameText.Get()) t->SetText(HudText::Get(nameKey));
}

}  // namespace Marovia
