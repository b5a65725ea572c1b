// The feature-unlock pop-up: the wheel is preferred over the sign-in, taps wait for the entrance,
// the icon flies to its HUD button, and an endless-offer row starts its guide on close.
#include "support/doubles/TutorialManagerSpy.h"
#include "ui/hud/unlock/UnLockNewSystemPanel.h"

#include <gtest/gtest.h>

#include "common/records/ConfigRows.h"
#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "support/BundledTemplate.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/TargetHud.h"

namespace Marovia {
namespace {

// A MaroviaLvInfo row says what was unlocked, and Open shows a real panel for it. The HUD double
// supplies the buttons the icon can fly to and logs the messages the panel sends, while the
// tutorial spy counts guide starts.
class UnLockNewSystemPanelTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    hud = std::make_shared<hudtest::TargetHud>();  // its nodes belong to this test's scene
    moreServices = [this](savetest::SaveScope& s) {
      s.Register<MainUIExecutor>(hud).As<Vosk::IExecutor>();
      s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
    };
    Boot();
    tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/UnLockNewSystemPanel.prefab");
    ASSERT_TRUE(tpl);
  }
  // The panel receives a pointer to the row, not a copy, so the caller's row must live as long as
  // the panel may read it. No time is run here, so the entrance is still ahead when this returns.
  UnLockNewSystemPanel* Open(const MaroviaLvInfo& row) {
    root = tpl->Instantiate();
    panel = root->GetComponent<UnLockNewSystemPanel>();
    panel->ThisScope = scope.get();
    panel->UpdatePanel();
    panel->Show(sys::MakeArgs(&row));
    return panel;
  }
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }
  // Takes the place of the base fixture's Hud(), so that checks read the double registered in
  // SetUp.
  hudtest::TargetHud& Hud() { return *hud; }

  std::shared_ptr<hudtest::TargetHud> hud;
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  UnLockNewSystemPanel* panel = nullptr;
};

TEST_F(UnLockNewSystemPanelTest, TheWheelIsPreferredOverTheSignIn) {
  struct Case {
    bool wheel, signin;
    MainPanelQuery target;
    MainPanelMsg prepared, notPrepared;
  };
  // With both flags set the wheel wins; the sign-in gets its turn only when the wheel is not in
  // the row.
  const Case cases[] = {
      {true, true, MainPanelQuery::GetTurnTable, MainPanelMsg::PrepareWheelDisplay, MainPanelMsg::PrepareSignDayDisplay},
      {false, true, MainPanelQuery::GetSignDay, MainPanelMsg::PrepareSignDayDisplay, MainPanelMsg::PrepareWheelDisplay},
  };
  for (const Case& c : cases) {
    // Both cases share one HUD. Without this, PrepareWheelDisplay from the first case would fail
    // the notPrepared check of the second.
    Hud().messages.clear();
    MaroviaLvInfo row;
    row.TurntableUnlock = c.wheel;
    row.signinUnlock = c.signin;
    Open(row);
    EXPECT_EQ(panel->TargetBtn(), Hud().Target(c.target)) << c.wheel;
    EXPECT_TRUE(Hud().Received(c.prepared)) << c.wheel;
    EXPECT_FALSE(Hud().Received(c.notPrepared)) << c.wheel;
    engine::Destroy(root);
    Run(0.05f);
  }
}

TEST_F(UnLockNewSystemPanelTest, ATapDuringTheEntranceIsIgnoredAndTheNextFliesTheIcon) {
  MaroviaLvInfo row;
  row.TurntableUnlock = true;
  Open(row);
  // At 0.3 s the entrance still runs, so the tap must be dropped, not kept for later. The missing
  // RefreshLimitBtn, which arrives once the icon has flown, shows that.
  Run(0.3f);
  panel->OnContinueBtnClick();
  Run(1.5f);
  EXPECT_FALSE(Hud().Received(MainPanelMsg::RefreshLimitBtn)) << "the early tap did nothing";
  ASSERT_TRUE(panel->CanClose());
  panel->OnContinueBtnClick();
  // The accepted tap withdraws CanClose at once, before the icon has moved.
  EXPECT_FALSE(panel->CanClose());
  Run(1.5f);
  auto* icon = static_cast<engine::RectTransform*>(panel->iconImg->transform());
  const engine::Vector3 to = Hud().Target(MainPanelQuery::GetTurnTable)->position();
  EXPECT_FLOAT_EQ(icon->position().x, to.x);
  EXPECT_FLOAT_EQ(icon->position().y, to.y);
  EXPECT_FLOAT_EQ(icon->sizeDelta().x, 100.0f);
  EXPECT_TRUE(Hud().Received(MainPanelMsg::RefreshLimitBtn));
}

TEST_F(UnLockNewSystemPanelTest, AnEndlessOfferRowStartsItsGuideOnClose) {
  for (bool endless : {false, true}) {
    tutorial->endlessGiftStarts = 0;
    MaroviaLvInfo row;
    // The sign-in flag is set in both rounds so that the row always has a target; only
    // EndlessUnlock varies.
    row.signinUnlock = true;
    row.EndlessUnlock = endless;
    // OnHide is called directly, so the guide is tested without the entrance or the flight.
    Open(row)->OnHide();
    EXPECT_EQ(tutorial->endlessGiftStarts, endless ? 1 : 0);
    engine::Destroy(root);
    Run(0.05f);
  }
}

}  // namespace
}  // namespace Marovia
