/*
 * Holds the data of one manual operation, which Init sets as a whole.
 */
#include "ui/building/ManualOperationView.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

ManualOperationView::~ManualOperationView() = default;

void ManualOperationView::Init(Marovia::OperationType operationType, float costTime, BuildingFsmImpl* fsmImpl,
                               std::shared_ptr<TaskInfo> task) {
  OperationType = operationType;
  CostTime = costTime;
  // Kept as a plain pointer, so the view does not own it, while the task is shared.
  FsmImpl = fsmImpl;
  Task = std::move(task);
  // A view closed earlier counts as open again.
  closed = false;
}

ENGINE_COMPONENT_FIELDS(ManualOperationView, "ManualOperationView", [](engine::FieldList<ManualOperationView>&) {});

}  // namespace Marovia
