/*
 * Declares a family of executor types that differ only in their identity. Each derives directly
 * from PendingPanelExecutor, takes its behaviour from there, and adds only a SYS_TYPE entry and a
 * destructor defined in the matching source file. None derives from another, so a change to the
 * base reaches them all, while a change to one stays there.
 */
#pragma once
// Placeholders of the game scope: Executors of the seasonal pass, shop and event panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class PassCardBuyPanelUIExecutor : public PendingPanelExecutor {
  // The macro takes the class, its namespace-qualified name as text, and the direct base. The
  // compiler does not compare the text with the class name, so a copied or renamed class must have
  // all of these updated together.
  SYS_TYPE(PassCardBuyPanelUIExecutor, "Marovia.PassCardBuyPanelUIExecutor", PendingPanelExecutor)
  ~PassCardBuyPanelUIExecutor() override;
};

class PassCardPanelUIExecutor : public PendingPanelExecutor {
  // This text must stay distinct from that of PassCardBuyPanelUIExecutor; the two differ by a
  // single word.
  SYS_TYPE(PassCardPanelUIExecutor, "Marovia.PassCardPanelUIExecutor", PendingPanelExecutor)
  ~PassCardPanelUIExecutor() override;
};

class HallowmasShopExecutor : public PendingPanelExecutor {
  // The event prefix here is Hallowmas, not Halloween, in both the class name and the text, so a
  // search for one spelling misses the other.
  SYS_TYPE(HallowmasShopExecutor, "Marovia.HallowmasShopExecutor", PendingPanelExecutor)
  ~HallowmasShopExecutor() override;
};

class ChristmasShopExecutor : public PendingPanelExecutor {
  SYS_TYPE(ChristmasShopExecutor, "Marovia.ChristmasShopExecutor", PendingPanelExecutor)
  ~ChristmasShopExecutor() override;
};

class FrogShopExecutor : public PendingPanelExecutor {
  SYS_TYPE(FrogShopExecutor, "Marovia.FrogShopExecutor", PendingPanelExecutor)
  ~FrogShopExecutor() override;
};

class HalloweenPreviewUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(HalloweenPreviewUIExecutor, "Marovia.HalloweenPreviewUIExecutor", PendingPanelExecutor)
  ~HalloweenPreviewUIExecutor() override;
};

class ChristmasScoreRewardExecutor : public PendingPanelExecutor {
  SYS_TYPE(ChristmasScoreRewardExecutor, "Marovia.ChristmasScoreRewardExecutor", PendingPanelExecutor)
  ~ChristmasScoreRewardExecutor() override;
};

class ChristmasSelectTeamUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(ChristmasSelectTeamUIExecutor, "Marovia.ChristmasSelectTeamUIExecutor", PendingPanelExecutor)
  ~ChristmasSelectTeamUIExecutor() override;
};

class ChristmasEndRewardUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(ChristmasEndRewardUIExecutor, "Marovia.ChristmasEndRewardUIExecutor", PendingPanelExecutor)
  ~ChristmasEndRewardUIExecutor() override;
};

class HalloweenPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(HalloweenPanelUIExecutor, "Marovia.HalloweenPanelUIExecutor", PendingPanelExecutor)
  ~HalloweenPanelUIExecutor() override;
};

class HallowGetShipSkinPanelUIExecutor : public PendingPanelExecutor {
  // Another shortened prefix, Hallow, used alike in the class name and the text.
  SYS_TYPE(HallowGetShipSkinPanelUIExecutor, "Marovia.HallowGetShipSkinPanelUIExecutor", PendingPanelExecutor)
  ~HallowGetShipSkinPanelUIExecutor() override;
};

class TimePassCardPanelUIExecutor : public PendingPanelExecutor {
  // Shares no base with PassCardPanelUIExecutor beyond PendingPanelExecutor, despite the similar
  // name, so a cast between the two cannot succeed.
  SYS_TYPE(TimePassCardPanelUIExecutor, "Marovia.TimePassCardPanelUIExecutor", PendingPanelExecutor)
  ~TimePassCardPanelUIExecutor() override;
};

class EdPassCardPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(EdPassCardPanelUIExecutor, "Marovia.EdPassCardPanelUIExecutor", PendingPanelExecutor)
  ~EdPassCardPanelUIExecutor() override;
};

class EdPassExpBuyPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(EdPassExpBuyPanelUIExecutor, "Marovia.EdPassExpBuyPanelUIExecutor", PendingPanelExecutor)
  ~EdPassExpBuyPanelUIExecutor() override;
};

class EdPassVipCardBuyPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(EdPassVipCardBuyPanelUIExecutor, "Marovia.EdPassVipCardBuyPanelUIExecutor", PendingPanelExecutor)
  ~EdPassVipCardBuyPanelUIExecutor() override;
};

}  // namespace Marovia
