#include "game/body/MaroviaBodyCtrl.h"

#include "game/scope/MaroviaLifetimeScope.h"

namespace Marovia {

MaroviaBodyCtrl::MaroviaBodyCtrl() = default;
MaroviaBodyCtrl::~MaroviaBodyCtrl() = default;

std::type_index MaroviaBodyCtrl::LifeScopeType() const { return typeid(MaroviaLifetimeScope); }

void MaroviaBodyCtrl::RefreshRubbish() {}

}  // namespace Marovia
