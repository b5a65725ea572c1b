/*
 * Sends calls through a ModuleSystem to a recording module and checks which of them arrive. SetUp
 * files a CountingModule under id 1, and the module appends to the log that the tests compare. Ids
 * without a module show which calls are ignored and which throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/module/MainModule.h"
#include "framework/module/ModuleSystem.h"
#include "support/WorldTest.h"

namespace {

class CountingModule : public Vosk::AbstractExecutor, public virtual Vosk::IModule {
  SYS_TYPE(CountingModule, "Test.CountingModule", Vosk::AbstractExecutor, Vosk::IModule)
 public:
  using AbstractExecutor::InvokeReturn;
  // The log is borrowed by pointer and must outlive the module.
  explicit CountingModule(std::vector<std::string>& log) : log_(&log) {}
  void OnInit() override {}
  void Enter() override { log_->push_back("Enter"); }
  void Exit() override { log_->push_back("Exit"); }
  void Foreground() override { log_->push_back("Foreground"); }
  void Background() override { log_->push_back("Background"); }
  void Invoke(int32_t msgID, const sys::Args& args) override {
    log_->push_back("Invoke " + std::to_string(msgID) + " " + sys::ArgAt<std::string>(args, 0));
  }
  std::any InvokeReturn(int32_t msgID, std::any defaultValue, const sys::Args&) override {
    // Also records whether a default arrived, which shows that the system hands the module an
    // empty value when the caller gives none.
    log_->push_back(std::string("InvokeReturn ") + std::to_string(msgID) + (defaultValue.has_value() ? " default" : " null"));
    // Twice the id, so message 5 answers 10. The std::any holds an int32_t, and any_cast needs
    // exactly that type.
    return msgID * 2;
  }

 protected:
  void Disposeable(bool) override { log_->push_back("Dispose"); }

 private:
  std::vector<std::string>* log_;
};

class ModuleSystemTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    system.Init();
    module = std::make_shared<CountingModule>(log);
    system.AddModule(1, module);
  }
  // Declared first and so destroyed last, which keeps it valid for a module that still logs while
  // the other members go away.
  std::vector<std::string> log;
  Vosk::ModuleSystem system;
  std::shared_ptr<CountingModule> module;
};

TEST_F(ModuleSystemTest, EnterTwiceEntersTwiceButComesToTheForegroundOnce) {
  system.Enter(1);
  system.Enter(1);
  // The second Enter reaches the module again, but it is already in the foreground, so Foreground
  // is not repeated.
  EXPECT_EQ(log, (std::vector<std::string>{"Enter", "Foreground", "Enter"}));
  EXPECT_TRUE(system.IsForeground(1));
  // Leaving mirrors entering: Background is logged first, then Exit.
  system.Exit(1);
  EXPECT_FALSE(system.IsForeground(1));
  system.Exit(1);  // already in the background: only Exit
  EXPECT_EQ(log, (std::vector<std::string>{"Enter", "Foreground", "Enter", "Background", "Exit", "Exit"}));
}

TEST_F(ModuleSystemTest, ForegroundAndBackgroundOnlyOnChange) {
  // The foreground state can change without a preceding Enter, and neither Enter nor Exit is
  // logged for it.
  system.EnterForeground(1);
  system.EnterForeground(1);
  system.EnterBackGround(1);
  system.EnterBackGround(1);
  system.EnterBackGround(7);  // never added: nothing
  EXPECT_EQ(log, (std::vector<std::string>{"Foreground", "Background"}));
}

TEST_F(ModuleSystemTest, MessagesReachTheModuleAndUnknownIdsAreIgnored) {
  system.Invoke(1, 42, sys::MakeArgs("hi"));
  EXPECT_EQ(std::any_cast<int32_t>(system.InvokeReturn(1, 5, {})), 10);
  system.Invoke(2, 42, sys::MakeArgs("lost"));
  EXPECT_FALSE(system.InvokeReturn(2, 5, {}).has_value());  // null, not a caller's default
  EXPECT_EQ(log, (std::vector<std::string>{"Invoke 42 hi", "InvokeReturn 5 null"}));
}

TEST_F(ModuleSystemTest, ErrorsForUnknownAndDuplicateIds) {
  // Enter and Exit throw for an unknown id, while Invoke, InvokeReturn and EnterBackGround ignore
  // one.
  EXPECT_THROW(system.Enter(3), std::out_of_range);
  EXPECT_THROW(system.Exit(3), std::out_of_range);
  // Id 1 was taken in SetUp. The id alone is the key, so a module of another class is refused as
  // well.
  EXPECT_THROW(system.AddModule(1, std::make_shared<Vosk::MainModule>()), std::invalid_argument);
}

TEST_F(ModuleSystemTest, DisposalDisposesLiveModulesAndForgetsGoneOnes) {
  auto gone = std::make_shared<CountingModule>(log);
  system.AddModule(2, gone);
  gone.reset();  // its scope let it go: the system holds it weakly
  system.Invoke(2, 1, sys::MakeArgs("x"));
  // An id whose module has gone behaves like one that was never added: Invoke did nothing above,
  // and Enter throws.
  EXPECT_THROW(system.Enter(2), std::out_of_range);
  system.Dispose();
  // The single entry comes from module 1, the one still alive.
  EXPECT_EQ(log, (std::vector<std::string>{"Dispose"}));
  EXPECT_TRUE(module->IsDisposed());
}

}  // namespace
