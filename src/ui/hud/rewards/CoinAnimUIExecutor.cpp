/*
 * Binds the executor to CoinAnimPanel through PanelType, so the header does not have to include
 * the panel.
 */
#include "ui/hud/rewards/CoinAnimUIExecutor.h"

#include "ui/hud/rewards/CoinAnimPanel.h"

namespace Marovia {

CoinAnimUIExecutor::CoinAnimUIExecutor() = default;
CoinAnimUIExecutor::~CoinAnimUIExecutor() = default;

const sys::TypeInfo& CoinAnimUIExecutor::PanelType() const { return sys::TypeOf<CoinAnimPanel>(); }

}  // namespace Marovia
