// The HUD's foredeck item button, missions button and disembark counter over a booted save model:
// the full and nearly empty item bar, the badge that never restarts while it plays, the red dot,
// the counts of passengers leaving at the wharf, and the HUD template's routing to the entries.
#include <gtest/gtest.h>

#include "ui/hud/activity/HudEntriesWorld.h"

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "common/records/ActivityRecords.h"
#include "common/time/TimeSystem.h"
#include "data/assets/BuiltInTables.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "events/EventBtnControl.h"
#include "ui/hud/MainPanel.h"
#include "ui/hud/MainPanelMsg.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/state/MaroviaManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/Foredeck.h"
#include "ui/hud/UICommon.h"
#include "support/ContentPacks.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "ui/hud/activity/ActivityEntryItem.h"
#include "ui/hud/activity/ActivityEventBtn.h"
#include "ui/hud/activity/DisembarkCon.h"
#include "ui/hud/activity/MissionBtn.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "utility/button/GlobalClickedUtils.h"
#include "support/BundledTemplate.h"

namespace Marovia {
namespace {

using namespace hudentries;

// Puts the HUD's item button, missions button and disembark counter through their calls one widget
// at a time, then drives the whole HUD template by message. The single-widget tests attach the
// child nodes by hand before Init; after that, data arrives by direct calls or from the world's
// mission, save and building records. The checks look at fills, texts and which nodes are shown,
// and step the engine clock where a badge, prompt or counter runs for a set time. An item button
// ignores counts, progress and taps until Show has given it an activity.
TEST_F(HudEntriesTest, TheItemButtonFillsAtTheMaximumAndNeverDrawsBelowATenth) {
  auto* button = Widget<ActivityEventBtn>("items");
  button->gameObject()->AddComponent<engine::Button>();
  button->Progress = ImageChild(button, "bar");
  button->maxImage = ImageChild(button, "full");
  button->EventNum = TextChild(button, "num");
  button->tagTips = Child(button, "tag");
  button->eventView = Child(button, "bubble")->transform();
  button->Init();
  // Init alone already leaves the bar at its smallest drawn fill, a tenth, with no progress
  // reported yet.
  EXPECT_FLOAT_EQ(button->Progress->fillAmount(), 0.1f);
  EXPECT_FALSE(Shown(button->eventView.Get()));
  // Before an activity is shown nothing changes, and a tap does nothing.
  button->RefreshMergeUI(12);
  button->RefreshProgress(0.5f);
  button->OnClick();
  // A count of 12 would have filled the bar and 0.5 would have half filled it; the unchanged tenth
  // shows that both calls were ignored.
  EXPECT_FLOAT_EQ(button->Progress->fillAmount(), 0.1f);
  EXPECT_FALSE(Shown(button->tagTips.Get()));
  EXPECT_FALSE(Shown(button->eventView.Get()));
  // No foredeck built: the count reads 0.
  button->Show(static_cast<int32_t>(AId::GridBasedGame));
  EXPECT_EQ(button->EventNum->text(), "0");
  EXPECT_EQ(button->imageName, "img_acitive_cave_treasure_tool_256");
  struct Case {
    int32_t num;
    float progress;
    float fill;
    bool full;
  };
  // From 12 items on the bar is full whatever the progress: 12 with 0.02 and 13 with 0 both draw
  // 1. Below that the progress is drawn but never under a tenth, so 3 items draw 0.02 as 0.1 and
  // 0.6 as 0.6.
  const Case cases[] = {{12, 0.02f, 1.0f, true}, {12, 0.5f, 1.0f, true}, {3, 0.02f, 0.1f, false},
                        {3, 0.6f, 0.6f, false}, {13, 0.0f, 1.0f, true}};
  for (const Case& c : cases) {
    // The count goes in before the progress, because it decides whether the progress is drawn at
    // all. All cases share one button, so the step from 12 to 3 also checks that the full marks
    // come off again.
    button->RefreshMergeUI(c.num);
    button->RefreshProgress(c.progress);
    EXPECT_FLOAT_EQ(button->Progress->fillAmount(), c.fill) << c.num << " " << c.progress;
    EXPECT_EQ(Shown(button->tagTips.Get()), c.full) << c.num;
    EXPECT_EQ(Shown(button->maxImage.Get()), c.full) << c.num;
    EXPECT_EQ(button->EventNum->text(), std::to_string(c.num));
  }
}

TEST_F(HudEntriesTest, TheItemButtonReadsTheBuiltForedeckAndItsTapPopsThePrompt) {
  // A built foredeck holding 12 items, the maximum.
  BuildingConfig row;
  row.Id = UICommon::ForedeckBId;
  row.BType = MaroviaCommon::BuildingType::Foredeck;
  // The table row, the save data and the registration below all carry the same id and building
  // type. Keep the three in step, or the button may not find the deck.
  scope->assets->BuiltIn().BuildingInfoDic.Set(row.Id, std::make_shared<const BuildingConfig>(row));
  BuildingManager::I().Init(nullptr, scope.get(), nullptr);
  auto* deck = engine::GameObject::Create("Foredeck")->AddComponent<Foredeck>();
  deck->Data = std::make_shared<BuildingSaveData>(row.Id, row.BType);
  deck->Data->CompleteBuild = true;
  deck->Data->MergePropNum = 12;
  BuildingManager::I().RegisterBuilding(deck, row.BType, row.Id);

  auto* button = Widget<ActivityEventBtn>("items");
  button->gameObject()->AddComponent<engine::Button>();
  button->Progress = ImageChild(button, "bar");
  button->maxImage = ImageChild(button, "full");
  button->EventNum = TextChild(button, "num");
  button->tagTips = Child(button, "tag");
  button->eventView = Child(button, "bubble")->transform();
  button->EventNameText = TextChild(button->eventView.Get(), "prompt");
  button->Init();
  // Show fetches the count from the registered deck by itself. RefreshMergeUI is not called in
  // this test, yet the text reads 12 and the bar is full.
  button->Show(static_cast<int32_t>(AId::GridBasedGame));
  EXPECT_EQ(button->EventNum->text(), "12");
  EXPECT_FLOAT_EQ(button->Progress->fillAmount(), 1.0f);
  EXPECT_TRUE(Shown(button->tagTips.Get()));
  // Without a camera to move the foredeck calls back at once: the prompt pops, holds and goes.
  button->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
  EXPECT_TRUE(Shown(button->eventView.Get()));
  EXPECT_EQ(button->EventNameText->text(), HudText::Get("OpenBox_des_prompt3"));
  Run(1.0f);
  EXPECT_TRUE(Shown(button->eventView.Get()));
  // Two seconds after the tap in total, just past the 1.8 s the prompt lasts; the check at one
  // second fell while it was still held.
  Run(1.0f);
  EXPECT_FALSE(Shown(button->eventView.Get())) << "hidden 1.8 s after the tap";
}

// A notice that comes while the badge plays is dropped, neither queued nor restarted; the badge
// can play again only after it has hidden itself.
TEST_F(HudEntriesTest, TheMissionBadgeDoesNotRestartWhilePlaying) {
  auto* button = Widget<MissionBtn>("missions");
  button->completeView = Child(button, "badge")->transform();
  button->tips = Child(button, "dot");
  // No tap is made in this test, so no callback is passed.
  button->Init(nullptr);
  button->ShowComplete();
  EXPECT_TRUE(Shown(button->completeView.Get()));
  Run(1.0f);  // held at full size
  EXPECT_FLOAT_EQ(button->completeView->localScale().x, 1.0f);
  // A restart would put the scale back to 0 at once, as the last check of this test shows for a
  // fresh play. Reading 1 right after the call therefore proves that the animation went on
  // undisturbed.
  button->ShowComplete();
  EXPECT_FLOAT_EQ(button->completeView->localScale().x, 1.0f) << "a second notice does not restart the badge";
  Run(1.2f);  // 2.2 s since the first notice: shrunk and hidden
  EXPECT_FALSE(Shown(button->completeView.Get()));
  EXPECT_FALSE(button->IsCompletePlaying());
  button->ShowComplete();
  EXPECT_TRUE(Shown(button->completeView.Get()));
  EXPECT_FLOAT_EQ(button->completeView->localScale().x, 0.0f) << "after it ends a notice plays it again";
}

// The dot's value comes from the mission manager's flag, but the button looks at the flag again
// only when certain properties change.
TEST_F(HudEntriesTest, TheRedDotFollowsCoinsDiamondsAndCertificatesOnly) {
  auto* button = Widget<MissionBtn>("missions");
  button->tips = Child(button, "dot");
  int32_t taps = 0;
  button->btn = button->gameObject()->AddComponent<engine::Button>();
  // The callback holds the local counter by reference, so the button must not be tapped after the
  // test returns.
  button->Init([&taps] { ++taps; });
  EXPECT_FALSE(Shown(button->tips.Get()));
  button->btn->onClick().Invoke();
  EXPECT_EQ(taps, 1);
  // Changing the flag notifies nobody, so the dot stays off until a property change makes the
  // button look.
  missions->showReddot = true;
  struct Case {
    const char* name;
    std::function<void()> change;
    bool dot;
  };
  // The order matters: investment has to come first, while the dot is still off. After the
  // certificate has switched it on, an ignored change would leave it on and the expected false
  // would fail.
  const Case cases[] = {
      {"investment is ignored", [this] { Model().AddInvest(1, MaroviaCommon::AddPropertyType::None, ""); }, false},
      {"certificates", [this] { Model().AddEmployeeCertificate(1, MaroviaCommon::AddPropertyType::None, ""); }, true},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(Shown(button->tips.Get()), c.dot) << c.name;
  }
  // The other direction: with the flag cleared the dot is still on, and the coin change is what
  // makes the button read the flag and take it down.
  missions->showReddot = false;
  Model().AddCoin(5, MaroviaCommon::AddPropertyType::None, false, "");
  EXPECT_FALSE(Shown(button->tips.Get())) << "coins";
}

// RefreshUI only collects passengers by star level in visitorDic; RefreshUIShow puts the collected
// counts on screen. At sea the first collects nothing, so the second has nothing to show.
TEST_F(HudEntriesTest, TheDisembarkCounterCountsEachStarLevelAtTheWharfOnly) {
  auto* counter = Widget<DisembarkCon>("leaving");
  counter->oneStar = TextChild(counter, "one");
  counter->twoStar = TextChild(counter, "two");
  counter->threeStar = TextChild(counter, "three");
  counter->Init();
  EXPECT_FALSE(Shown(counter));
  // At sea nobody is counted.
  Model().SailingSaveData->IsAtWharf = false;
  counter->RefreshUI(1);
  counter->RefreshUIShow();
  EXPECT_TRUE(counter->visitorDic.empty());
  EXPECT_FALSE(Shown(counter));
  Model().SailingSaveData->IsAtWharf = true;
  // Gives three passengers of level 1 and one of level 3. Level 0 has no label of its own, and the
  // label for two stars stays hidden because its count is zero.
  for (int32_t level : {1, 1, 3, 1, 0}) counter->RefreshUI(level);
  counter->RefreshUIShow();
  EXPECT_TRUE(Shown(counter));
  EXPECT_EQ(counter->oneStar->text(), "3");
  EXPECT_TRUE(Shown(counter->oneStar.Get()));
  EXPECT_EQ(counter->threeStar->text(), "1");
  EXPECT_TRUE(Shown(counter->threeStar.Get()));
  EXPECT_FALSE(Shown(counter->twoStar.Get()));
  // A passenger leaving while it is on screen joins the counts shown.
  Run(1.0f);
  // Showing the counts does not clear them, so this passenger is added to the earlier ones and the
  // one-star label still reads 3.
  counter->RefreshUI(2);
  counter->RefreshUIShow();
  EXPECT_EQ(counter->twoStar->text(), "1");
  EXPECT_EQ(counter->oneStar->text(), "3");
  // By now 4.3 s have passed since the first show and 3.3 s since the second. The counter hides
  // itself and empties its dictionary, so the next passengers start from zero.
  Run(3.3f);
  EXPECT_FALSE(Shown(counter));
  EXPECT_TRUE(counter->visitorDic.empty());
}

TEST_F(HudEntriesTest, TheHudTemplateRoutesItsMessagesToTheEntries) {
  auto tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/MainPanel.prefab");
  ASSERT_TRUE(tpl);
  engine::GameObject* root = tpl->Instantiate();
  auto* panel = root->GetComponent<MainPanel>();
  ASSERT_TRUE(panel);
  // The flag includes inactive nodes, so widgets that start hidden get the scope as well. This has
  // to happen before the Init calls below.
  for (auto* mono : root->GetComponentsInChildren<Vosk::MonoBase>(true)) mono->SetLifeScope(scope.get());
  panel->ThisScope = scope.get();
  // These are asserts because the lines that follow go through the pointers; an unset reference in
  // the template should fail the test, not crash it.
  ASSERT_TRUE(panel->missionBtn && panel->disembarkCon && panel->eventBtnControl);
  ActivityEventBtn* items = panel->eventBtnControl->activityEventBtn.Get();
  ASSERT_TRUE(items);
  panel->missionBtn->Init(nullptr);
  panel->disembarkCon->Init();
  items->Init();
  auto send = [panel](MainPanelMsg msg, sys::Args args) { panel->Invoke(static_cast<int32_t>(msg), args); };
  // A passenger leaving at the wharf shows at once while the whole HUD is shown.
  Model().SailingSaveData->IsAtWharf = true;
  // One message both counts the passenger and shows the counter; no separate RefreshUIShow is
  // needed as in the widget's own test.
  send(MainPanelMsg::RefreshDisembarkVisitorView, {int32_t{2}});
  EXPECT_TRUE(panel->disembarkCon->gameObject()->activeSelf());
  EXPECT_EQ(panel->disembarkCon->twoStar->text(), "1");
  // The missions button's dot and badge.
  missions->showReddot = true;
  send(MainPanelMsg::RefreshMission, {});
  EXPECT_TRUE(panel->missionBtn->tips->activeSelf());
  send(MainPanelMsg::ShowMissionComplete, {});
  EXPECT_TRUE(panel->missionBtn->IsCompletePlaying());
  // The foredeck's item count and progress reach the event bar's button.
  items->Show(static_cast<int32_t>(AId::GridBasedGame));
  send(MainPanelMsg::RefreshActivityUI, {int32_t{3}});
  // Three items are below the maximum of 12, so the progress is drawn, and 0.02 is raised to the
  // smallest fill of 0.1.
  send(MainPanelMsg::RefreshActivityProgress, {0.02f});
  EXPECT_EQ(items->EventNum->text(), "3");
  EXPECT_FLOAT_EQ(items->Progress->fillAmount(), 0.1f);
  // The card template carries every part of a card.
  auto* card = panel->activityEntryObj->GetComponent<ActivityEntryItem>();
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->entryBtn && card->bgImg && card->finishText && card->openTimeText && card->previewTimeText &&
              card->previewLvText && card->propNumText && card->previewMaskImg && card->countDownIcon &&
              card->countdownCon && card->propCon && card->tipsCon);
}

}  // namespace
}  // namespace Marovia
