#pragma once
// Helpers the facilities' visitor flows share (the sources of a folder compile together, so each is defined once).
#include <algorithm>
#include <memory>
#include <string>

#include "facilities/core/BuildingFsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

inline std::shared_ptr<TaskInfo> StepTask(VisitorFSMState state, int32_t bId, FacilityType type, const std::string& id) {
  return std::make_shared<TaskInfo>(VisitorStateName(state), 0, bId, type, id);
}

inline bool Contains(const BuildingFsmImpl::VisitorList& list, const Visitor* v) {
  return std::any_of(list.begin(), list.end(), [v](const engine::Ref<Visitor>& r) { return r.Get() == v; });
}

}  // namespace Marovia
