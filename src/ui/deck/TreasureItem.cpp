#include "ui/deck/TreasureItem.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "game/floor/FloorManager.h"
#include "game/floor/MaroviaFloor.h"

namespace Marovia {

TreasureItem::~TreasureItem() = default;

void TreasureItem::Init() {
  if (init_) return;
  init_ = true;
  FloorManager::ListenFloorChange(this);
}

void TreasureItem::Show(MaroviaFloor* deck) {
  engine::Transform* point = deck ? deck->GetRandomTreasurePoint() : nullptr;
  if (!point) {
    // No place for the chest on that deck: it stays hidden.
    Reset();
    return;
  }
  deck_ = deck;
  transform()->SetPosition(point->position());
}

void TreasureItem::Display(bool) {
  // No treasure event runs yet, so the chest is never shown.
  gameObject()->SetActive(false);
}

void TreasureItem::Reset() {
  deck_.Reset();
  gameObject()->SetActive(false);
}

void TreasureItem::FloorChange(int32_t) { Display(true); }

ENGINE_COMPONENT_FIELDS(TreasureItem, "TreasureItem", [](engine::FieldList<TreasureItem>&) {});

}  // namespace Marovia
