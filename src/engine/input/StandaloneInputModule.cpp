/*
 * Binds the field name "forceModuleActive" to the component's getter and setter, so that access by
 * name takes the same path as a direct call.
 */
#include "engine/input/StandaloneInputModule.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

StandaloneInputModule::~StandaloneInputModule() = default;

ENGINE_COMPONENT_FIELDS(StandaloneInputModule, "StandaloneInputModule", [](FieldList<StandaloneInputModule>& f) {
  f.Value("forceModuleActive", &StandaloneInputModule::forceModuleActive, &StandaloneInputModule::SetForceModuleActive);
});
ENGINE_LINK_ANCHOR(StandaloneInputModule);

}  // namespace engine
