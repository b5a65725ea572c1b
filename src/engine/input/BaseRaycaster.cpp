/*
 * Enters an enabled raycaster in the UiRuntime list that EventSystem::RaycastAll walks.
 */
#include "engine/input/BaseRaycaster.h"

#include "engine/ui/UiRuntime.h"

namespace engine {

void BaseRaycaster::OnEnable() { UiRuntime::AddUnique(UiRuntime::I().raycasters, this); }

}  // namespace engine
