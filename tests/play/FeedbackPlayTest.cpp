// The feedback pop-up from the HUD's feedback button: the group picture, the feedback page, the
// FAQ and the back key.
#include <string>

#include "platform/sim/StagioSdkSim.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

// Walks one open panel through its parts in turn, closing each overlay before the next tap, so the
// later checks rely on the earlier steps.
TEST_F(PlayTest, TheFeedbackButtonOpensTheGroupPictureTheFeedbackPageAndTheFaq) {
  Start("restaurant-open");
  ASSERT_EQ(TapWhenShown("feedBackBtn"), "tap feedBackBtn -> feedBackBtn; opened ChinaFeedBackPanel");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ChinaFeedBackPanel"); }, 5.0));
  Run(kSettleSeconds);
  const std::string panel = "ChinaFeedBackPanel(Clone)/";
  EXPECT_FALSE(Shown(panel + "qqGroupViewBtn"));
  EXPECT_FALSE(Shown(panel + "faqView"));

  Tap(panel + "content/joinQQGroupBtn");
  Run(0.5);
  EXPECT_TRUE(Shown(panel + "qqGroupViewBtn/erweima"));
  // The picture has no close button here: a tap on the view around it hides it again.
  Tap(panel + "qqGroupViewBtn");
  Run(0.5);
  EXPECT_FALSE(Shown(panel + "qqGroupViewBtn"));

  // Pages recorded before this tap would fail the exact comparison below, which expects one entry
  // and no other.
  platform::StagioSdkSim::Get().Data().pagesShown.clear();
  Tap(panel + "content/feedbackProblemsBtn");
  Run(0.5);
  EXPECT_EQ(platform::StagioSdkSim::Get().Data().pagesShown, std::vector<std::string>{"showFeedback"});

  Tap(panel + "content/faqBtn");
  Run(0.5);
  EXPECT_TRUE(Shown(panel + "faqView"));
  Tap(panel + "faqView/faqCloseBtn");
  Run(0.5);
  EXPECT_FALSE(Shown(panel + "faqView"));

  // The FAQ is already shut, so this key press is left to close the panel itself.
  Back();
  Run(0.5);
  EXPECT_FALSE(PanelOpen("ChinaFeedBackPanel"));
}

}  // namespace
}  // namespace play
