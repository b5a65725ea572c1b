#include "ui/hud/HudExecutors.h"
#include "ui/hud/MainPanel.h"

namespace Marovia {

MainUIExecutor::~MainUIExecutor() = default;

const sys::TypeInfo& MainUIExecutor::PanelType() const { return sys::TypeOf<MainPanel>(); }

}  // namespace Marovia
