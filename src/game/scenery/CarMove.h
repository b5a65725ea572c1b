#pragma once
// A car that drives from its start anchor to its end anchor in 8 s, again and again, on the game
// clock (the pause stops it, a speed change rescales it even mid-drive).
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweener.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

class CarMove : public engine::MonoBehaviour {
 public:
  static constexpr float DriveTime = 8.0f;
  static constexpr float CarDepth = -4.6f;

  ~CarMove() override;
  void OnEnable() override;

  engine::Ref<engine::Transform> startPoint, endPoint, car;
  engine::Vector3 startPos, endPos;


 private:
  engine::Routine Begin();
  static engine::Vector3 AnchorPoint(engine::Transform* parent, engine::Transform* anchor);
  void Drive();

  engine::TweenerPtr tweener;
};

}  // namespace Marovia
