#pragma once
// The whole start-up on the bundled assets: GameStart at frame 0, frames of 1/30 s, every step
// announced by the chain recorded with its frame and times. The game module is replaced by one
// that only counts its entries, so these tests stop where the game's own scope would begin.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/loading/LoadingExecutor.h"
#include "framework/module/ModuleSystem.h"
#include "framework/startup/FlashScreen.h"
#include "framework/startup/FlashScreenExecutor.h"
#include "framework/startup/GameManager.h"
#include "framework/startup/LoadingPanel.h"
#include "framework/startup/StartupSettings.h"
#include "game/module/MaroviaModule.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "platform/sim/SimRuntime.h"
#include "platform/sim/StagioSdkSim.h"
#include "support/WorldTest.h"

namespace startuptest {

class CountingGameModule : public Marovia::MaroviaModule {
 public:
  void Enter() override { ++enters; }
  int enters = 0;
};

struct StepRecord {
  std::string step;
  int32_t frame;
  double time;          // scaled
  double unscaledTime;
};

class StartupTest : public testsupport::WorldTest {
 protected:
  static constexpr float kFrame = 1.0f / 30.0f;

  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    module = std::make_shared<CountingGameModule>();
    std::weak_ptr<CountingGameModule> weak = module;
    Marovia::GameLifetimeScope::SetGameModuleFactory([weak] { return weak.lock(); });
    steps = Marovia::GameManager::Steps().Subscribe([this](const std::string& s) {
      records.push_back({s, engine::Time::frameCount(), engine::Time::timeAsDouble(), engine::Time::unscaledTimeAsDouble()});
    });
  }
  void TearDown() override {
    Marovia::GameManager::Shutdown();
    steps.Reset();
    platform::SimRuntime::I().JoinThreads();
    WorldTest::TearDown();
  }

  static void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(dt);
  }
  static void Seconds(double s, float dt = kFrame) { Frames(static_cast<int>(s / dt + 0.5), dt); }
  // Steps until the step has been announced (at most `limit` frames); false when it was not.
  bool RunUntil(const std::string& step, int limit = 2000) {
    for (int i = 0; i < limit && !Has(step); ++i) Frames(1);
    return Has(step);
  }
  bool Has(const std::string& step) const { return Count(step) > 0; }
  int Count(const std::string& step) const {
    int n = 0;
    for (const auto& r : records) n += r.step == step ? 1 : 0;
    return n;
  }
  const StepRecord* Find(const std::string& step) const {
    for (const auto& r : records)
      if (r.step == step) return &r;
    return nullptr;
  }

  static Vosk::ILifeScope* Main() { return Marovia::GameManager::MainScope(); }
  template <class T>
  static T* InMain() {
    return Main() ? Main()->Get<T>(false) : nullptr;
  }
  static Marovia::FlashScreen* Flash() {
    auto* e = InMain<Marovia::FlashScreenExecutor>();
    return e ? dynamic_cast<Marovia::FlashScreen*>(e->GetPanel()) : nullptr;
  }
  static Marovia::LoadingPanel* Loading() {
    auto* e = InMain<Vosk::LoadingExecutor>();
    return e ? dynamic_cast<Marovia::LoadingPanel*>(e->GetPanel()) : nullptr;
  }
  static platform::StagioState::Script& Stagio() { return platform::StagioSdkSim::Get().Data().script; }

  std::shared_ptr<CountingGameModule> module;
  std::vector<StepRecord> records;
  sys::Subscription steps;
};

}  // namespace startuptest
