/*
 * Defines the JSON conversion of the purchase offer rows and their nested items.
 */
#include "data/config/records/OfferConfigRecords.h"

#include "runtime/json/JsonConvert.h"

// JSON of the rows, compiled here once.
namespace Marovia {

// Each header type with SYS_JSON_HOOKS has its line here, so a new row type needs one as well.
SYS_JSON_DEFINE(GiftInfo)
SYS_JSON_DEFINE(GiftConfig)
SYS_JSON_DEFINE(Selectable)
SYS_JSON_DEFINE(SelectableConfig)
SYS_JSON_DEFINE(DailyInfo)
SYS_JSON_DEFINE(DailyConfig)
SYS_JSON_DEFINE(EndlessGiftInfo)
SYS_JSON_DEFINE(EndlessGiftConfig)
SYS_JSON_DEFINE(PiggyBankConfig)
SYS_JSON_DEFINE(GiftTimeConfig)
SYS_JSON_DEFINE(GiftLimitationInfo)
SYS_JSON_DEFINE(GiftLimitationConfig)
SYS_JSON_DEFINE(PassCardGiftItemInfo)
SYS_JSON_DEFINE(PassCardConfig)
SYS_JSON_DEFINE(OfflineLvUpConfig)

}  // namespace Marovia
