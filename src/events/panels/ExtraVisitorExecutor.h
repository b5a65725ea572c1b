#pragma once
// The extra-visitor pop-up's executor: pop layer; shown with [kind, leave callback or null]. The back
// key closes it unless a tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class ExtraVisitorExecutor : public Vosk::UIExecutor {
  SYS_TYPE(ExtraVisitorExecutor, "Marovia.ExtraVisitorExecutor", Vosk::UIExecutor)
 public:
  ~ExtraVisitorExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
