/*
 * Decides whether a dragged item may land on a slot and tells callers which item holds that slot.
 * OnDrop passes the item on to PutItem when the slot is free or already its own; otherwise nothing
 * happens here.
 */
#include "merge/board/MergeDropController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/templates/FieldList.h"
#include "framework/scope/GameScopeType.h"
#include "merge/board/MergeDrag.h"

namespace Marovia {

MergeDropController::~MergeDropController() = default;

std::type_index MergeDropController::LifeScopeType() const { return Vosk::GameScopeType(); }

void MergeDropController::OnDrop(engine::PointerEventData& eventData) {
  engine::GameObject* dragged = eventData.pointerDrag.Get();
  MergeDrag* item = dragged ? dragged->GetComponent<MergeDrag>() : nullptr;
  if (!item || item->IsRemoved()) return;
  // A slot an item is flying into is taken: the dragged item goes back where it came from.
  if (!IsFree() && Item() != item) return;
  item->PutItem(transform());
}

// A child sitting in the slot wins over the one in flight. Removed items are skipped in both
// places, so one still parented here does not block the slot.
MergeDrag* MergeDropController::Item() const {
  for (int32_t i = 0; i < transform()->childCount(); ++i) {
    MergeDrag* child = transform()->GetChild(i)->gameObject()->GetComponent<MergeDrag>();
    if (child && !child->IsRemoved()) return child;
  }
  MergeDrag* inFlight = flying.Get();
  return inFlight && !inFlight->IsRemoved() ? inFlight : nullptr;
}

// isOccupied alone is enough to refuse a drop, even while Item() finds nothing.
bool MergeDropController::IsFree() const { return !isOccupied && !Item(); }

ENGINE_COMPONENT_FIELDS(MergeDropController, "MergeDropController", [](engine::FieldList<MergeDropController>&) {});

}  // namespace Marovia
