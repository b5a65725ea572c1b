// The guide overlay hidden by something other than its own completion (the HUD hides every panel
// when a voyage ends): one finger no longer required, the mode's flag left clear so it replays,
// and no completion reported to the director.
#include "tutorial/TutorialPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/templates/Template.h"
#include "support/BundledTemplate.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPanelMsg.h"

namespace Marovia {
namespace {

using MaroviaCommon::TutMode;

class TutorialPanelTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    moreServices = [this](savetest::SaveScope& s) { s.Register<TutorialManager>(director).As<Vosk::IExecutor>(); };
    Boot();
    tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/TutorialPanel.prefab");
    ASSERT_TRUE(tpl);
  }
  void TearDown() override {
    if (root) engine::DestroyImmediate(root);
    engine::Input::SetMultiTouchEnabled(true);
    SaveModelTest::TearDown();
  }
  TutorialPanel* Open(const sys::Args& args) {
    root = tpl->Instantiate();
    auto* panel = root->GetComponent<TutorialPanel>();
    panel->ThisScope = scope.get();
    panel->Show(args);
    return panel;
  }

  std::shared_ptr<TutorialManager> director = std::make_shared<TutorialManager>();
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
};

TEST_F(TutorialPanelTest, AHideWithoutCompletionGivesTouchBackAndLeavesTheModeToReplay) {
  auto keys = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Guide_text_1", "Guide_text_41"});
  TutorialPanel* panel = Open(sys::MakeArgs(TutMode::Prologue, keys));
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(engine::Input::multiTouchEnabled()) << "a guide takes one finger";
  for (int i = 0; i < 10; ++i) engine::Engine::Step(0.05f);

  panel->OnHide();
  EXPECT_TRUE(engine::Input::multiTouchEnabled());
  EXPECT_FALSE(Model().TutorialData->Prologue) << "not completed: the welcome plays again";
  EXPECT_EQ(director->CurMode(), TutMode::None);
  // A second hide (the panel destroyed after it) changes nothing more.
  panel->OnHide();
  EXPECT_TRUE(engine::Input::multiTouchEnabled());
}

// A watcher of the running mode and step asks for them only after the change count moved, so
// every change the director would answer differently must move it.
TEST_F(TutorialPanelTest, EveryModeOrStepChangeMovesTheChangeCount) {
  auto keys = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Guide_text_1", "Guide_text_41"});
  uint64_t seen = TutorialManager::StateChanges();
  auto expectMoved = [&](const char* what) {
    const uint64_t now = TutorialManager::StateChanges();
    EXPECT_NE(now, seen) << what;
    seen = now;
  };
  TutorialPanel* panel = Open(sys::MakeArgs(TutMode::Prologue, keys));
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->CurMode(), TutMode::Prologue);
  expectMoved("shown");
  panel->Invoke(static_cast<int32_t>(TutorialPanelMsg::SetCurStep), sys::MakeArgs(TutMode::Prologue, int32_t{3}));
  ASSERT_EQ(panel->CurStep(), 3);
  expectMoved("step set");
  panel->Invoke(static_cast<int32_t>(TutorialPanelMsg::TutorialNextStep), {});
  ASSERT_NE(panel->CurStep(), 3);
  expectMoved("next step");
  panel->OnHide();
  ASSERT_EQ(panel->CurMode(), TutMode::None);
  expectMoved("hidden");
  engine::DestroyImmediate(root);

  Open(sys::MakeArgs(TutMode::Prologue, keys));
  seen = TutorialManager::StateChanges();
  engine::DestroyImmediate(root);
  root = nullptr;
  expectMoved("destroyed while running");
}

}  // namespace
}  // namespace Marovia
