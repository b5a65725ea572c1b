// The key function of the assets manager: its vtable and the teardown of every table are built
// here, apart from the constructor, so that neither source passes the compile budget.
#include "data/assets/AssetsManager.h"

#include "data/assets/ActivityTables.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/CollectionTables.h"
#include "data/assets/GeneralTables.h"
#include "data/assets/MergeTables.h"
#include "data/assets/MissionTables.h"
#include "data/assets/OfferTables.h"
#include "data/assets/SeasonalTables.h"
#include "data/assets/ShopTables.h"

namespace Marovia {

AssetsManager::~AssetsManager() = default;

}  // namespace Marovia
