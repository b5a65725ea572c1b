// The resident list over the recruiting managers: a view per room type rising one after another,
// locked rooms leading to the build flow or the speed-up, the auto button and its hand only while
// an assignment is possible, and the refresh when the resident panel closes; the room card that no
// panel places yet.
#include "ui/ports/ResidentListPanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "facilities/core/Building.h"
#include "common/widgets/TutorialHandCtrl.h"
#include "ui/building/BuildSpeedUpUIExecutor.h"
#include "ui/ports/ResidentCards.h"
#include "ui/ports/ResidentDoubles.h"
#include "ui/ports/ResidentExecutors.h"
#include "ui/ports/ResidentListPanelMsg.h"
#include "ui/ports/ResidentListRoomView.h"
#include "ui/ports/ResidentListPanelWorld.h"
#include "voyage/residents/ResidentListData.h"
#include "framework/scope/Send.h"
#include "support/doubles/TrackManagerSpy.h"

namespace recruittest {
namespace {

using namespace residentlist;

// Builds rooms and waiting visitors, opens the resident list over them and checks what the entries
// show and where their buttons lead. The rooms have to exist before Open(), which creates a new
// list each time; later changes reach an open list through its own auto button or the
// InvokeSetResident message. Entry() finds a room's line by id, and the recording executors show
// which other panel was called and with what. The last test needs no list and fills a single card
// by hand.
TEST_F(ResidentListPanelTest, TheRoomTypeViewsRiseOneAfterAnother) {
  Room(101001, B::GuestRoomLv1);
  Room(102001, B::GuestRoomLv2);
  Room(103001, B::PresidentialSuite);
  Open();
  // Stops the test here if a view is missing, since ViewY() indexes the views without a check.
  ASSERT_EQ(panel->RoomViews().size(), 3u);
  float now = 0;
  // Between the drop at 0.1 s and the first rise at 0.2 s, so all three views are at their lowered
  // height.
  RunTo(now, 0.15f);
  std::vector<float> lowered;
  for (size_t i = 0; i < 3; ++i) lowered.push_back(ViewY(i));
  for (size_t i = 0; i < 3; ++i) EXPECT_LT(lowered[i], 0.0f) << "view " << i << " drops at 0.1 s";
  // Each view starts rising 0.05 s after the one before it, the first at 0.2 s.
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The two checks lie 0.04 s apart, less than the 0.05 s between starts. For the first view
    // they fall at 0.185 s and 0.225 s, before the second moves at 0.25 s.
    RunTo(now, panel->ViewRiseStart(i) - 0.015f);
    EXPECT_FLOAT_EQ(ViewY(i), lowered[i]) << "not yet";
    RunTo(now, panel->ViewRiseStart(i) + 0.025f);
    EXPECT_GT(ViewY(i), lowered[i]) << "rising";
    for (size_t later = i + 1; later < 3; ++later) EXPECT_FLOAT_EQ(ViewY(later), lowered[later]);
  }
  // `now` counts from the opening, so this runs to one second in total, not one second more.
  RunTo(now, 1.0f);
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(ViewY(i), 0.0f, 0.01f);
}

TEST_F(ResidentListPanelTest, LockedRoomsLeadToTheBuildFlowOrTheSpeedUp) {
  // Both entries are locked, but this one is just a table row, while the next has a building under
  // construction behind it.
  Unbuilt(101002, B::GuestRoomLv1);
  GuestRoom* building = Room(101003, B::GuestRoomLv1, 1, false);
  Open();
  ResidentListRoomViewItem* unbuilt = Entry(101002);
  ResidentListRoomViewItem* underConstruction = Entry(101003);
  ASSERT_NE(unbuilt, nullptr);
  ASSERT_NE(underConstruction, nullptr);
  EXPECT_FALSE(unbuilt->Info->IsUnlock());
  EXPECT_FALSE(underConstruction->Info->IsUnlock());

  underConstruction->OnLockBtnClick();
  EXPECT_EQ(calls, (Calls{"List 0"})) << "the list closes first";
  ASSERT_EQ(speedUp->ShowCount(), 1);
  // The speed-up must receive this very building, so the pointers are compared.
  EXPECT_EQ(sys::ArgAt<engine::Ref<Marovia::Building>>(speedUp->LastArgs(), 0).Get(), building);

  calls.clear();
  unbuilt->OnLockBtnClick();
  // Still the one showing from the tap above; the unbuilt room must not add another.
  EXPECT_EQ(speedUp->ShowCount(), 1) << "nothing to speed up";
  EXPECT_EQ(calls.front(), "List 0") << "the build flow closes the list";
}

TEST_F(ResidentListPanelTest, TheAutoButtonShowsOnlyWhileSomeoneCanMoveIn) {
  GuestRoom* room = Room(102001, B::GuestRoomLv2);
  Open();
  EXPECT_FALSE(panel->AutoShown()) << "nobody to house";
  EXPECT_FALSE(panel->handCtrl->gameObject()->activeSelf());

  // The visitor arrives after the first opening, so the list is opened again to take it in.
  Staying(5, Four1, 0);
  Open();
  EXPECT_TRUE(panel->AutoShown());
  EXPECT_TRUE(panel->autoBtn->gameObject()->activeSelf());
  EXPECT_TRUE(panel->handCtrl->gameObject()->activeSelf());
  // The assignment goes straight into the room's saved data, and the open list must follow without
  // being reopened.
  panel->OnAutoBtnClick();
  EXPECT_EQ(room->Data->ResidentRole, Four1);
  EXPECT_FALSE(panel->AutoShown()) << "nothing more to assign";
  EXPECT_FALSE(panel->handCtrl->gameObject()->activeSelf());
  EXPECT_TRUE(Entry(102001)->Info->HadSet);
  EXPECT_TRUE(Model().TutorialData->AutoResidentVisitor) << "the first automatic assignment is a tutorial step";
  // A second tap with nobody left to assign; it must not report the tutorial step again.
  panel->OnAutoBtnClick();
  const auto& guides = testsupport::Spied(Get<TrackManager>()).guides;
  EXPECT_EQ(std::count(guides.begin(), guides.end(), MaroviaCommon::TutMode::AutoResidentVisitor), 1)
      << "reported once";
}

TEST_F(ResidentListPanelTest, AResidentChosenElsewhereShowsWhenTheResidentPanelCloses) {
  GuestRoom* room = Room(102001, B::GuestRoomLv2);
  Staying(5, Four1, 0);
  Open();
  ResidentListRoomViewItem* entry = Entry(102001);
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->Info->HadSet);
  entry->OnReplaceBtnClick();
  ASSERT_EQ(resident->ShowCount(), 1);
  // The same data object has to arrive, not an equal copy, because both sides work on one room.
  EXPECT_EQ(sys::ArgAt<std::shared_ptr<BuildingSaveData>>(resident->LastArgs(), 0), room->Data);

  SolicitingVisitorInfo card(5, Four1);
  card.Level = 4;
  // The resident panel is only a recorder here, so the test makes the choice itself through the
  // manager.
  Soliciting().SetResidentVisitor(room->Data, card);
  // The open list takes up the change on this message.
  Send(panel, Marovia::ResidentListPanelMsg::InvokeSetResident);
  EXPECT_TRUE(entry->Info->HadSet);
  EXPECT_EQ(entry->Info->RoleType, Four1);
  EXPECT_EQ(entry->HeadBgField(), "lv4HeadBgSp");
  EXPECT_FALSE(entry->IncomeText().empty());
}

TEST_F(ResidentListPanelTest, AResidentMovedToAnEmptyRoomLeavesItsOldRoomShownEmpty) {
  GuestRoom* a = Room(102001, B::GuestRoomLv2);
  GuestRoom* b = Room(102002, B::GuestRoomLv2);
  Staying(5, Four1, 0);
  SolicitingVisitorInfo card(5, Four1);
  card.Level = 4;
  // The visitor lives in room A before the list opens, so entry A starts out filled.
  Soliciting().SetResidentVisitor(a->Data, card);
  Open();
  ResidentListRoomViewItem* entryA = Entry(102001);
  ResidentListRoomViewItem* entryB = Entry(102002);
  ASSERT_TRUE(entryA && entryB);
  ASSERT_TRUE(entryA->Info->HadSet);
  EXPECT_FALSE(entryB->Info->HadSet);

  card.RoomId = 102001;  // moving out of room A
  Soliciting().SetResidentVisitor(b->Data, card);
  // One message has to refresh both entries, the room that was left as well as the new one.
  Send(panel, Marovia::ResidentListPanelMsg::InvokeSetResident);
  EXPECT_FALSE(entryA->Info->HadSet);
  EXPECT_EQ(entryA->Info->RoleType, MaroviaCommon::RoleType::None);
  EXPECT_TRUE(entryB->Info->HadSet);
  EXPECT_EQ(entryB->Info->RoleType, Four1);
}

TEST_F(ResidentListPanelTest, TheRoomCardShowsTheResidentOrTheAddButton) {
  GuestRoom* room = Room(102001, B::GuestRoomLv2);
  auto* go = engine::GameObject::Create("card");
  // Handed to the fixture, whose TearDown destroys it even if a check ends the test early.
  objects_.push_back(go);
  auto* card = go->AddComponent<ResidentListItem>();
  card->SetLifeScope(scope.get());
  struct Case {
    bool hadSet;
    const char* bg;
    const char* icon;
    const char* key;
  };
  // Both passes reuse one card, so the second Init() must replace everything the first one set.
  for (const Case& c : {Case{false, "bg_resident_room_list_card_none", "ic_resident_add_s", "VisitorEvent_400012"},
                        Case{true, "bg_resident_room_list_card_normal", "ic_resident_change_s", "VisitorEvent_400011"}}) {
    SCOPED_TRACE(c.hadSet);
    auto info = std::make_shared<ResidentRoomInfo>();
    info->BuildingData = room->Data;
    info->HadSet = c.hadSet;
    info->InCome = BigNum(120);
    info->InComeTime = "60";
    int32_t tappedIndex = -1;
    std::shared_ptr<BuildingSaveData> tappedRoom;
    // The callback holds references to this pass's locals, so the click has to come before the
    // pass ends.
    card->Init(3, info, [&](int32_t index, const std::shared_ptr<BuildingSaveData>& data) {
      tappedIndex = index;
      tappedRoom = data;
    });
    EXPECT_EQ(card->Background(), c.bg);
    EXPECT_EQ(card->ReplaceIcon(), c.icon);
    EXPECT_EQ(card->ReplaceKey(), c.key);
    // The income is 120 in both passes; the empty room must still show no earnings.
    EXPECT_EQ(card->Earnings().empty(), !c.hadSet);
    card->OnClick();
    EXPECT_EQ(tappedIndex, 3);
    EXPECT_EQ(tappedRoom, room->Data);
  }
}

}  // namespace
}  // namespace recruittest
