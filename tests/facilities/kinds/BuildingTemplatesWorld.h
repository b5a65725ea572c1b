#pragma once
// The bundled building templates, loaded by address as the game loads them, with their facility
// places counted by kind.
#include <map>
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "facilities/core/BITrigger.h"
#include "support/WorldTest.h"

namespace Marovia {

class BuildingTemplatesWorld : public testsupport::WorldTest {
 protected:
  // An instance of Building/Prefabs/<name>.prefab, or null when there is no such template.
  engine::GameObject* Load(const std::string& name) {
    auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("Building/Prefabs/" + name + ".prefab");
    engine::Ref<engine::Template> t = handle.WaitForCompletion();
    return t ? t->Instantiate() : nullptr;
  }
  static std::map<FacilityType, int32_t> Slots(engine::GameObject* obj) {
    std::map<FacilityType, int32_t> n;
    for (BITrigger* t : obj->GetComponentsInChildren<BITrigger>(true))
      if (t->BIType == BuildingItemType::Facility) ++n[t->FacilityType];
    return n;
  }
};

}  // namespace Marovia
