#pragma once
// The clear-all-data confirmation's executor, on the pop layer, its template the framework's
// default. No screen of the game opens it: a show is refused unless the tester tools are on.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class ClearAllDataExecutor : public Vosk::UIExecutor {
  SYS_TYPE(ClearAllDataExecutor, "Marovia.ClearAllDataExecutor", Vosk::UIExecutor)
 public:
  ~ClearAllDataExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
  void Show(const sys::Args& args = {}) override;
};

}  // namespace Marovia
