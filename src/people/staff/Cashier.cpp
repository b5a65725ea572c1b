#include "people/staff/Cashier.h"

namespace Marovia {

Cashier::Cashier() = default;
Cashier::~Cashier() = default;

}  // namespace Marovia
