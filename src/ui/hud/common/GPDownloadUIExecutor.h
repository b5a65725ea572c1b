#pragma once
// The content-pack download panel's executor: on the top layer, from the synchronous pop-up
// templates; the back key does not reach it. Show([AssetDeliveryType pack]).
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class GPDownloadUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(GPDownloadUIExecutor, "Marovia.GPDownloadUIExecutor", Vosk::UIExecutor)
 public:
  GPDownloadUIExecutor();
  ~GPDownloadUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::top; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
