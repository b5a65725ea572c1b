#include "data/config/records/OfferConfigRecords.h"

#include "runtime/json/JsonConvert.h"

// JSON of the rows, compiled here once.
namespace Marovia {

MAROVIA_ROW_JSON_DEFINE(GiftInfo)
MAROVIA_ROW_JSON_DEFINE(GiftConfig)
MAROVIA_ROW_JSON_DEFINE(Selectable)
MAROVIA_ROW_JSON_DEFINE(SelectableConfig)
MAROVIA_ROW_JSON_DEFINE(DailyInfo)
MAROVIA_ROW_JSON_DEFINE(DailyConfig)
MAROVIA_ROW_JSON_DEFINE(EndlessGiftInfo)
MAROVIA_ROW_JSON_DEFINE(EndlessGiftConfig)
MAROVIA_ROW_JSON_DEFINE(PiggyBankConfig)
MAROVIA_ROW_JSON_DEFINE(GiftTimeConfig)
MAROVIA_ROW_JSON_DEFINE(GiftLimitationInfo)
MAROVIA_ROW_JSON_DEFINE(GiftLimitationConfig)
MAROVIA_ROW_JSON_DEFINE(PassCardGiftItemInfo)
MAROVIA_ROW_JSON_DEFINE(PassCardConfig)
MAROVIA_ROW_JSON_DEFINE(OfflineLvUpConfig)

}  // namespace Marovia
