#include "people/staff/ClothingShopSale.h"

namespace Marovia {

ClothingShopSale::ClothingShopSale() = default;
ClothingShopSale::~ClothingShopSale() = default;

}  // namespace Marovia
