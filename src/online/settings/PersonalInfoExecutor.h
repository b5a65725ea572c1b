#pragma once
// The personal info pop-up's executor: on the centre layer, from the synchronous personal-info
// templates. The back key is always taken; outside a tutorial it closes the pop-up at once.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class PersonalInfoExecutor : public Vosk::UIExecutor {
  SYS_TYPE(PersonalInfoExecutor, "Marovia.PersonalInfoExecutor", Vosk::UIExecutor)
 public:
  static constexpr const char* TemplatePath = "MaroviaCore/UIPanelsSync/Personal/{0}";
  PersonalInfoExecutor();
  ~PersonalInfoExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
