// The merge loading panel made from its bundled template: the bar and its percentage, and the
// loading dots' steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "merge/ui/BuildingMergeLoadingPanel.h"
#include "merge/BuildingMergeLoadingPanelMsg.h"
#include "runtime/core/Args.h"
#include "support/BundledTemplate.h"
#include "support/WorldTest.h"

namespace mergeloadingtest {
namespace {

using namespace Marovia;

// Instantiates the bundled panel afresh for each test and holds the template for the test's
// duration; root and panel are plain pointers into the instance.
class MergeLoadingPanelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    tpl = testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/BuildingMergeLoadingPanel.prefab");
    // A fatal failure in SetUp keeps the test body from running, so the tests can use panel
    // unchecked.
    ASSERT_TRUE(tpl);
    root = tpl->Instantiate();
    panel = root->GetComponent<BuildingMergeLoadingPanel>();
    ASSERT_TRUE(panel);
  }
  // How many dots show.
  int32_t Dots() const {
    int32_t shown = 0;
    // Adds each child's own active flag as 0 or 1.
    for (int32_t i = 0; i < panel->points->childCount(); ++i) shown += panel->points->GetChild(i)->gameObject()->activeSelf();
    return shown;
  }
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  BuildingMergeLoadingPanel* panel = nullptr;
};

TEST_F(MergeLoadingPanelTest, TheBarRunsFromItsLeftEdgeToItsFullWidth) {
  panel->Show({});
  const struct {
    float value;
    float width;
    // The width grows linearly from 70 to 647: at one half it is 70 + 0.5 * 577 = 358.5.
    const char* text;
  } cases[] = {{0.0f, 70.0f, "0.00%"}, {0.5f, 358.5f, "50.00%"}, {1.0f, 647.0f, "100.00%"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    panel->Invoke(static_cast<int32_t>(BuildingMergeLoadingPanelMsg::MSG_SetProcess), sys::MakeArgs(c.value));
    EXPECT_FLOAT_EQ(panel->progressBar->sizeDelta().x, c.width);
    EXPECT_EQ(panel->progressText->text(), c.text);
  }
}

TEST_F(MergeLoadingPanelTest, TheRollStopsShortOfTheEndAndHidingFillsIt) {
  panel->Show({});
  // Sixty steps of 0.02 s make 1.2 s, enough for the roll to reach its ceiling of 99%; only hiding
  // the panel takes it to 100%.
  for (int i = 0; i < 60; ++i) engine::Engine::Step(0.02f);
  EXPECT_EQ(panel->progressText->text(), "99.00%");
  panel->Invoke(static_cast<int32_t>(BuildingMergeLoadingPanelMsg::HidePanel), {});
  EXPECT_EQ(panel->progressText->text(), "100.00%");
}

TEST_F(MergeLoadingPanelTest, TheDotsReadNoneOneTwoAStepEveryThreeTenthsOfASecond) {
  ASSERT_GE(panel->points->childCount(), 3);
  panel->Show({});
  std::vector<int32_t> seen;
  for (int step = 0; step < 5; ++step) {
    // Eight steps make 0.32 s. The surplus of 0.02 s per round adds up to 0.1 s over five rounds,
    // too little for an extra change, so each sample sees exactly one.
    for (int i = 0; i < 8; ++i) engine::Engine::Step(0.04f);  // a little over 0.3 s
    seen.push_back(Dots());
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{0, 1, 2, 0, 1}));
}

}  // namespace
}  // namespace mergeloadingtest
