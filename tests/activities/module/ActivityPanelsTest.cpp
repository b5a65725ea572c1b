// The activity module's common panels and the loading screen, built from their bundled templates
// inside an entered activity scope, over the stand-in game module.
#include <gtest/gtest.h>

#include <memory>

#include "activities/module/ActivityCommonPanels.h"
#include "activities/module/ActivityLifetimeScope.h"
#include "activities/module/ActivityModule.h"
#include "activities/module/ActivityNotEnoughPanel.h"
#include "activities/module/ActivityScreenButtons.h"
#include "common/managers/PropertyAnimaManager.h"
#include "engine/core/Engine.h"
#include "activities/panels/ActivityLoadingExecutor.h"
#include "common/i18n/I18n.h"
#include "activities/support/ActivityModuleFixture.h"
#include "common/records/ActivityRecords.h"
#include "common/time/TimeSystem.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/BundledTemplate.h"

namespace Marovia::cmmtest {
namespace {

using PanelsAId = mc::ActivityId;
using PanelsSt = mc::ActivityDetailStatus;

class ActivityPanelsTest : public ActivityModuleFixture {
 protected:
  void SetUp() override {
    ActivityModuleFixture::SetUp();
    // The answers go in before the module is entered, so that a read during entry finds them;
    // Enter comes last and creates the scope that Make hands to each panel.
    module->answers[C::MSG_Core_ReadOpenGridActivityData] = grid;
    module->answers[C::MSG_Core_Read_PuzzleMatchSaveData] = bottles;
    gateway->PropertySaveData = std::make_shared<PropertySaveData>();
    moduleSystem->Enter(Vosk::ModuleType::Activity);
  }
  // Loads the bundled prefab, instantiates it and gives the panel its scope before UpdatePanel
  // runs. A failure is reported with EXPECT and a null result, because ASSERT can't be used in a
  // function that returns a value; callers therefore assert the pointer. The template stays in
  // templates until the test ends, so it outlives the calls on its panel.
  template <class P>
  P* Make(const std::string& address) {
    templates.push_back(testsupport::BundledTemplate(address));
    EXPECT_TRUE(templates.back()) << address;
    if (!templates.back()) return nullptr;
    P* panel = templates.back()->Instantiate()->GetComponent<P>();
    EXPECT_TRUE(panel) << address;
    if (!panel) return nullptr;
    panel->ThisScope = activity->lifetimeScope();
    panel->UpdatePanel();
    return panel;
  }
  // Answers later reads with a new record, so a panel that is already built meets the new status
  // only when it asks again.
  void Entry(PanelsAId id, PanelsSt status) {
    detail = std::make_shared<ActivityDetailSaveData>();
    detail->Id = id;
    detail->Status = status;
    module->answers[C::MSG_Core_Read_ActivityDetailSaveData] = detail;
  }
  size_t Sent(int32_t id) const {
    size_t n = 0;
    for (const auto& r : module->received) n += !r.query && r.id == id;
    return n;
  }
  static bool Active(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
  // Looks at the parent's own flag, since the panel hides an icon together with the frame around
  // it. The component must therefore have a parent.
  static bool FrameActive(const engine::Component* c) { return c && c->transform()->parent()->gameObject()->activeSelf(); }
  // A missing key gives an empty string, so compare only after checking that the text isn't empty.
  static std::string Text(const char* key) { return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(""); }

  std::shared_ptr<OpenGridActivityData> grid = std::make_shared<OpenGridActivityData>();
  std::shared_ptr<PuzzleMatchData> bottles = std::make_shared<PuzzleMatchData>();
  std::shared_ptr<ActivityDetailSaveData> detail;
  std::vector<std::unique_ptr<engine::Template>> templates;
};

// Works against a price of 70 from both sides: 69 diamonds send the shortage command without a
// sale, and 70 send the shovel, the payment and the tracking command once each, so the comparison
// lets an exact match through.
TEST_F(ActivityPanelsTest, ThePropsPopUpLaysOutItsRowsAndSellsShovelsForExactlySeventyDiamonds) {
  Entry(PanelsAId::GridBasedGame, PanelsSt::Open);
  auto* panel = Make<ActivityNotEnoughPanel>("MaroviaActivity/UIPanels/ActivityNotEnoughPanel.prefab");
  ASSERT_NE(panel, nullptr);
  panel->Show(sys::MakeArgs(PanelsAId::GridBasedGame));
  engine::RectTransform* rows = panel->ItemContent.Get();
  ASSERT_EQ(rows->childCount(), 3);
  // Three rows 410 apart and centred on zero: x is -410, 0 and 410.
  for (int32_t i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(rows->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x,
                    -410.0f + 410.0f * static_cast<float>(i));
  EXPECT_EQ(panel->payText->text(), "70");
  EXPECT_TRUE(FrameActive(panel->activityIcon.Get()));

  gateway->PropertySaveData->Diamond = 69;
  panel->OnAdBtnClick();
  EXPECT_EQ(Sent(C::MSG_Core_ShowDiamonNotEnough), 1u);
  EXPECT_EQ(Sent(C::MSG_Core_AddShovel), 0u) << "nothing is added";
  EXPECT_EQ(Sent(C::MSG_Core_ReduceDiamond), 0u) << "nothing is spent";

  gateway->PropertySaveData->Diamond = 70;
  panel->OnAdBtnClick();
  ASSERT_EQ(Sent(C::MSG_Core_AddShovel), 1u);
  EXPECT_EQ(Sent(C::MSG_Core_ReduceDiamond), 1u);
  EXPECT_EQ(Sent(C::MSG_Core_Track_ResUse), 1u);
  EXPECT_TRUE(grid->isStartGridActivityCD) << "the pack rests for ten minutes";
  const size_t spent = Sent(C::MSG_Core_ReduceDiamond);
  // The flag set by the first purchase has to stop this tap, so the count is compared with the one
  // taken just before.
  panel->OnAdBtnClick();
  EXPECT_EQ(Sent(C::MSG_Core_ReduceDiamond), spent) << "a purchase during the cool-down is ignored";

  // A finished grid dig still sells shovels but has no way to earn them on the ship.
  Entry(PanelsAId::GridBasedGame, PanelsSt::Finish);
  // Same panel, shown again after the status changed: Show has to read the status anew and switch
  // off frames that the first Show left on.
  panel->Show(sys::MakeArgs(PanelsAId::GridBasedGame));
  EXPECT_FALSE(FrameActive(panel->activityIcon.Get()));
  EXPECT_FALSE(FrameActive(panel->activityIcon_1.Get()));
  EXPECT_TRUE(FrameActive(panel->currencyImage.Get()));
}

TEST_F(ActivityPanelsTest, TheDiamondCounterKeepsOneSubscriptionAndRollsHalfASecondLate) {
  Entry(PanelsAId::PuzzleMatch, PanelsSt::Open);
  auto* panel = Make<ActivityNotEnoughPanel>("MaroviaActivity/UIPanels/ActivityNotEnoughPanel.prefab");
  ASSERT_NE(panel, nullptr);
  // The manager is shared, so the check is relative to whatever already listens. Three shows
  // follow with no hide between them, so Show itself must avoid subscribing again.
  const size_t before = PropertyAnimaManager::I().DiamondListenerCount();
  gateway->PropertySaveData->Diamond = 30;
  for (int i = 0; i < 3; ++i) panel->Show(sys::MakeArgs(PanelsAId::PuzzleMatch));
  EXPECT_EQ(PropertyAnimaManager::I().DiamondListenerCount(), before + 1);
  ActivityDiamondBtn* counter = panel->diamondBtn.Get();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->diamondText->text(), "30");

  gateway->PropertySaveData->Diamond = 130;
  counter->RefreshUI(mc::PropertyChange{}, true);
  // Steps the engine by 0.05 s; the small margin keeps rounding in the float sum from adding a
  // step. 0.45 s makes 9 steps.
  auto run = [](float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  };
  run(0.45f);
  EXPECT_EQ(counter->diamondText->text(), "30") << "the roll waits half a second";
  run(0.25f);
  // The total is now 0.70 s. The roll begins at 0.5 s and lasts until 0.9 s, so the number is
  // between its two ends; the last run takes the total to 1.0 s.
  const std::string midway = counter->diamondText->text();
  EXPECT_NE(midway, "30");
  EXPECT_NE(midway, "130") << "it takes 0.4 s";
  run(0.3f);
  EXPECT_EQ(counter->diamondText->text(), "130");
  EXPECT_EQ(counter->InitDiamondNum, 130);
}

// The number left picks the text: 0 bottles select the key ending in 2, and 4 select the plain
// one.
TEST_F(ActivityPanelsTest, TheLeavePopUpShowsThePropsLeftAndItsTextAndRunsTheExitOnLeave) {
  struct Case {
    PanelsAId id;
    int32_t left;
    const char* count;
    const char* key;
  };
  StagioSDK::I18n::Instance().SetCurrentLanguageExtend(StagioSDK::SystemLanguageExtend::English());
  auto* panel = Make<CloseActivityPanel>("MaroviaActivity/UIPanels/CloseActivityPanel.prefab");
  ASSERT_NE(panel, nullptr);
  for (const Case& c : {Case{PanelsAId::PuzzleMatch, 0, "x0", "PuzzleMatch_des_describe2"},
                        Case{PanelsAId::PuzzleMatch, 4, "x4", "PuzzleMatch_des_describe"},
                        Case{PanelsAId::GridBasedGame, 0, "x0", "OpenBox_des_describe2"}}) {
    SCOPED_TRACE(c.key);
    // The count goes to the case's own record and the other is zeroed, so with 4 bottles a panel
    // that read the shovels would show x0 and fail.
    bottles->BottleNum = c.id == PanelsAId::PuzzleMatch ? c.left : 0;
    grid->ShovelNum = c.id == PanelsAId::GridBasedGame ? c.left : 0;
    Entry(c.id, PanelsSt::Finish);
    int exits = 0;
    // std::function gives the callback a type that can be named when the argument is read back,
    // which a bare lambda lacks. It refers to this iteration's counter, so it must not run after
    // the iteration ends.
    panel->Show(sys::MakeArgs(detail, std::function<void()>([&exits] { ++exits; })));
    EXPECT_EQ(panel->currencyNum->text(), c.count);
    EXPECT_FALSE(Text(c.key).empty()) << "the bundled languages hold the text";
    EXPECT_EQ(panel->DescrText->text(), Text(c.key));
    panel->OnExit();
    EXPECT_EQ(exits, 1);
  }
}

TEST_F(ActivityPanelsTest, TheLoadingBarShowsNinetyPerCentOfTheLoadsProgress) {
  auto* panel = Make<ActivityLoadingPanel>("MaroviaCore/UIPanelsSync/ActivityLoadingPanel.prefab");
  ASSERT_NE(panel, nullptr);
  panel->Show(sys::MakeArgs(PanelsAId::JigsawPuzzle));
  EXPECT_TRUE(Active(panel->jigsawPuzzleSk.Get())) << "the jigsaw's own animation";
  EXPECT_FALSE(Active(panel->openGridSk.Get()));
  ASSERT_NE(panel->bgImg->sprite(), nullptr) << "the jigsaw's own background";
  EXPECT_EQ(panel->bgImg->sprite()->name, "activity_bg_progress_jigsawPuzzle");
  // The executor shows 0.9 × 0.5 for a progress of 0.5.
  panel->SetProcess(0.9f * 0.5f);
  EXPECT_NEAR(panel->progressBar->sizeDelta().x, 329.65f, 1e-3f);
  EXPECT_EQ(panel->progressText->text(), "45.00%");
}

}  // namespace
}  // namespace Marovia::cmmtest
