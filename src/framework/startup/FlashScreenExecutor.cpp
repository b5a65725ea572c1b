/*
 * Ties the flash panel's type to an awaited template load; the panel's name takes the place of {0}
 * in the path.
 */
#include "framework/startup/FlashScreenExecutor.h"

#include "framework/startup/FlashScreen.h"

namespace Marovia {

FlashScreenExecutor::FlashScreenExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableAwait;
  addressableSyncPath = "Main/UIPanels/{0}";
}

const sys::TypeInfo& FlashScreenExecutor::PanelType() const { return sys::TypeOf<FlashScreen>(); }

FlashScreenExecutor::~FlashScreenExecutor() = default;

}  // namespace Marovia
