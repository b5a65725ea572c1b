#pragma once
// Placeholders of the game scope: Executors of the seasonal pass, shop and event panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "game/scope/PendingServices.h"

namespace Marovia {

class PassCardBuyPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(PassCardBuyPanelUIExecutor, "Marovia.PassCardBuyPanelUIExecutor", PendingPanelExecutor)
};

class PassCardPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(PassCardPanelUIExecutor, "Marovia.PassCardPanelUIExecutor", PendingPanelExecutor)
};

class HallowmasShopExecutor : public PendingPanelExecutor {
  SYS_TYPE(HallowmasShopExecutor, "Marovia.HallowmasShopExecutor", PendingPanelExecutor)
};

class ChristmasShopExecutor : public PendingPanelExecutor {
  SYS_TYPE(ChristmasShopExecutor, "Marovia.ChristmasShopExecutor", PendingPanelExecutor)
};

class FrogShopExecutor : public PendingPanelExecutor {
  SYS_TYPE(FrogShopExecutor, "Marovia.FrogShopExecutor", PendingPanelExecutor)
};

class HalloweenPreviewUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(HalloweenPreviewUIExecutor, "Marovia.HalloweenPreviewUIExecutor", PendingPanelExecutor)
};

class ChristmasScoreRewardExecutor : public PendingPanelExecutor {
  SYS_TYPE(ChristmasScoreRewardExecutor, "Marovia.ChristmasScoreRewardExecutor", PendingPanelExecutor)
};

class ChristmasSelectTeamUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(ChristmasSelectTeamUIExecutor, "Marovia.ChristmasSelectTeamUIExecutor", PendingPanelExecutor)
};

class ChristmasEndRewardUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(ChristmasEndRewardUIExecutor, "Marovia.ChristmasEndRewardUIExecutor", PendingPanelExecutor)
};

class HalloweenPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(HalloweenPanelUIExecutor, "Marovia.HalloweenPanelUIExecutor", PendingPanelExecutor)
};

class HallowGetShipSkinPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(HallowGetShipSkinPanelUIExecutor, "Marovia.HallowGetShipSkinPanelUIExecutor", PendingPanelExecutor)
};

class TimePassCardPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(TimePassCardPanelUIExecutor, "Marovia.TimePassCardPanelUIExecutor", PendingPanelExecutor)
};

class EdPassCardPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(EdPassCardPanelUIExecutor, "Marovia.EdPassCardPanelUIExecutor", PendingPanelExecutor)
};

class EdPassExpBuyPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(EdPassExpBuyPanelUIExecutor, "Marovia.EdPassExpBuyPanelUIExecutor", PendingPanelExecutor)
};

class EdPassVipCardBuyPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(EdPassVipCardBuyPanelUIExecutor, "Marovia.EdPassVipCardBuyPanelUIExecutor", PendingPanelExecutor)
};

}  // namespace Marovia
