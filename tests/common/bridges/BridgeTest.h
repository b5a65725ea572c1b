#pragma once
// Fixture of the bridge tests: a clean world, frames stepped through the engine, library threads
// joined before the world is reset.
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "platform/sim/SimRuntime.h"
#include "support/WorldTest.h"

namespace bridgetest {

class BridgeTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
  }
  void TearDown() override {
    platform::SimRuntime::I().JoinThreads();
    WorldTest::TearDown();
  }
  static void Frames(int n, float dt = 1.0f / 30.0f) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(dt);
  }
  static bool LoggedError(const std::string& fragment) {
    return engine::Debug::CapturedContains(fragment, engine::LogType::Error);
  }
};

}  // namespace bridgetest
