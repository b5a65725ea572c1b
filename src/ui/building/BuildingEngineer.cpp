#include "ui/building/BuildingEngineer.h"

#include "engine/templates/FieldList.h"
#include "facilities/core/Building.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

BuildingEngineer::~BuildingEngineer() = default;

void BuildingEngineer::Init(Building* building, Marovia::BuildingState buildingState, bool flipX) {
  Target = building;
  State = buildingState;
  FlipX = flipX;
}

ENGINE_COMPONENT_FIELDS(BuildingEngineer, "BuildingEngineer", [](engine::FieldList<BuildingEngineer>&) {});

}  // namespace Marovia
