#pragma once
// The network error pop-up's executor: on the overlay layer, from the synchronous pop-up
// templates; the back key closes it unless a tutorial runs, and is always taken.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class NetworkErrorUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(NetworkErrorUIExecutor, "Marovia.NetworkErrorUIExecutor", Vosk::UIExecutor)
 public:
  NetworkErrorUIExecutor();
  ~NetworkErrorUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::overlay; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
