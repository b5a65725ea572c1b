/*
 * Registers a waiting overlay that adds no behaviour of its own to UIPanel, and sets up its
 * executor.
 */
#include "ui/hud/common/NetworkLoadingPanel.h"

#include "engine/templates/TemplateRegistry.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/NetworkLoadingPanelExecutor.h"

namespace Marovia {

NetworkLoadingPanel::~NetworkLoadingPanel() = default;

ENGINE_TEMPLATE_COMPONENT(NetworkLoadingPanel, "NetworkLoadingPanel");

NetworkLoadingPanelExecutor::NetworkLoadingPanelExecutor() {
  // Mode and path are set in the constructor, so both are in place before the executor can be
  // asked to show anything.
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
NetworkLoadingPanelExecutor::~NetworkLoadingPanelExecutor() = default;
const sys::TypeInfo& NetworkLoadingPanelExecutor::PanelType() const { return sys::TypeOf<NetworkLoadingPanel>(); }

}  // namespace Marovia
