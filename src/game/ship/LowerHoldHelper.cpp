#include "game/ship/LowerHoldHelper.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "game/scope/MaroviaLifetimeScope.h"

namespace Marovia {

LowerHoldHelper::~LowerHoldHelper() = default;

std::type_index LowerHoldHelper::LifeScopeType() const { return std::type_index(typeid(MaroviaLifetimeScope)); }

void LowerHoldHelper::Init() {
  for (MaroviaCommon::BuildingType type : DisableBuildType)
    for (Building* b : BuildingManager::I().GetBuildings(type, true))
      if (b) b->gameObject()->SetActive(false);
}

void LowerHoldHelper::ReadFields(const engine::ComponentFields& f) {
  DisableBuildType.clear();
  for (int32_t v : f.GetIntList("DisableBuildType")) DisableBuildType.push_back(static_cast<MaroviaCommon::BuildingType>(v));
}

std::unique_ptr<engine::Component> LowerHoldHelper::Clone() const {
  auto c = std::make_unique<LowerHoldHelper>();
  c->DisableBuildType = DisableBuildType;
  return c;
}

ENGINE_TEMPLATE_COMPONENT(LowerHoldHelper, "LowerHoldHelper");

}  // namespace Marovia
