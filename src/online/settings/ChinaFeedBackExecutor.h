#pragma once
// The feedback pop-up's executor: on the centre layer, from the synchronous pop-up templates. The
// back key is always taken; outside a tutorial it closes the pop-up.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class ChinaFeedBackExecutor : public Vosk::UIExecutor {
  SYS_TYPE(ChinaFeedBackExecutor, "Marovia.ChinaFeedBackExecutor", Vosk::UIExecutor)
 public:
  ChinaFeedBackExecutor();
  ~ChinaFeedBackExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
