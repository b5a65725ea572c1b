// The back key over the staff overview shown through the UI system: during a tutorial it is
// swallowed and the overview stays; otherwise the overview is gone at once, without waiting for
// its slide-out.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "framework/ui/UiFixture.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "tutorial/TutorialManager.h"
#include "ui/staff/EmployeeManagementPanel.h"
#include "ui/staff/EmployeeManagementUIExecutor.h"

namespace {

using namespace Marovia;

class StaffBackKeyTest : public vosktest::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    engine::Application::SetAssetsPath(testsupport::BundledAssetsDir());
    engine::Addressables::SetRootPath(testsupport::BundledAssetsDir() + "/addressables");
    BuildMain();
    BuildChild([this](vosktest::MidScope& s) {
      s.Register(camera).As<Vosk::IExecutor>();
      s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
      s.Register(overview).As<Vosk::IExecutor>();
    });
    Frames(2);
  }

  std::shared_ptr<SceneViewCtrl> camera = std::make_shared<SceneViewCtrl>();
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  std::shared_ptr<EmployeeManagementUIExecutor> overview = std::make_shared<EmployeeManagementUIExecutor>();
};

TEST_F(StaffBackKeyTest, TheOverviewClosesAtOnceOutsideATutorial) {
  overview->Show({});
  Frames(2);
  ASSERT_NE(dynamic_cast<EmployeeManagementPanel*>(overview->GetPanel()), nullptr);
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), EmployeeManagementPanel::LockId);
  EXPECT_TRUE(camera->IsPaused());

  tutorial->overlay->mode = MaroviaCommon::TutMode::FirstFloor;
  EXPECT_TRUE(overview->Escape()) << "handled during a tutorial too";
  Frames(20);
  EXPECT_NE(overview->GetPanel(), nullptr) << "a tutorial keeps the overview";

  tutorial->overlay->mode = MaroviaCommon::TutMode::None;
  EXPECT_TRUE(overview->Escape());
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "") << "hidden in the same frame";
  EXPECT_FALSE(camera->IsPaused());
  Frames(1);
  EXPECT_EQ(overview->GetPanel(), nullptr) << "and destroyed";
}

}  // namespace
