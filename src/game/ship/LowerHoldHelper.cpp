/*
 * Switches off the game objects of the buildings whose types are listed in the component's
 * template, when Init is called.
 */
#include "game/ship/LowerHoldHelper.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/GameScopeType.h"

namespace Marovia {

LowerHoldHelper::~LowerHoldHelper() = default;

std::type_index LowerHoldHelper::LifeScopeType() const { return Vosk::GameScopeType(); }

void LowerHoldHelper::Init() {
  // The buildings must be known to the manager by now, because the lists are read once. Nothing
  // here switches them on again.
  for (MaroviaCommon::BuildingType type : DisableBuildType)
    for (Building* b : BuildingManager::I().GetBuildings(type, true))
      if (b) b->gameObject()->SetActive(false);
}

ENGINE_COMPONENT_FIELDS(LowerHoldHelper, "LowerHoldHelper", [](engine::FieldList<LowerHoldHelper>& f) {
  f.Parsed("DisableBuildType", &LowerHoldHelper::DisableBuildType, [](const engine::ComponentFields& fields, const std::string& name) {
    std::vector<MaroviaCommon::BuildingType> types;
    // The template's integers are cast as they are, so they have to match the values of
    // BuildingType.
    for (int32_t v : fields.GetIntList(name)) types.push_back(static_cast<MaroviaCommon::BuildingType>(v));
    return types;
  });
});

}  // namespace Marovia
