// The recruiting panel's pop-ups on their bundled templates: the vacancy tip and the reward notes.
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
#include "ui/voyage/AssuresRewardRoleView.h"
#include "ui/voyage/AssuresRewardReadMeItem.h"
#include "ui/voyage/AssuresRewardReadMePanel.h"
#include "ui/voyage/AssuresTipPopPanel.h"
#include "ui/voyage/AssuresTipPopUIExecutor.h"

namespace recruittest {
namespace {

using namespace assures;

// Holds one template and one root at a time. A second Load overwrites both handles, so the earlier
// pop-up has to be closed or torn down first, or TearDown could no longer reach it.
class AssuresPopUpTest : public RecruitTest {
 protected:
  void TearDown() override {
    if (engine::GameObject* live = root.Get()) engine::DestroyImmediate(live);
    RecruitTest::TearDown();
  }
  template <class P>
  P& Load(const std::string& name) {
    tpl = LoadTemplate("MaroviaCore/UIPanelsSync/" + name + ".prefab");
    engine::GameObject* made = tpl->Instantiate();
    root = made;
    P* p = made->GetComponent<P>();
    p->ThisScope = scope.get();
    return *p;
  }
  std::unique_ptr<engine::Template> tpl;
  engine::Ref<engine::GameObject> root;  // closing destroys the pop-up
};

TEST_F(AssuresPopUpTest, TheTipColoursEachLevelAndItsButtonsOnlyCloseOrConfirm) {
  StartRecruiting(3);
  auto display = std::make_shared<SolicitingDisplay>();
  // Level 3 is full at 2 of 2 and level 1 is short at 1 of 3, so both colours occur. Level 2 has
  // no entry, which is why its star row is expected to be hidden.
  display->VacantRoomInfos.emplace_back(GuestRoomLevel::Level3, 2);
  display->VacantRoomInfos.back().CurNum = 2;
  display->VacantRoomInfos.emplace_back(GuestRoomLevel::Level1, 3);
  display->VacantRoomInfos.back().CurNum = 1;
  int32_t confirmed = 0;
  sys::Action<> confirm = [&confirmed] { ++confirmed; };
  auto& tipPanel = Load<AssuresTipPopPanel>("AssuresTipPopPanel");
  tipPanel.Show(sys::MakeArgs(display, confirm));
  EXPECT_EQ(tipPanel.threeAtCount->text(), "<color=#399306>2</color>");
  EXPECT_EQ(tipPanel.threeMaxCount->text(), "/2");
  EXPECT_EQ(tipPanel.oneAtCount->text(), "<color=#CB1B1B>1</color>");
  EXPECT_FALSE(Active(tipPanel.twoStar.Get()));
  EXPECT_TRUE(Active(tipPanel.oneStar.Get()));
  tipPanel.Close();
  EXPECT_EQ(confirmed, 0) << "closing never confirms";
  // Closing destroyed the first pop-up, so confirming needs a new one. The counter runs on from
  // the first half, so a 1 at the end counts the confirm alone.
  auto& again = Load<AssuresTipPopPanel>("AssuresTipPopPanel");
  again.Show(sys::MakeArgs(display, confirm));
  again.OnConfirm();
  EXPECT_EQ(confirmed, 1);
}

TEST_F(AssuresPopUpTest, TheNotesShowEarnedCurrentAndLockedRows) {
  struct Case {
    const char* name;
    size_t tableRows;
    int32_t index, frequency, advanced;
    size_t shownRows;
    float bar;
    bool line;
  };
  // The full bar is 214 wide: 3 of 10 gives 64.2 and 1 of 4 gives 53.5, while a frequency of 0 is
  // expected to fill it rather than divide by zero. Six table rows show as five, three stay three.
  // A bar of -1 marks the case without a current row.
  const Case rows[] = {{"current row 2 at 3 of 10", 6, 2, 10, 3, 5, 64.2f, true},
                      {"a short table", 3, 1, 4, 1, 3, 53.5f, true},
                      {"past the table's end", 3, 5, 4, 0, 3, -1.0f, false},
                      {"a frequency of 0", 5, 0, 0, 0, 5, 214.0f, true}};
  for (const Case& r : rows) {
    SCOPED_TRACE(r.name);
    StartRecruiting(3);
    std::vector<std::pair<int32_t, R>> table;
    // The row at the case's index gets the frequency under test and the others get 5. With index 5
    // in a table of three no row matches, so the three of them keep 5.
    for (size_t i = 0; i < r.tableRows; ++i) table.emplace_back(static_cast<int32_t>(i) == r.index ? r.frequency : 5, One1);
    SetRewardRows(table);
    Record().RewardRoleIndex = r.index;
    Record().AdvancedSolicitingTimes = r.advanced;
    auto& notes = Load<AssuresRewardReadMePanel>("AssuresRewardReadMePanel");
    notes.Show({});
    std::vector<AssuresRewardReadMeItem*> shown;
    for (int32_t i = 0; i < notes.itemCon->childCount(); ++i)
      shown.push_back(notes.itemCon->GetChild(i)->gameObject()->GetComponent<AssuresRewardReadMeItem>());
    ASSERT_EQ(shown.size(), r.shownRows);
    for (size_t i = 0; i < shown.size(); ++i) {
      const int32_t idx = static_cast<int32_t>(i);
      // The three looks exclude one another: rows before the index are received, the one at it is
      // current, later ones are locked. With index 5 and three rows, every row is received and
      // none is current or locked.
      EXPECT_EQ(shown[i]->receivedView->activeSelf(), idx < r.index) << "row " << i;
      EXPECT_EQ(shown[i]->lockIcon->activeSelf(), idx > r.index) << "row " << i;
      EXPECT_EQ(shown[i]->curBg->activeSelf(), idx == r.index) << "row " << i;
    }
    // This guard also protects the lookup below, since index 5 would read past the end of three
    // shown rows.
    if (r.bar >= 0.0f) {
      AssuresRewardReadMeItem* cur = shown[static_cast<size_t>(r.index)];
      EXPECT_NEAR(cur->progressBar->rect().width, r.bar, 1e-3f);
      EXPECT_EQ(cur->progressText->text(), std::to_string(r.advanced) + "/" + std::to_string(r.frequency));
    }
    EXPECT_EQ(notes.remainingTimesText->gameObject()->activeSelf(), r.line);
    // gtest runs the fixture's set-up once for the whole test, so the loop renews the game by
    // itself. SetUp comes last to leave a live game for the next case or for gtest's own TearDown.
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace recruittest
