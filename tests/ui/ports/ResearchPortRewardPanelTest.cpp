// The new-port pop-up over the port book: taps held until the fades end, the feature-unlock
// hand-over, the HUD's port-building button at the first port-upgrade level, and closing at once
// when there is no port to show.
#include "ui/ports/ResearchPortRewardPanel.h"

#include <gtest/gtest.h>

#include "common/records/ConfigRows.h"
#include "data/assets/GeneralTables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/SceneViewCtrl.h"
#include "runtime/core/BoxRead.h"
#include "support/BundledTemplate.h"
#include "ui/hud/unlock/UnLockNewSystemPanelExecutor.h"
#include "voyage/VoyageFixture.h"

namespace voyagetest {
namespace {

// Opens the new-port pop-up from its bundled template at a chosen player level and steps the
// engine through its fades to see when taps count and what follows the closing. SetUp fills the
// port, collection and level tables and loads the template. Open() replaces any earlier instance
// and shows a new one, and Run() moves time on. The recorders and the scene camera outlive each
// instance, so counts add up within a test, while the call list starts empty at each opening.
class RecordingUnlock : public RecordingPanel<UnLockNewSystemPanelExecutor> {
  SYS_TYPE(RecordingUnlock, "Test.PortRewardUnlock", UnLockNewSystemPanelExecutor)
 public:
  using RecordingPanel::RecordingPanel;
};

class ResearchPortRewardPanelTest : public VoyageTest {
 protected:
  void SetUp() override {
    VoyageTest::SetUp();
    auto voyage = moreServices;
    // Wraps the earlier hook through a captured copy, so the voyage services are still registered
    // before these two.
    moreServices = [this, voyage](savetest::SaveScope& s) {
      voyage(s);
      s.Register(camera).As<Vosk::IExecutor>();
      s.Register<UnLockNewSystemPanelExecutor>(unlock).As<Vosk::IExecutor>();
    };
    Start();
    // Venice opens at level 3 and Barcelona at 5; Boston (level 4) has no book entry.
    AddPort(PortType::Miami, 1);
    AddPort(PortType::Venice, 3);
    AddPort(PortType::Boston, 4);
    AddPort(PortType::Barcelona, 5);
    for (auto p : {PortType::Miami, PortType::Venice, PortType::Barcelona}) AddCollectionRow(p, 1);
    Ports().InitPortInfo();
    // Port upgrades open at level 3; level 5 carries the flag again.
    for (int32_t lv = 1; lv <= 6; ++lv) {
      MaroviaLvInfo row;
      row.Level = lv;
      row.PortUPUnlock = lv == 3 || lv == 5;
      // This flag separates the two hand-over cases: level 3 brings the HUD button, level 5 the
      // unlock pop-up.
      row.signinUnlock = lv == 5;
      scope->assets->General()._maroviaLvInfoDic.Set(lv, std::make_shared<const MaroviaLvInfo>(row));
    }
    tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/ResearchPortRewardPanel.prefab");
    // A fatal failure here makes gtest skip the test body but still run TearDown, which is why
    // Close() accepts a null root.
    ASSERT_TRUE(tpl);
  }
  void TearDown() override {
    Close();
    VoyageTest::TearDown();
  }
  // The level and the arguments are passed separately so that a test can pair a valid level with a
  // wrong or absent argument.
  ResearchPortRewardPanel& Open(int32_t lv, sys::Args args) {
    Close();
    Model().PropertySaveData->Lv = lv;
    root = tpl->Instantiate();
    static_cast<engine::RectTransform*>(root->transform())->SetSizeDelta({1080, 1920});
    panel = root->GetComponent<ResearchPortRewardPanel>();
    panel->ThisScope = scope.get();
    // Cleared before Show(), so whatever the pop-up triggers while opening is still on record.
    calls.clear();
    panel->Show(args);
    return *panel;
  }
  // Passes the table's own row by pointer; the hand-over test later compares that pointer.
  ResearchPortRewardPanel& Open(int32_t lv) { return Open(lv, sys::MakeArgs(scope->assets->GetMaroviaLvInfo(lv))); }
  void Close() {
    if (!root) return;
    engine::DestroyImmediate(root);
    root = nullptr;
    panel = nullptr;
  }
  static void Run(float seconds) {
    // The small tolerance absorbs the rounding of repeated 0.01f additions, so 0.65 s is meant to
    // give 65 steps and not one more.
    for (float t = 0; t < seconds - 1e-4f; t += 0.01f) engine::Engine::Step(0.01f);
  }

  std::shared_ptr<SceneViewCtrl> camera = std::make_shared<SceneViewCtrl>();
  // Created with the fixture, so the service registration and the tests share one object.
  std::shared_ptr<RecordingUnlock> unlock = std::make_shared<RecordingUnlock>(calls, "Unlock");
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  ResearchPortRewardPanel* panel = nullptr;
};

TEST_F(ResearchPortRewardPanelTest, TapsWaitForTheFadesThenTheFirstOneCloses) {
  Open(3);
  EXPECT_EQ(panel->Port(), PortType::Venice);
  EXPECT_TRUE(camera->IsPaused());
  // 0.05 s short of the 0.70 s that the fades take together, so the tap below still comes too
  // early.
  Run(0.65f);
  panel->OnContinue();
  EXPECT_FALSE(panel->CanClose());
  Run(0.1f);  // 0.25 + 0.2 + 0.25 s of fades are over
  EXPECT_TRUE(panel->CanClose()) << "the early tap changed nothing";
  panel->OnContinue();
  EXPECT_FALSE(panel->CanClose()) << "a second tap while fading out is ignored";
  EXPECT_TRUE(camera->IsPaused());
  // The camera stays paused through the fade-out and resumes once the pop-up has gone.
  Run(0.3f);
  EXPECT_FALSE(camera->IsPaused()) << "hidden";
}

TEST_F(ResearchPortRewardPanelTest, ClosingHandsOverByTheLevelRow) {
  struct Case {
    int32_t lv;
    bool unlockShown;
    bool portButton;
  };
  // Level 3 is the first port-upgrade row; level 5 repeats the flag and opens the sign-in.
  for (const Case& c : {Case{3, false, true}, Case{5, true, false}}) {
    SCOPED_TRACE(c.lv);
    // The recorder's count runs on through both passes, so each pass measures the difference.
    const int32_t shownBefore = unlock->ShowCount();
    Open(c.lv);
    Run(0.8f);
    panel->OnContinue();
    Run(0.3f);
    EXPECT_EQ(unlock->ShowCount() - shownBefore, c.unlockShown ? 1 : 0);
    if (c.unlockShown) {
      // Equal pointers show that the table's row itself was handed on, not a copy of it.
      EXPECT_EQ(sys::ArgAt<const MaroviaLvInfo*>(unlock->LastArgs(), 0), scope->assets->GetMaroviaLvInfo(c.lv))
          << "the feature-unlock pop-up reads the row as the table's";
    }
    // Level 5 carries the port-upgrade flag too, so the empty list proves that a repeated flag
    // does not bring the button again.
    EXPECT_EQ(Only("HUD 49"), c.portButton ? Calls{"HUD 49 true"} : Calls{});
  }
}

TEST_F(ResearchPortRewardPanelTest, WithoutAPortToShowItClosesAtOnce) {
  struct Case {
    const char* name;
    int32_t lv;
    sys::Args args;
  };
  // Level 3 does have a port to show, so the last two cases fail because of the argument alone.
  const Case cases[] = {
      {"no port at the level", 2, sys::MakeArgs(scope->assets->GetMaroviaLvInfo(2))},
      {"no book entry", 4, sys::MakeArgs(scope->assets->GetMaroviaLvInfo(4))},
      {"not a level row", 3, sys::MakeArgs(std::string("3"))},
      {"no argument", 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a message from an earlier pass would satisfy the check below.
    engine::Debug::ClearCaptured();
    Open(c.lv, c.args);
    // Checked before any engine step: with nothing to show, the pause must not wait for a fade to
    // end.
    EXPECT_FALSE(camera->IsPaused()) << "the hide steps ran";
    EXPECT_FALSE(panel->CanClose());
    EXPECT_TRUE(engine::Debug::CapturedContains("nothing to show"));
    // Longer than all the fades, so a delayed hand-over would have time to show up.
    Run(1.0f);
    EXPECT_EQ(unlock->ShowCount(), 0);
    // Text where a level row belongs is a wrong read, reported as such.
    EXPECT_EQ(sys::TakeBoxFaults().size(), c.args.size() == 1 && sys::Holds<std::string>(c.args[0]) ? 1u : 0u);
  }
}

}  // namespace
}  // namespace voyagetest
