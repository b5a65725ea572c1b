/*
 * Builds and tears down the offer containers in this source alone.
 */
#include "data/assets/OfferTables.h"

namespace Marovia {

OfferTables::OfferTables() = default;
OfferTables::~OfferTables() = default;

}  // namespace Marovia
