#include "ui/deck/LockAreaItemBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "game/skin/DecorateManager.h"
#include "ui/deck/LockAreaItem.h"

namespace Marovia {

LockAreaItemBase::~LockAreaItemBase() = default;

// Decks are set up one after another and each deck's areas read their decorations right after
// this, so the registry holds only the deck being set up.
void LockAreaItemBase::Init() {
  DecorateManager& decorations = DecorateManager::I();
  decorations.InitDic();
  engine::Transform* container = transform();
  for (int32_t i = 0; i < container->childCount(); ++i) {
    engine::Transform* child = container->GetChild(i);
    if (const LockAreaItem* item = child->gameObject()->GetComponent<LockAreaItem>())
      decorations.SetDecorateItem(item->AreaID, child);
  }
  init_ = true;
}

ENGINE_COMPONENT_FIELDS(LockAreaItemBase, "LockAreaItemBase", [](engine::FieldList<LockAreaItemBase>&) {});

}  // namespace Marovia
