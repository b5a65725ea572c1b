/*
 * Checks recruiting from the raw draw up to departure. GetNewSolicitTypes is called directly where
 * only the drawn roles matter, while GetSolicitList and RefreshSolicitListAgain run a full draw or
 * re-draw that also changes the saved ConfirmInfos, the counters and the display. Draws are
 * random, so tests narrow the pools, port lists and ordinary roles until the outcome or its star
 * levels are fixed. The display is returned by reference and later calls update it, which is why
 * some tests read the same reference again after a re-draw.
 */
#include "voyage/recruit/SolicitingManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/assets/BuiltInTables.h"
#include "data/assets/CollectionTables.h"
#include "engine/core/Debug.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/missions/MissionManager.h"
#include "support/doubles/MissionManagerSpy.h"
#include "voyage/recruit/RecruitFixture.h"

namespace recruittest {
namespace {

class SolicitingManagerTest : public RecruitTest {};

// One draw of nine places with a single pool row: guarantees, caps and the weighted part.
TEST_F(SolicitingManagerTest, GuaranteesAndCapsOfOneDraw) {
  // `levels` maps a star level to the expected number of recruits, with 0 for ordinary roles. The
  // numbers in each entry add up to the nine places.
  struct Case {
    const char* what;
    RecruitConfigUpgrade row;
    std::map<int32_t, int32_t> levels;
  };
  // Guarantees are filled first, then the weights fill the rest up to the caps. For a cap of 0.05,
  // 9 * 0.05 = 0.45 would allow nobody, so 1 is used and eight places go to ordinary roles. With
  // guarantees of 5 and 5, level 1 takes five places and level 3 gets the four that remain. Nine
  // recruits of level 3 are possible with only two such roles because roles may repeat.
  const std::vector<Case> cases = {
      {"a share of 0.5 guarantees floor(4.5)", Row({{0, 100}}, {0.5f, 0, 0}), {{0, 5}, {1, 4}}},
      {"a value of 2 is a count", Row({{0, 100}}, {0, 2.0f, 0}), {{0, 7}, {2, 2}}},
      {"a cap of 0.05 is raised to 1", Row({{3, 100}}, {}, {0, 0, 0.05f}), {{0, 8}, {3, 1}}},
      {"a cap of 0 is none", Row({{3, 100}}, {}, {0, 0, 0}), {{3, 9}}},
      {"guarantees count toward the cap", Row({{3, 100}}, {0, 0, 2.0f}, {0, 0, 2.0f}), {{0, 7}, {3, 2}}},
      {"lower guarantees come first", Row({{0, 100}}, {5.0f, 0, 5.0f}), {{1, 5}, {3, 4}}},
      {"a level above 3 is uncapped and ordinary", Row({{5, 100}}, {}, {1.0f, 1.0f, 1.0f}), {{0, 9}}},
  };
  StartRecruiting(9);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetPool(RecruitPoolID::Normal, 0, {c.row});
    SolicitingDisplay display;
    const auto roles = Soliciting().GetNewSolicitTypes(display, RecruitPoolID::Normal, 9, false);
    EXPECT_EQ(CountByLevel(roles), c.levels);
  }
}

// Six places are used up exactly: the reward role and Sorceress are both level 2, and the
// guarantees add two of level 1 and two of level 3. No place is left for the weighted part.
TEST_F(SolicitingManagerTest, EventAndRewardRolesComeFirstAndLockedSpecialsLead) {
  StartRecruiting(6);
  Record().UnlockRoleTypes = {R::Sorceress, Three2};
  SetPool(RecruitPoolID::Normal, 0, {Row({{0, 100}}, {2.0f, 0, 2.0f})});
  SolicitingDisplay display;
  // With 0 draws still to go the reward role is due in this draw; further down, -1 and R::None
  // switch it off.
  display.TargetSolicitingTimes = 0;
  display.TargetRewardRole = Two1;
  auto roles = Soliciting().GetNewSolicitTypes(display, RecruitPoolID::Normal, 6, true);
  ASSERT_EQ(roles.size(), 6u);
  EXPECT_EQ(roles[0], Two1) << "the reward role";
  EXPECT_EQ(roles[1], R::Sorceress) << "an unlocked event role not aboard";
  EXPECT_EQ(display.GetRewardRole, Two1);
  EXPECT_EQ(CountByLevel(roles), (std::map<int32_t, int32_t>{{1, 2}, {2, 2}, {3, 2}}));

  // Ordered on a new draw: locked specials by level, unlocked specials by level, then the rest.
  Aboard(1, R::Sorceress, 600);
  display.TargetRewardRole = R::None;
  display.TargetSolicitingTimes = -1;
  roles = Soliciting().GetNewSolicitTypes(display, RecruitPoolID::Normal, 6, false);
  ASSERT_EQ(roles.size(), 6u);
  EXPECT_EQ(std::count(roles.begin(), roles.end(), R::Sorceress), 0) << "it is aboard";
  std::vector<int32_t> groups;
  for (R r : roles) {
    const bool special = scope->assets->GetRoleCollectionConfig(r) != nullptr;
    // Group 0 is a locked special role, 1 an unlocked special role and 2 an ordinary one, so a
    // correct order gives groups that never decrease.
    groups.push_back(!special ? 2 : Soliciting().IsRoleUnlocked(r) ? 1 : 0);
  }
  EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end()));
  // Star levels are compared only between neighbours of the same special group; from one group to
  // the next they may rise again, and ordinary roles have no order to check.
  for (size_t i = 1; i < roles.size(); ++i)
    if (groups[i] == groups[i - 1] && groups[i] < 2) {
      EXPECT_GE(Stars(roles[i - 1]), Stars(roles[i]));
    }
}

TEST_F(SolicitingManagerTest, TheTutorialDrawsOrdinaryRolesWithXiaotouAndModelFirstOnAReDraw) {
  StartRecruiting(3, false);
  // This row would normally guarantee three level 3 roles, so getting only ordinary ones shows
  // that the tutorial overrides the pool.
  SetPool(RecruitPoolID::Normal, 0, {Row({{3, 100}}, {0, 0, 3.0f})});
  SolicitingDisplay display;
  for (R r : Soliciting().GetNewSolicitTypes(display, RecruitPoolID::Normal, 3, false))
    EXPECT_FALSE(scope->assets->GetVisitorConfig(r).IsSpecial);
  const auto again = Soliciting().GetNewSolicitTypes(display, RecruitPoolID::AD, 3, true);
  ASSERT_EQ(again.size(), 3u);
  EXPECT_EQ(again[0], R::Xiaotou);
  EXPECT_EQ(again[1], R::Model);
  EXPECT_EQ(Record().AdvancedSolicitingTimes, 0);

  Soliciting().GetSolicitList();
  ASSERT_EQ(Record().ConfirmInfos.size(), 3u);
  // The saved list is cut to match the single place, and its recruit is set to an ordinary role
  // because a re-draw replaces only those.
  SetPlaces(1);
  Record().ConfirmInfos.resize(1);
  Record().ConfirmInfos[0]->RoleType = Plain1;
  Soliciting().RefreshSolicitListAgain(RecruitPoolID::AD);
  EXPECT_EQ(Record().ConfirmInfos[0]->RoleType, R::Xiaotou) << "one place keeps only the first";
  EXPECT_FALSE(Soliciting().DrawDisplay().DiamondSolicitingEnable) << "no diamonds during the tutorial";
}

// Level 3 can only give Three1 and the ordinary draw only Plain1, so four places always hold two
// of each, specials first.
TEST_F(SolicitingManagerTest, ANewDrawFillsThePlacesAndGroupsOrdinaryCards) {
  StartRecruiting(4);
  SetPortList(PortType::None, {Three1});
  SetPool(RecruitPoolID::Normal, 0, {Row({{0, 100}}, {0, 0, 2.0f})});
  scope->assets->BuiltIn().NormalRoleTypes = {Plain1};
  const SolicitingDisplay& display = Soliciting().GetSolicitList();
  EXPECT_TRUE(Soliciting().IsSolicitComplete());
  ASSERT_EQ(Record().ConfirmInfos.size(), 4u);
  for (const auto& info : Record().ConfirmInfos) {
    // A recruit is not yet a visitor aboard, so it has neither an id nor a room.
    EXPECT_EQ(info->Id, 0);
    EXPECT_EQ(info->RoomId, -1);
  }
  EXPECT_EQ(Record().ConfirmInfos[0]->RoleType, Three1);
  // Three1 has a duration of 3600 in the role table, which makes the recruit a staying one with
  // that stay time.
  EXPECT_TRUE(Record().ConfirmInfos[0]->IsStay);
  EXPECT_EQ(Record().ConfirmInfos[0]->StayTime, 3600);
  // Two recruits of one special role: two cards; two of one ordinary role: one card.
  ASSERT_EQ(display.Infos.size(), 3u);
  EXPECT_EQ(display.Infos[0]->VisitorInfos.size(), 1u);
  EXPECT_EQ(display.Infos[1]->VisitorInfos.size(), 1u);
  EXPECT_EQ(display.Infos[2]->VisitorInfos.size(), 2u);
  EXPECT_TRUE(display.Infos[0]->RedMark) << "a special role never aboard";
  EXPECT_EQ(Record().AdvancedSolicitingTimes, 1);
  EXPECT_EQ(Voyage().EndPort, PortType::Boston) << "the destination stays";
}

// The first draw gives one Three1 and two Plain1. Swapping the ordinary list to Plain2 before the
// re-draw makes each replaced recruit recognisable by its role.
TEST_F(SolicitingManagerTest, AReDrawReplacesOnlyOrdinaryRecruitsAndMarksThemOnce) {
  StartRecruiting(3);
  SetPortList(PortType::None, {Three1});
  SetPool(RecruitPoolID::Normal, 0, {Row({{0, 100}}, {0, 0, 1.0f})});
  scope->assets->BuiltIn().NormalRoleTypes = {Plain1};
  Soliciting().GetSolicitList();
  scope->assets->BuiltIn().NormalRoleTypes = {Plain2};
  const SolicitingDisplay& display = Soliciting().RefreshSolicitListAgain(RecruitPoolID::AD);
  ASSERT_EQ(Record().ConfirmInfos.size(), 3u);
  EXPECT_EQ(Record().ConfirmInfos[0]->RoleType, Three1);
  EXPECT_EQ(Record().ConfirmInfos[0]->SolicitTime, 0);
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(Record().ConfirmInfos[i]->RoleType, Plain2);
    EXPECT_EQ(Record().ConfirmInfos[i]->SolicitTime, 1);
    EXPECT_FALSE(Record().ConfirmInfos[i]->ReplaceMark) << "cleared once the card showed it";
  }
  ASSERT_EQ(display.Infos.size(), 2u);
  // The saved marks are already cleared, but the display keeps its own copy: the card of Three1 is
  // unmarked and the Plain2 card is marked.
  EXPECT_FALSE(display.Infos[0]->ReplaceMark);
  EXPECT_TRUE(display.Infos[1]->ReplaceMark);
  EXPECT_EQ(display.ADSolicitingTimes, 1);

  // Nothing ordinary left: a re-draw changes and counts nothing.
  for (auto& info : Record().ConfirmInfos) info->RoleType = Three1;
  const int32_t before = Record().AdvancedSolicitingTimes;
  Soliciting().RefreshSolicitListAgain(RecruitPoolID::AD);
  EXPECT_EQ(Record().AdvancedSolicitingTimes, before);
  EXPECT_EQ(display.ADSolicitingTimes, 1);
}

TEST_F(SolicitingManagerTest, ReDrawPermissionsFollowTheLimitsAndUnfilledRooms) {
  StartRecruiting(2);
  Soliciting().GetSolicitList();
  // The permission is read before each re-draw: it holds for the three that the advert limit
  // allows and is gone after the third.
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(Soliciting().DrawDisplay().ADSolicitingEnable) << i;
    Soliciting().RefreshSolicitListAgain(RecruitPoolID::AD);
  }
  EXPECT_FALSE(Soliciting().DrawDisplay().ADSolicitingEnable) << "the fourth advert re-draw";
  Soliciting().RefreshSolicitListAgain(RecruitPoolID::Diamond);
  Soliciting().RefreshSolicitListAgain(RecruitPoolID::Diamond);
  EXPECT_FALSE(Soliciting().DrawDisplay().DiamondSolicitingEnable);

  // With a guest room the recruits leave unfilled, diamonds stay permitted past the limit.
  Room(101101, B::GuestRoomLv1);
  Soliciting().GetSolicitList();
  ASSERT_EQ(Soliciting().DrawDisplay().VacantRoomInfos.size(), 1u);
  Soliciting().RefreshSolicitListAgain(RecruitPoolID::Diamond);
  Soliciting().RefreshSolicitListAgain(RecruitPoolID::Diamond);
  EXPECT_TRUE(Soliciting().DrawDisplay().DiamondSolicitingEnable);
}

// Two suites, two level 2 rooms and one level 1 room are available. Three1 lives in the first
// suite and Three2 stays without a room, so together they account for both suites; the level 1
// room gets no entry because only two are shown.
TEST_F(SolicitingManagerTest, VacantRoomsCountResidentsStayingVisitorsAndSpecialRecruits) {
  StartRecruiting(5);
  GuestRoom* suite = Room(103001, B::PresidentialSuite);
  Room(103002, B::PresidentialSuite);
  Room(102001, B::GuestRoomLv2);
  Room(102002, B::GuestRoomLv2);
  Room(101001, B::GuestRoomLv1);
  Staying(1, Three1);
  Staying(2, Three2);
  SolicitingVisitorInfo card(1, Three1);
  card.RoomId = -1;
  Soliciting().SetResidentVisitor(suite->Data, card);
  // The first draw guarantees one level 2 recruit and the advert re-draw one level 3 recruit, so
  // each step adds exactly one special role.
  SetPool(RecruitPoolID::Normal, 0, {Row({{0, 100}}, {0, 1.0f, 0})});
  SetPool(RecruitPoolID::AD, 3, {Row({{0, 100}}, {0, 0, 1.0f})});

  const SolicitingDisplay& display = Soliciting().GetSolicitList();
  // Two entries at most, higher levels first: the suites (the resident and the staying visitor
  // fill them) and the level-2 rooms (the level-2 recruit takes one).
  ASSERT_EQ(display.VacantRoomInfos.size(), 2u);
  EXPECT_EQ(display.VacantRoomInfos[0].Level, GuestRoomLevel::Level3);
  EXPECT_EQ(display.VacantRoomInfos[0].CurNum, 2);
  EXPECT_TRUE(display.VacantRoomInfos[0].IsFull());
  EXPECT_EQ(display.VacantRoomInfos[1].Level, GuestRoomLevel::Level2);
  EXPECT_EQ(display.VacantRoomInfos[1].CurNum, 1);

  // A re-draw counts only the replaced special card, and tells which level it fills.
  Soliciting().RefreshSolicitListAgain(RecruitPoolID::AD);
  // The suites are full, so the level 3 recruit from the re-draw counts toward the level 2 rooms,
  // raising them from 1 to 2.
  EXPECT_EQ(display.VacantRoomInfos[1].CurNum, 2);
  int32_t filled = 0;
  for (const auto& c : display.Infos)
    if (c->FillRoomLevel == GuestRoomLevel::Level2) ++filled;
  EXPECT_EQ(filled, 1);
}

// The pools draw only ordinary roles, so One1 and Two1 can appear only as rewards. New draws and
// re-draws count together: draw, re-draw, draw makes three and brings One1.
TEST_F(SolicitingManagerTest, TheRewardRoleComesWithTheThirdDrawAndUnlockedRowsAreSkipped) {
  StartRecruiting(2);
  SetRewardRows({{3, One1}, {2, One2}, {1, Two1}});
  Record().UnlockRoleTypes = {One2};
  auto hasRole = [this](R role) {
    for (const auto& info : Record().ConfirmInfos)
      if (info->RoleType == role) return true;
    return false;
  };
  Soliciting().GetSolicitList();
  EXPECT_FALSE(hasRole(One1));
  Soliciting().RefreshSolicitListAgain(RecruitPoolID::AD);
  EXPECT_FALSE(hasRole(One1));
  Soliciting().GetSolicitList();
  EXPECT_TRUE(hasRole(One1)) << "the third draw or re-draw";
  // Handing out the reward restarts the count at 0 and moves the index to the next row.
  EXPECT_EQ(Record().AdvancedSolicitingTimes, 0);
  EXPECT_EQ(Record().RewardRoleIndex, 1);
  // One2 is unlocked: its row is skipped and Two1's row (1 draw) applies.
  Soliciting().GetSolicitList();
  EXPECT_TRUE(hasRole(Two1));
  // The index goes from 1 past the skipped row 1 and the used row 2 to 3, which is the end of the
  // table.
  EXPECT_EQ(Record().RewardRoleIndex, 3);
  Soliciting().GetSolicitList();
  EXPECT_EQ(Soliciting().DrawDisplay().TargetRewardRole, R::None) << "past the last row";
  EXPECT_FALSE(Soliciting().DrawDisplay().ShowRewardRoleView);
}

// With no place a draw must not count toward the reward either, or opening the panel would bring
// the reward closer for nothing.
TEST_F(SolicitingManagerTest, NoPlaceMeansNoDraw) {
  StartRecruiting(0);
  Soliciting().GetSolicitList();
  EXPECT_FALSE(Soliciting().IsSolicitComplete());
  EXPECT_EQ(Record().AdvancedSolicitingTimes, 0);
}

// Boston has no list at all and port 0 has an empty one, so neither the guarantee for level 3 nor
// the weight on level 2 finds a candidate. All four places fall back to ordinary roles, and the
// absent list is logged.
TEST_F(SolicitingManagerTest, ALevelOrPortWithoutRolesFallsBackToOrdinaryRoles) {
  StartRecruiting(4);
  scope->assets->Collections()._roleAppearInPortDic.Remove(PortType::Boston);
  SetPortList(PortType::None, {});
  SetPool(RecruitPoolID::Normal, 0, {Row({{2, 100}}, {0, 0, 2.0f})});
  SolicitingDisplay display;
  const auto roles = Soliciting().GetNewSolicitTypes(display, RecruitPoolID::Normal, 4, false);
  EXPECT_EQ(CountByLevel(roles), (std::map<int32_t, int32_t>{{0, 4}}));
  EXPECT_TRUE(engine::Debug::CapturedContains("no role list"));

  // Without ordinary roles the fallback has nothing either, so callers must cope with fewer roles
  // than they asked for.
  scope->assets->BuiltIn().NormalRoleTypes.clear();
  EXPECT_TRUE(Soliciting().GetNewSolicitTypes(display, RecruitPoolID::Normal, 4, false).empty())
      << "nothing to draw from: the places stay empty";
}

// The rich passenger's book row names every port, yet he is never recruited: the helicopter's
// advert alone brings him.
TEST_F(SolicitingManagerTest, TheRichPassengerIsNeverDrawnThoughHisRowNamesEveryPort) {
  StartRecruiting(6);
  AddRole(R::Tuhao, true, 1);
  SetPortList(PortType::None, {R::Tuhao});
  // All six places are guaranteed to level 1, where Tuhao is the only listed role. The places must
  // still be filled, but by others.
  SetPool(RecruitPoolID::Normal, 0, {Row({{1, 100}}, {6.0f, 0, 0})});
  SolicitingDisplay display;
  const auto roles = Soliciting().GetNewSolicitTypes(display, RecruitPoolID::Normal, 6, false);
  EXPECT_EQ(roles.size(), 6u);
  EXPECT_EQ(std::count(roles.begin(), roles.end(), R::Tuhao), 0);
}

TEST_F(SolicitingManagerTest, OpeningThePanelTopsUpAndCountsThoseAboard) {
  StartRecruiting(3);
  Staying(7, Three1);
  Soliciting().GetSolicitList();
  EXPECT_EQ(Record().ConfirmInfos.size(), 2u) << "the staying visitor takes a place";
  // The two extra places are filled when the panel opens, without a new draw: 5 places less the
  // one staying visitor make 4 recruits, and all 5 count as taken.
  SetPlaces(5);
  const SolicitingDisplay& display = Soliciting().GetNewSolicitingDisplay();
  EXPECT_EQ(Record().ConfirmInfos.size(), 4u);
  EXPECT_EQ(display.TotalVisitorNum, 5);
  EXPECT_EQ(display.CurVisitorNum, 5);
  EXPECT_EQ(display.DisplayType, SolicitingDisplayType::SolicitedNotFull);
  ASSERT_EQ(display.StayInfos.size(), 1u);
  EXPECT_TRUE(display.StayInfos[0]->IsStay);
  EXPECT_EQ(display.StayInfos[0]->RemainingTime, 3600);

  // A staying id whose record is gone is dropped.
  Record().Clear();
  // The visitor's saved record and live object are both removed, but its staying entry is not, so
  // the next opening of the panel has to drop it by itself.
  Model().RemoveVisitorInfo(7, true);
  VisitorManager::I().AllVisitors.Clear();
  EXPECT_EQ(Soliciting().GetNewSolicitingDisplay().DisplayType, SolicitingDisplayType::Empty);
  EXPECT_EQ(Soliciting().GetStayVisitorCount(-1), 0);
}

// Three1 has a stay time and is special, Plain1 is neither. So only Three1 is unlocked and counted
// as staying, and the 3 stars reported to the mission spy are his, while both roles are noted for
// visitor events in boarding order.
TEST_F(SolicitingManagerTest, DepartureUnlocksNewSpecialRolesAndEmptiesTheList) {
  StartRecruiting(2);
  Soliciting().GetSolicitList();
  Visitor* special = Aboard(3, Three1, 3600);
  Visitor* plain = Aboard(4, Plain1);
  Soliciting().HandleDepartureVisitors({special, plain});
  EXPECT_EQ(Record().UnlockRoleTypes, std::vector<R>{Three1});
  EXPECT_TRUE(Get<RoleCollectionManager>().IsRoleUnlocked(Three1));
  EXPECT_FALSE(Get<RoleCollectionManager>().IsRoleUnlocked(Plain1));
  EXPECT_EQ(testsupport::Spied(Get<MissionManager>()).recruitmentStars, 3);
  EXPECT_EQ(Soliciting().GetStayVisitorCount(-1), 1);
  EXPECT_TRUE(Record().ConfirmInfos.empty());
  // The pointer is checked first because the next line dereferences it.
  ASSERT_TRUE(Model().VisitorEventSaveData->RoleTypes);
  EXPECT_EQ(*Model().VisitorEventSaveData->RoleTypes, (std::vector<R>{Three1, Plain1}));
  EXPECT_TRUE(Soliciting().IsRoleUnlocked(Three1));
}

}  // namespace
}  // namespace recruittest
