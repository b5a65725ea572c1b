#pragma once
// The treasure pop-up's executor: centre layer; shown with [request, optional ShowFindGoodsType].
// The back key closes it unless a tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class OpenTreasurePanelExecutor : public Vosk::UIExecutor {
  SYS_TYPE(OpenTreasurePanelExecutor, "Marovia.OpenTreasurePanelExecutor", Vosk::UIExecutor)
 public:
  OpenTreasurePanelExecutor();
  ~OpenTreasurePanelExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
