#pragma once
// The anchors of one port's template: where boarding passengers stand, the gangway climb, the
// exit walk with its alternative ways off the wharf, the parent of the building instances, the
// build buttons, the construction smoke and the invest button's anchor. The point lists are the
// active StrollPoints below their containers, in hierarchy order, read on first use.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
namespace skeleton {
class SkeletonAnimation;
}
}  // namespace engine

namespace Marovia {

class StrollPoint;

class PortCtrl : public engine::MonoBehaviour {
 public:
  ~PortCtrl() override;

  std::vector<StrollPoint*> GetStandPoints();
  std::vector<StrollPoint*> GetEnterStairPoints();
  // The exit points followed by the points of one way drawn at random; the exit points alone when
  // the port has no ways.
  std::vector<StrollPoint*> GetExitPoints();

  engine::Transform* GetConParent() const { return conParent.Get(); }
  engine::Transform* GetSmokingPos() const { return SmokingPos.Get(); }
  engine::skeleton::SkeletonAnimation* GetSmoking() const { return Smoking.Get(); }
  engine::Transform* BuildList() const { return buildList.Get(); }
  engine::Transform* PortInvestPos() const { return portInvestPos.Get(); }

  engine::Ref<engine::Transform> standPointsCon, enterStairPointsCon, exitPointsCon;
  std::vector<engine::Ref<engine::Transform>> waysCon;
  engine::Ref<engine::Transform> conParent, SmokingPos;
  engine::Ref<engine::skeleton::SkeletonAnimation> Smoking;
  engine::Ref<engine::Transform> buildList, portInvestPos;

 private:
  using Points = std::vector<engine::Ref<StrollPoint>>;
  static Points Collect(engine::Transform* con);
  static std::vector<StrollPoint*> Alive(const Points& points);

  bool cached_ = false;
  void Cache();
  Points _standPoints, _enterStairPoints, _exitPoints, _dismissPoints;
  std::vector<Points> _wayPoints;
};

}  // namespace Marovia
