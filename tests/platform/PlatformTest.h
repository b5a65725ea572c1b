#pragma once
// Fixture of the platform tests: a clean world, frames stepped through the engine, and receiver
// objects that record the engine messages the simulated libraries send.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "platform/sim/SimRuntime.h"
#include "support/WorldTest.h"

namespace platformtest {

// Records every message of the given names sent to its object.
class MessageRecorder : public engine::MonoBehaviour {
 public:
  explicit MessageRecorder(std::vector<std::string> methods) : methods_(std::move(methods)) {}
  void Awake() override {
    for (auto& m : methods_) RegisterMessage(m, [this, m](const std::string& text) { received.push_back({m, text}); });
  }
  std::vector<std::pair<std::string, std::string>> received;

 private:
  std::vector<std::string> methods_;
};

class PlatformTest : public testsupport::WorldTest {
 protected:
  void TearDown() override {
    platform::SimRuntime::I().JoinThreads();
    testsupport::WorldTest::TearDown();
  }
  static void Frames(int n, float dt = 1.0f / 30.0f) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(dt);
  }
  static MessageRecorder* Receiver(const std::string& objectName, std::vector<std::string> methods) {
    return engine::GameObject::Create(objectName)->AddComponent<MessageRecorder>(std::move(methods));
  }
};

}  // namespace platformtest
