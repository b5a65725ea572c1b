/*
 * Fills a dialogue bubble and then fits it: Init sets the text, then the speaker's name and
 * picture, and last measures the text to set the bubble's height.
 */
#include "events/panels/PeopleEventItem.h"

#include <algorithm>

#include "common/records/ConfigRows.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/RoleConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/panels/EventPopupParts.h"
#include "framework/scope/ScopeService.h"
#include "game/state/MaroviaManager.h"
#include "ui/UiShown.h"

namespace Marovia {

namespace mc = MaroviaCommon;
namespace parts = EventPopupParts;

PeopleEventItem::~PeopleEventItem() = default;

// A text 80 high gives max(200, 222) = 222, and one 150 high gives 270.
float PeopleEventItem::HeightFor(float textHeight) { return std::max(textHeight + TextMargin, MinHeight); }

void PeopleEventItem::Init(const std::string& text, mc::RoleType role, bool) {
  SetText(eventItemText, text);
  // Without the game's tables the role's name and picture stay as they are.
  auto* assets = Vosk::Service<AssetsManager>(MaroviaManager::I().Scope());
  // None stands for the guide, whose name needs no table and whose picture is left as it is.
  if (role != mc::RoleType::None) {
    if (assets) {
      SetText(eventItemName, parts::Text(assets->GetVisitorConfig(role).Name));
      if (const RoleCollectionConfig* row = assets->GetRoleCollectionConfig(role))
        if (engine::Image* image = icon.Get()) image->SetSprite(assets->GetRolePaintingSprite(row->RoleIcon));
    }
  } else {
    SetText(eventItemName, parts::Text("Guide_name_1"));
  }
  engine::Text* body = eventItemText.Get();
  if (!body) return;
  // The rebuild comes before preferredHeight is read, so that the height belongs to the new text
  // and not to the previous one.
  Rebuild(body->rectTransform());
  if (auto* rt = dynamic_cast<engine::RectTransform*>(transform()))
    rt->SetSizeDelta({rt->sizeDelta().x, HeightFor(body->preferredHeight())});
}

ENGINE_COMPONENT_FIELDS(PeopleEventItem, "PeopleEventItem", [](engine::FieldList<PeopleEventItem>& f) {
  f.Link("eventItemName", &PeopleEventItem::eventItemName);
  f.Link("eventItemText", &PeopleEventItem::eventItemText);
  f.Link("icon", &PeopleEventItem::icon);
  f.Link("item", &PeopleEventItem::item);
});

}  // namespace Marovia
