#include "ui/building/BuildingEngineer.h"

#include "facilities/core/Building.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

BuildingEngineer::~BuildingEngineer() = default;

void BuildingEngineer::Init(Building* building, Marovia::BuildingState buildingState, bool flipX) {
  Target = building;
  State = buildingState;
  FlipX = flipX;
}

std::unique_ptr<engine::Component> BuildingEngineer::Clone() const { return std::make_unique<BuildingEngineer>(); }

ENGINE_TEMPLATE_COMPONENT(BuildingEngineer, "BuildingEngineer");

}  // namespace Marovia
