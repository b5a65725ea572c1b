#pragma once
// Everything global about asset loading: the start of the asset catalogue, the loading passes
// that run the queued loads of every asset set through a window of LoadTaskCount loads in
// flight, the progress the loading screens show and the moment the asset sets hear that their
// loads are done.
//
// Process: 0 at the start of a pass and of each asset set's runner, (loads finished + fractions
// of those running) / tasks counted at the runner's start while it runs, 2 at the end of a pass.
// Asset sets are run one after another, in the order they were handed over. Their completion
// callbacks wait for UILoadFinish (called by the loading screen when its bar has ended).
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/ResourceLocator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/bindable/BindableProperty.h"
#include "framework/res/LoadTaskData.h"
#include "framework/scope/AbstractRoles.h"

namespace Vosk {

class LifetimeMonoUtility;
class ResSubSystem;

class ResSystem : public AbstractSystem {
  SYS_TYPE(ResSystem, "Vosk.ResSystem", AbstractSystem)
 public:
  // The load window (the start-up chain copies the device tier's value in).
  int32_t LoadTaskCount = 10;

  ResSystem();
  ~ResSystem() override;

  void OnInit() override;
  // Starts the catalogue; when it is read, runs the callbacks one a frame and then a loading pass.
  void AddressableInit(std::deque<std::function<void()>> actions);
  // Records an asset set's tasks (replacing its earlier record) and starts a pass unless one runs.
  void AddLoadTask(const std::shared_ptr<ResSubSystem>& subSystem, std::shared_ptr<std::deque<LoadTask>> taskQueue,
                   LoadedCalls completedCall);
  // Withdraws an asset set: a pass skips it and its running runner is stopped.
  void FinishTask(const ResSubSystem* subSystem);
  // Runs the collected completion callbacks once, in the order their runners finished.
  void UILoadFinish();

  BindableProperty<float>& Process() { return *process_; }
  const std::shared_ptr<engine::ResourceLocator>& ResourceLocator() const { return resourceLocator_; }
  bool IsLoading() const { return _startLoading; }

 protected:
  void Disposeable(bool disposing) override;

 private:
  struct Entry {
    std::weak_ptr<ResSubSystem> subSystem;
    const ResSubSystem* key = nullptr;
    std::optional<LoadTaskData> data;
  };
  struct Runner {
    const ResSubSystem* key = nullptr;
    engine::Coroutine routine;
  };

  engine::Routine InitRoutine(std::shared_ptr<std::deque<std::function<void()>>> actions);
  engine::Routine LoadingPass();
  engine::Routine TaskRunner(std::shared_ptr<std::deque<LoadTask>> queue, LoadedCalls completedCall);
  void LoadFinish();

  engine::Ref<LifetimeMonoUtility> monoRef_;
  std::unique_ptr<BindableProperty<float>> process_ = std::make_unique<BindableProperty<float>>(0.0f);
  std::shared_ptr<engine::ResourceLocator> resourceLocator_;
  engine::Coroutine loadingRoutine_;
  bool _startLoading = false;
  std::vector<LoadedCalls> loadCompletedHandle;
  std::vector<Entry> loadTaskDataWithSubSys;
  std::vector<Runner> runners;
  // Index of the entry the running pass has reached.
  size_t walkIndex_ = 0;
  bool walking_ = false;
};

}  // namespace Vosk
