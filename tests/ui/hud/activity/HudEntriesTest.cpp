// The HUD's activity cards, the foredeck item button, the missions button and the disembark
// counter over a booted save model: what each stage of a card shows, where a tap leads, the full
// and nearly empty item bar, the badge that never restarts while it plays, and the counts of
// passengers leaving at the wharf.
#include <gtest/gtest.h>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/carousel/ActivityManagers.h"
#include "activities/carousel/MainPanelManager.h"
#include "activities/panels/ActivityExecutors.h"
#include "common/records/ActivityRecords.h"
#include "common/time/TimeSystem.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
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
#include "online/assetpack/AssetPackSettings.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "progression/ProgressionManagers.h"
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

using AId = MaroviaCommon::ActivityId;
using St = MaroviaCommon::ActivityDetailStatus;
using LSt = MaroviaCommon::LeaderboardStatus;

// Stands in for the content download pop-up. Show does not call the base class, so nothing opens;
// it counts the calls and keeps the arguments of the latest one. Nothing resets itself between
// cases: a test that loops must zero shows, and lastArgs holds the previous call's arguments until
// the next Show.
class RecordingDownload : public GPDownloadUIExecutor {
  SYS_TYPE(RecordingDownload, "Test.HudEntriesDownload", GPDownloadUIExecutor)
 public:
  void Show(const sys::Args& args) override {
    ++shows;
    lastArgs = args;
  }
  int32_t shows = 0;
  sys::Args lastArgs;
};

// Overrides only EnterActivity, so a tap that enters an activity leaves a trace instead of
// switching screens. The rest is inherited, which is why the remaining-time test can call
// ActivityRemainingTimeStr on this object and still exercise the real formatting. fromMain
// reflects the last call alone, while entered keeps them all in order.
class RecordingRotation : public ActivityCarouselManager {
  SYS_TYPE(RecordingRotation, "Test.HudEntriesRotation", ActivityCarouselManager)
 public:
  void EnterActivity(AId id, bool fromMainPage) override {
    entered.push_back(id);
    fromMain = fromMainPage;
  }
  std::vector<AId> entered;
  bool fromMain = false;
};

// Shared setup for the HUD widget tests: a booted save model at level 7, one activity group that
// opens at level 10, and helpers that build bare widgets in code. gtest makes a new fixture for
// each test, so the services below and the save records filled in SetUp start fresh.
class HudEntriesTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    // Taps in a row are not debounced here.
    Utility::GlobalClickedUtils::SetDelay(0);
    // Assigned before Boot so the services are in place when the scope is built. The two recorders
    // are registered under their base types, so code asking for ActivityCarouselManager or
    // GPDownloadUIExecutor receives the recording object; the others are the real classes.
    moreServices = [this](savetest::SaveScope& s) {
      s.Register<ActivityCarouselManager>(rotation).As<Vosk::IExecutor>();
      s.Register(race).As<Vosk::IExecutor>();
      s.Register(packs).As<Vosk::IExecutor>();
      s.Register<GPDownloadUIExecutor>(download).As<Vosk::IExecutor>();
      s.Register(missions).As<Vosk::IExecutor>();
      s.Register(gridEntry).As<Vosk::IExecutor>();
      s.Register(gridEnd).As<Vosk::IExecutor>();
      s.Register(raceEntry).As<Vosk::IExecutor>();
      s.Register(raceEnd).As<Vosk::IExecutor>();
      s.Register(entries).As<Vosk::IExecutor>();
    };
    Boot();
    // Kept below the group's open level of 10, so the level preview has something to wait for: the
    // card shows "Lv.10" and a mask of 0.3.
    Model().PropertySaveData->Lv = 7;
    // The cards and the item counts read these records, so they are created empty here and each
    // test fills in only the numbers it needs. The sailing record is made only when the boot has
    // not already supplied one.
    Model().LeaderboardSaveData = std::make_shared<LeaderboardSaveData>();
    Model().OpenGridActivityData = std::make_shared<OpenGridActivityData>();
    Model().PuzzleMatchData = std::make_shared<PuzzleMatchData>();
    Model().JigsawPuzzleSaveData = std::make_shared<JigsawPuzzleSaveData>();
    if (!Model().SailingSaveData) Model().SailingSaveData = std::make_shared<SailingSaveData>();
    // The group id must match the first argument used in Record, because a card's record leads to
    // this row; the tap test checks that group 10 reaches the entry pop-up.
    AddGroup(10, 10);
    AddInfo(AId::GridBasedGame, MaroviaCommon::ActivityCarouselType::Consumable);
    AddInfo(AId::Leaderboard, MaroviaCommon::ActivityCarouselType::Leaderboard);
    ActivityPropConfig prop;
    prop.ActivityId = AId::GridBasedGame;
    // The item button counts as full from this number upward: 12 and 13 fill the bar, 3 does not.
    prop.PropMax = 12;
    scope->assets->ActivityPropConfigDic.Add(AId::GridBasedGame, std::make_shared<const ActivityPropConfig>(prop));
  }
  // The pack settings are overridden through a static call and would outlive the fixture, so the
  // defaults are put back before the base class tears down. Without this a test that called
  // PackPresent could change where taps lead in a later one.
  void TearDown() override {
    AssetPackSettings::Override(AssetPackSettings{});
    SaveModelTest::TearDown();
  }

  void AddGroup(int32_t groupId, int32_t openLevel) {
    ActivityCarouselConfig row;
    row.GroupId = groupId;
    row.OpenLevel = openLevel;
    scope->assets->ActivityCarouselConfigDic.Add(groupId, std::make_shared<const ActivityCarouselConfig>(row));
  }
  void AddInfo(AId id, MaroviaCommon::ActivityCarouselType type) {
    ActivityCarouselInfo row;
    row.Id = static_cast<int32_t>(id);
    row.Type = type;
    scope->assets->ActivityCarouselInfoDic.Add(row.Id, std::make_shared<const ActivityCarouselInfo>(row));
  }
  // A record in group 10 that stays open for 60 minutes after a preview of 10. The time checks
  // rest on these two lengths: opened 30 minutes ago leaves "30m00s", and a preview begun 5
  // minutes ago leaves "05m00s". Start times are not set here; a test that reads a countdown must
  // assign OpenTimeEx or PreviewTimeEx itself.
  static std::shared_ptr<ActivityDetailSaveData> Record(AId id, St status) {
    return std::make_shared<ActivityDetailSaveData>(10, id, status, 60, 10);
  }

  // Builds a parentless object with the widget on it and hands over the life scope straight away,
  // since the widgets look up their services through it. Init is left to the caller, who must
  // first attach the child parts the widget expects.
  template <class T>
  T* Widget(const char* name = "widget") {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    T* w = go->AddComponent<T>();
    w->SetLifeScope(scope.get());
    return w;
  }
  // Takes any component as the parent and goes through its transform. A transform can be passed as
  // well, which is how MakeCard nests labels inside the countdown and item containers.
  static engine::GameObject* Child(engine::Component* parent, const char* name) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    go->AddComponent<engine::RectTransform>();
    return go;
  }
  static engine::Text* TextChild(engine::Component* parent, const char* name) {
    return Child(parent, name)->AddComponent<engine::Text>();
  }
  static engine::Image* ImageChild(engine::Component* parent, const char* name) {
    return Child(parent, name)->AddComponent<engine::Image>();
  }
  // Wires a card by hand in place of the prefab. Each call gives a separate card, so cases in a
  // loop do not inherit each other's visibility. The nesting matters: hiding countdownCon or
  // propCon also hides the labels inside, and Shown sees that. The two sprites carry distinct
  // names so a test can tell by name which icon was chosen.
  ActivityEntryItem* MakeCard() {
    auto* card = Widget<ActivityEntryItem>("card");
    card->entryBtn = card->gameObject()->AddComponent<engine::Button>();
    card->bgImg = card->gameObject()->AddComponent<engine::Image>();
    card->finishText = TextChild(card, "finish");
    card->openTimeText = TextChild(card, "open");
    card->previewMaskImg = ImageChild(card, "mask");
    // The countdown holds its icon, the preview time and the level label, as on the HUD.
    card->countdownCon = Child(card, "countdown");
    auto* countdown = card->countdownCon->transform();
    card->previewTimeText = TextChild(countdown, "preview");
    card->previewLvText = TextChild(countdown, "lv");
    card->countDownIcon = ImageChild(countdown, "icon");
    card->propCon = Child(card, "props");
    card->propNumText = TextChild(card->propCon->transform(), "num");
    card->tipsCon = Child(card, "tips");
    card->lockedSp = engine::Sprite::Create("locked", {0, 0, 8, 8});
    card->countDownSp = engine::Sprite::Create("clock", {0, 0, 8, 8});
    return card;
  }
  // On screen: active, and so is everything above it.
  static bool Shown(engine::Component* c) { return c->gameObject()->activeInHierarchy(); }
  static bool Shown(engine::GameObject* go) { return go->activeInHierarchy(); }
  // Advances the engine in steps of 0.05 s, so tweens and timers run as they would over frames.
  // The small slack in the condition absorbs float rounding: 1.0 s gives 20 steps, where a sum
  // landing just under 1.0 would otherwise add a 21st.
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }
  // The flag is inverted: a present pack is modelled by turning remote content off, so there is
  // nothing to download. The setting stays until the next override or TearDown.
  void PackPresent(bool present) {
    AssetPackSettings settings;
    settings.remoteContentEnabled = !present;
    AssetPackSettings::Override(settings);
  }

  // Created with the fixture, before SetUp runs, so the registration callback can hand them to the
  // scope. The tests hold the same objects as the widgets and can set flags or read call counts
  // directly.
  std::shared_ptr<RecordingRotation> rotation = std::make_shared<RecordingRotation>();
  std::shared_ptr<LeaderboardSimulateManager> race = std::make_shared<LeaderboardSimulateManager>();
  std::shared_ptr<RemoteAssetPackMgr> packs = std::make_shared<RemoteAssetPackMgr>();
  std::shared_ptr<RecordingDownload> download = std::make_shared<RecordingDownload>();
  std::shared_ptr<MissionManager> missions = std::make_shared<MissionManager>();
  std::shared_ptr<OpenGridEntryUIExecutor> gridEntry = std::make_shared<OpenGridEntryUIExecutor>();
  std::shared_ptr<OpenGridEndUIExecutor> gridEnd = std::make_shared<OpenGridEndUIExecutor>();
  std::shared_ptr<LeaderboardEntryUIExecutor> raceEntry = std::make_shared<LeaderboardEntryUIExecutor>();
  std::shared_ptr<LeaderboardEndUIExecutor> raceEnd = std::make_shared<LeaderboardEndUIExecutor>();
  std::shared_ptr<MainPanelManager> entries = std::make_shared<MainPanelManager>();
};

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
  // A mask of -1 and a null icon mean the stage is not checked for them. The expected 0.3 equals
  // the 3 levels of 10 still to go from level 7, and 0.5 equals 5 minutes left of a 10-minute
  // preview.
  const Case cases[] = {
      {"level preview", St::LvPreview, 0, true, false, false, false, true, false, "Lv.10", 0.3f, "locked"},
      {"timed preview", St::Preview, 5, false, true, false, false, true, false, "05m00s", 0.5f, "clock"},
      {"open", St::Open, 0, false, false, true, false, false, false, "", -1.0f, nullptr},
      {"finished", St::Finish, 0, false, false, false, true, false, true, HudText::Get("Activity_des_finished"), -1.0f,
       nullptr},
  };
  for (const Case& c : cases) {
    ActivityEntryItem* card = MakeCard();
    auto record = Record(AId::GridBasedGame, c.status);
    const sys::DateTime now = TimeSystem::GetLocalTime();
    // The start is worked back from the time that should remain. For the timed preview, 5 - 10
    // puts it 5 minutes in the past, so 5 of the 10 minutes are left.
    record->PreviewTimeEx = std::make_shared<Vosk::DateTimeEx>(now.AddMinutes(c.previewLeftMinutes - 10));
    record->OpenTimeEx = std::make_shared<Vosk::DateTimeEx>(now.AddMinutes(-30));
    card->Init(record);
    EXPECT_EQ(Shown(card->previewLvText.Get()), c.lv) << c.name;
    EXPECT_EQ(Shown(card->previewTimeText.Get()), c.preview) << c.name;
    EXPECT_EQ(Shown(card->openTimeText.Get()), c.open) << c.name;
    EXPECT_EQ(Shown(card->finishText.Get()), c.finish) << c.name;
    EXPECT_EQ(Shown(card->countdownCon.Get()), c.countdown) << c.name;
    EXPECT_EQ(Shown(card->tipsCon.Get()), c.tips) << c.name;
    // Picks the one label this stage shows. The open time is the fallback and is compared
    // separately below, because its text comes from the clock and the table leaves it blank.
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
    EXPECT_EQ(card->BgSpriteName(), "btn_entrance_active_cave_treasure") << c.name;
  }
}

// From one hour up the text switches to hours and minutes and drops the seconds. Hours do not wrap
// at 24: 26 h 7 min 30 s reads "26h07m". Zero and negative spans share the unpadded "0m0s", while
// 59 s is padded to "00m59s".
TEST_F(HudEntriesTest, TheRemainingTimeTextCountsWholeDaysIntoTheHours) {
  struct Case {
    double seconds;
    const char* text;
  };
  const Case cases[] = {{0, "0m0s"}, {-5, "0m0s"}, {59, "00m59s"}, {3599, "59m59s"},
                        {3600, "01h00m"}, {26 * 3600 + 7 * 60 + 30, "26h07m"}};
  for (const Case& c : cases)
    EXPECT_EQ(rotation->ActivityRemainingTimeStr(sys::TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;
}

// The activity record is Open in every case, so the differences come from the race round's own
// status. The pack must be present, since otherwise the tap at the end would lead to the download
// instead of the entry pop-up.
TEST_F(HudEntriesTest, TheRaceCardShowsTheRankPictureAndItsBadgeUntilTapped) {
  PackPresent(true);
  struct Case {
    LSt round;
    int32_t rank;
    const char* picture;
    bool badge;
    bool finishLabel;
  };
  // Ranking counts from 0 and the picture from 1, so rank 0 gives race_1 and rank 2 gives race_3.
  // The rank appears only while the round is open or waiting to end; in the other two states the
  // plain picture is used whatever the rank. The badge belongs to WaitToEnd alone, the finish
  // label to both waiting states.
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
    card->Init(Record(AId::Leaderboard, St::Open));
    EXPECT_EQ(card->BgSpriteName(), c.picture) << static_cast<int>(c.round);
    EXPECT_EQ(Shown(card->tipsCon.Get()), c.badge) << static_cast<int>(c.round);
    EXPECT_EQ(Shown(card->finishText.Get()), c.finishLabel) << static_cast<int>(c.round);
    EXPECT_FALSE(Shown(card->propCon.Get())) << "the race counts no items";
  }
  // The race's rank change raises the badge; a tap takes it down and opens the entry pop-up.
  Model().LeaderboardSaveData->Status = LSt::Open;
  // An open round shows no badge by itself, as the table above proves, so the badge seen below can
  // only come from the rank callback. The assertion before the call stops the test if nothing has
  // subscribed.
  ActivityEntryItem* card = MakeCard();
  card->Init(Record(AId::Leaderboard, St::Open));
  ASSERT_TRUE(race->onPlayerRankChanged);
  race->onPlayerRankChanged();
  EXPECT_TRUE(Shown(card->tipsCon.Get()));
  card->entryBtn->onClick().Invoke();
  EXPECT_FALSE(Shown(card->tipsCon.Get()));
  EXPECT_EQ(raceEntry->ShowCount(), 1);
}

// The cases fix the order of the decisions. A missing pack wins even when the page was seen
// before; then a finished or closed activity goes to its end pop-up, also regardless of the page;
// then a seen page enters the activity directly, even in preview; what remains gets the entry
// pop-up.
TEST_F(HudEntriesTest, ATapLeadsToTheDownloadTheEndPopUpTheActivityOrItsEntryPopUp) {
  struct Case {
    const char* name;
    bool pack;
    St status;
    bool hadOpenPage;
    int32_t downloads, ends, enters, entryPopUps;
  };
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
    download->shows = 0;
    // The pop-ups' counters run on through the whole loop, so each case compares against the value
    // before its tap. The recorders are simply reset.
    const int32_t endsBefore = gridEnd->ShowCount(), entriesBefore = gridEntry->ShowCount();
    rotation->entered.clear();
    ActivityEntryItem* card = MakeCard();
    auto record = Record(AId::GridBasedGame, c.status);
    record->HadOpenPage = c.hadOpenPage;
    card->Init(record);
    card->entryBtn->onClick().Invoke();
    EXPECT_EQ(download->shows, c.downloads) << c.name;
    EXPECT_EQ(gridEnd->ShowCount() - endsBefore, c.ends) << c.name;
    EXPECT_EQ(static_cast<int32_t>(rotation->entered.size()), c.enters) << c.name;
    EXPECT_EQ(gridEntry->ShowCount() - entriesBefore, c.entryPopUps) << c.name;
    if (c.downloads) {
      EXPECT_EQ(sys::ArgAt<AssetDeliveryType>(download->lastArgs, 0), AssetDeliveryType::Remote_Activity);
    }
    // The extra check for an empty list keeps front() valid when the count expectation above has
    // failed, because EXPECT does not end the test.
    if (c.enters && !rotation->entered.empty()) {
      EXPECT_EQ(rotation->entered.front(), AId::GridBasedGame);
      EXPECT_TRUE(rotation->fromMain);
    }
    if (c.entryPopUps) {
      // Must be an assertion, as the next lines read both arguments by position. The first has to
      // be the very record the card was given, not a copy, and the second the row of its group.
      ASSERT_EQ(gridEntry->LastArgs().size(), 2u);
      EXPECT_EQ(sys::ArgAt<std::shared_ptr<ActivityDetailSaveData>>(gridEntry->LastArgs(), 0), record);
      const auto* group = sys::ArgAt<const ActivityCarouselConfig*>(gridEntry->LastArgs(), 1);
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(group->GroupId, 10);
    }
  }
}

// Visibility and text are separate rules: the number is written even while its container is
// hidden, so the text is checked in every case, including zero items and the preview.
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
    // The counters of the other activities are zeroed, so a card reading the wrong one would show
    // 0. The jigsaw has no number of its own: its count is the length of the fragment list, and
    // four entries with the same id count as 4.
    Model().OpenGridActivityData->ShovelNum = c.id == AId::GridBasedGame ? c.count : 0;
    Model().PuzzleMatchData->BottleNum = c.id == AId::PuzzleMatch ? c.count : 0;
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
  // ActivityIndex 1 points past the closed activity to the open one, so group 10 gets a card.
  // Group 11 points at a closed activity and gets none, which leaves exactly one card for two
  // groups.
  group->Activities = {Record(AId::PuzzleMatch, St::Close), open};
  group->ActivityIndex = 1;
  auto closed = std::make_shared<ActivityCarouselGroupData>(11);
  closed->Activities = {Record(AId::MergeActivity, St::Close)};
  closed->ActivityIndex = 0;
  Model().ActivityCarouselSaveData->GroupDic.Add(10, group);
  Model().ActivityCarouselSaveData->GroupDic.Add(11, closed);
  entries->SetUpEntryItem(container, templ->gameObject());
  ASSERT_EQ(entries->EntryItems().size(), 1u) << "a closed activity gets no card";
  ActivityEntryItem* card = entries->EntryItems().front().Get();
  // The template serves only as a pattern: it is hidden, and the card on show is a separate
  // object.
  ASSERT_NE(card, templ);
  EXPECT_FALSE(templ->gameObject()->activeSelf());
  EXPECT_TRUE(container->gameObject()->activeSelf());
  EXPECT_EQ(card->openTimeText->text(), "30m00s");
  // The cards follow the clock once a second while the game is load-ready.
  MaroviaManager::I().LoadReady = true;
  // A minute and a half later, as the card reads it.
  open->OpenTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddSeconds(-31.5 * 60));
  // Half a second is not enough for a refresh, so the card keeps the old text although the start
  // time has already moved. The second half completes the second, and 60 - 31.5 minutes then reads
  // "28m30s".
  entries->Update(0.5f);
  EXPECT_EQ(card->openTimeText->text(), "30m00s");
  entries->Update(0.5f);
  EXPECT_EQ(card->openTimeText->text(), "28m30s");
  // A rebuild reuses the pooled card.
  entries->RefreshGroupsActivity(false);
  ASSERT_EQ(entries->EntryItems().size(), 1u);
  EXPECT_EQ(entries->EntryItems().front().Get(), card);
  // With nothing left to show the container hides.
  group->Activities[1]->Status = St::Close;
  // The record just closed is the one the card was showing, so group 10 now points at a closed
  // activity like group 11, and the rebuild leaves no card.
  entries->RefreshGroupsActivity(false);
  EXPECT_TRUE(entries->EntryItems().empty());
  EXPECT_FALSE(container->gameObject()->activeSelf());
}

TEST_F(HudEntriesTest, TheItemButtonFillsAtTheMaximumAndNeverDrawsBelowATenth) {
  auto* button = Widget<ActivityEventBtn>("items");
  button->gameObject()->AddComponent<engine::Button>();
  button->Progress = ImageChild(button, "bar");
  button->maxImage = ImageChild(button, "full");
  button->EventNum = TextChild(button, "num");
  button->tagTips = Child(button, "tag");
  button->eventView = Child(button, "bubble")->transform();
  button->Init();
  // Init already draws the minimum fill, before any progress is known.
  EXPECT_FLOAT_EQ(button->Progress->fillAmount(), 0.1f);
  EXPECT_FALSE(Shown(button->eventView.Get()));
  // Before an activity is shown nothing changes, and a tap does nothing.
  button->RefreshMergeUI(12);
  button->RefreshProgress(0.5f);
  button->OnClick();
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
  // The maximum of 12 comes from the row added in SetUp. A full count overrides progress: 12 items
  // at 0.02 still fill the bar. Below the maximum, 0.02 is raised to 0.1 while 0.6 is drawn as it
  // is. Going from 12 to 3 on the same button also shows that the tag and the full picture are
  // taken down again.
  const Case cases[] = {{12, 0.02f, 1.0f, true}, {12, 0.5f, 1.0f, true}, {3, 0.02f, 0.1f, false},
                        {3, 0.6f, 0.6f, false}, {13, 0.0f, 1.0f, true}};
  for (const Case& c : cases) {
    // The count goes first because the progress call depends on it: applied last, it must not
    // lower a bar that the count has filled.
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
  scope->assets->BuildingInfoDic.Set(row.Id, std::make_shared<const BuildingConfig>(row));
  BuildingManager::I().Init(nullptr, scope.get(), nullptr);
  auto* deck = engine::GameObject::Create("Foredeck")->AddComponent<Foredeck>();
  // The save data is attached before the building is registered, and Show then reads the item
  // count from it. No refresh call follows, so the 12, the full bar and the tag all come from Show
  // alone.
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
  button->Show(static_cast<int32_t>(AId::GridBasedGame));
  EXPECT_EQ(button->EventNum->text(), "12");
  EXPECT_FLOAT_EQ(button->Progress->fillAmount(), 1.0f);
  EXPECT_TRUE(Shown(button->tagTips.Get()));
  // Without a camera to move the foredeck calls back at once: the prompt pops, holds and goes.
  button->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
  EXPECT_TRUE(Shown(button->eventView.Get()));
  EXPECT_EQ(button->EventNameText->text(), HudText::Get("OpenBox_des_prompt3"));
  // The two checks, at 1.0 s and 2.0 s after the tap, bracket the moment the prompt goes away.
  Run(1.0f);
  EXPECT_TRUE(Shown(button->eventView.Get()));
  Run(1.0f);
  EXPECT_FALSE(Shown(button->eventView.Get())) << "hidden 1.8 s after the tap";
}

TEST_F(HudEntriesTest, TheMissionBadgeDoesNotRestartWhilePlaying) {
  auto* button = Widget<MissionBtn>("missions");
  button->completeView = Child(button, "badge")->transform();
  button->tips = Child(button, "dot");
  button->Init(nullptr);
  // Playing again begins at scale 0, as the last lines show. A scale still at 1 right after the
  // second notice therefore proves the running animation was left alone.
  button->ShowComplete();
  EXPECT_TRUE(Shown(button->completeView.Get()));
  Run(1.0f);  // held at full size
  EXPECT_FLOAT_EQ(button->completeView->localScale().x, 1.0f);
  button->ShowComplete();
  EXPECT_FLOAT_EQ(button->completeView->localScale().x, 1.0f) << "a second notice does not restart the badge";
  // Had the second notice restarted the badge, only 1.2 s of it would have played by now.
  Run(1.2f);  // 2.2 s since the first notice: shrunk and hidden
  EXPECT_FALSE(Shown(button->completeView.Get()));
  EXPECT_FALSE(button->IsCompletePlaying());
  button->ShowComplete();
  EXPECT_TRUE(Shown(button->completeView.Get()));
  EXPECT_FLOAT_EQ(button->completeView->localScale().x, 0.0f) << "after it ends a notice plays it again";
}

TEST_F(HudEntriesTest, TheRedDotFollowsCoinsDiamondsAndCertificatesOnly) {
  auto* button = Widget<MissionBtn>("missions");
  button->tips = Child(button, "dot");
  int32_t taps = 0;
  // The button is attached before Init, which receives the tap callback and connects the two.
  button->btn = button->gameObject()->AddComponent<engine::Button>();
  button->Init([&taps] { ++taps; });
  EXPECT_FALSE(Shown(button->tips.Get()));
  button->btn->onClick().Invoke();
  EXPECT_EQ(taps, 1);
  // The flag alone does not redraw the dot; that happens when a watched value changes. The
  // investment case has to come first, while the dot is still off, or ignoring it could not be
  // told from lighting it.
  missions->showReddot = true;
  struct Case {
    const char* name;
    std::function<void()> change;
    bool dot;
  };
  const Case cases[] = {
      {"investment is ignored", [this] { Model().AddInvest(1, MaroviaCommon::AddPropertyType::None, ""); }, false},
      {"certificates", [this] { Model().AddEmployeeCertificate(1, MaroviaCommon::AddPropertyType::None, ""); }, true},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(Shown(button->tips.Get()), c.dot) << c.name;
  }
  // The same rule in the other direction: with the flag down, the dot left on by the certificates
  // goes out only because the coin change makes the button look again.
  missions->showReddot = false;
  Model().AddCoin(5, MaroviaCommon::AddPropertyType::None, false, "");
  EXPECT_FALSE(Shown(button->tips.Get())) << "coins";
}

// RefreshUI gathers passengers by star level in visitorDic and RefreshUIShow puts the totals on
// screen, so several passengers can be collected before one display. At sea the first call records
// nothing, which leaves the second nothing to show.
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
  // Three passengers of level 1 and one of level 3 give "3" and "1". Level 0 has no label and does
  // not disturb the others, and the two-star label stays hidden for want of a count.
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
  counter->RefreshUI(2);
  counter->RefreshUIShow();
  EXPECT_EQ(counter->twoStar->text(), "1");
  EXPECT_EQ(counter->oneStar->text(), "3");
  // Once the display ends the counts are cleared with it, so the next group of passengers starts
  // from zero instead of adding to this one.
  Run(3.3f);
  EXPECT_FALSE(Shown(counter));
  EXPECT_TRUE(counter->visitorDic.empty());
}

// Runs the bundled prefab instead of hand-built widgets, so it covers two things the other tests
// cannot: that the template's references are filled in, and that each panel message reaches the
// right widget.
TEST_F(HudEntriesTest, TheHudTemplateRoutesItsMessagesToTheEntries) {
  auto tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/MainPanel.prefab");
  ASSERT_TRUE(tpl);
  engine::GameObject* root = tpl->Instantiate();
  auto* panel = root->GetComponent<MainPanel>();
  ASSERT_TRUE(panel);
  // The prefab is instantiated directly here, so the scope has to be handed to its components and
  // to the panel by hand, before the Init calls below use it.
  for (auto* mono : root->GetComponentsInChildren<Vosk::MonoBase>(true)) mono->SetLifeScope(scope.get());
  panel->ThisScope = scope.get();
  ASSERT_TRUE(panel->missionBtn && panel->disembarkCon && panel->eventBtnControl);
  ActivityEventBtn* items = panel->eventBtnControl->activityEventBtn.Get();
  ASSERT_TRUE(items);
  panel->missionBtn->Init(nullptr);
  panel->disembarkCon->Init();
  items->Init();
  // Sends a message the way the panel receives it, as a number with positional arguments. The
  // callers spell out the argument types, such as int32_t{2} and 0.02f, because the values are
  // read back by type.
  auto send = [panel](MainPanelMsg msg, sys::Args args) { panel->Invoke(static_cast<int32_t>(msg), args); };
  // A passenger leaving at the wharf shows at once while the whole HUD is shown.
  Model().SailingSaveData->IsAtWharf = true;
  // One message both counts the passenger and shows the counter, the two steps the counter's own
  // test calls separately.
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
