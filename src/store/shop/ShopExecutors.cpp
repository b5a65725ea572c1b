/*
 * Holds the defaulted constructors and destructors of the placeholder executors. None of them does
 * work of its own, so building and destroying one comes down to its members and the
 * PendingPanelExecutor base.
 */
#include "store/shop/ShopExecutors.h"

namespace Marovia {

AllNotEnoughUIExecutor::AllNotEnoughUIExecutor() = default;
AllNotEnoughUIExecutor::~AllNotEnoughUIExecutor() = default;
NoneWaterAndElectricityExecutor::~NoneWaterAndElectricityExecutor() = default;
NotEnoughDiamondExecutor::NotEnoughDiamondExecutor() = default;
NotEnoughDiamondExecutor::~NotEnoughDiamondExecutor() = default;
NotEnoughRoleShredExecutor::~NotEnoughRoleShredExecutor() = default;
OilTankNotEnoughExecutor::~OilTankNotEnoughExecutor() = default;
RegainDiamondExecutor::~RegainDiamondExecutor() = default;
ShopPanelUIExecutor::~ShopPanelUIExecutor() = default;
SkinShopExecutor::~SkinShopExecutor() = default;

}  // namespace Marovia
