/*
 * Names LevelUpdatePanel as the panel type of its executor and defines both destructors.
 */
#include "ui/hud/HudExecutors.h"

namespace Marovia {

LevelUpdatePanel::~LevelUpdatePanel() = default;
LevelUpdateUIExecutor::~LevelUpdateUIExecutor() = default;

const sys::TypeInfo& LevelUpdateUIExecutor::PanelType() const { return sys::TypeOf<LevelUpdatePanel>(); }

}  // namespace Marovia
