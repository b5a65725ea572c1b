#include "online/settings/QuestionnaireUIExecutor.h"

#include "online/settings/QuestionnairePanel.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

QuestionnaireUIExecutor::QuestionnaireUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = TemplatePath;
}
QuestionnaireUIExecutor::~QuestionnaireUIExecutor() = default;
const sys::TypeInfo& QuestionnaireUIExecutor::PanelType() const { return sys::TypeOf<QuestionnairePanel>(); }

bool QuestionnaireUIExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Invoke(0, {});
  return true;
}

}  // namespace Marovia
