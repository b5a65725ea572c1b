/*
 * Ties a scope to the engine loop and to a table of live scopes keyed by concrete type. The build
 * enters the table, creates a LifetimeMonoUtility, wraps each filled loop list in a loop item and
 * finally hands the component a weak link to the scope, through which Run is reached. Disposal
 * undoes these steps before the base class disposes the children and objects.
 */
#include "framework/scope/LifetimeScope.h"

#include <stdexcept>

#include "framework/loop/LifetimeMonoUtility.h"
#include "framework/scope/LifetimeScopeHelper.h"

namespace Vosk {

LifetimeScope::LifetimeScope(ILifeScope* parent) {
  pause = LifetimeScopeHelper::Pause();
  if (parent) SetParent(parent);
}

LifetimeScope::~LifetimeScope() {
  LeaveTable();
  if (auto* mono = mono_.Get()) mono->Init(std::weak_ptr<IMonoRun>());
}

// Uses the stored type because typeid(*this) inside the destructor would give LifetimeScope, not
// the derived class. It is empty when Add threw or the scope has already left, so a second call
// does nothing.
void LifetimeScope::LeaveTable() {
  if (tableType_) LifetimeScopeHelper::Remove(*tableType_, this);
  tableType_.reset();
}

void LifetimeScope::SetPause(bool value) {
  if (pause == value) return;
  pause = value;
  pauseEventHandle.Invoke(value);
}

void LifetimeScope::RegisterPauseEvent(const sys::EventKey& key, sys::Action<bool> action) {
  pauseEventHandle.Set(key, std::move(action));
}

void LifetimeScope::UnRegisterPauseEvent(const sys::EventKey& key) { pauseEventHandle.Remove(key); }

void LifetimeScope::BeforeBuild() {
  if (weak_from_this().expired()) throw std::logic_error("a scope is created with std::make_shared before it is built");
  std::type_index type(typeid(*this));
  try {
    LifetimeScopeHelper::Add(type, this);
  } catch (...) {
    // Not a live scope: undo the link made at construction.
    if (auto* parent = Parent()) parent->RemoveChild(this);
    SetParent(nullptr);
    throw;
  }
  tableType_ = type;
  LifeScope::BeforeBuild();
  looperPair.clear();
}

void LifetimeScope::BuildAndInit() {
  std::string name = MonoNameFormat;
  // The format must contain "{0}": without it, find returns npos and replace throws
  // std::out_of_range.
  name.replace(name.find("{0}"), 3, Name());
  auto* mono = LifetimeMonoUtility::Create(name);
  if (auto* parent = Parent()) {
    if (auto* parentMono = parent->Get<LifetimeMonoUtility>(false)) mono->AttachTo(*parentMono);
  }
  mono_ = engine::Ref<LifetimeMonoUtility>(mono);
  // Queued before the base class adds the registered objects, so the component's Init runs first,
  // and the objects can already look it up in theirs, as ResSystem::OnInit does.
  AddProvider(mono, mono);
  RegisterUnowned(std::type_index(typeid(LifetimeMonoUtility)), mono);
  LifeScope::BuildAndInit();
}

void LifetimeScope::BuildStagioDispatcher() {
  if (!starts->empty()) looperPair[PlayerLoopTiming::Start] = std::make_shared<StartLoopItem>(starts);
  if (!fixedUpdates->empty())
    looperPair[PlayerLoopTiming::FixedUpdate] = std::make_shared<FixedUpdateLoopItem>(fixedUpdates);
  if (!updates->empty()) looperPair[PlayerLoopTiming::Update] = std::make_shared<UpdateLoopItem>(updates);
  if (!lateUpdates->empty())
    looperPair[PlayerLoopTiming::LateUpdate] = std::make_shared<LateUpdateLoopItem>(lateUpdates);
  if (!ticks->empty()) looperPair[PlayerLoopTiming::Tick] = std::make_shared<TickLoopItem>(ticks);
  if (!lateTicks->empty()) looperPair[PlayerLoopTiming::LateTick] = std::make_shared<LateTickLoopItem>(lateTicks);
}

void LifetimeScope::InitStagioDispatcher() {
  // The local copy keeps the list alive should an Initialized call dispose the scope.
  auto list = initializeds;
  for (size_t i = 0; i < list->size(); ++i) (*list)[i]->Initialized();
  if (auto* mono = mono_.Get()) {
    std::shared_ptr<LifetimeScope> self = std::static_pointer_cast<LifetimeScope>(shared_from_this());
    mono->Init(std::weak_ptr<IMonoRun>(std::static_pointer_cast<IMonoRun>(self)));
  }
}

void LifetimeScope::Run(PlayerLoopTiming timing, float deltaTime) {
  if (IsDisposing()) return;
  auto item = looperPair.find(timing);
  if (item != looperPair.end()) {
    auto running = item->second;  // kept alive should the walk dispose the scope
    running->Run(deltaTime);
  }
  if ((timing == PlayerLoopTiming::Update || timing == PlayerLoopTiming::LateUpdate) && !pause && !IsDisposing()) {
    // Relies on the enum order: Tick must be Update + 2 and LateTick must be LateUpdate + 2.
    // Pausing holds back only these two; the other timings keep running.
    auto tick = looperPair.find(static_cast<PlayerLoopTiming>(static_cast<int32_t>(timing) + 2));
    if (tick != looperPair.end()) {
      auto running = tick->second;
      running->Run(deltaTime);
    }
  }
}

LifetimeMonoUtility* LifetimeScope::Mono() const { return mono_.Get(); }

void LifetimeScope::Disposeable(bool disposing) {
  if (!disposing) return;
  LeaveTable();
  if (auto* mono = mono_.Get()) {
    mono->Init(std::weak_ptr<IMonoRun>());
    mono->DestroyObject();
  }
  mono_.Reset();
  pauseEventHandle.RemoveAll();
  looperPair.clear();
  LifeScope::Disposeable(disposing);
}

}  // namespace Vosk
