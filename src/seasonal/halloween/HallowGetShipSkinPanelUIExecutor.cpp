#include "seasonal/halloween/HallowGetShipSkinPanelUIExecutor.h"

namespace Marovia {

HallowGetShipSkinPanelUIExecutor::~HallowGetShipSkinPanelUIExecutor() = default;

}  // namespace Marovia
