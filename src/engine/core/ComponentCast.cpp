#include "engine/core/ComponentCast.h"

#include <memory>
#include <unordered_map>

namespace engine::detail {

ComponentTypeRecord* TypeRecordOf(const std::type_info& type) {
  // Keyed by the type's descriptor: a type seen through two descriptors only gets two records,
  // each answering from its own dynamic_casts. Never freed, so no component outlives its record.
  static auto* records = new std::unordered_map<const std::type_info*, std::unique_ptr<ComponentTypeRecord>>();
  auto& slot = (*records)[&type];
  if (!slot) slot = std::make_unique<ComponentTypeRecord>();
  return slot.get();
}

}  // namespace engine::detail
