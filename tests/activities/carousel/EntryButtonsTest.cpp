// The HUD's activity entry buttons: one per entry in group order, the column's order and
// visibility, and the one-second clock with its race minutes and saves.
#include <gtest/gtest.h>

#include "activities/carousel/RotationWorld.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/state/MaroviaManager.h"
#include "ui/hud/activity/ActivityEntryItem.h"

namespace Marovia::rotationtest {
namespace {

// Both objects are made before each test, but the buttons are not: a test first places its current
// activities and seasonal buttons, then calls SetUpButtons, so the first build already sees them.
class EntryButtonsTest : public RotationTest {
 protected:
  void SetUp() override {
    RotationTest::SetUp();
    SetLevel(0);  // no group is opened by the set-up
    container = engine::GameObject::Create("activityBtnsCon")->AddComponent<engine::RectTransform>();
    auto* templ = engine::GameObject::Create("activityEntryObj");
    templ->AddComponent<engine::RectTransform>();
    templ->AddComponent<ActivityEntryItem>();
    templObj = templ;
  }
  void SetUpButtons() { entries->SetUpEntryItem(container, templObj); }
  // Reads the order of the entry list, while ChildNames reads the order of the column's children,
  // so the two together tie the list to what is shown.
  std::vector<AId> ButtonIds() const {
    std::vector<AId> ids;
    for (const auto& item : entries->EntryItems()) ids.push_back(item.Get()->ActivityData->Id);
    return ids;
  }
  std::vector<std::string> ChildNames() const {
    std::vector<std::string> names;
    for (int32_t i = 0; i < container->childCount(); ++i) {
      engine::GameObject* child = container->GetChild(i)->gameObject();
      // Inactive children are skipped, so a hidden button does not count as shown. Entry buttons
      // are reported as "entry", whatever their object is called, and other children by their own
      // name.
      if (child->activeSelf()) names.push_back(child->GetComponent<ActivityEntryItem>() ? "entry" : child->name());
    }
    return names;
  }
  // Passes the frame time straight to Update, so gathered time depends on these numbers and not on
  // how long the test runs.
  void Frames(int32_t count, float seconds) {
    for (int32_t i = 0; i < count; ++i) entries->Update(seconds);
  }

  engine::RectTransform* container = nullptr;
  engine::GameObject* templObj = nullptr;
};

TEST_F(EntryButtonsTest, OneButtonPerEntryGroupsByIdFinishedEntriesFirstSeasonalButtonsLast) {
  // Added before HalloweenBtn yet expected after it, so the order of the seasonal buttons cannot
  // come from the order in which they joined the column.
  engine::GameObject::Create("TimePassCardBtn")->transform()->SetParent(container, false);
  engine::GameObject::Create("HalloweenBtn")->transform()->SetParent(container, false);
  Current(AId::Leaderboard, St::Open, 1);  // group 2 saved first
  auto grid = Current(AId::GridBasedGame, St::Finish, 90);
  Current(AId::PuzzleMatch, St::Preview, 1);
  SetUpButtons();
  EXPECT_EQ(ButtonIds(), (std::vector<AId>{AId::GridBasedGame, AId::PuzzleMatch, AId::Leaderboard}));
  EXPECT_EQ(ChildNames(), (std::vector<std::string>{"entry", "entry", "entry", "HalloweenBtn", "TimePassCardBtn"}));
  // A rebuild reuses the buttons.
  const ActivityEntryItem* first = entries->EntryItems().front().Get();
  entries->InitEntryItems();
  // The rebuild hands the existing buttons out in another order: the one that was first now stands
  // last. Code holding a button across a rebuild must not assume that it still shows the same
  // activity.
  EXPECT_EQ(entries->EntryItems().back().Get(), first);
}

TEST_F(EntryButtonsTest, TheColumnStaysVisibleWithOnlySeasonalButtons) {
  SetUpButtons();
  EXPECT_FALSE(container->gameObject()->activeSelf()) << "nothing to show";
  // Joining the column does not by itself re-evaluate its visibility here; the test calls
  // InitEntryItems for that.
  engine::GameObject::Create("ChristmasEntryBtn")->transform()->SetParent(container, false);
  entries->InitEntryItems();
  EXPECT_TRUE(entries->EntryItems().empty());
  EXPECT_TRUE(container->gameObject()->activeSelf());
}

TEST_F(EntryButtonsTest, TheClockTicksOnceAFullSecondHasGatheredAndDropsTheSurplus) {
  Current(AId::Leaderboard, St::Open, 1);
  SetUpButtons();
  race->canAddPoints = true;
  auto& record = *Model().LeaderboardSaveData;
  MaroviaManager::I().LoadReady = false;
  // Two seconds pass before the game is ready. They must not be stored up either: otherwise the
  // first ready frame would tick and the check for 0 after 0.8 s would fail.
  Frames(5, 0.4f);
  EXPECT_EQ(record.OnlineTimer, 0) << "nothing counts before the game is load-ready";
  MaroviaManager::I().LoadReady = true;
  Frames(2, 0.4f);
  EXPECT_EQ(record.OnlineTimer, 0);
  Frames(1, 0.4f);
  EXPECT_EQ(record.OnlineTimer, 1) << "the third frame of 0.4 s ticks";
  // Since the last tick 0.8 s have gathered. With the surplus of 0.2 s carried over, these two
  // frames would have made up a full second and ticked.
  Frames(2, 0.4f);
  EXPECT_EQ(record.OnlineTimer, 1) << "the 0.2 s past the tick were dropped";
  Frames(1, 0.4f);
  EXPECT_EQ(record.OnlineTimer, 2);
}

TEST_F(EntryButtonsTest, TheRaceGainsAMinuteEverySixtyCountedSecondsAndIsSavedEveryTen) {
  Current(AId::Leaderboard, St::Open, 1);
  SetUpButtons();
  MaroviaManager::I().LoadReady = true;
  race->canAddPoints = true;
  auto& record = *Model().LeaderboardSaveData;
  // Reads the timer from the save file, not from the live record, so it shows what was really
  // written. The offset 14 is the length of the quoted key with its colon; -1 means the key is
  // absent.
  const auto savedTimer = [&] {
    const std::string text = ReadText(FileOf(LeaderboardSaveData::SaveKey));
    const auto at = text.find("\"OnlineTimer\":");
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + 14));
  };
  Frames(9, 1.0f);
  EXPECT_NE(savedTimer(), 9);
  Frames(1, 1.0f);
  EXPECT_EQ(savedTimer(), 10);
  // With the ten seconds before, this makes 59 counted seconds, one short of a minute. The next
  // frame adds the minute and puts the timer back to 0.
  Frames(49, 1.0f);
  EXPECT_EQ(race->onlineMinutes, 0);
  Frames(1, 1.0f);
  EXPECT_EQ(race->onlineMinutes, 1);
  EXPECT_EQ(record.OnlineTimer, 0);
  // While the race may not gain points nothing counts.
  race->canAddPoints = false;
  // Seventy seconds would be enough for another minute, so an unchanged timer and minute count
  // show that the seconds were ignored, not merely unfinished.
  Frames(70, 1.0f);
  EXPECT_EQ(record.OnlineTimer, 0);
  EXPECT_EQ(race->onlineMinutes, 1);
}

TEST_F(EntryButtonsTest, TheClockHandsTheRotationEveryGroupWhoseShownEntryReachedABoundary) {
  SetLevel(5);
  auto grid = Current(AId::GridBasedGame, St::Open, 59.99);
  Model().OpenGridActivityData->ShovelNum = 3;
  Current(AId::Leaderboard, St::Open, 1);
  SetUpButtons();
  MaroviaManager::I().LoadReady = true;
  // 59.99 and 0.05 make 60.04 minutes, just past the activity's hour. The single frame of 1.0 s
  // that follows is a full tick, which is when the boundary is noticed.
  Minutes(0.05);
  Frames(1, 1.0f);
  EXPECT_EQ(grid->Status, St::Finish) << "its hour ran out during the second";
  EXPECT_EQ(ButtonIds(), (std::vector<AId>{AId::GridBasedGame, AId::PuzzleMatch, AId::Leaderboard}))
      << "the buttons were rebuilt with the next activity";
  // The race, one minute in, has reached no boundary, so its group keeps its single open entry
  // while the other group moves on.
  EXPECT_EQ(GroupStatuses(2), std::vector<St>{St::Open});
}

}  // namespace
}  // namespace Marovia::rotationtest
