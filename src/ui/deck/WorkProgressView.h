#pragma once
// The small progress bar with a coin display over a person's head. Its icon follows the
// operation it shows.
#include <cstdint>
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "facilities/core/BuildingEnums.h"

namespace engine {
class ComponentFields;
class GameObject;
class Transform;
}  // namespace engine

namespace Marovia {

class WorkProgressView : public engine::MonoBehaviour {
 public:
  WorkProgressView();
  ~WorkProgressView() override;

  engine::Ref<engine::GameObject> progressCon;  // the bar and its icon
  engine::Ref<engine::Transform> TutPoint;

  void Init(engine::Transform* container, Marovia::OperationType operationType, std::function<void()> onClick);
  Marovia::OperationType OperationType() const { return _operationType; }
  void SetOperationType(Marovia::OperationType type) { _operationType = type; }

  void ShowWorkProgress(bool anim);
  void HideProgress(bool anim);
  void ShowProgressCon(bool show);
  // Shows the bar when hidden; the fill is capped at 1.
  void SetWorkProgress(float progress);
  void SetCoin(int32_t coin);
  void PlayAddCoinAnim(int32_t coin);
  void PlayCollectCoinAnim();
  void OnClick();

  float Progress() const { return _progress; }
  int32_t Coin() const { return _coin; }
  bool Shown() const { return _shown; }

  void ReadFields(const engine::ComponentFields& f);

 private:
  Marovia::OperationType _operationType = Marovia::OperationType::None;
  std::function<void()> _onClick;
  float _progress = 0.0f;
  int32_t _coin = 0;
  bool _shown = false;
};

}  // namespace Marovia
