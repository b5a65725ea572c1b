#pragma once
// The camel caravan of the outside view: camels start at distinct points of a waypoint chain,
// walk to its end on the game clock, then loop the whole chain forever, turning with each leg.
// They show only in the outside view.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/floor/IListenFloorChange.h"
#include "game/scenery/CamelPoint.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

class CamelCtrl : public engine::MonoBehaviour, public IListenFloorChange {
 public:
  static constexpr float WalkSpeed = 0.7f;
  static constexpr float CamelScale = 0.18f;

  ~CamelCtrl() override;
  void OnEnable() override;
  void OnDestroy() override;
  void FloorChange(int32_t cur) override;

  void StartCamel();
  // The walk time over `points`: their 2D length without the first leg, at WalkSpeed.
  static float WalkDuration(const std::vector<engine::Vector3>& points);
  void ChangeCamelAnimation(engine::Transform* camelObj, CamelDir camelDir);

  int32_t CamelCount = 5;
  engine::Ref<engine::Transform> camel, camelParent, waysCon;
  std::string b_walk = "b_walk", z_walk = "z_walk";

  std::vector<engine::Ref<engine::Transform>> trans;
  std::vector<int32_t> rangePoint;


 private:
  engine::Routine DelayStart();
  std::vector<CamelPoint*> Waypoints() const;
  void Walk(size_t k, const std::vector<CamelPoint*>& points, const std::vector<engine::Vector3>& positions);
  void Loop(size_t k);
  void ShowOneVariant(engine::Transform* camelObj);

  std::vector<std::vector<engine::Ref<CamelPoint>>> allPoints;
  std::vector<std::vector<engine::Vector3>> allVe3;
  std::vector<engine::Ref<CamelPoint>> allPointsList;
  std::vector<engine::Vector3> allVe3List;
  bool listening_ = false;
};

}  // namespace Marovia
