#pragma once
// The screen's panel layers: five canvases (bottom, center, top, pop, overlay), shows and hides
// of panels through their executors, one-at-a-time queues on queued layers, the back key, the
// safe-area insets and the logical canvas size.
//
// On a queued layer (its bit set in the UI settings' LayerQueueFlag) each sub-layer shows one
// panel at a time: a request waits while another of its sub-layer is shown or still loading;
// hiding the shown one lets the next go, hiding a waiting one withdraws it, and a show that fails
// frees the sub-layer for the next request.
//
// The back key walks the layers from overlay down and asks the executor of the last shown panel
// that has finished its opening (isTweenEnd) to Escape; one that declines is dropped from its
// layer's list and the next one is asked.
//
// Shown executors belong to child scopes and are kept weakly.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Task.h"
#include "engine/routine/TaskHost.h"
#include "engine/ui/Canvas.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "framework/settings/VoskSettings.h"
#include "framework/ui/PanelPopData.h"
#include "framework/ui/UIEnums.h"
#include "runtime/core/Args.h"

namespace Vosk {

class UIExecutor;
class LifetimeMonoUtility;

using ExecutorShownMap = std::map<std::weak_ptr<UIExecutor>, bool, std::owner_less<std::weak_ptr<UIExecutor>>>;
using ShowingList = std::vector<std::weak_ptr<UIExecutor>>;

class UISystem : public AbstractSystem, public ITick, public IUpdate {
  SYS_TYPE(UISystem, "Vosk.UISystem", AbstractSystem, ITick, IUpdate)
 public:
  static constexpr const char* LayerFormat = "{0}_{1}";

  UISystem();
  ~UISystem() override;

  void OnInit() override;

  void ShowPanel(UIExecutor* executor, const sys::Args& args);
  void HidePanel(UIExecutor* executor, bool destroy, bool hard);
  // Hides every closable panel shown on the layer (and empties every waiting queue first).
  void HidePanelByType(EUILayer layer, bool destroy, bool hard, bool forceClose = false);
  void HideBesidesBottomAllPanel();
  // The layer's showing list itself; std::out_of_range for an unknown layer.
  const ShowingList& GetShowingPanel(EUILayer layer) const;
  // Moves whenever an executor joins or leaves a showing list: a watcher of the lists looks again
  // only when it moved (an executor of a disposed scope expires without moving it).
  uint64_t ShowingChanges() const { return showingChanges_; }
  void CtrlLayerView(EUILayer layer, bool value);
  // Executors shown under the scope's type (true while shown); null when none.
  const ExecutorShownMap* GetAllUIExecutorByLifetime(const ILifeScope* scope) const;

  float GetSafeAreaTop() const;
  float GetSafeAreaBottom() const;
  float GetSafeAreaLeft() const;
  float GetSafeAreaRight() const;
  engine::Vector2 RealCanvasSize() const { return realCanvasSize_; }
  const std::map<EUILayer, engine::Ref<engine::Canvas>>& CanvasLayerPair() const { return canvasLayerPair; }

  void Update(float deltaTime) override;
  void Tick(float /*deltaTime*/) override {}

  // Refreshes the texts of every shown panel.
  void OnLanguageChanged();

  // --- facts for tests ---
  // The executor shown (or being shown) on a queued sub-layer; null when the sub-layer is free.
  std::shared_ptr<UIExecutor> CurrentExecutor(EUILayer layer, int32_t subLayer) const;
  size_t WaitingCount(EUILayer layer, int32_t subLayer) const;
  bool IsQueued(EUILayer layer) const { return (static_cast<int32_t>(layer) & layerQueueFlag_) == static_cast<int32_t>(layer); }

 protected:
  void Disposeable(bool disposing) override;

 private:
  static std::string Key(EUILayer layer, int32_t subLayer);
  engine::Task<void> ShowUnqueued(std::weak_ptr<UIExecutor> executor, sys::Args args);
  engine::Task<void> DequeuePanelByLayer(EUILayer layer, int32_t subLayer);
  void MarkShown(const std::shared_ptr<UIExecutor>& executor);
  engine::Ref<engine::Canvas> CanvasOf(EUILayer layer) const;
  static bool RemoveFirst(ShowingList& list, const UIExecutor* executor);
  void CreateCanvas(EUILayer layer, int32_t index);
  void EnsureEventSystem();

  UISettings settings_;
  engine::Vector2 realCanvasSize_;
  engine::Ref<LifetimeMonoUtility> monoUtility;
  std::map<EUILayer, engine::Ref<engine::Canvas>> canvasLayerPair;
  std::map<EUILayer, bool> canvasLayerFlagPair;
  std::map<EUILayer, ShowingList> panelListWithLayer;
  std::map<std::string, std::deque<PanelPopData>> panelQueueWithLayer;
  std::map<std::string, std::weak_ptr<UIExecutor>> curExecutorWithLayer;
  // Bumped whenever a sub-layer's current show is given up, so that its late completion is ignored.
  std::map<std::string, uint64_t> showTicketWithLayer;
  std::map<std::type_index, ExecutorShownMap> allUIExecutorWithLifetime;
  uint64_t showingChanges_ = 0;
  int32_t layerQueueFlag_ = 4;
  std::vector<EUILayer> layerList;
  engine::Rect safeArea_;
  engine::TaskHost tasks_;
};

}  // namespace Vosk
