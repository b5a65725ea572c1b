#include "events/panels/FindGoodsExecutor.h"

#include "events/panels/FindGoodsPanel.h"
#include "framework/scope/Send.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

FindGoodsExecutor::FindGoodsExecutor() = default;
FindGoodsExecutor::~FindGoodsExecutor() = default;
const sys::TypeInfo& FindGoodsExecutor::PanelType() const { return sys::TypeOf<FindGoodsPanel>(); }

bool FindGoodsExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, FindGoodsPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
