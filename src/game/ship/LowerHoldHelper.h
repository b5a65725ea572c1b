#pragma once
// Hides, inside a locked area, every building of the listed types, built or not.
#include <memory>
#include <typeindex>
#include <vector>

#include "common/enums/GameEnums.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

class LowerHoldHelper : public Vosk::MonoBase {
  SYS_TYPE(LowerHoldHelper, "Marovia.LowerHoldHelper", Vosk::MonoBase)
 public:
  ~LowerHoldHelper() override;
  std::type_index LifeScopeType() const override;

  void Init();

  std::vector<MaroviaCommon::BuildingType> DisableBuildType;

};

}  // namespace Marovia
