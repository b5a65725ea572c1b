#pragma once
// The queue of panels that open without a tap. Queued panels are shown one at a time from the
// front: the next opens when the previous closes. While the queue shows panels, the game and the
// camera are paused under PauseId. An entry is known by its panel name alone: a name already
// queued is not queued again. A start sorts by weight when asked (stably: equal weights keep
// their order); later additions are not moved.
//
// A queued panel that fails to open (its show throws, or the UI system reports that it could
// not be made) is logged and the chain goes on, so the game never stays paused behind it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/managers/Manager.h"
#include "framework/scope/ScopeBinding.h"
#include "framework/ui/UISystem.h"

namespace Vosk {
class ILifeScope;
class UIExecutor;
}  // namespace Vosk

namespace Marovia {

class MaroviaSaveModel;
class SignDayManager;
class ITutorialGuide;
class SailingManager;
class SceneViewCtrl;
class ActivityCarouselManager;
class AssetsManager;
class SolicitingManager;
class PortBuildingManager;
class IVoyageEvents;

class AutoPopLayerManger : public Manager {
 public:
  static constexpr const char* PauseId = "AutoPopLayerManger";

  static AutoPopLayerManger& I() { return ManagerInstance<AutoPopLayerManger>::I(); }
  AutoPopLayerManger();
  ~AutoPopLayerManger() override;

  void Init() override {}
  void OnUpdate(float) override {}

  // Takes the services of the game scope, empties both lists and fills the activity tables;
  // null forgets them. The scope's disposal forgets them too, and empties both lists.
  void SetLifeScope(Vosk::ILifeScope* scope);
  Vosk::ILifeScope* LifeScope() const { return _lifeScope.Get(); }

  void AddPopData(Vosk::UIExecutor* executor, const sys::Args& args, bool showImmediately);
  void AddPopData(const Vosk::PanelPopData& data, bool showImmediately);
  void InsertPopDataAtFirst(Vosk::UIExecutor* executor, const sys::Args& args, bool showImmediately, bool ignoreTut);
  // The entries whose name is not yet queued, in their order, as one block at the front.
  void InsertPopDatasAtFirst(const std::vector<Vosk::PanelPopData>& datas, bool showImmediately, bool ignoreTut);
  void StartPopList(bool sort, bool ignoreTut);
  // The panel on screen stays; the chain stops when it closes.
  void PausePop() { _pausePop = true; }

  // Fills the queue for the launch; never starts it.
  void CreateLaunchList();
  // On regaining focus: queues the offline-earnings panels and starts the queue sorted.
  void PopOfflineList();

  // The second list, shown last in first out; no duplicate check.
  void Insert2PopList(Vosk::UIExecutor* executor, const sys::Args& args);
  void PopNextUIExecutor();
  // Empties the second list; the queue stays.
  void Clear() { _autoOpenUIExecutors.clear(); }

  // Lower first; activity entry panels whose activity is open weigh 5 more.
  int32_t GetPopWeight(const Vosk::UIExecutor& executor, const sys::Args& args) const;

  // --- facts for tests ---
  const std::vector<Vosk::PanelPopData>& PopDataList() const { return _popDataList; }
  std::vector<std::string> QueuedNames() const;
  bool IsPopingPanel() const { return _isPopingPanel; }
  bool IsPausePop() const { return _pausePop; }

 protected:
  void Disposeable(bool) override {}

 private:
  bool IsQueued(const std::string& panelName) const;
  bool TutorialRuns() const;
  void PopNextPanel();
  void OnPanelClosed();

  void ForgetServices();
  void DropScope();

  Vosk::ScopeBinding _lifeScope{"AutoPopLayerManger"};
  MaroviaSaveModel* _saveModel = nullptr;
  SignDayManager* _signDayManager = nullptr;
  ITutorialGuide* _tutorialManager = nullptr;
  SailingManager* _sailingManager = nullptr;
  SceneViewCtrl* _sceneViewCtrl = nullptr;
  ActivityCarouselManager* _activityManager = nullptr;
  AssetsManager* _assetsManager = nullptr;
  SolicitingManager* _solicitingManager = nullptr;
  PortBuildingManager* _portBuildingManager = nullptr;
  IVoyageEvents* _eventManager = nullptr;
  std::vector<Vosk::PanelPopData> _autoOpenUIExecutors;
  std::vector<Vosk::PanelPopData> _popDataList;
  std::vector<std::string> _activityEntryPanelName;
  std::vector<std::string> _activityEndPanelName;
  std::vector<std::weak_ptr<Vosk::UIExecutor>> _activityEntryUIExecutors;
  bool _isPopingPanel = false;
  bool _pausePop = false;
  // Close callbacks hold this flag weakly: a callback that outlives the queue does nothing.
};

}  // namespace Marovia
