#pragma once
// The tap-to-work bubble of one manual operation of a visitor task. A tap (or ForceBegin) starts
// it once: the controller hears StartOperation at once, the bar fills over the work time in the
// seconds the controller passes (1 s while the manual-operation tutorial runs), and when the time
// is past the view hides and the controller completes the operation.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "facilities/core/BuildingEnums.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Marovia {

class BuildingFsmImpl;
class ScaleButton2D;
class SpriteMeshRenderer;
struct TaskInfo;

class ManualOperationView : public engine::MonoBehaviour {
 public:
  ~ManualOperationView() override;

  std::shared_ptr<engine::Sprite> cookSp, drinkSp, cleanSp, dealSp, yogaSp, chiropracticSp, takeFoodSp;
  engine::Ref<ScaleButton2D> manualBtn;
  engine::Ref<engine::Transform> progressView;
  engine::Ref<engine::SpriteRenderer> progressBar;
  engine::Ref<SpriteMeshRenderer> oIconRenderer, mIconRenderer;  // on the button and on the bar
  engine::Ref<engine::Transform> TutPoint;

  void Init(Marovia::OperationType operationType, float costTime, BuildingFsmImpl* fsmImpl, std::shared_ptr<TaskInfo> task);
  // The player's tap; a second tap while it runs does nothing.
  void OnClick();
  void ForceBegin() { OnClick(); }
  // Called every frame by the controller.
  void OnUpdate(float deltaTime);
  // Returned to the pool: timing stops at once.
  void Close();

  Marovia::OperationType OperationType = Marovia::OperationType::None;
  float CostTime = 0.0f;
  BuildingFsmImpl* FsmImpl = nullptr;
  std::shared_ptr<TaskInfo> Task;
  bool closed = false;
  bool IsWorking = false;
  bool CanClick() const { return canClick_; }
  float Progress() const { return tarTime_ > 0.0f ? std::clamp(timer_ / tarTime_, 0.0f, 1.0f) : 1.0f; }

 private:
  std::shared_ptr<engine::Sprite> IconOf(Marovia::OperationType type) const;

  bool canClick_ = false;
  bool ready_ = false;
  float timer_ = 0.0f;
  float tarTime_ = 0.0f;
  engine::TweenPtr BtnSequence_C;
};

}  // namespace Marovia
