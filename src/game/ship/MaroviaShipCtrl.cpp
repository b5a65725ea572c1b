#include "game/ship/MaroviaShipCtrl.h"

#include "engine/templates/TemplateRegistry.h"
#include "game/scope/MaroviaLifetimeScope.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(MaroviaShipCtrl, "MaroviaShipCtrl");

MaroviaShipCtrl::~MaroviaShipCtrl() = default;

std::type_index MaroviaShipCtrl::LifeScopeType() const { return std::type_index(typeid(MaroviaLifetimeScope)); }

std::unique_ptr<engine::Component> MaroviaShipCtrl::Clone() const { return std::make_unique<MaroviaShipCtrl>(); }

void MaroviaShipCtrl::Init(MaroviaBodyCtrl*) { isInit_ = true; }

void MaroviaShipCtrl::OnUpdate(float) {}

}  // namespace Marovia
