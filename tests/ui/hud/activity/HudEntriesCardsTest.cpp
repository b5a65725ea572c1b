// The HUD's activity cards over a booted save model: what each stage of a card shows, the
// remaining time, the race card's rank and badge, where a tap leads, the item count and the
// rotation's pool.
#include <gtest/gtest.h>

#include "ui/hud/activity/HudEntriesWorld.h"

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "common/records/ActivityRecords.h"
#include "common/time/TimeSystem.h"
#include "data/assets/ActivityTables.h"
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

// Checks the HUD's activity cards: Init hands a card its activity record, and the card draws
// labels, mask, picture and badge from that record, the save model and the clock. A tap uses the
// record again to choose where it leads. The last test runs the manager that builds cards from the
// saved groups and refreshes them as time passes. Stage and times are set before Init, as most
// checks read the card straight after it. Pop-ups and entered activities are recorded by test
// doubles, which several cases share.
TEST_F(HudEntriesTest, EachStageOfACardShowsItsOwnLabelsMaskAndIcon) {
  struct Case {
    const char* name;
    St status;
    double previewLeftMinutes;
    bool lv, preview, open, finish, countdown, tips;
    std::string label;  // of the visible label among level, preview time, open time and finish
    float mask;
    const char* icon;
  };
  // A mask of -1 or a null icon means the case does not check that part. The open case leaves its
  // label empty, because its expected text is written out in the loop.
  const Case cases[] = {
      {"level preview", St::LvPreview, 0, true, false, false, false, true, false, "Lv.10", 0.3f, "locked"},
      {"timed preview", St::Preview, 5, false, true, false, false, true, false, "05m00s", 0.5f, "clock"},
      {"open", St::Open, 0, false, false, true, false, false, false, "", -1.0f, nullptr},
      {"finished", St::Finish, 0, false, false, false, true, false, true, HudText::Get("Activity_des_finished"), -1.0f,
       nullptr},
  };
  for (const Case& c : cases) {
    // A new card for each stage, so nothing drawn for the stage before can satisfy a check.
    ActivityEntryItem* card = MakeCard();
    auto record = Record(AId::GridBasedGame, c.status);
    const sys::DateTime now = TimeSystem::GetLocalTime();
    // Places the start of a ten-minute preview so that the wanted time is left. For 5 minutes it
    // began 5 minutes ago, which gives the text 05m00s and a mask of 0.5.
    record->PreviewTimeEx = std::make_shared<Vosk::DateTimeEx>(now.AddMinutes(c.previewLeftMinutes - 10));
    record->OpenTimeEx = std::make_shared<Vosk::DateTimeEx>(now.AddMinutes(-30));
    card->Init(record);
    EXPECT_EQ(Shown(card->previewLvText.Get()), c.lv) << c.name;
    EXPECT_EQ(Shown(card->previewTimeText.Get()), c.preview) << c.name;
    EXPECT_EQ(Shown(card->openTimeText.Get()), c.open) << c.name;
    EXPECT_EQ(Shown(card->finishText.Get()), c.finish) << c.name;
    EXPECT_EQ(Shown(card->countdownCon.Get()), c.countdown) << c.name;
    EXPECT_EQ(Shown(card->tipsCon.Get()), c.tips) << c.name;
    // Picks the one label the case expects to be visible; when no other flag is set it is the
    // open-time label.
    engine::Text* label = c.lv        ? card->previewLvText.Get()
                          : c.preview ? card->previewTimeText.Get()
                          : c.finish  ? card->finishText.Get()
                                      : card->openTimeText.Get();
    if (!c.open) {
      EXPECT_EQ(label->text(), c.label) << c.name;
    } else {
      EXPECT_EQ(label->text(), "30m00s") << c.name;  // an hour's activity opened half an hour ago
    }
    if (c.mask >= 0) {
      EXPECT_NEAR(card->previewMaskImg->fillAmount(), c.mask, 1e-5f) << c.name;
    }
    if (c.icon) {
      EXPECT_EQ(card->countDownIcon->sprite()->name, c.icon) << c.name;
    }
    // The stage does not alter the picture: all four cases expect the same background.
    EXPECT_EQ(card->BgSpriteName(), "btn_entrance_active_cave_treasure") << c.name;
  }
}

// Zero and negative spans both give the unpadded 0m0s. Under an hour the text has minutes and
// seconds; from an hour on it has hours and minutes, and the seconds are dropped.
TEST_F(HudEntriesTest, TheRemainingTimeTextCountsWholeDaysIntoTheHours) {
  struct Case {
    double seconds;
    const char* text;
  };
  // The last case is 1 day, 2 hours, 7 minutes and 30 seconds: the day becomes 24 more hours,
  // which gives 26h07m. The values 3599 and 3600 sit on either side of the change of format.
  const Case cases[] = {{0, "0m0s"}, {-5, "0m0s"}, {59, "00m59s"}, {3599, "59m59s"},
                        {3600, "01h00m"}, {26 * 3600 + 7 * 60 + 30, "26h07m"}};
  for (const Case& c : cases)
    EXPECT_EQ(rotation->ActivityRemainingTimeStr(sys::TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;
}

TEST_F(HudEntriesTest, TheRaceCardShowsTheRankPictureAndItsBadgeUntilTapped) {
  // The pack has to be present for the tap at the end, since a tap without it leads to the
  // download instead of the entry pop-up.
  PackPresent(true);
  struct Case {
    LSt round;
    int32_t rank;
    const char* picture;
    bool badge;
    bool finishLabel;
  };
  // The saved rank counts from 0 and the picture from 1, so rank 0 uses picture 1 and rank 2 uses
  // picture 3. Only the Open and WaitToEnd rounds use the ranked pictures; in the other two the
  // rank is ignored.
  const Case cases[] = {
      {LSt::WaitToEnd, 0, "btn_entrance_active_marovia_race_1", true, true},
      {LSt::Open, 2, "btn_entrance_active_marovia_race_3", false, false},
      {LSt::Preview, 2, "btn_entrance_active_marovia_race", false, false},
      {LSt::WaitToOpen, 1, "btn_entrance_active_marovia_race", false, true},
  };
  for (const Case& c : cases) {
    Model().LeaderboardSaveData->Status = c.round;
    Model().LeaderboardSaveData->PlayerData->Ranking = c.rank;
    ActivityEntryItem* card = MakeCard();
    // The activity itself is Open in every case, so the differences in picture, badge and label
    // come from the round in the leaderboard data.
    card->Init(Record(AId::Leaderboard, St::Open));
    EXPECT_EQ(card->BgSpriteName(), c.picture) << static_cast<int>(c.round);
    EXPECT_EQ(Shown(card->tipsCon.Get()), c.badge) << static_cast<int>(c.round);
    EXPECT_EQ(Shown(card->finishText.Get()), c.finishLabel) << static_cast<int>(c.round);
    EXPECT_FALSE(Shown(card->propCon.Get())) << "the race counts no items";
  }
  // The race's rank change raises the badge; a tap takes it down and opens the entry pop-up.
  Model().LeaderboardSaveData->Status = LSt::Open;
  // In an Open round a new card starts without a badge, as the second case showed, so the badge
  // checked below comes from the rank change.
  ActivityEntryItem* card = MakeCard();
  card->Init(Record(AId::Leaderboard, St::Open));
  // Init must have hooked the card to the race's rank change; without the hook there is nothing to
  // call on the next line.
  ASSERT_TRUE(race->onPlayerRankChanged);
  race->onPlayerRankChanged();
  EXPECT_TRUE(Shown(card->tipsCon.Get()));
  card->entryBtn->onClick().Invoke();
  EXPECT_FALSE(Shown(card->tipsCon.Get()));
  EXPECT_EQ(raceEntry->ShowCount(), 1);
}

// The checks have a fixed rank: a missing content pack first, then a finished or closed stage,
// then whether the activity's page was seen before, and the entry pop-up when none of these
// applies.
TEST_F(HudEntriesTest, ATapLeadsToTheDownloadTheEndPopUpTheActivityOrItsEntryPopUp) {
  struct Case {
    const char* name;
    bool pack;
    St status;
    bool hadOpenPage;
    int32_t downloads, ends, enters, entryPopUps;
  };
  // The rows overlap on purpose to prove that rank. The one without a pack is open and seen, which
  // would otherwise enter the activity, and the finished one was seen too but still leads to the
  // end pop-up.
  const Case cases[] = {
      {"no content pack", false, St::Open, true, 1, 0, 0, 0},
      {"finished", true, St::Finish, true, 0, 1, 0, 0},
      {"closed", true, St::Close, false, 0, 1, 0, 0},
      {"page seen before", true, St::Open, true, 0, 0, 1, 0},
      {"preview, page seen before", true, St::LvPreview, true, 0, 0, 1, 0},
      {"first look", true, St::Preview, false, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    PackPresent(c.pack);
    download->ClearShows();
    // These two counts run on through the loop, so each case compares against its starting value;
    // the download's shows and the entered list are cleared instead.
    const int32_t endsBefore = gridEnd->ShowCount(), entriesBefore = gridEntry->ShowCount();
    rotation->entered.clear();
    ActivityEntryItem* card = MakeCard();
    auto record = Record(AId::GridBasedGame, c.status);
    record->HadOpenPage = c.hadOpenPage;
    card->Init(record);
    card->entryBtn->onClick().Invoke();
    EXPECT_EQ(download->ShowCount(), c.downloads) << c.name;
    EXPECT_EQ(gridEnd->ShowCount() - endsBefore, c.ends) << c.name;
    EXPECT_EQ(static_cast<int32_t>(rotation->entered.size()), c.enters) << c.name;
    EXPECT_EQ(gridEntry->ShowCount() - entriesBefore, c.entryPopUps) << c.name;
    if (c.downloads) {
      EXPECT_EQ(sys::ArgAt<AssetDeliveryType>(download->LastArgs(), 0), AssetDeliveryType::Remote_Activity);
    }
    // A failed EXPECT does not stop the test, so the list is tested again here: front() on an
    // empty container is undefined.
    if (c.enters && !rotation->entered.empty()) {
      EXPECT_EQ(rotation->entered.front(), AId::GridBasedGame);
      EXPECT_TRUE(rotation->fromMain);
    }
    if (c.entryPopUps) {
      // An assert, because the next lines read arguments 0 and 1: the very record the card was
      // given, and the configuration of its group.
      ASSERT_EQ(gridEntry->LastArgs().size(), 2u);
      EXPECT_EQ(sys::ArgAt<std::shared_ptr<ActivityDetailSaveData>>(gridEntry->LastArgs(), 0), record);
      const auto* group = sys::ArgAt<const ActivityCarouselConfig*>(gridEntry->LastArgs(), 1);
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(group->GroupId, 10);
    }
  }
}

// The number is written even when it is hidden: the preview case shows no item count, yet its text
// must read 3.
TEST_F(HudEntriesTest, TheItemCountShowsOnlyWhileOpenAndAboveZero) {
  struct Case {
    AId id;
    St status;
    int32_t count;
    bool shown;
  };
  const Case cases[] = {{AId::GridBasedGame, St::Open, 3, true},
                        {AId::GridBasedGame, St::Open, 0, false},
                        {AId::GridBasedGame, St::Preview, 3, false},
                        {AId::PuzzleMatch, St::Open, 2, true},
                        {AId::JigsawPuzzle, St::Open, 4, true}};
  for (const Case& c : cases) {
    // Each activity counts its items in a different save record. The records of the other two are
    // set to zero, so a card that reads the wrong one shows 0 and fails.
    Model().OpenGridActivityData->ShovelNum = c.id == AId::GridBasedGame ? c.count : 0;
    Model().PuzzleMatchData->BottleNum = c.id == AId::PuzzleMatch ? c.count : 0;
    // Fills the list with the same id, so four entries of 7 must read as 4: the card counts
    // entries, not distinct ids.
    Model().JigsawPuzzleSaveData->FragmentCollectIds.assign(c.id == AId::JigsawPuzzle ? c.count : 0, 7);
    ActivityEntryItem* card = MakeCard();
    card->Init(Record(c.id, c.status));
    EXPECT_EQ(Shown(card->propCon.Get()), c.shown) << static_cast<int>(c.id) << " " << c.count;
    EXPECT_EQ(card->propNumText->text(), std::to_string(c.count)) << static_cast<int>(c.id);
  }
}

TEST_F(HudEntriesTest, TheRotationManagerPoolsOneCardPerGroupAndRefreshesThemOnceASecond) {
  auto* container = engine::GameObject::Create("cards")->AddComponent<engine::RectTransform>();
  ActivityEntryItem* templ = MakeCard();
  Model().ActivityCarouselSaveData = std::make_shared<ActivityCarouselSaveData>();
  auto group = std::make_shared<ActivityCarouselGroupData>(10);
  auto open = Record(AId::GridBasedGame, St::Open);
  open->OpenTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddMinutes(-30));
  group->Activities = {Record(AId::PuzzleMatch, St::Close), open};
  // Points at the second activity, the open one. The first is closed, so a manager that ignored
  // the index would make no card for this group.
  group->ActivityIndex = 1;
  auto closed = std::make_shared<ActivityCarouselGroupData>(11);
  closed->Activities = {Record(AId::MergeActivity, St::Close)};
  closed->ActivityIndex = 0;
  Model().ActivityCarouselSaveData->GroupDic.Add(10, group);
  Model().ActivityCarouselSaveData->GroupDic.Add(11, closed);
  // The template is copied, not used: the card that appears is another object, the template is
  // hidden and the container is shown.
  entries->SetUpEntryItem(container, templ->gameObject());
  ASSERT_EQ(entries->EntryItems().size(), 1u) << "a closed activity gets no card";
  ActivityEntryItem* card = entries->EntryItems().front().Get();
  ASSERT_NE(card, templ);
  EXPECT_FALSE(templ->gameObject()->activeSelf());
  EXPECT_TRUE(container->gameObject()->activeSelf());
  EXPECT_EQ(card->openTimeText->text(), "30m00s");
  // The cards follow the clock once a second while the game is load-ready.
  MaroviaManager::I().LoadReady = true;
  // A minute and a half later, as the card reads it.
  open->OpenTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddSeconds(-31.5 * 60));
  // Half a second is not enough for a refresh, so the card still shows the old text although the
  // record already has a new open time.
  entries->Update(0.5f);
  EXPECT_EQ(card->openTimeText->text(), "30m00s");
  // The two halves add up to one second and trigger the refresh. The activity lasts an hour and
  // opened 31.5 minutes ago, which leaves 28m30s; the card picks this up from its record without
  // another Init.
  entries->Update(0.5f);
  EXPECT_EQ(card->openTimeText->text(), "28m30s");
  // A rebuild reuses the pooled card.
  entries->InitEntryItems();
  // The rebuild refills the list and does not append to it. The same pointer on the next line
  // shows that the card came from the pool.
  ASSERT_EQ(entries->EntryItems().size(), 1u);
  EXPECT_EQ(entries->EntryItems().front().Get(), card);
  // With nothing left to show the container hides.
  group->Activities[1]->Status = St::Close;
  // The entry just closed is the one ActivityIndex points at, so neither group has anything to
  // show any more.
  entries->InitEntryItems();
  EXPECT_TRUE(entries->EntryItems().empty());
  EXPECT_FALSE(container->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Marovia
