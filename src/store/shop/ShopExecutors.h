/*
 * Gives each panel a distinct executor type on top of PendingPanelExecutor, which supplies all the
 * behaviour. The subclasses add just their type record and their out-of-line special members, so
 * they differ in identity alone.
 */
#pragma once
// Placeholders of the game scope: Executors of the shop and the shortage pop-ups.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class ShopPanelUIExecutor : public PendingPanelExecutor {
  // The record names the class, its qualified string name and its direct base; all three have to
  // follow when a class is renamed or given another base.
  SYS_TYPE(ShopPanelUIExecutor, "Marovia.ShopPanelUIExecutor", PendingPanelExecutor)
  ~ShopPanelUIExecutor() override;
};

// ShopADManager looks this type up by name for the coin and oil cool-downs, and
// NotEnoughDiamondExecutor for the diamond one, so the two cannot be merged without changing its
// sends.
class AllNotEnoughUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(AllNotEnoughUIExecutor, "Marovia.AllNotEnoughUIExecutor", PendingPanelExecutor)
  AllNotEnoughUIExecutor();
  ~AllNotEnoughUIExecutor() override;
};

class SkinShopExecutor : public PendingPanelExecutor {
  SYS_TYPE(SkinShopExecutor, "Marovia.SkinShopExecutor", PendingPanelExecutor)
  ~SkinShopExecutor() override;
};

class RegainDiamondExecutor : public PendingPanelExecutor {
  SYS_TYPE(RegainDiamondExecutor, "Marovia.RegainDiamondExecutor", PendingPanelExecutor)
  ~RegainDiamondExecutor() override;
};

class NoneWaterAndElectricityExecutor : public PendingPanelExecutor {
  SYS_TYPE(NoneWaterAndElectricityExecutor, "Marovia.NoneWaterAndElectricityExecutor", PendingPanelExecutor)
  ~NoneWaterAndElectricityExecutor() override;
};

class OilTankNotEnoughExecutor : public PendingPanelExecutor {
  SYS_TYPE(OilTankNotEnoughExecutor, "Marovia.OilTankNotEnoughExecutor", PendingPanelExecutor)
  ~OilTankNotEnoughExecutor() override;
};

class NotEnoughDiamondExecutor : public PendingPanelExecutor {
  SYS_TYPE(NotEnoughDiamondExecutor, "Marovia.NotEnoughDiamondExecutor", PendingPanelExecutor)
  NotEnoughDiamondExecutor();
  ~NotEnoughDiamondExecutor() override;
};

class NotEnoughRoleShredExecutor : public PendingPanelExecutor {
  SYS_TYPE(NotEnoughRoleShredExecutor, "Marovia.NotEnoughRoleShredExecutor", PendingPanelExecutor)
  ~NotEnoughRoleShredExecutor() override;
};

}  // namespace Marovia
