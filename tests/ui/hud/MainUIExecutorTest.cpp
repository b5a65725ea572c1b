// The back key on the HUD opens the quit pop-up once, and never during a tutorial or over the
// restart notice.
#include "support/doubles/TutorialManagerSpy.h"
#include "ui/hud/MainUIExecutor.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/support/ScopeFixtures.h"
#include "support/WorldTest.h"
#include "tutorial/TutorialManager.h"
#include "framework/ui/UIPanel.h"
#include "ui/hud/common/GameQuitUIExecutor.h"
#include "ui/hud/common/RestartPanelExecutor.h"

namespace Marovia {
namespace {

// A panel executor that counts its shows and can be open on screen.
template <class Base>
class Openable : public Base {
 public:
  // Attaching a panel component is what makes the executor count as open. It bypasses Show, so the
  // show count stays at 0.
  void Open() {
    auto* go = engine::GameObject::Create("open");
    this->monoPanel = engine::Ref<Vosk::UIPanel>(go->AddComponent<Vosk::UIPanel>());
  }
  // Replaces the base's Show, so no pop-up is built and only the number of requests is kept.
  void Show(const sys::Args&) override { ++shows_; }
  int32_t ShowCount() const { return shows_; }

 private:
  int32_t shows_ = 0;
};

// There is no SetUp: each case calls Build and Dispose itself, and the two must stay paired.
class MainUIExecutorTest : public testsupport::WorldTest {
 protected:
  // A fresh scope with fresh executors.
  void Build() {
    // New executors for each case, because Openable has no way to close a panel or reset its
    // count; a quit pop-up opened in one case would block the next.
    main = std::make_shared<MainUIExecutor>();
    tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
    quit = std::make_shared<Openable<GameQuitUIExecutor>>();
    restart = std::make_shared<Openable<RestartPanelExecutor>>();
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register(main).As<Vosk::IExecutor>();
      // Registered under the production type, so that a look-up for TutorialManager finds the spy.
      s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
      s.Register<GameQuitUIExecutor>(quit).As<Vosk::IExecutor>();
      s.Register<RestartPanelExecutor>(restart).As<Vosk::IExecutor>();
    });
  }
  void Dispose() {
    scope->Dispose();
    scope.reset();
  }
  std::shared_ptr<MainUIExecutor> main;
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial;
  std::shared_ptr<Openable<GameQuitUIExecutor>> quit;
  std::shared_ptr<Openable<RestartPanelExecutor>> restart;
  std::shared_ptr<vosktest::RootScope> scope;
};

// Escape answers true in every case, so the key counts as handled even when something holds the
// pop-up back.
TEST_F(MainUIExecutorTest, TheBackKeyOpensTheQuitPopUpUnlessSomethingHoldsIt) {
  struct Case {
    const char* name;
    bool inTutorial, quitOpen, restartOpen;
    int32_t shows;
  };
  const std::vector<Case> cases{
      {"nothing else", false, false, false, 1},
      {"a tutorial runs", true, false, false, 0},
      {"the quit pop-up is open", false, true, false, 0},
      {"the restart notice is open", false, false, true, 0},
  };
  for (const Case& c : cases) {
    Build();
    // Mode 1 plays the part of a running tutorial; with None the tutorial does not hold the key.
    tutorial->overlay->mode = c.inTutorial ? static_cast<MaroviaCommon::TutMode>(1) : MaroviaCommon::TutMode::None;
    if (c.quitOpen) quit->Open();
    if (c.restartOpen) restart->Open();
    EXPECT_TRUE(main->Escape()) << c.name;
    EXPECT_EQ(quit->ShowCount(), c.shows) << c.name;
    Dispose();
  }
}

}  // namespace
}  // namespace Marovia
