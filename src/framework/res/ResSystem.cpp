/*
 * Runs the queued loads of one asset set after another, as coroutines on the scope's
 * LifetimeMonoUtility. AddLoadTask records a set and starts LoadingPass if none is under way; the
 * pass starts a TaskRunner for a recorded set and waits for it, and the runner reports progress
 * and collects the set's completion callbacks. LoadFinish closes the pass, and UILoadFinish later
 * runs what was collected. walking_ and walkIndex_ tell AddLoadTask which records the pass has
 * already reached.
 */
#include "framework/res/ResSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Waits.h"
#include "framework/loop/LifetimeMonoUtility.h"
#include "framework/res/ResSubSystem.h"

namespace Vosk {

void ResSystem::OnInit() {
  monoRef_ = engine::Ref<LifetimeMonoUtility>(ThisScope() ? ThisScope()->Get<LifetimeMonoUtility>(false) : nullptr);
  loadTaskDataWithSubSys.clear();
  runners.clear();
  process_->SetValueWithoutEvent(0.0f);
}

void ResSystem::AddressableInit(std::deque<std::function<void()>> actions) {
  // Already true while the catalogue is read, so an AddLoadTask call made in that time only
  // records its set; the pass that InitRoutine starts picks it up.
  _startLoading = true;
  auto queue = std::make_shared<std::deque<std::function<void()>>>(std::move(actions));
  auto handle = engine::Addressables::InitializeAsync();
  handle.Completed([self = engine::Ref<ResSystem>(this), queue](engine::AsyncOperationHandle<std::shared_ptr<engine::ResourceLocator>> done) {
    if (!self) return;
    self->resourceLocator_ = done.Result();
    if (auto* mono = self->monoRef_.Get()) self->loadingRoutine_ = mono->StartCoroutine(self->InitRoutine(queue));
  });
}

engine::Routine ResSystem::InitRoutine(std::shared_ptr<std::deque<std::function<void()>>> actions) {
  while (true) {
    if (actions->empty()) {
      actions.reset();
      // The pass runs as a routine of its own, so that stopping it needs one handle.
      if (auto* mono = monoRef_.Get()) loadingRoutine_ = mono->StartCoroutine(LoadingPass());
      co_return;
    }
    auto action = std::move(actions->front());
    actions->pop_front();
    if (action) action();
    co_await engine::NextFrame{};
  }
}

void ResSystem::AddLoadTask(const std::shared_ptr<ResSubSystem>& subSystem, std::shared_ptr<std::deque<LoadTask>> taskQueue,
                            LoadedCalls completedCall) {
  if (!subSystem) return;
  LoadTaskData data{std::move(taskQueue), std::move(completedCall)};
  bool placed = false;
  // With walkIndex_ at 2, a record at index 1 or 2 is emptied and a new one appended, while one at
  // index 3 is overwritten in place and keeps its turn.
  for (size_t i = 0; i < loadTaskDataWithSubSys.size(); ++i) {
    Entry& e = loadTaskDataWithSubSys[i];
    if (e.key != subSystem.get()) continue;
    // A record the running pass has already reached would never run again: it goes to the end.
    if (walking_ && i <= walkIndex_) {
      e.data.reset();
    } else {
      e.subSystem = subSystem;
      e.data = data;
      placed = true;
    }
    break;
  }
  if (!placed) loadTaskDataWithSubSys.push_back(Entry{subSystem, subSystem.get(), std::move(data)});
  if (!_startLoading) {
    _startLoading = true;
    if (auto* mono = monoRef_.Get()) {
      loadingRoutine_ = mono->StartCoroutine(LoadingPass());
    } else {
      engine::Debug::LogError("ResSystem: no engine component to run the loading pass on");
      _startLoading = false;
    }
  }
}

engine::Routine ResSystem::LoadingPass() {
  process_->SetValue(0.0f);
  // Unloading is immediate here, and memory is owned, so the collection has nothing to do.
  engine::Resources::UnloadUnusedAssets();
  co_await engine::NextFrame{};
  // Set only after the waited frame, so that until then even the record at index 0 can still be
  // replaced in place.
  walking_ = true;
  // The size is read anew each round, so sets appended during a wait join this pass. The data is
  // copied because such an append can reallocate the vector.
  for (walkIndex_ = 0; walkIndex_ < loadTaskDataWithSubSys.size(); ++walkIndex_) {
    std::optional<LoadTaskData> data = loadTaskDataWithSubSys[walkIndex_].data;
    const ResSubSystem* key = loadTaskDataWithSubSys[walkIndex_].key;
    if (!data || loadTaskDataWithSubSys[walkIndex_].subSystem.expired()) continue;
    auto* mono = monoRef_.Get();
    if (!mono) break;
    engine::Coroutine runner = mono->StartCoroutine(TaskRunner(data->taskQueue, std::move(data->completedCall)));
    runners.push_back(Runner{key, runner});
    co_await runner;
    std::erase_if(runners, [key](const Runner& r) { return r.key == key; });
  }
  walking_ = false;
  LoadFinish();
}

// The queue must not be null. With 25 tasks and a window of 10, the first frame starts 10; if 4 of
// them have ended and 6 stand at 0.5, progress is (3 + 4) / 25 = 0.28, and the next frame starts 4
// more. An empty queue ends at once and still hands over its callbacks.
engine::Routine ResSystem::TaskRunner(std::shared_ptr<std::deque<LoadTask>> queue, LoadedCalls completedCall) {
  std::vector<LoadHandle> running;
  std::vector<LoadHandle> finished;
  process_->SetValue(0.0f);
  int32_t completed = 0;
  int32_t started = 0;
  const float taskCount = static_cast<float>(queue->size());
  while (true) {
    if (running.empty() && queue->empty()) {
      loadCompletedHandle.push_back(std::move(completedCall));
      co_return;
    }
    // A window below one would never start anything.
    const size_t window = static_cast<size_t>(std::max(LoadTaskCount, 1));
    while (running.size() < window && !queue->empty()) {
      LoadTask task = std::move(queue->front());
      queue->pop_front();
      running.push_back(task ? task() : LoadHandle());
      ++started;
    }
    finished.clear();
    float sum = 0.0f;
    std::vector<LoadHandle> still;
    for (const LoadHandle& h : running) {
      // A load given back before it finished will never finish: it counts as ended.
      if (!h || h.IsDone() || !h.IsValid()) {
        finished.push_back(h);
        ++completed;
      } else {
        sum += h.PercentComplete();
        still.push_back(h);
      }
    }
    const float count = taskCount > 0.0f ? taskCount : static_cast<float>(started);
    process_->SetValue((sum + static_cast<float>(completed)) / count);
    running = std::move(still);
    co_await engine::NextFrame{};
  }
}

void ResSystem::LoadFinish() {
  _startLoading = false;
  loadTaskDataWithSubSys.clear();
  runners.clear();
  loadingRoutine_ = engine::Coroutine();
  walkIndex_ = 0;
  // Set last, so that code reacting to the 2 finds _startLoading false and can start a new pass
  // with AddLoadTask.
  process_->SetValue(2.0f);
}

// Matches by address, so the weak pointer need not be alive. Records are emptied rather than
// erased, which keeps walkIndex_ on the same record. Callbacks already collected for UILoadFinish
// stay.
void ResSystem::FinishTask(const ResSubSystem* subSystem) {
  for (Entry& e : loadTaskDataWithSubSys) {
    if (e.key == subSystem) e.data.reset();
  }
  for (auto it = runners.begin(); it != runners.end();) {
    if (it->key == subSystem) {
      if (auto* mono = monoRef_.Get()) mono->StopCoroutine(it->routine);
      it = runners.erase(it);
    } else {
      ++it;
    }
  }
}

void ResSystem::UILoadFinish() {
  if (loadCompletedHandle.empty()) return;
  // Moving the list out first lets a callback call UILoadFinish again without changing the list
  // being walked.
  auto calls = std::move(loadCompletedHandle);
  loadCompletedHandle.clear();
  for (auto& set : calls) {
    for (auto& entry : set) {
      if (!entry.second) continue;
      try {
        entry.second();
      } catch (const std::exception& e) {
        engine::Debug::LogException(e);
      }
    }
  }
}

void ResSystem::Disposeable(bool disposing) {
  if (!disposing) return;
  if (auto* mono = monoRef_.Get()) {
    for (auto& r : runners) mono->StopCoroutine(r.routine);
    if (loadingRoutine_) mono->StopCoroutine(loadingRoutine_);
  }
  runners.clear();
  loadTaskDataWithSubSys.clear();
  loadCompletedHandle.clear();
  _startLoading = false;
  // A stopped pass does not get to its own reset of this flag.
  walking_ = false;
}

ResSystem::ResSystem() = default;
ResSystem::~ResSystem() {
  // Routines on the engine component point at this object.
  if (auto* mono = monoRef_.Get()) {
    for (auto& r : runners) mono->StopCoroutine(r.routine);
    if (loadingRoutine_) mono->StopCoroutine(loadingRoutine_);
  }
}

}  // namespace Vosk
