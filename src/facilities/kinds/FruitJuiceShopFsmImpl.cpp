/*
 * Holds only the destructor; all behaviour comes from the restaurant controller.
 */
#include "facilities/kinds/FruitJuiceShopFsmImpl.h"

namespace Marovia {

FruitJuiceShopFsmImpl::~FruitJuiceShopFsmImpl() = default;

}  // namespace Marovia
