/*
 * Gives this restaurant kind its own controller through the MakeFsmImpl hook and registers the
 * component for templates under its name.
 */
#include "facilities/kinds/FruitJuiceShop.h"

#include "engine/templates/TemplateRegistry.h"
#include "facilities/kinds/FruitJuiceShopFsmImpl.h"

namespace Marovia {

FruitJuiceShop::FruitJuiceShop() = default;
FruitJuiceShop::~FruitJuiceShop() = default;

void FruitJuiceShop::MakeFsmImpl() { FsmImpl = std::make_shared<FruitJuiceShopFsmImpl>(this); }

ENGINE_TEMPLATE_COMPONENT(FruitJuiceShop, "FruitJuiceShop");

}  // namespace Marovia
