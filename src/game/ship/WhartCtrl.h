#pragma once
// The wharf at a port: the stair points boarding visitors walk up and the points leaving
// visitors walk off by, in template order.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

class StrollPoint;

class WhartCtrl : public engine::MonoBehaviour {
 public:
  ~WhartCtrl() override;

  std::vector<engine::Ref<StrollPoint>> EnterStairPoints;
  std::vector<engine::Ref<StrollPoint>> DismissPoints;

  std::vector<StrollPoint*> GetEnterStairPoints() const;
  std::vector<StrollPoint*> GetDismissPoints() const;

  void ReadFields(const engine::ComponentFields& f);
};

}  // namespace Marovia
