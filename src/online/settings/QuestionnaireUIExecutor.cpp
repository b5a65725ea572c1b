/*
 * Ties QuestionnairePanel to its template path and synchronous loading, and passes the back key on
 * as a panel message.
 */
#include "online/settings/QuestionnaireUIExecutor.h"

#include "framework/scope/Send.h"
#include "online/settings/QuestionnairePanel.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

QuestionnaireUIExecutor::QuestionnaireUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = TemplatePath;
}
QuestionnaireUIExecutor::~QuestionnaireUIExecutor() = default;
const sys::TypeInfo& QuestionnaireUIExecutor::PanelType() const { return sys::TypeOf<QuestionnairePanel>(); }

// While a tutorial runs nothing is sent, yet the key still counts as handled.
bool QuestionnaireUIExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, QuestionnairePanelMsg::BackKey);
  return true;
}

}  // namespace Marovia
