// A guest room's resident panel over the recruiting managers: the empty selection block, the
// replace button's rules and swap text, the toasts of an impossible swap and of the placeholder,
// the rent and bonus comparison, and the head backgrounds of the list's items.
#include "ui/ports/ResidentPanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/state/MaroviaManager.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/ports/ResidentCards.h"
#include "ui/ports/ResidentDoubles.h"
#include "ui/ports/ResidentExecutors.h"
#include "ui/ports/ResidentItem.h"
#include "ui/ports/ResidentPanelWorld.h"

namespace recruittest {
namespace {

using namespace resident;

// Whether the object at `path` under the panel's template shows.
bool Drawn(const char* path) {
  // A missing panel or a wrong path also counts as not drawn. The test below therefore expects the
  // same two paths first hidden and then shown, which proves that they exist.
  const auto panels = engine::FindObjectsOfType<ResidentPanel>();
  engine::Transform* t = panels.empty() ? nullptr : panels.front()->transform()->Find(path);
  // activeInHierarchy also needs every parent to be active, so a block hidden through its
  // container counts as hidden.
  return t && t->gameObject()->activeInHierarchy();
}

TEST_F(ResidentPanelTest, AnEmptyRoomWithoutASelectionShowsTheEmptyBlockAndAnInactiveButton) {
  GuestRoom* room = Room(102001, B::GuestRoomLv2);
  Staying(5, Four1, 0);
  Open(room);
  ASSERT_EQ(panel->Infos().size(), 1u);
  // The one candidate is waiting, not living here, so the list has an entry while the room has no
  // resident.
  EXPECT_EQ(panel->InUseInfo(), nullptr);
  const auto& b = panel->Block();
  EXPECT_TRUE(b.notSetShown);
  EXPECT_EQ(b.frame, "notSetFrameSp");
  EXPECT_FALSE(b.headShown);
  EXPECT_EQ(b.inUseIncome, "0");
  EXPECT_EQ(b.inUseAdditional, "0%");
  EXPECT_FALSE(b.incomeComparison);
  EXPECT_FALSE(b.additionalComparison);
  EXPECT_FALSE(Drawn("tweenTarget/incomeComparisonCon"));
  EXPECT_FALSE(Drawn("tweenTarget/selectComparisonIcon"));
  // An empty room alone does not enable the button; a selection is needed as well.
  EXPECT_FALSE(panel->CanSelect());
  EXPECT_EQ(panel->ReplaceSprite(), "blackBgSp");
  EXPECT_EQ(panel->ReplaceText(), "Settlement_button_determine");
  EXPECT_EQ(panel->ResidentDesKey(), "VisitorEvent_400017");

  // A selection alone is all gain over nobody.
  panel->Select(Candidate(5));
  // Fetched again after the selection, with all checks on the empty block already done.
  const auto& s = panel->Block();
  EXPECT_EQ(s.frame, "lv4HeadFrameSp");
  EXPECT_EQ(s.stars, 4);
  EXPECT_EQ(s.comparison, "tenderUpSp");
  EXPECT_TRUE(s.incomeComparison);
  EXPECT_TRUE(Drawn("tweenTarget/incomeComparisonCon")) << "the player sees the income compared";
  EXPECT_TRUE(Drawn("tweenTarget/selectComparisonIcon"));
  // With no resident the current side reads 0 and 0%, so both arrows point up.
  EXPECT_EQ(s.curIncome, "0");
  EXPECT_EQ(s.selectIncome, "600") << "60 a minute over the room's 600-s period";
  EXPECT_EQ(s.incomeArrow, "upArrowSp");
  EXPECT_EQ(s.incomeColor, ResidentPanel::HigherTextColor);
  EXPECT_EQ(s.curAdditional, "0%");
  EXPECT_EQ(s.additionalArrow, "upArrowSp");
  EXPECT_TRUE(panel->CanSelect()) << "no resident: any selection may move in";
}

TEST_F(ResidentPanelTest, TheReplaceButtonFollowsTheSelection) {
  FourCandidates();
  struct Case {
    int32_t select;
    bool canSelect;
    const char* sprite;
    const char* text;
  };
  const Case cases[] = {
      {2, false, "blackBgSp", "Settlement_button_determine"},  // the resident itself
      {5, true, "greenBgSp", "Settlement_button_determine"},   // a passenger without a room
      {4, true, "greenBgSp", "VisitorEvent_400006"},           // another room's resident: a swap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.select);
    // Opened anew in each pass, so the previous case's selection does not carry over.
    Open(mid);
    ASSERT_NE(panel->InUseInfo(), nullptr);
    EXPECT_EQ(panel->InUseInfo()->VisitorID, 2);
    EXPECT_FALSE(panel->CanSelect()) << "nothing selected yet";
    panel->Select(Candidate(c.select));
    // Ends the test before the dereference below if the selection was refused.
    ASSERT_NE(panel->CurSelectInfo(), nullptr);
    EXPECT_EQ(panel->CurSelectInfo()->VisitorID, c.select);
    EXPECT_EQ(panel->CanSelect(), c.canSelect);
    EXPECT_EQ(panel->ReplaceSprite(), c.sprite);
    EXPECT_EQ(panel->ReplaceText(), c.text);
    // Exactly the chosen entry is marked; the resident's own entry and the others must stay
    // unmarked.
    for (const auto& info : panel->Infos()) EXPECT_EQ(info->IsSelected, info->VisitorID == c.select);
    // None of these selections may toast, not even the resident itself, which merely leaves the
    // button inactive.
    EXPECT_TRUE(toast->LastArgs().empty());
  }
}

TEST_F(ResidentPanelTest, AnImpossibleSwapOnlyToasts) {
  FourCandidates();
  Open(mid);
  // Candidate 3 lives in a suite, and a swap would send this room's resident there. The refusal
  // therefore comes from the other room's requirement.
  panel->Select(Candidate(3));
  EXPECT_EQ(toast->ShowCount(), 1) << "the level-2 resident may not move into the suite";
  // A refused candidate is not kept as the selection, so the button has nothing to act on.
  EXPECT_EQ(panel->CurSelectInfo(), nullptr);
  EXPECT_FALSE(panel->CanSelect());
}

TEST_F(ResidentPanelTest, ThePlaceholderToastsTheRoomsNoCandidateText) {
  // The only three-star passenger lives in the first suite, so the second one's list leads with
  // the placeholder.
  GuestRoom* first = Room(103001, B::PresidentialSuite);
  GuestRoom* second = Room(103002, B::PresidentialSuite);
  Staying(3, Three1);
  // The visitor has to be staying before it can be moved in by its id.
  MoveIn(first, 3);
  Open(second);
  // The placeholder plus the first suite's resident, who is still offered although already housed.
  ASSERT_EQ(panel->Infos().size(), 2u);
  ResidentPanel::InfoPtr placeholder = panel->Infos().front();
  // Id 0 marks the placeholder; the check makes sure the selection below does not land on a real
  // passenger.
  ASSERT_EQ(placeholder->Id, 0);
  panel->Select(placeholder);
  EXPECT_EQ(toast->ShowCount(), 1);
  ASSERT_FALSE(toast->LastArgs().empty());
  // any_cast throws unless the argument is held as exactly std::string, so the type of the toast's
  // text is checked along with its content.
  EXPECT_EQ(std::any_cast<std::string>(toast->LastArgs()[0]), panel->NoEarningsTipStr());
  EXPECT_EQ(panel->CurSelectInfo(), nullptr);
}

TEST_F(ResidentPanelTest, RentsAndBonusesCompareWithArrowsOnlyWhenTheyDiffer) {
  struct Case {
    int32_t income;
    float benefits;
    bool plainIncome;
    const char* incomeArrow;
    const char* incomeColor;
    bool plainBonus;
    const char* bonusArrow;
  };
  // The resident earns 60 with a factor of 1.5. The cases give the candidate the same values, then
  // higher ones and then lower ones, so both arrows agree within each case.
  const Case cases[] = {
      {60, 1.5f, true, "", "", true, ""},
      {90, 2.0f, false, "upArrowSp", ResidentPanel::HigherTextColor, false, "upArrowSp"},
      {30, 1.0f, false, "downArrowSp", ResidentPanel::LowerTextColor, false, "downArrowSp"},
  };
  FourCandidates();
  SetRole(Two1, 60, 1.5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.income);
    // The candidate's row is changed before the panel opens, so the new rent and bonus are in
    // place when it does.
    SetRole(Three2, c.income, c.benefits);
    Open(mid);
    // The resident alone first.
    EXPECT_TRUE(panel->Block().plainIncomeShown);
    EXPECT_EQ(panel->Block().inUseIncome, "600");
    // The bonus is the part of the factor above 1: 1.5 reads as 50%, and 1.0 would read as 0%.
    EXPECT_EQ(panel->Block().inUseAdditional, "50%");
    panel->Select(Candidate(4));
    const auto& b = panel->Block();
    // The star comparison does not depend on money: it points up even where the rent falls from 60
    // to 30.
    EXPECT_EQ(b.comparison, "tenderUpSp") << "three stars over two";
    EXPECT_EQ(b.plainIncomeShown, c.plainIncome);
    // The plain figure and the comparison exclude each other; equal rents keep the plain one.
    EXPECT_EQ(b.incomeComparison, !c.plainIncome);
    EXPECT_EQ(b.incomeArrow, c.incomeArrow);
    EXPECT_EQ(b.incomeColor, c.incomeColor);
    EXPECT_EQ(b.plainAdditionalShown, c.plainBonus);
    EXPECT_EQ(b.additionalComparison, !c.plainBonus);
    EXPECT_EQ(b.additionalArrow, c.bonusArrow);
    if (!c.plainIncome) {
      EXPECT_EQ(b.curIncome, "600");
      // The 600-s period holds ten minutes, so a rent of 90 a minute reads "900" and 30 reads
      // "300".
      EXPECT_EQ(b.selectIncome, std::to_string(c.income * 10));
    }
  }
}

TEST(ResidentItemTest, HeadBackgroundsStopAtLevelFour) {
  // Level 0 takes the level-4 picture just as 5 does, so a value below the range is not raised to
  // 1.
  const std::pair<int32_t, const char*> cases[] = {{0, "img_resident_list_card_head_level_4"},
                                                   {1, "img_resident_list_card_head_level_1"},
                                                   {3, "img_resident_list_card_head_level_3"},
                                                   {4, "img_resident_list_card_head_level_4"},
                                                   {5, "img_resident_list_card_head_level_4"}};
  for (const auto& [level, name] : cases) EXPECT_EQ(ResidentItem::HeadBgName(level), name) << level;
}

}  // namespace
}  // namespace recruittest
