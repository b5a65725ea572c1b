/*
 * Exercises how a staying visitor becomes the resident of a room and stops being one: the
 * conversion of its stay, swaps between rooms, the candidate and room lists, automatic assignment,
 * and the rent left behind on a time-out. A test creates rooms and visitors through the recruiting
 * fixture, moves visitors in with a card, then reads both the resident dictionary, keyed by room
 * id, and the visitor's own info. Effects on the HUD are read back as recorded text such as "HUD 8
 * true".
 */
#include <gtest/gtest.h>

#include "ui/hud/MainPanelMsg.h"
#include "voyage/recruit/RecruitFixture.h"

namespace recruittest {
namespace {

class ResidentsTest : public RecruitTest {
 protected:
  void SetUp() override {
    // An override replaces the base version, so without this call the recruiting fixture would
    // never be set up.
    RecruitTest::SetUp();
    StartRecruiting(4);
  }
  // The card of `vId` for `room`, as the resident pop-up offers it.
  SolicitingVisitorInfo CardOf(int32_t vId) {
    // Precondition: the visitor is already in AllVisitors. The card copies its room as it is now,
    // so a card made before a move would carry the old room.
    Visitor* v = VisitorManager::I().AllVisitors[vId].Get();
    SolicitingVisitorInfo card(vId, v->Info->RoleType);
    card.RoomId = v->Info->RoomId;
    card.RoomType = static_cast<int32_t>(v->Info->RoomType);
    card.Level = Stars(v->Info->RoleType);
    return card;
  }
  void MoveIn(GuestRoom* room, int32_t vId) { Soliciting().SetResidentVisitor(room->Data, CardOf(vId)); }
  // Returns 0 for a room without an entry, so the tests use non-zero visitor ids and read 0 as "no
  // resident".
  int32_t ResidentOf(int32_t roomId) {
    const int32_t* id = Record().ResidentVisitorDic.Find(roomId);
    return id ? *id : 0;
  }
  // Hands out the live record, not a copy: a test can age a visitor by writing Duration through
  // it.
  VisitorInfo& InfoOf(int32_t vId) { return *VisitorManager::I().AllVisitors[vId]->Info; }
};

// The resident's stay is three times the time left, but at most three times the role's duration.
// With 3,600 s of which 600 are spent, 3,000 are left, giving 9,000; a role duration of 600 caps
// that at 1,800. An unspent 9,000 would give 27,000 and is capped at 3 x 3,600 = 10,800.
TEST_F(ResidentsTest, MovingInTriplesTheStayAndMovingOutGivesAThirdBack) {
  struct Case {
    int32_t stay, spent, roleDuration, residentStay;
  };
  for (const Case& c : {Case{3600, 600, 600, 1800}, Case{3600, 600, 3600, 9000}, Case{9000, 0, 3600, 10800}}) {
    SCOPED_TRACE(c.roleDuration);
    AddRole(Three1, true, 3, c.roleDuration);
    // The sum gives each case a room id of its own: 107201, 110201 and 115601.
    GuestRoom* room = Room(103001 + c.stay + c.roleDuration, B::PresidentialSuite);
    Staying(50, Three1, c.stay, c.spent);
    MoveIn(room, 50);
    EXPECT_TRUE(InfoOf(50).IsResident);
    EXPECT_FALSE(InfoOf(50).IsStay);
    EXPECT_EQ(InfoOf(50).StayTime, c.residentStay);
    EXPECT_EQ(InfoOf(50).Duration, 0);
    EXPECT_EQ(room->Data->ResidentRole, Three1);
    // A resident is no longer counted among the staying visitors, though it is still aboard.
    EXPECT_EQ(Soliciting().GetStayVisitorCount(-1), 0);
    InfoOf(50).Duration = 100;
    Soliciting().CancelResidentVisitor(50, true, true);
    // Adding 2 before the division rounds up: 1,800 - 100 leaves 1,700, and a third of that
    // becomes 567, not 566.
    EXPECT_EQ(InfoOf(50).StayTime, (c.residentStay - 100 + 2) / 3);
    EXPECT_TRUE(InfoOf(50).IsStay);
    EXPECT_EQ(room->Data->ResidentRole, R::None);
    // Visitor 50 is used again in the next case, so its entries must not survive this one.
    Record().ResidentVisitorDic.Clear();
    Record().StayVisitorDic.Clear();
  }
  EXPECT_TRUE(Model().TutorialData->ResidentVisitor) << "the first resident sets the flag";
  EXPECT_EQ(Only("HUD 47").size(), 1u) << "and shows the offline button once";
}

// A visitor who already lives in a room is moved without a new conversion. If the target room has
// a resident, the two trade places; if it is empty, the old room is left without one.
TEST_F(ResidentsTest, ChoosingAnotherRoomsResidentSwapsOrEmptiesIt) {
  GuestRoom* a = Room(102001, B::GuestRoomLv2);
  GuestRoom* b = Room(102002, B::GuestRoomLv2);
  Staying(1, Two1, 1000);
  Staying(2, Three1, 2000);
  MoveIn(a, 1);
  MoveIn(b, 2);
  const int32_t stay1 = InfoOf(1).StayTime, stay2 = InfoOf(2).StayTime;
  // The result names both rooms touched, the target first, then the room the visitor came from.
  const auto rooms = Soliciting().SetResidentVisitor(a->Data, CardOf(2));
  EXPECT_EQ(rooms, (std::vector<int32_t>{102001, 102002}));
  EXPECT_EQ(ResidentOf(102001), 2);
  EXPECT_EQ(ResidentOf(102002), 1);
  EXPECT_EQ(InfoOf(1).RoomId, 102002);
  EXPECT_EQ(InfoOf(1).StayTime, stay1) << "a room change keeps the stay";
  EXPECT_EQ(InfoOf(2).StayTime, stay2);

  // Into an empty room: the old room keeps its head only when its rent period is complete.
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    GuestRoom* empty = Room(complete ? 102004 : 102003, B::GuestRoomLv2);
    GuestRoom* from = a;
    // 600 is a complete rent period and 10 an unfinished one. Only the first leaves the departed
    // resident's role on the old room.
    from->Data->ChargingTimer = complete ? 600.0f : 10.0f;
    Soliciting().SetResidentVisitor(empty->Data, CardOf(ResidentOf(from->Data->Id)));
    EXPECT_EQ(ResidentOf(from->Data->Id), 0);
    EXPECT_EQ(from->Data->ResidentRole != R::None, complete);
    // The visitor now lives in the room just filled, so the next pass must start from there.
    a = empty;
    from->Data->ResidentRole = R::None;
  }
}

// Visitor 1 has one star and gets no card for a suite. Visitor 2 qualifies but lives in the other
// suite, so its card is locked and a placeholder with visitor id -1 is put in front.
TEST_F(ResidentsTest, ASuitesCandidatesAreThreeStarsWithAPlaceholderWhenAllLiveElsewhere) {
  Room(101001, B::GuestRoomLv1);
  GuestRoom* suite = Room(103001, B::PresidentialSuite);
  GuestRoom* other = Room(103002, B::PresidentialSuite);
  Staying(1, One1);
  Staying(2, Three1);
  MoveIn(other, 2);
  auto cards = Soliciting().GetResidentList(static_cast<int32_t>(B::PresidentialSuite), suite->Data->Id);
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0]->VisitorID, -1) << "the placeholder first";
  EXPECT_EQ(cards[0]->Id, 0);
  EXPECT_EQ(cards[1]->VisitorID, 2);
  EXPECT_TRUE(cards[1]->IsLocked);
}

TEST_F(ResidentsTest, CandidateCardsAreSortedAndTellWhoCouldSwap) {
  GuestRoom* small = Room(101001, B::GuestRoomLv1);
  GuestRoom* mid = Room(102001, B::GuestRoomLv2);
  GuestRoom* suite = Room(103001, B::PresidentialSuite);
  Staying(1, One1);
  Staying(2, Two1);
  Staying(3, Three1);
  Staying(4, Three2);
  // A stay of 0 marks a role that never leaves, not one whose time is up; its remaining time is
  // shown as the infinity sign.
  Staying(5, Four1, 0);
  MoveIn(small, 4);
  MoveIn(mid, 2);
  MoveIn(suite, 3);
  auto cards = Soliciting().GetResidentList(static_cast<int32_t>(B::GuestRoomLv2), mid->Data->Id);
  std::vector<int32_t> order;
  for (const auto& c : cards) order.push_back(c->VisitorID);
  // The resident, the free card, the level-1 room's resident (the two could swap), then the
  // suite's, whose room the level-2 resident may not enter; visitor 1 is below the room's level.
  EXPECT_EQ(order, (std::vector<int32_t>{2, 5, 4, 3}));
  EXPECT_TRUE(cards[2]->CanReplace);
  EXPECT_TRUE(cards[0]->InUse);
  EXPECT_EQ(cards[1]->ComparisonResult, 2);
  EXPECT_TRUE(cards[1]->IsResident) << "a role that never leaves";
  EXPECT_EQ(cards[1]->RemainingTimeStr(), "\u221E");
  EXPECT_FALSE(cards[3]->CanReplace) << "a level-2 resident cannot enter the suite";

  EXPECT_TRUE(Soliciting().CheckVisitorCanCheckIn(nullptr, 1, 103));
}

// The same call has two modes. With true it only reports whether an assignment is possible; with
// false it carries the assignment out, and here returns false afterwards.
TEST_F(ResidentsTest, AutomaticAssignmentFillsTheSuiteFirstAndOnlyCheckChangesNothing) {
  GuestRoom* small = Room(101001, B::GuestRoomLv1);
  GuestRoom* mid = Room(102001, B::GuestRoomLv2);
  GuestRoom* suite = Room(103001, B::PresidentialSuite);
  Room(103002, B::PresidentialSuite, 1, false);
  Staying(1, One1);
  Staying(2, Two1);
  Staying(3, Three1);
  auto list = Soliciting().GetResidentRoomListData();
  // The 3 counts groups by room type, not rooms: the room list test below has rooms of a single
  // type and still gets three groups.
  ASSERT_EQ(list.RoomDatas.size(), 3u);
  EXPECT_TRUE(Soliciting().AutoSetResidentVisitor(list, true));
  EXPECT_EQ(Record().ResidentVisitorDic.Count(), 0) << "only a check";
  Soliciting().CheckResidentListBtnTips(false);
  EXPECT_EQ(Only("HUD 8").back(), "HUD 8 true");

  EXPECT_FALSE(Soliciting().AutoSetResidentVisitor(list, false));
  EXPECT_EQ(ResidentOf(suite->Data->Id), 3);
  EXPECT_EQ(ResidentOf(mid->Data->Id), 2);
  EXPECT_EQ(ResidentOf(small->Data->Id), 1);
  EXPECT_EQ(InfoOf(3).StayTime, 3 * 3600) << "a candidate from no room converts its stay";
  // The test does not ask for the button's state again after the assignment, so the new "false"
  // comes from the assignment itself.
  EXPECT_EQ(Only("HUD 8").back(), "HUD 8 false");

  // A better visitor arrives: the suite's resident is evicted and keeps its stay unconverted.
  Staying(4, Four1, 0);
  // The first list was built before visitor 4 came aboard, so a new one is needed.
  auto again = Soliciting().GetResidentRoomListData();
  Soliciting().AutoSetResidentVisitor(again, false);
  EXPECT_EQ(ResidentOf(suite->Data->Id), 4);
  EXPECT_NE(ResidentOf(mid->Data->Id), 0);
  EXPECT_EQ(InfoOf(3).RoomId == suite->Data->Id, false);
}

// When a resident's time runs out, the room's rent takes one of two ways. With an owned lobby
// manager it is stored at once and the room is cleared; otherwise the room keeps the role and its
// timer jumps from 100 to the full 600.
TEST_F(ResidentsTest, ATimedOutResidentsRentGoesToTheLobbyManagerOrWaitsForATap) {
  for (bool manager : {false, true}) {
    SCOPED_TRACE(manager);
    const int32_t id = manager ? 101002 : 101001;
    GuestRoom* room = Room(id, B::GuestRoomLv1);
    Visitor* v = Staying(id, One1, 600);
    MoveIn(room, id);
    room->Data->ChargingTimer = 100.0f;
    LobbyMgrSaveData* lobby = Lobby().GetLobbyMgrSaveData(1);
    ASSERT_NE(lobby, nullptr);
    // The state must be set before the time-out, which chooses the way the rent takes by it.
    lobby->State = manager ? LobbyMgrState::Owned : LobbyMgrState::None;
    Soliciting().RemoveResidentVisitorByTimeOut(v);
    EXPECT_EQ(ResidentOf(id), 0);
    if (manager) {
      EXPECT_EQ(room->Data->ResidentRole, R::None);
      EXPECT_EQ(room->Data->ChargingTimer, 0.0f);
      // One deposit in total: the pass without a manager stored nothing. The rent is for the whole
      // period, 60 x 10 minutes = 600, although the timer stood at 100.
      EXPECT_EQ(lobby->StoreCoinCount, 1);
      EXPECT_EQ(lobby->StorageCash.ToDouble(), 600.0) << "60 an hour-minute over a 600 s period";
    } else {
      EXPECT_EQ(room->Data->ResidentRole, One1) << "the gone resident's head waits with the rent";
      EXPECT_EQ(room->Data->ChargingTimer, 600.0f);
    }
    EXPECT_EQ(room->ResidentRefreshes(), 1);
  }
}

TEST_F(ResidentsTest, TheRoomListOrdersRoomsByNumberAndFillsOccupiedOnes) {
  // The rooms are created out of order, 101002 before 101001 and 101000, so a list in creation
  // order would fail.
  GuestRoom* second = Room(101002, B::GuestRoomLv1, 1, true, 600, 1.0f, 1);
  Room(101001, B::GuestRoomLv1, 1, true, 600, 1.0f, 1);
  GuestRoom* first = Room(101000, B::GuestRoomLv1);
  Staying(1, Three1, 3600, 600);
  Staying(2, One1);
  MoveIn(second, 1);
  Soliciting().RefreshSpecialVisitorInfos();
  auto list = Soliciting().GetResidentRoomListData();
  ASSERT_EQ(list.RoomDatas.size(), 3u);
  EXPECT_EQ(list.RoomDatas[0]->Name, "Bname_101");
  EXPECT_EQ(list.RoomDatas[2]->Name, "Bname_103");
  const auto& rooms = list.RoomDatas[0]->RoomInfos;
  ASSERT_EQ(rooms.size(), 3u);
  EXPECT_EQ(rooms[0]->BId(), first->Data->Id) << "number 0 first";
  EXPECT_EQ(rooms[0]->BuildingName, "room");
  EXPECT_EQ(rooms[1]->BId(), 101001) << "equal numbers by id";
  EXPECT_EQ(rooms[1]->BuildingName, "room1");
  const ResidentRoomInfo& occupied = *rooms[2];
  EXPECT_TRUE(occupied.HadSet);
  EXPECT_EQ(occupied.VId, 1);
  EXPECT_EQ(occupied.Level, 3);
  // Of 3,600 s, 600 are spent; the 3,000 left are tripled on moving in.
  EXPECT_EQ(occupied.RemainingTime, 9000);
  EXPECT_EQ(occupied.InComeTime, "600");
  EXPECT_EQ(occupied.InCome.ToDouble(), 600.0);
  // Visitor 2 is free, but its one star does not beat the resident's three. The same visitor makes
  // the empty room's flag true.
  EXPECT_FALSE(occupied.IsBetter) << "nobody better is free";
  EXPECT_TRUE(rooms[0]->IsBetter) << "an empty room someone could take";

  // The room's head: a resident's, a gone resident's kept with its rent, or none.
  struct Case {
    GuestRoom* room;
    R role;
    bool show, former;
  };
  // The last case returns former as true with nothing to show, so former alone does not mean that
  // there is a head; show has to be read as well.
  for (const Case& c : {Case{second, Three1, true, false}, Case{first, One1, true, true}, Case{first, R::None, false, true}}) {
    c.room->Data->ResidentRole = c.role;
    auto [show, id, role, former] = Soliciting().IsShowGuestRoomResidentHead(*c.room->Data);
    EXPECT_EQ(show, c.show) << c.room->Data->Id;
    EXPECT_EQ(former, c.former) << c.room->Data->Id;
    EXPECT_EQ(role, c.role);
  }
}

// The text uses only the largest unit that fits and drops the rest: 5,400 s is "1h" and 3,599 s is
// "59m". Negative time reads "0s", and the never-leaves flag wins over the seconds.
TEST_F(ResidentsTest, RemainingTimeTexts) {
  struct Case {
    bool never;
    int32_t seconds;
    const char* text;
  };
  for (const Case& c : {Case{false, 7200, "2h"}, Case{false, 5400, "1h"}, Case{false, 3599, "59m"},
                        Case{false, 60, "1m"}, Case{false, 59, "59s"}, Case{false, 0, "0s"}, Case{false, -5, "0s"},
                        Case{true, 10, "\u221E"}}) {
    EXPECT_EQ(SolicitingVisitorInfo::RemainingTimeText(c.never, c.seconds), c.text) << c.seconds;
  }
}

// Visitor 1 has 3,600 - 3,700 = -100 s left and goes to the second list; visitor 2 has 1,200 - 100
// = 1,100 and stays in the first. Visitors 3 and 4 share a four-star role and become one entry,
// whose Id is the role's value. Visitor 5 is in neither list.
TEST_F(ResidentsTest, OfflineListsSplitByRemainingTimeAndListFourStarRolesOnce) {
  Aboard(1, Three1, 3600, 3700);
  Aboard(2, Two1, 1200, 100);
  Aboard(3, Four1);
  Aboard(4, Four1);
  Aboard(5, Plain1);
  auto [staying, gone] = Soliciting().GetOfflineVisitorList();
  ASSERT_EQ(staying.size(), 2u);
  EXPECT_EQ(staying[0]->Id, static_cast<int32_t>(Four1));
  EXPECT_EQ(staying[1]->RemainingTime, 1100);
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0]->VisitorID, 1) << "a stay 100 s over";
}

// Asking has a side effect: no visitor 77 is aboard, so the query answers false with id -1 and
// removes the stale entry from the dictionary.
TEST_F(ResidentsTest, AGoneResidentsEntryIsDroppedWhenTheRoomIsAsked) {
  Record().ResidentVisitorDic.Set(101001, 77);
  auto [had, id, info] = Soliciting().IsRoomHadSetResidentVisitor(101001);
  EXPECT_FALSE(had);
  EXPECT_EQ(id, -1);
  EXPECT_FALSE(Record().ResidentVisitorDic.ContainsKey(101001));
}

}  // namespace
}  // namespace recruittest
