// The back key over the staff pop-ups shown through the UI system: during a tutorial it is
// swallowed and the pop-up stays; otherwise the pop-up closes (the overview at once, without
// waiting for its slide-out).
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
#include "ui/staff/BuyLobbyMgrUIExecutor.h"
#include "ui/staff/LobbyMgrUpgradeUIExecutor.h"
#include "data/records/FeatureRecords.h"
#include "facilities/kinds/ServiceCenterBase.h"

namespace {

using namespace Marovia;

// Fixture that puts the real pop-up executors and the scene view beside a tutorial spy in one
// child scope. The tests never run a tutorial: they flip the mode on the spy's overlay between two
// Escape calls and watch whether the panel survives.
class StaffBackKeyTest : public vosktest::UiWorld {
 protected:
  // The asset paths are set before either scope is built, so whatever the executors load resolves
  // to the bundled assets.
  void SetUp() override {
    UiWorld::SetUp();
    engine::Application::SetAssetsPath(testsupport::BundledAssetsDir());
    engine::Addressables::SetRootPath(testsupport::BundledAssetsDir() + "/addressables");
    BuildMain();
    BuildChild([this](vosktest::MidScope& s) {
      s.Register(camera).As<Vosk::IExecutor>();
      // Registered under the production type as well, so that a lookup of TutorialManager reaches
      // the spy.
      s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
      s.Register(overview).As<Vosk::IExecutor>();
      s.Register(upgrade).As<Vosk::IExecutor>();
      s.Register(buy).As<Vosk::IExecutor>();
    });
    Frames(2);
  }

  std::shared_ptr<SceneViewCtrl> camera = std::make_shared<SceneViewCtrl>();
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  std::shared_ptr<EmployeeManagementUIExecutor> overview = std::make_shared<EmployeeManagementUIExecutor>();
  std::shared_ptr<LobbyMgrUpgradeUIExecutor> upgrade = std::make_shared<LobbyMgrUpgradeUIExecutor>();
  std::shared_ptr<BuyLobbyMgrUIExecutor> buy = std::make_shared<BuyLobbyMgrUIExecutor>();
};

TEST_F(StaffBackKeyTest, TheOverviewClosesAtOnceOutsideATutorial) {
  overview->Show({});
  Frames(2);
  ASSERT_NE(dynamic_cast<EmployeeManagementPanel*>(overview->GetPanel()), nullptr);
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), EmployeeManagementPanel::LockId);
  EXPECT_TRUE(camera->IsPaused());

  tutorial->overlay->mode = MaroviaCommon::TutMode::FirstFloor;
  // Escape returns true in both modes, so the result only says that the key was consumed. Whether
  // the pop-up closed has to be read from GetPanel.
  EXPECT_TRUE(overview->Escape()) << "handled during a tutorial too";
  Frames(20);
  EXPECT_NE(overview->GetPanel(), nullptr) << "a tutorial keeps the overview";

  tutorial->overlay->mode = MaroviaCommon::TutMode::None;
  EXPECT_TRUE(overview->Escape());
  // Read before another frame runs: the pause lock must go inside Escape itself, while the panel
  // object is given one more frame to disappear.
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "") << "hidden in the same frame";
  EXPECT_FALSE(camera->IsPaused());
  Frames(1);
  EXPECT_EQ(overview->GetPanel(), nullptr) << "and destroyed";
}

// The lobby manager's pop-ups take the back key always, and close on it outside a tutorial.
TEST_F(StaffBackKeyTest, TheLobbyManagerPopUpsCloseOnTheBackKeyOnlyOutsideATutorial) {
  // Declared outside the loop because the pop-ups receive its address and must not outlive it.
  LobbyMgrSaveData record;
  record.FloorId = 1;
  const struct {
    const char* name;
    Vosk::UIExecutor* popUp;
  } cases[] = {{"upgrade", upgrade.get()}, {"buy", buy.get()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cast gives the null argument its pointer type; a bare nullptr would be packed as a
    // different type.
    c.popUp->Show(sys::MakeArgs(static_cast<ServiceCenterBase*>(nullptr), &record));
    Frames(2);
    ASSERT_NE(c.popUp->GetPanel(), nullptr);
    tutorial->overlay->mode = MaroviaCommon::TutMode::FirstFloor;
    EXPECT_TRUE(c.popUp->Escape());
    Frames(20);
    EXPECT_NE(c.popUp->GetPanel(), nullptr) << "a tutorial keeps the pop-up";
    // Also leaves the mode at None for the next case, which opens its pop-up outside a tutorial.
    tutorial->overlay->mode = MaroviaCommon::TutMode::None;
    EXPECT_TRUE(c.popUp->Escape());
    // Sixty frames instead of the overview's one, as these pop-ups are not required to vanish at
    // once.
    Frames(60);
    EXPECT_EQ(c.popUp->GetPanel(), nullptr) << "the back key left the pop-up open";
    EXPECT_EQ(MaroviaManager::I().PauseOwner(), "");
  }
}

}  // namespace
