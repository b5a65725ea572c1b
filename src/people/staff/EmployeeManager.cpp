/*
 * Plays the manager's single idle animation for every request, setting the flip first and calling
 * SetAnimation directly, so _curPlayerState stays unused.
 */
#include "people/staff/EmployeeManager.h"

#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

EmployeeManager::EmployeeManager() = default;
EmployeeManager::~EmployeeManager() = default;

void EmployeeManager::PlayAnimation(const std::string&, bool filpX, bool loop) {
  FlipX(filpX);
  SetAnimation(IdleAnimName, loop, nullptr);
}

ENGINE_TEMPLATE_COMPONENT(EmployeeManager, "EmployeeManager");

}  // namespace Marovia
