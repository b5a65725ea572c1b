#pragma once
// The lost-item pop-up's executor: pop layer; shown with [visitor, kind, request, optional
// ShowFindGoodsType]. The back key closes it unless a tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class FindGoodsExecutor : public Vosk::UIExecutor {
  SYS_TYPE(FindGoodsExecutor, "Marovia.FindGoodsExecutor", Vosk::UIExecutor)
 public:
  FindGoodsExecutor();
  ~FindGoodsExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
