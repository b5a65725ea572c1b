#include <algorithm>

#include "activities/griddig/GridActivityContent.h"
#include "activities/module/ActivityAssetsManager.h"
#include "framework/scope/ILifeScope.h"
#include "common/records/ActivityRecords.h"
#include "common/i18n/I18n.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

constexpr const char* GridPanel = "OpenGridActivityPanel(Clone)";

class GridDigPlayTest : public PlayTest {
 protected:
  // From the fixture's launch to the board of the level in play, with the rule picture and the
  // sign-in dealt with; `prepare` changes the grid dig's record first.
  void EnterBoard(const std::function<void(Marovia::OpenGridActivityData&)>& prepare = nullptr) {
    Start("grid-dig-open");
    // The day's sign-in comes first when the save's day has passed.
    if (RunUntil([&] { return PanelOpen("SignDayPanel"); }, 10.0)) {
      TapWhenShown("SignDayPanel(Clone)/content/CloseBtn");
      ASSERT_TRUE(RunUntil([&] { return !PanelOpen("SignDayPanel"); }, 5.0));
    }
    EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
    if (prepare) prepare(Grid());
    Enter();
  }
  void Enter() {
    TapWhenShown("activityEntry_GridBasedGame");
    ASSERT_TRUE(RunUntil([&] { return Shown(std::string(GridPanel) + "/boardCon"); }, 10.0)) << "the board never opened";
    Run(0.2);
    if (Shown(std::string(GridPanel) + "/rulePicBtn")) TapWhenShown(std::string(GridPanel) + "/rulePicBtn");
  }
  Marovia::OpenGridActivityData& Grid() const { return *Save().OpenGridActivityData; }
  static Marovia::GridActivityContent* Board() {
    Marovia::GridActivityContent* found = nullptr;
    engine::Scene::ForEachComponent(false, [&](engine::Component* c) {
      auto* board = dynamic_cast<Marovia::GridActivityContent*>(c);
      if (!board || !board->gameObject()->activeInHierarchy()) return true;
      found = board;
      return false;
    });
    return found;
  }
  bool Idle() const { return !Shown(std::string(GridPanel) + "/clickMask"); }
  // Taps cell `n` and waits until its presentation has ended.
  void Dig(int32_t n, double maxSeconds = 12.0) {
    TapWhenShown("gridCell_" + std::to_string(n));
    ASSERT_TRUE(RunUntil([&] { return Idle(); }, maxSeconds)) << "cell " << n << " keeps the board blocked";
  }
  float CellAlpha(int32_t n) const {
    auto* board = Board();
    if (!board || n < 0 || static_cast<size_t>(n) >= board->Cells().size()) return -1.0f;
    engine::Image* img = board->Cells()[static_cast<size_t>(n)].Get();
    return img ? img->color().a : -1.0f;
  }
  MaroviaCommon::ActivityDetailStatus GridStatus() const {
    for (const auto& [id, group] : Save().ActivityCarouselSaveData->GroupDic)
      for (const auto& entry : group->Activities)
        if (entry && entry->Id == MaroviaCommon::ActivityId::GridBasedGame) return entry->Status;
    return MaroviaCommon::ActivityDetailStatus::Close;
  }
};

// The player digs level 1 to its end: a cell without a gem costs a shovel and finds nothing, a dug
// cell costs nothing, each gem is found on its last cell and flies into the door; the last gem
// unlocks chest 0, opens the door and brings the 5 x 5 board of level 2 under a mask that blocks
// every tap until the next door is ready. The chest opens in its view at a tap once it jumps,
// pays its coins and cannot be opened again. Leaving in the middle of level 2 and entering again
// shows the same layout, the dug cells dug and the found gem in the door, not on the board.
TEST_F(GridDigPlayTest, TheFirstLevelOpensChestZeroAndLevelTwoSurvivesLeaving) {
  EnterBoard([](Marovia::OpenGridActivityData& grid) { grid.ShovelNum = 30; });
  EXPECT_TRUE(Save().TutorialData->ActivityOpenGrid) << "closing the rule picture starts the tutorial once";
  EXPECT_FALSE(Grid().isFistEnterPanel);
  auto* board = Board();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->GetGridBg()->sizeDelta().x, 4 * 62 + 328);
  EXPECT_FLOAT_EQ(Marovia::GridActivityContent::CellSize(4), 138.0f);
  EXPECT_FLOAT_EQ(Marovia::GridActivityContent::CellSize(6), 112.7f) << "rounded up to one decimal";
  EXPECT_EQ(board->Cells().size(), 16u);
  EXPECT_EQ(board->GemTrans().size(), 4u);
  EXPECT_EQ(TextOf(std::string(GridPanel) + "/boxList/openBtn1/level"), "Lv2");

  Dig(5);
  EXPECT_EQ(Grid().ShovelNum, 29);
  EXPECT_EQ(CellAlpha(5), 0.0f);
  TapWhenShown("gridCell_5");
  Run(0.5);
  EXPECT_EQ(Grid().ShovelNum, 29) << "a dug cell costs nothing";
  TapWhenShown("gridCell_1");
  Run(0.05);
  EXPECT_FALSE(Idle()) << "the mask blocks taps while the shovel digs";
  ASSERT_TRUE(RunUntil([&] { return Idle(); }, 5.0));
  EXPECT_EQ(Grid().completeCount, 0) << "one of its two cells";
  Dig(0);
  EXPECT_EQ(Grid().completeCount, 1);
  EXPECT_TRUE(Shown("slot0/gem")) << "the found gem sits in its door slot";
  for (int32_t n : {11, 7, 3, 13, 12, 9, 8, 15}) Dig(n);
  EXPECT_EQ(Grid().lv, 1);
  TapWhenShown("gridCell_14");
  Run(0.1);
  EXPECT_EQ(Grid().lv, 2) << "the level moves on before any presentation";
  EXPECT_EQ(*Grid().OpenBoxState.Find(0), Marovia::BoxState::Unlock);
  ASSERT_TRUE(RunUntil([&] { return Idle(); }, 20.0)) << "the level change never ends";
  EXPECT_FALSE(Grid().isRefreshData);
  ASSERT_EQ(Grid().GemOccupyIndex.size(), 5u) << "level 2 is laid out";
  EXPECT_TRUE(Shown("gridCell_24"));
  EXPECT_FALSE(Shown("gridCell_25"));
  EXPECT_EQ(board->GetGridBg()->sizeDelta().x, 5 * 62 + 328);
  // One pit per gem, of its rectangle: the 2x3 gem's pit is two cells wide and three high.
  const auto& second = Grid().GemOccupyIndex[1];
  ASSERT_EQ(second.size(), 6u);
  auto* pit = board->Pits()[static_cast<size_t>(second.front())].Get();
  ASSERT_NE(pit, nullptr);
  const float cell = Marovia::GridActivityContent::CellSize(5);
  EXPECT_FLOAT_EQ(pit->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta().x, 2 * cell);
  EXPECT_FLOAT_EQ(pit->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta().y, 3 * cell);
  EXPECT_FALSE(board->Pits()[static_cast<size_t>(second.back())]->gameObject()->activeSelf());
  EXPECT_EQ(TextOf(std::string(GridPanel) + "/boxList/openBtn0/level"),
            StagioSDK::I18n::Instance().GetTextOrNull("Activity_button_open").value_or("?"));

  const Marovia::BigNum before = Coins();
  TapWhenShown(std::string(GridPanel) + "/boxList/openBtn0");
  EXPECT_EQ(*Grid().OpenBoxState.Find(0), Marovia::BoxState::Claimed);
  EXPECT_GT(Coins().ToDouble(), before.ToDouble()) << "the chest pays at the tap";
  TapWhenShown(std::string(GridPanel) + "/chestView/dim");
  Run(0.3);
  EXPECT_FALSE(PanelOpen("GetRewardPanel")) << "a tap before the jumps does nothing";
  Run(1.5);
  TapWhenShown(std::string(GridPanel) + "/chestView/dim");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("GetRewardPanel"); }, 5.0)) << "the opened chest presents nothing";
  EXPECT_FALSE(Shown(std::string(GridPanel) + "/chestView"));
  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("GetRewardPanel"); }, 5.0));
  EXPECT_TRUE(Shown(std::string(GridPanel) + "/boxList/openBtn0/yesImage"));
  const Marovia::BigNum paid = Coins();
  TapWhenShown(std::string(GridPanel) + "/boxList/openBtn0");
  Run(0.5);
  EXPECT_EQ(Coins().ToDouble(), paid.ToDouble()) << "an opened chest never pays again";

  const std::vector<std::vector<int32_t>> layout = Grid().GemOccupyIndex;
  for (int32_t n : layout[0]) Dig(n);
  Dig(layout[1].front());
  const std::vector<int32_t> dug = Grid().EliminateGrid;
  TapWhenShown(std::string(GridPanel) + "/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return Shown("activityEntry_GridBasedGame"); }, 5.0))
      << "the ship is not back";
  Enter();
  EXPECT_EQ(Grid().GemOccupyIndex, layout) << "the layout is not chosen again";
  EXPECT_EQ(Grid().EliminateGrid, dug);
  for (int32_t n : dug) EXPECT_EQ(CellAlpha(n), 0.0f) << n;
  EXPECT_EQ(CellAlpha(layout[2].front()), 1.0f);
  ASSERT_NE(Board(), nullptr);
  ASSERT_EQ(Board()->GemTrans().size(), 5u);
  EXPECT_FALSE(Board()->GemTrans()[0]->gameObject()->activeSelf()) << "a found gem shows in the door only";
  EXPECT_TRUE(Board()->GemTrans()[1]->gameObject()->activeSelf());
  EXPECT_TRUE(Shown("slot0/gem"));
}

// Without shovels a tap on the board only opens the props pop-up; its diamond purchase adds ten
// shovels, which fly to the counter while it rolls up to the new count.
TEST_F(GridDigPlayTest, WithoutShovelsATapOnlyOpensThePropsPopUpWhoseDiamondsBuyMore) {
  EnterBoard([](Marovia::OpenGridActivityData& grid) { grid.ShovelNum = 0; });
  TapWhenShown("gridCell_0");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("ActivityNotEnoughPanel"); }, 5.0)) << "no props pop-up";
  EXPECT_TRUE(Grid().EliminateGrid.empty());
  EXPECT_EQ(Board()->ShownShovelNum(), 0);
  TapWhenShown("ActivityNotEnoughPanel(Clone)/content/ItemContent/buyRow/adBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("ActivityNotEnoughPanel"); }, 5.0));
  EXPECT_EQ(Grid().ShovelNum, 10);
  ASSERT_TRUE(RunUntil([&] { return TextOf(std::string(GridPanel) + "/boardCon/shovelBtn/shovelNumText") == "10"; }, 3.0))
      << "the counter does not roll to the new count";
  Dig(0);
  EXPECT_EQ(Grid().ShovelNum, 9);
}

// At the closed final state the board has no cells and its buy button does nothing; opening the
// last chest while the activity is open clears the shovels and ends the activity, the screen
// staying open. A level left during its change is repaired on the next opening.
TEST_F(GridDigPlayTest, TheLastChestEndsTheActivityAndTheClosedBoardTakesNoTaps) {
  EnterBoard([](Marovia::OpenGridActivityData& grid) {
    grid.lv = 5;
    grid.isMaxLv = true;
    grid.GemOccupyIndex.clear();
    for (int32_t i = 0; i < 4; ++i) *grid.OpenBoxState.Find(i) = Marovia::BoxState::Claimed;
    *grid.OpenBoxState.Find(4) = Marovia::BoxState::Unlock;
  });
  EXPECT_FALSE(Shown("gridCell_0"));
  EXPECT_TRUE(Shown(std::string(GridPanel) + "/boardCon/endActivity"));
  TapWhenShown(std::string(GridPanel) + "/boardCon/addShovelBtn");
  Run(0.5);
  EXPECT_FALSE(PanelOpen("ActivityNotEnoughPanel")) << "the buy button is inert once the board has closed";
  TapWhenShown(std::string(GridPanel) + "/boxList/openBtn4");
  EXPECT_EQ(Grid().ShovelNum, 0) << "the shovels are cleared";
  EXPECT_NE(GridStatus(), MaroviaCommon::ActivityDetailStatus::Open) << "the activity has ended";
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("GetRewardPanel"); }, 10.0)) << "the chest opens by itself after its jumps";
  EXPECT_TRUE(Shown(std::string(GridPanel) + "/boxList"));
}

TEST_F(GridDigPlayTest, ALevelLeftDuringItsChangeIsClearedWhenTheBoardOpens) {
  EnterBoard([](Marovia::OpenGridActivityData& grid) {
    grid.lv = 2;
    grid.isRefreshData = true;
    grid.completeCount = 4;
    grid.EliminateGrid = {0, 1, 3, 7, 11, 8, 9, 12, 13, 14, 15};
    *grid.OpenBoxState.Find(0) = Marovia::BoxState::Unlock;
  });
  EXPECT_FALSE(Grid().isRefreshData);
  EXPECT_TRUE(Grid().EliminateGrid.empty());
  EXPECT_EQ(Grid().completeCount, 0);
  EXPECT_EQ(Grid().GemOccupyIndex.size(), 5u) << "level 2 is laid out afresh";
  EXPECT_TRUE(Shown("gridCell_24"));
}

// Once the activity's time has run out (status Finish) the board stays playable: the shovel
// bubble says the cave has closed, the last chest opens without ending anything more or taking the
// shovels, and leaving (here by the back key) asks for confirmation first.
TEST_F(GridDigPlayTest, AFinishedActivityKeepsItsShovelsAndAsksBeforeLeaving) {
  EnterBoard([](Marovia::OpenGridActivityData& grid) {
    for (int32_t i : {0, 1, 2, 4}) *grid.OpenBoxState.Find(i) = Marovia::BoxState::Claimed;
    *grid.OpenBoxState.Find(3) = Marovia::BoxState::Unlock;
  });
  for (const auto& [id, group] : Save().ActivityCarouselSaveData->GroupDic)
    for (const auto& entry : group->Activities)
      if (entry && entry->Id == MaroviaCommon::ActivityId::GridBasedGame) entry->Status = MaroviaCommon::ActivityDetailStatus::Finish;
  TapWhenShown(std::string(GridPanel) + "/boardCon/shovelBtn");
  Run(0.2);
  EXPECT_EQ(TextOf(std::string(GridPanel) + "/boardCon/shovelDes/shovelDesText"),
            StagioSDK::I18n::Instance().GetTextOrNull("OpenBox_des_prompt2").value_or("?"));
  Run(2.5);
  EXPECT_FALSE(Shown(std::string(GridPanel) + "/boardCon/shovelDes")) << "the bubble shrinks away";
  TapWhenShown(std::string(GridPanel) + "/boxList/openBtn3");
  EXPECT_EQ(*Grid().OpenBoxState.Find(3), Marovia::BoxState::Claimed);
  EXPECT_EQ(Grid().ShovelNum, 12) << "a finished activity keeps its shovels for the end pop-up";
  EXPECT_EQ(GridStatus(), MaroviaCommon::ActivityDetailStatus::Finish);
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("GetRewardPanel"); }, 10.0));
  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("GetRewardPanel"); }, 5.0));
  // The back key, outside a tutorial, leaves as the close button does.
  Back();
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("CloseActivityPanel"); }, 5.0)) << "no confirmation before leaving";
  EXPECT_TRUE(Shown(std::string(GridPanel) + "/boardCon"));
  TapWhenShown("CloseActivityPanel(Clone)/content/exitBtn");
  // Back on the ship, the finished activity settles with its end pop-up.
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("OpenGridEndPanel"); }, 5.0)) << ::testing::PrintToString(OpenPanels());
  EXPECT_FALSE(Shown(std::string(GridPanel) + "/boardCon"));
}

// Five level changes with the screen open: the two door containers take turns, and after each
// change the door in front is the door of the level in play, with one slot per gem of that level
// and its own button; after the fifth the board closes and the last door (no slots) is in front.
// Every cell but the last of each gem is dug beforehand, so each level takes one tap per gem.
TEST_F(GridDigPlayTest, AfterEachLevelChangeTheDoorOfTheLevelInPlayIsInFront) {
  EnterBoard([](Marovia::OpenGridActivityData& grid) { grid.ShovelNum = 100; });
  for (int32_t level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    ASSERT_EQ(Grid().lv, level);
    ASSERT_EQ(Grid().GemOccupyIndex.size(), static_cast<size_t>(level + 3));
    const auto layout = Grid().GemOccupyIndex;
    for (const auto& cells : layout)
      for (size_t i = 0; i + 1 < cells.size(); ++i) Grid().EliminateGrid.push_back(cells[i]);
    for (size_t g = 0; g + 1 < layout.size(); ++g) Dig(layout[g].back());
    TapWhenShown("gridCell_" + std::to_string(layout.back().back()));
    Run(0.1);
    EXPECT_FALSE(Idle()) << "the level change runs under the mask";
    ASSERT_TRUE(RunUntil([&] { return Idle(); }, 25.0)) << "the level change never ends";
    engine::GameObject* first = nullptr;
    engine::GameObject* second = nullptr;
    engine::Scene::ForEachComponent(false, [&](engine::Component* c) {
      engine::GameObject* go = c->gameObject();
      if (go->name() == "doorAnimaCon") first = go;
      if (go->name() == "doorAnimaCon_1") second = go;
      return true;
    });
    ASSERT_TRUE(first && second);
    engine::Transform* front = first->transform()->GetSiblingIndex() > second->transform()->GetSiblingIndex()
                                   ? first->transform()
                                   : second->transform();
    ASSERT_GT(front->childCount(), 0);
    engine::Transform* door = front->GetChild(front->childCount() - 1);
    EXPECT_EQ(door->gameObject()->name(), std::to_string(level + 1)) << "the door of the level now in play";
    engine::Transform* slots = door->Find("doorMask/door/slots");
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots->childCount(), level < 5 ? level + 4 : 0);
    if (level < 5) {
      TapWhenShown(std::string(GridPanel) + "/doorArea/" + front->gameObject()->name() + "/" + door->gameObject()->name() +
                   "/doorMask/door");
      Run(0.1);
      EXPECT_TRUE(Shown(std::string(GridPanel) + "/doorDes")) << "the door in front takes the tap";
      Run(2.5);
    }
  }
  EXPECT_TRUE(Grid().isMaxLv);
  EXPECT_EQ(*Grid().OpenBoxState.Find(4), Marovia::BoxState::Unlock);
  EXPECT_FALSE(Shown("gridCell_0")) << "the closed board has no cells";
}

// A level the layout table has no row for shows its board closed rather than cells without gems;
// the record keeps the level and lays nothing out.
TEST_F(GridDigPlayTest, ALevelWithoutALayoutShowsItsBoardClosed) {
  EnterBoard([](Marovia::OpenGridActivityData& grid) { grid.ShovelNum = 30; });
  auto* assets = Board()->ThisScope()->Get<Marovia::ActivityAssetsManager>(false);
  ASSERT_TRUE(assets && assets->OpenBoxConfigs);
  assets->OpenBoxConfigs->Remove(2);
  const auto layout = Grid().GemOccupyIndex;
  for (const auto& cells : layout)
    for (size_t i = 0; i + 1 < cells.size(); ++i) Grid().EliminateGrid.push_back(cells[i]);
  for (const auto& cells : layout) Dig(cells.back(), 25.0);
  EXPECT_EQ(Grid().lv, 2);
  EXPECT_TRUE(Grid().GemOccupyIndex.empty());
  EXPECT_FALSE(Shown("gridCell_0"));
  EXPECT_TRUE(Shown(std::string(GridPanel) + "/boardCon/endActivity"));
  EXPECT_EQ(Grid().ShovelNum, 26);
}

}  // namespace
}  // namespace play
