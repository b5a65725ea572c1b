#pragma once
// A slot of a merge board: takes a dropped item unless an item is flying into it. The item that
// flies in is the slot's until it lands, so a save made meanwhile keeps it under this slot.
#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "framework/scope/MonoBase.h"

namespace Marovia {

class MergeDrag;

class MergeDropController : public Vosk::MonoBase,
                            public engine::IDropHandler,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler {
 public:
  ~MergeDropController() override;
  std::type_index LifeScopeType() const override;

  void OnDrop(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData&) override {}
  void OnPointerExit(engine::PointerEventData&) override {}

  // The item in the slot (its only child), or the one flying into it.
  MergeDrag* Item() const;
  bool IsFree() const;

  bool isOccupied = false;
  engine::Ref<MergeDrag> flying;
};

}  // namespace Marovia
