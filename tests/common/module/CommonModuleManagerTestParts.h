// The gateway test's fixture: a recording module 1 and the game-side scope around the gateway.
#pragma once

#include "common/module/CommonModuleManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "framework/module/IModule.h"
#include "framework/storage/FileUtils.h"
#include "framework/support/ScopeFixtures.h"
#include "framework/ui/UIExecutor.h"

namespace Marovia {
namespace cmmtest {

namespace mc = MaroviaCommon;
using C = ModuleConst;

// One message as module 1 received it.
struct Received {
  bool query = false;
  int32_t id = 0;
  // A copy of the list, so it can still be inspected after the call that delivered it has
  // returned.
  sys::Args args;
  // True when a query came with an empty default. A command has no default and records true, so
  // one check serves both kinds.
  bool nullDefault = true;
};

// Stands in for the game module: records every message and answers queries from a table.
class RecordingModule : public Vosk::AbstractExecutor, public virtual Vosk::IModule {
  SYS_TYPE(RecordingModule, "Test.RecordingModule", Vosk::AbstractExecutor, Vosk::IModule)
 public:
  using AbstractExecutor::InvokeReturn;
  void OnInit() override {}
  void Enter() override {}
  void Exit() override {}
  void Foreground() override {}
  void Background() override {}
  // Commands never look at the answers, even when their id has an entry there.
  void Invoke(int32_t msgID, const sys::Args& args) override { received.push_back({false, msgID, args, true}); }
  std::any InvokeReturn(int32_t msgID, std::any defaultValue, const sys::Args& args) override {
    // Recorded before the lookup, so a query without an answer is still seen by the test.
    received.push_back({true, msgID, args, !defaultValue.has_value()});
    auto it = answers.find(msgID);
    // An id without an entry yields an empty std::any; the caller's default is not passed back.
    return it == answers.end() ? std::any() : it->second;
  }

  std::vector<Received> received;
  std::map<int32_t, std::any> answers;
};

// Gives pop-up data an executor to point to. It names itself as its panel type, as the overrides
// need some value and the gateway test shows no panel.
class StubExecutor : public Vosk::UIExecutor {
  SYS_TYPE(StubExecutor, "Test.StubExecutor", Vosk::UIExecutor)
 public:
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override { return sys::TypeOf<StubExecutor>(); }
};

using vosktest::RootScope;

// A test must call Boot before it uses the gateway or the module; until then the pointers below
// are null.
class CommonModuleManagerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
  }
  void TearDown() override {
    // The scope is null in a test that never booted. It is disposed of first, while the world it
    // was built in still exists.
    if (scope) scope->Dispose();
    WorldTest::TearDown();
  }

  // The game-side scope: module and storage systems and the gateway; the recording module is
  // module 1.
  void Boot() {
    scope = vosktest::Build<RootScope>(nullptr, "Main", [this](RootScope& s) {
      moduleSystem = std::make_shared<Vosk::ModuleSystem>();
      s.Register(moduleSystem).As<Vosk::ISystem>();
      storage = std::make_shared<Vosk::StorageSystem>();
      s.Register(storage).As<Vosk::ISystem>();
      gateway = std::make_shared<CommonModuleManager>();
      s.Register(gateway).As<Vosk::IExecutor>();
    });
    module = std::make_shared<RecordingModule>();
    // Goes through the pointer that the build callback sets, so it has to come after Build.
    moduleSystem->AddModule(Vosk::ModuleType::Marovia, module);
  }

  static std::filesystem::path RestoreFile() {
    return Vosk::FileUtils::PathOf(RestoreSaveData::SaveKey, Vosk::ESaveMode::File);
  }
  static std::string ReadText(const std::filesystem::path& p) {
    // Binary mode keeps the bytes as they are on disk, without newline translation. A file that
    // cannot be opened gives an empty string.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::shared_ptr<RootScope> scope;
  std::shared_ptr<Vosk::ModuleSystem> moduleSystem;
  std::shared_ptr<Vosk::StorageSystem> storage;
  std::shared_ptr<CommonModuleManager> gateway;
  std::shared_ptr<RecordingModule> module;
};

}  // namespace cmmtest
}  // namespace Marovia
