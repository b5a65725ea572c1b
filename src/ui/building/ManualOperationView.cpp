#include "ui/building/ManualOperationView.h"

#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

ManualOperationView::~ManualOperationView() = default;

void ManualOperationView::Init(Marovia::OperationType operationType, float costTime, BuildingFsmImpl* fsmImpl,
                               std::shared_ptr<TaskInfo> task) {
  OperationType = operationType;
  CostTime = costTime;
  FsmImpl = fsmImpl;
  Task = std::move(task);
  closed = false;
}

std::unique_ptr<engine::Component> ManualOperationView::Clone() const { return std::make_unique<ManualOperationView>(); }

ENGINE_TEMPLATE_COMPONENT(ManualOperationView, "ManualOperationView");

}  // namespace Marovia
