#pragma once
// The queue of automatic pop-ups: panels that claim the player's attention without a tap wait
// here and are shown one at a time. This first cut keeps the queue; showing it comes with the
// queue's chain of panels.
#include <memory>
#include <string>
#include <vector>

#include "common/managers/Manager.h"
#include "framework/ui/UISystem.h"
#include "runtime/core/Args.h"

namespace Vosk {
class UIExecutor;
}

namespace Marovia {

class AutoPopLayerManger : public Manager {
 public:
  static AutoPopLayerManger& I() { return ManagerInstance<AutoPopLayerManger>::I(); }
  AutoPopLayerManger() = default;
  ~AutoPopLayerManger() override;

  void Init() override {}
  void OnUpdate(float) override {}

  // Puts the panel at the front unless a panel of the same name is queued; with
  // `showImmediately` the queue starts.
  void InsertPopDataAtFirst(const std::shared_ptr<Vosk::UIExecutor>& executor, const sys::Args& args,
                            bool showImmediately, bool ignoreTut);
  // Starts showing the queue from its front.
  void StartPopList(bool sort, bool ignoreTut);

  // The queue, front first.
  const std::vector<Vosk::PanelPopData>& PopDataList() const { return _popDataList; }

 protected:
  void Disposeable(bool) override {}

 private:
  bool Queued(const std::string& panelName) const;

  std::vector<Vosk::PanelPopData> _popDataList;
};

}  // namespace Marovia
