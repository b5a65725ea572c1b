// The level pass as a player reaches it from the mission panel's small card: closed (the bundled
// switch is off) the card's button is greyed under its notice; open, the card leads to the pass
// panel, whose top and bottom slide in, and whose close slides them out before it goes.
#include <string>

#include "common/widgets/UIGrayscale.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

class LevelPassPlay : public PlayTest {
 protected:
  void OpenMissions() {
    if (RunUntil([this] { return PanelOpen("SignDayPanel"); }, 12.0)) TapWhenShown("SignDayPanel(Clone)/content/CloseBtn");
    Run(0.5);
    TapWhenShown("missionBtn");
    ASSERT_TRUE(RunUntil([this] { return Shown("edPassCardSmallMono/goToEdPassBtn"); }, 5.0));
    Run(kSettleSeconds);
  }
  bool CardGreyed() const {
    engine::GameObject* btn = FindShown("edPassCardSmallMono/goToEdPassBtn");
    auto* grey = btn ? btn->GetComponent<Marovia::UIGrayscale>() : nullptr;
    return grey && grey->enabled();
  }
};

TEST_F(LevelPassPlay, AClosedPassGreysTheSmallCardUnderItsNotice) {
  Start("restaurant-open");
  OpenMissions();
  EXPECT_TRUE(CardGreyed());
  EXPECT_EQ(TextOf("edPassCardSmallMono/tipsContent/tipsTxt"), "尚未开启");  // "Not open yet"
}

TEST_F(LevelPassPlay, AnOpenPassSlidesItsPanelInFromTheCardAndOutAtTheClose) {
  UseAssetsOverlay("play/level-pass-open");
  Start("restaurant-open");
  OpenMissions();
  EXPECT_FALSE(CardGreyed());
  EXPECT_FALSE(Shown("edPassCardSmallMono/tipsContent"));
  EXPECT_EQ(TextOf("edPassCardSmallMono/lvTxt"), "1");
  Tap("edPassCardSmallMono/goToEdPassBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("EdPassCardPanel"); }, 3.0));
  engine::GameObject* top = FindShown("EdPassCardPanel(Clone)/top");
  ASSERT_NE(top, nullptr);
  auto* topRt = dynamic_cast<engine::RectTransform*>(top->transform());
  const float entering = topRt->anchoredPosition().y;
  Run(1.0);
  const float resting = topRt->anchoredPosition().y;
  EXPECT_GT(entering, resting) << "the top came down into place";
  EXPECT_EQ(TextOf("EdPassCardPanel(Clone)/top/exp/leftLvText"), "1");
  EXPECT_FALSE(TextOf("EdPassCardPanel(Clone)/top/cutTimeDownText").empty());
  EXPECT_TRUE(Shown("EdPassCardPanel(Clone)/list/viewport/content")) << "the level columns";

  Back();
  Run(0.5);
  EXPECT_TRUE(PanelOpen("EdPassCardPanel")) << "the back key leaves the pass open";
  Tap("EdPassCardPanel(Clone)/top/closeBtn");
  Run(0.1);
  EXPECT_TRUE(PanelOpen("EdPassCardPanel")) << "still sliding out";
  EXPECT_GT(topRt->anchoredPosition().y, resting);
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("EdPassCardPanel"); }, 2.0));
}

}  // namespace
}  // namespace play
