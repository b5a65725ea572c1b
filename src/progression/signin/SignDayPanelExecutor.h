#pragma once
// The sign-in panel's executor: top layer, from the sign-in's synchronous templates. Show([true])
// marks the start-up queue's own opening. The back key closes it unless a tutorial runs; it is
// handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

SYS_ENUM(SignDayPanelMsg, int32_t, InvokeHidePanel = 0)

class SignDayPanelExecutor : public Vosk::UIExecutor {
  SYS_TYPE(SignDayPanelExecutor, "Marovia.SignDayPanelExecutor", Vosk::UIExecutor)
 public:
  static constexpr const char* SyncPath = "MaroviaCore/UIPanelsSync/SignDay/{0}";
  SignDayPanelExecutor();
  ~SignDayPanelExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::top; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
