#include "online/settings/SettingPanelExecutor.h"

namespace Marovia {

SettingPanelExecutor::~SettingPanelExecutor() = default;

}  // namespace Marovia
