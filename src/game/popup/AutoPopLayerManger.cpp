#include "game/popup/AutoPopLayerManger.h"

#include "framework/ui/UIExecutor.h"

namespace Marovia {

AutoPopLayerManger::~AutoPopLayerManger() = default;

bool AutoPopLayerManger::Queued(const std::string& panelName) const {
  for (const auto& data : _popDataList) {
    auto queued = data.Executor.lock();
    if (queued && queued->PanelName() == panelName) return true;
  }
  return false;
}

void AutoPopLayerManger::InsertPopDataAtFirst(const std::shared_ptr<Vosk::UIExecutor>& executor, const sys::Args& args,
                                              bool showImmediately, bool ignoreTut) {
  if (executor && !Queued(executor->PanelName()))
    _popDataList.insert(_popDataList.begin(), Vosk::PanelPopData{executor, args});
  if (showImmediately) StartPopList(false, ignoreTut);
}

void AutoPopLayerManger::StartPopList(bool, bool) {}

}  // namespace Marovia
