#pragma once
// The survey's executor: on the centre layer, from the synchronous questionnaire templates. The
// back key is always taken; outside a tutorial it sends the panel message 0, which closes nothing
// (the close button does).
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class QuestionnaireUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(QuestionnaireUIExecutor, "Marovia.QuestionnaireUIExecutor", Vosk::UIExecutor)
 public:
  static constexpr const char* TemplatePath = "MaroviaCore/UIPanelsSync/Questionnaire/{0}";
  QuestionnaireUIExecutor();
  ~QuestionnaireUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
