#pragma once
// The concrete base of every scope of the program: named, pausable, driven every frame by its own
// engine component (a GameObject "LifetimeScope_" + Name under the parent scope's object).
//
//   class GameScope : public Vosk::LifetimeScope {
//     SYS_TYPE(GameScope, "Game.GameScope", Vosk::LifetimeScope)
//    public:
//     using LifetimeScope::LifetimeScope;
//     std::string Name() const override { return "Game"; }
//    protected:
//     void Configure() override { Register(std::make_shared<Clock>()).As<Vosk::ISystem, Vosk::ITick>(); }
//   };
//   auto scope = std::make_shared<GameScope>(parent);  // must be owned by a shared_ptr
//   scope->Vosk();
//   ...
//   scope->Dispose();
//
// The scope enters the table of live scopes when its build starts (a second live scope of one
// type is std::invalid_argument there) and leaves it when disposed.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/Ref.h"
#include "framework/loop/IMonoRun.h"
#include "framework/loop/LoopItems.h"
#include "framework/loop/PlayerLoopTiming.h"
#include "framework/scope/LifeScope.h"

namespace Vosk {

class LifetimeMonoUtility;

class LifetimeScope : public LifeScope, public IMonoRun {
  SYS_TYPE(LifetimeScope, "Vosk.LifetimeScope", LifeScope)
 public:
  static constexpr const char* MonoNameFormat = "LifetimeScope_{0}";

  explicit LifetimeScope(ILifeScope* parent = nullptr);
  ~LifetimeScope() override;

  bool Pause() const override { return pause; }
  // A different value is stored and then announced; the current value changes nothing.
  void SetPause(bool value) override;
  void RegisterPauseEvent(const sys::EventKey& key, sys::Action<bool> action) override;
  void UnRegisterPauseEvent(const sys::EventKey& key) override;

  // Called by the engine component only.
  void Run(PlayerLoopTiming timing, float deltaTime) override;

  virtual std::string Name() const { return "Default"; }
  // The scope's engine component; null before the build and after disposal.
  LifetimeMonoUtility* Mono() const;
  // Whether a loop item exists for the timing (an empty list gets none).
  bool HasLoopItem(PlayerLoopTiming timing) const { return looperPair.count(timing) != 0; }

 protected:
  void Configure() override {}
  void BeforeBuild() override;
  void BuildAndInit() override;
  void BuildStagioDispatcher() override;
  void InitStagioDispatcher() override;
  void Disposeable(bool disposing) override;

 private:
  void LeaveTable();

  bool pause = false;
  sys::Event<bool> pauseEventHandle;
  std::map<PlayerLoopTiming, std::shared_ptr<LoopItem>> looperPair;
  engine::Ref<LifetimeMonoUtility> mono_;
  std::optional<std::type_index> tableType_;
};

}  // namespace Vosk
