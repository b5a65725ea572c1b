#include "ui/hud/MainPanel.h"

#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(MainPanel, "MainPanel");

MainPanel::~MainPanel() = default;

std::unique_ptr<engine::Component> MainPanel::Clone() const { return std::make_unique<MainPanel>(); }

}  // namespace Marovia
