#pragma once
// The wharf at a port: the stair points boarding visitors walk up and the points leaving
// visitors walk off by, in template order.
#include <vector>

#include <typeindex>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

class StrollPoint;

class WhartCtrl : public Vosk::MonoBase {
  SYS_TYPE(WhartCtrl, "Marovia.WhartCtrl", Vosk::MonoBase)
 public:
  ~WhartCtrl() override;
  std::type_index LifeScopeType() const override;

  std::vector<engine::Ref<StrollPoint>> EnterStairPoints;
  std::vector<engine::Ref<StrollPoint>> DismissPoints;

  std::vector<StrollPoint*> GetEnterStairPoints() const;
  std::vector<StrollPoint*> GetDismissPoints() const;

  // At departure: the sail sound and vibration when the manual-operation tutorial is done, then
  // the wharf is hidden.
  void BeginLeaveWhart();

  void ReadFields(const engine::ComponentFields& f);
};

}  // namespace Marovia
