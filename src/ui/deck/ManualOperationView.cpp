#include "ui/deck/ManualOperationView.h"

#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "game/state/MaroviaManager.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

ManualOperationView::~ManualOperationView() = default;

void ManualOperationView::Init(Marovia::OperationType operationType, float costTime, BuildingFsmImpl* fsmImpl,
                               std::shared_ptr<TaskInfo> task) {
  OperationType = operationType;
  CostTime = costTime;
  FsmImpl = fsmImpl;
  Task = std::move(task);
  closed = false;
  canClick_ = true;
  ready_ = false;
  IsWorking = false;
  timer_ = 0.0f;
  tarTime_ = 0.0f;
}

void ManualOperationView::OnClick() {
  if (!canClick_) return;
  canClick_ = false;
  engine::Vector3 p = transform()->localPosition();
  transform()->SetLocalPosition({p.x, p.y, -1.0f});
  TutorialManager* tutorial = MaroviaManager::I().TutorialManager_;
  if (tutorial && tutorial->IsManualOperationMode()) CostTime = 1.0f;
  timer_ = 0.0f;
  tarTime_ = CostTime;
  if (FsmImpl) FsmImpl->StartOperation(this);
  ready_ = true;
  IsWorking = true;
}

void ManualOperationView::OnUpdate(float deltaTime) {
  if (!ready_) return;
  timer_ += deltaTime;
  if (timer_ <= tarTime_) return;
  ready_ = false;
  if (BuildingFsmImpl* impl = FsmImpl) impl->OnOperationComplete(this, true);
  IsWorking = false;
}

void ManualOperationView::Close() {
  closed = true;
  FsmImpl = nullptr;
  ready_ = false;
  IsWorking = false;
}

ENGINE_COMPONENT_FIELDS(ManualOperationView, "ManualOperationView", [](engine::FieldList<ManualOperationView>& f) {
  f.Link("TutPoint", &ManualOperationView::TutPoint);
});

}  // namespace Marovia
