/*
 * Builds a small running set of services for a test and puts a recording module behind the
 * gateway. SetUp creates the scope, adds the recorder to the module system under id 1 and then
 * initialises the gateway. TearDown joins the library threads, disposes the scope and then lets
 * the base class finish. Tests steer the answers through the recorder's public settings, store and
 * minutes, and read back what was sent through its filters over the recorded commands.
 */
#pragma once
// A game-like scope with the module system, the gateway, the audio manager and the advert service,
// and a stand-in for the game module (module 1) that records what it is sent and answers the
// queries these services ask. Frames go through the engine; library threads are joined before the
// world is reset.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/ads/ADManager.h"
#include "common/ads/AdListenerManager.h"
#include "common/audio/AudioManager.h"
#include "common/bridges/Pexo.h"
#include "common/module/CommonModuleManager.h"
#include "common/module/ModuleConst.h"
#include "common/records/SavedRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "framework/module/ModuleSystem.h"
#include "framework/scope/LifetimeScope.h"
#include "framework/storage/StorageSystem.h"
#include "platform/sim/SimRuntime.h"
#include "platform/sim/StagioSdkSim.h"
#include "support/WorldTest.h"
#include "utility/dispatch/MainThreadDispatch.h"

namespace adstest {

// One recorded command. Shared pointers inside the arguments still point at the sender's objects
// unless Invoke cloned them.
struct Message {
  int32_t id = 0;
  sys::Args args;
};

class FakeGameModule : public Vosk::AbstractExecutor, public virtual Vosk::IModule {
  SYS_TYPE(FakeGameModule, "Test.FakeGameModule", Vosk::AbstractExecutor, Vosk::IModule)
 public:
  using AbstractExecutor::InvokeReturn;
  void OnInit() override {}
  void Enter() override {}
  void Exit() override {}
  void Foreground() override {}
  void Background() override {}

  void Invoke(int32_t msgID, const sys::Args& args) override {
    sys::Args copy = args;
    // The advert service reuses its parameter map: keep what it held when sent.
    if (msgID == Marovia::ModuleConst::MSG_Core_Track_TrackEvent) {
      // Copying the argument list copies just the shared pointer to the map. Index 1 is therefore
      // replaced by a new map with the same entries, and a null pointer stays null.
      auto params = sys::ArgAt<Marovia::TrackParametersPtr>(args, 1);
      copy[1] = params ? std::make_shared<Marovia::TrackParameters>(*params) : params;
    }
    commands.push_back({msgID, std::move(copy)});
    // Two such commands raise ADTIMES_ALL by 2. Code that holds the pointer from an earlier store
    // query sees the new total as well.
    if (msgID == Marovia::ModuleConst::MSG_Core_Set_StoreRecordData_AdTimes) store->ADTIMES_ALL += 1;
  }
  // The id is logged before the switch, so a query that gets an empty answer is recorded too. An
  // any_cast needs the exact type, so the types of settings, store and minutes are part of the
  // contract with whoever asks.
  std::any InvokeReturn(int32_t msgID, std::any, const sys::Args&) override {
    queries.push_back(msgID);
    using C = Marovia::ModuleConst;
    switch (msgID) {
      case C::MSG_Core_Read_UserSettings:
        return settings;
      case C::MSG_Core_Read_StoreRecordData:
        return store;
      case C::MSG_Core_Read_GameTimeForMinute:
        return minutes;
      case C::MSG_Core_Read_InterstitialGiftIsTopUp:
      case C::MSG_Core_IsUnlockGift:
        return false;
      default:
        return {};
    }
  }

  // Commands of one id, in order.
  std::vector<sys::Args> Sent(int32_t id) const {
    // Returns copies, so the result stays valid after Clear.
    std::vector<sys::Args> out;
    for (const auto& m : commands)
      if (m.id == id) out.push_back(m.args);
    return out;
  }
  // The text argument of every command of that id (attribution tokens, toasts).
  std::vector<std::string> Texts(int32_t id, size_t index = 0) const {
    std::vector<std::string> out;
    for (const auto& args : Sent(id)) out.push_back(sys::ArgAt<std::string>(args, index));
    return out;
  }
  // Names of the analytics events sent.
  std::vector<std::string> Events() const { return Texts(Marovia::ModuleConst::MSG_Core_Track_TrackEvent); }
  // The parameters of the last analytics event of that name (null when none).
  Marovia::TrackParametersPtr LastParams(const std::string& event) const {
    // Later matches overwrite earlier ones, which leaves the newest; the loop must run to the end.
    Marovia::TrackParametersPtr found;
    for (const auto& args : Sent(Marovia::ModuleConst::MSG_Core_Track_TrackEvent))
      if (sys::ArgAt<std::string>(args, 0) == event) found = sys::ArgAt<Marovia::TrackParametersPtr>(args, 1);
    return found;
  }
  // Forgets the traffic but keeps settings, store and minutes, so a test can drop its set-up noise
  // without losing its configuration.
  void Clear() {
    commands.clear();
    queries.clear();
  }

  // Handed out by pointer: a field changed by a test shows up in the services without another
  // query.
  std::shared_ptr<Marovia::UserSettings> settings = std::make_shared<Marovia::UserSettings>();
  std::shared_ptr<Marovia::StoreRecordData> store = std::make_shared<Marovia::StoreRecordData>();
  int64_t minutes = 42;
  std::vector<Message> commands;
  std::vector<int32_t> queries;
};

// The service members are built with the scope object, so they already exist when Configure
// registers them, and tests can reach them directly.
class GameScope : public Vosk::LifetimeScope {
  SYS_TYPE(GameScope, "Test.AdsGameScope", Vosk::LifetimeScope)
 public:
  using LifetimeScope::LifetimeScope;
  std::string Name() const override { return "Game"; }

  std::shared_ptr<Vosk::ModuleSystem> modules = std::make_shared<Vosk::ModuleSystem>();
  std::shared_ptr<Marovia::CommonModuleManager> gateway = std::make_shared<Marovia::CommonModuleManager>();
  std::shared_ptr<Marovia::AudioManager> audio = std::make_shared<Marovia::AudioManager>();
  std::shared_ptr<Marovia::ADManager> ads = std::make_shared<Marovia::ADManager>();

 protected:
  void Configure() override {
    Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem, Vosk::IFixedUpdate>();
    Register(modules).As<Vosk::ISystem>();
    Register(gateway).As<Vosk::IExecutor>();
    Register(audio).As<Vosk::IExecutor>();
    // The advert service is also registered for per-frame updates, unlike the gateway and the
    // audio manager.
    Register(ads).As<Vosk::IExecutor, Vosk::IUpdate>();
  }
};

class GameScopeWorld : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    Stagio_Tools::Components::MainThreadDispatch::Initialize();
    Brisel::Pexo::Pexo::Instance();
    Brisel::Pexo::Pexo::SetAdListener(Marovia::AdListenerManager::I());
    scope = std::make_shared<GameScope>(nullptr);
    scope->Vosk();
    scope->modules->AddModule(1, module);
    scope->gateway->Init();
  }
  void TearDown() override {
    // Joined while the scope is still alive, so a library thread cannot call into services that
    // are already disposed.
    platform::SimRuntime::I().JoinThreads();
    // The scope is null if set-up stopped before creating it.
    if (scope) scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  // With the default step, Frames(30) advances about one second.
  static void Frames(int n, float dt = 1.0f / 30.0f) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(dt);
  }
  static platform::StagioState::Script& Script() { return platform::StagioSdkSim::Get().Data().script; }
  Marovia::ADManager& Ads() { return *scope->ads; }

  std::shared_ptr<FakeGameModule> module = std::make_shared<FakeGameModule>();
  std::shared_ptr<GameScope> scope;
};

}  // namespace adstest
