#pragma once
// Where a visitor lies or sits in a guest room: under a furniture trigger, at the local place its
// chosen decoration item gives for the slot's mark.
#include <cstddef>

#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"

namespace Marovia {

// The visitor under `under` at entry `index` of the decoration's places (the origin without one).
inline void PlaceUnderDecoration(Building& building, engine::Transform* visitor, BITrigger* under, size_t index) {
  if (!under) return;
  visitor->SetParent(under->transform(), false);
  engine::Vector3 at{0.0f, 0.0f, 0.0f};
  if (BITrigger* item = building.GetCurDIYItemTrigger(under); item && index < item->DIYVisitorPosList.size())
    at = item->DIYVisitorPosList[index];
  visitor->SetLocalPosition(at);
}

// The trigger on the parent object of the slot's trigger; null when none.
inline BITrigger* FurnitureOf(BITrigger* slot) {
  engine::Transform* parent = slot ? slot->transform()->parent() : nullptr;
  return parent ? parent->GetComponent<BITrigger>() : nullptr;
}

}  // namespace Marovia
