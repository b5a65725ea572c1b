/*
 * Defines the destructors that the paired header declares without a body. All are defaulted, so
 * destruction just runs through members and bases. A class added to the header needs its own line
 * here, or the program fails to link once that class is used.
 */
#include "seasonal/SeasonalExecutors.h"

namespace Marovia {

ChristmasEndRewardUIExecutor::~ChristmasEndRewardUIExecutor() = default;
ChristmasScoreRewardExecutor::~ChristmasScoreRewardExecutor() = default;
ChristmasSelectTeamUIExecutor::~ChristmasSelectTeamUIExecutor() = default;
ChristmasShopExecutor::~ChristmasShopExecutor() = default;
EdPassCardPanelUIExecutor::~EdPassCardPanelUIExecutor() = default;
EdPassExpBuyPanelUIExecutor::~EdPassExpBuyPanelUIExecutor() = default;
EdPassVipCardBuyPanelUIExecutor::~EdPassVipCardBuyPanelUIExecutor() = default;
FrogShopExecutor::~FrogShopExecutor() = default;
HallowGetShipSkinPanelUIExecutor::~HallowGetShipSkinPanelUIExecutor() = default;
HalloweenPanelUIExecutor::~HalloweenPanelUIExecutor() = default;
HalloweenPreviewUIExecutor::~HalloweenPreviewUIExecutor() = default;
HallowmasShopExecutor::~HallowmasShopExecutor() = default;
PassCardBuyPanelUIExecutor::~PassCardBuyPanelUIExecutor() = default;
PassCardPanelUIExecutor::~PassCardPanelUIExecutor() = default;
TimePassCardPanelUIExecutor::~TimePassCardPanelUIExecutor() = default;

}  // namespace Marovia
