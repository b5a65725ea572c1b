#include "game/ship/MaroviaShipCtrl.h"

namespace Marovia {

MaroviaShipCtrl::~MaroviaShipCtrl() = default;

void MaroviaShipCtrl::OnUpdate(float) {}

}  // namespace Marovia
