// The recruiting panel on its bundled template over the real recruiting manager: confirming and
// starting the voyage, the pooled cards, the reward strip and the back key.
#include <gtest/gtest.h>

#include "ui/voyage/AssuresPanelWorld.h"

#include <memory>
#include <string>

#include "common/scroll/ScrollView.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/records/RewardRecords.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/voyage/AssuresContent.h"
#include "ui/voyage/AssuresDesItem.h"
#include "ui/voyage/AssuresItem.h"
#include "ui/voyage/AssuresPanel.h"
#include "ui/voyage/AssuresPanelMsg.h"
#include "ui/voyage/AssuresRewardRoleView.h"
#include "ui/voyage/AssuresRewardReadMeItem.h"
#include "ui/voyage/AssuresRewardReadMePanel.h"
#include "ui/voyage/AssuresTipPopPanel.h"
#include "ui/voyage/AssuresTipPopUIExecutor.h"
#include "framework/scope/Send.h"

namespace recruittest {
namespace {

using namespace assures;
namespace mc = MaroviaCommon;

// Confirming with a vacancy must stop at the tip. The tip is a double that only records its
// arguments, so the test plays the player's consent by calling the recorded action.
TEST_F(AssuresPanelTest, ConfirmingWithAFreeRoomAsksThroughTheVacancyTip) {
  Begin(3);
  Room(101101, B::GuestRoomLv1);
  Model().PropertySaveData->Oil = 100;
  AssuresPanel& p = Open();
  DrawAndReveal();
  // Guards the setup: without a vacant room the tip would have no reason to appear.
  ASSERT_FALSE(p.CurrentDisplay()->VacantRoomInfos.empty());
  p.OnConfirmClick();
  ASSERT_EQ(tip->ShowCount(), 1);
  EXPECT_TRUE(Hud(19).empty()) << "nothing starts before the tip confirms";
  auto shown = sys::ArgAt<std::shared_ptr<SolicitingDisplay>>(tip->LastArgs(), 0);
  EXPECT_EQ(shown->VacantRoomInfos.size(), p.CurrentDisplay()->VacantRoomInfos.size());
  // Argument 1 is the continuation the panel handed over; calling it is what lets the voyage go
  // on.
  sys::ArgAt<sys::Action<>>(tip->LastArgs(), 1)();
  // The overlay must be off as soon as the continuation returns, whereas the start message is
  // counted after two seconds.
  EXPECT_FALSE(Active(p.Overlay()));
  RunFor(2.0f);
  EXPECT_EQ(Hud(19).size(), 1u);
}

TEST_F(AssuresPanelTest, StartingTheVoyageSpendsTheCostAtTheTapOnceOrAsksForTheMissingFuel) {
  struct Case {
    int32_t fuel;
    bool starts;
  };
  // The two rows sit on either side of the cost of 7: exactly enough leaves 0, one less is
  // refused.
  const Case rows[] = {{7, true}, {6, false}};
  for (const Case& r : rows) {
    SCOPED_TRACE(std::to_string(r.fuel) + " fuel");
    Begin(2);
    Staying(10, Three1);
    Staying(11, Three2);
    Model().PropertySaveData->Oil = r.fuel;
    // If the stored 99 were used, the row with 7 fuel would be refused too; the check after the
    // taps expects it to be replaced by 7.
    Voyage().OilCost = 99;  // a stale stored cost is not what is checked
    AssuresPanel& p = Open();
    p.ConfirmBtnOnClick();
    // The second tap comes with no time run in between, so a start already under way must block
    // it.
    p.ConfirmBtnOnClick();
    RunFor(2.0f);
    EXPECT_EQ(Voyage().OilCost, 7);
    if (r.starts) {
      EXPECT_EQ(Hud(19).size(), 1u) << "started once";
      EXPECT_EQ(Model().GetOil(), 0);
      EXPECT_EQ(shortage->ShowCount(), 0);
      EXPECT_EQ(MaroviaManager::I().PauseOwner(), "");
    } else {
      EXPECT_TRUE(Hud(19).empty());
      EXPECT_EQ(Model().GetOil(), 6);
      // A refused tap starts nothing and blocks nothing, so both taps ask. The amount asked for is
      // the gap, 7 - 6 = 1.
      ASSERT_EQ(shortage->ShowCount(), 2);
      EXPECT_EQ(sys::ArgAt<mc::GoodsType>(shortage->LastArgs(), 0), mc::GoodsType::Oil);
      EXPECT_EQ(sys::ArgAt<int32_t>(shortage->LastArgs(), 1), 1);
      EXPECT_EQ(Hud(9).front(), "HUD 9 false");
    }
    Restart();
  }
}

// Hiding deactivates the panel and keeps its cards, which is why p stays usable across Open calls.
// Two guests give two cards, reopening gives the same two, and a third guest brings the count to
// three.
TEST_F(AssuresPanelTest, ReopeningReusesThePooledCards) {
  Begin(6);
  Staying(10, Three1);
  Staying(11, Three2);
  AssuresPanel& p = Open();
  const int32_t made = CardsUnder(p.passItemContent.Get(), false);
  EXPECT_EQ(made, 2);
  p.HidePanel();
  // The panel is still active for a while after HidePanel, so time has to pass before its state is
  // checked.
  RunFor(1.0f);
  EXPECT_FALSE(p.gameObject()->activeSelf());
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "");
  Open();
  EXPECT_EQ(CardsUnder(p.passItemContent.Get(), false), made) << "no new card";
  EXPECT_EQ(CardsUnder(p.passItemContent.Get(), true), 2);
  // Added while the panel is showing; the new entry is expected after the next Open.
  Staying(12, Four1);
  p.HidePanel();
  RunFor(1.0f);
  Open();
  EXPECT_EQ(CardsUnder(p.passItemContent.Get(), true), 3) << "a longer list gets a card per entry";
}

TEST_F(AssuresPanelTest, TheRewardStripCountsTowardItsRoleOrTheNextRowAndPulsesOnAStep) {
  struct Case {
    const char* name;
    int32_t advanced, target;  // of the display
    int32_t index;             // the record's reward row
    int32_t nextFrequency;     // of that row
    bool shown;
    const char* count;
    const char* max;
    float bar;
  };
  // The full bar is 214 wide, so 3 of 10 gives 0.3 * 214 = 64.2. Once the target is reached the
  // count starts again at 0 against the next row's frequency. A frequency of 0 has no ratio to
  // compute and is drawn full.
  const Case rows[] = {{"on the way", 3, 10, 0, 4, true, "3", "/10", 64.2f},
                      {"reached: the next row from 0", 10, 10, 0, 4, true, "0", "/4", 0.0f},
                      {"a next row of 0 draws full", 10, 10, 0, 0, true, "0", "/0", 214.0f},
                      {"no row left hides the strip", 10, 10, 3, 4, false, "", "", 0.0f}};
  for (const Case& r : rows) {
    SCOPED_TRACE(r.name);
    Begin(3);
    // The table holds a single row, so index 0 finds it and index 3 lies past the end, which hides
    // the strip.
    SetRewardRows({{r.nextFrequency, Two1}});
    AssuresPanel& p = Open();
    Record().RewardRoleIndex = r.index;
    AssuresRewardRoleView* strip = p.rewardRoleView.Get();
    ASSERT_NE(strip, nullptr);
    // Switched on by hand first, so that in the last row it is Init that hides it.
    strip->gameObject()->SetActive(true);
    SolicitingDisplay display;
    display.AdvancedSolicitingTimes = r.advanced;
    display.TargetSolicitingTimes = r.target;
    display.TargetRewardRole = One1;
    strip->Init(&display);
    EXPECT_EQ(strip->gameObject()->activeSelf(), r.shown);
    if (r.shown) {
      EXPECT_EQ(strip->progressText->text(), r.count);
      EXPECT_EQ(strip->progressMax->text(), r.max);
      EXPECT_NEAR(strip->progressBar->rect().width, r.bar, 1e-3f);
    }
    Restart();
  }

  // A step: the count grows, is redrawn from the display at its largest, shrinks back, and then
  // the caller goes on, once.
  Begin(3);
  AssuresPanel& p = Open();
  AssuresRewardRoleView* strip = p.rewardRoleView.Get();
  strip->gameObject()->SetActive(true);
  SolicitingDisplay display;
  display.AdvancedSolicitingTimes = 3;
  display.TargetSolicitingTimes = 10;
  display.TargetRewardRole = One1;
  strip->Init(&display);
  // Changed after Init and without a second Init: the strip reads the new value through the
  // pointer it was given, so the display must outlive the animation.
  display.AdvancedSolicitingTimes = 4;
  int32_t after = 0;
  strip->ProgressAnima([&after] { ++after; });
  engine::Transform* count = strip->progressText->transform();
  // Still growing at 0.1 s with the old 3 on show; by 0.2 s the text is 4, and by 0.4 s the scale
  // is back to 1 and the callback has run once.
  RunFor(0.1f);
  EXPECT_GT(count->localScale().x, 1.0f);
  EXPECT_EQ(strip->progressText->text(), "3");
  RunFor(0.1f);
  EXPECT_EQ(strip->progressText->text(), "4");
  EXPECT_EQ(after, 0);
  RunFor(0.2f);
  EXPECT_FLOAT_EQ(count->localScale().x, 1.0f);
  EXPECT_EQ(after, 1);
  // The bar follows the same step: 4 of 10 is 0.4 * 214 = 85.6.
  EXPECT_NEAR(strip->progressBar->rect().width, 85.6f, 1e-3f);
}

TEST_F(AssuresPanelTest, TheBackKeyClosesTheExplanationThenThePanelButWaitsForTheOverlay) {
  Begin(4);
  AssuresPanel& p = Open();
  p.ShowDesView();
  // One back key closes one layer: the explanation goes and the panel underneath stays.
  Send(&p, Marovia::AssuresPanelMsg::InvokeHidePanel);
  EXPECT_FALSE(Active(p._assuresDesItem.Get()));
  EXPECT_TRUE(p.gameObject()->activeSelf());
  p.NoAssuresBtnOnClick();
  Send(&p, Marovia::AssuresPanelMsg::InvokeHidePanel);
  // The reopening test gives a hide this same second to finish, so a close wrongly begun here
  // would show.
  RunFor(1.0f);
  EXPECT_TRUE(p.gameObject()->activeSelf()) << "ignored while the overlay is open";
  RunFor(5.0f);
  p.OnConfirmClick();
  EXPECT_TRUE(p.gameObject()->activeSelf());
}

}  // namespace
}  // namespace recruittest
