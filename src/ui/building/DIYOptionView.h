#pragma once
// The option button over one decoration slot of a building in decoration mode: it shows the new
// mark while the slot's decoration is still new, and a tap asks the building panel to pick it.
#include <cstdint>
#include <string>
#include <typeindex>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

class ScaleButton2D;

class DIYOptionView : public Vosk::MonoBase {
  SYS_TYPE(DIYOptionView, "Marovia.DIYOptionView", Vosk::MonoBase)
 public:
  ~DIYOptionView() override;
  std::type_index LifeScopeType() const override;

  void Init(MaroviaCommon::BuildingType bType, const std::string& customId, const std::string& diyName, bool isNew);

  engine::Ref<ScaleButton2D> btn;
  engine::Ref<engine::Transform> normalBtn, newBtn, TutPoint;

  MaroviaCommon::BuildingType BType{};
  std::string CustomId;
  std::string DiyName;
  bool IsNew = false;

};

}  // namespace Marovia
