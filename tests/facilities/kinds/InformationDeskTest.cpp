// The information desk's two lines: admission up to every line point and place, the freed place
// calling the head of its own line only (the rest moving up), and the exit by the place's line.
#include <gtest/gtest.h>

#include "data/assets/BuiltInTables.h"
#include "facilities/kinds/InformationDesk.h"
#include "facilities/kinds/InformationDeskFsmImpl.h"
#include "facilities/kinds/RestaurantWorld.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace restauranttest {
namespace {

// Builds an information desk from a config row, line points, two service places and two exits,
// then fills it with diners and reads the result back from its controller. MakeDesk must place
// every point before Init and SetSaveData, and registers the desk last, under the same id as its
// row. The tests send seven diners to a desk of three and two line points, which fills both places
// and both lines, and check the refusal of one more or what moves when a place is freed.
class InformationDeskTest : public RestaurantWorld {
 protected:
  // Line A of `a` points (mark 0) and line B of `b` points (mark 1), a place for each line. The
  // building registry keeps the first desk of an id, so every desk of a test needs its own.
  InformationDesk* MakeDesk(int32_t a, int32_t b, int32_t id = 103202) {
    BuildingConfig row;
    row.Id = id;
    row.Floor = 1;
    row.BType = B::InformationDesk;
    row.Tag = BuildingTag::ServiceCounter;
    Assets().BuiltIn().BuildingInfoDic.Set(row.Id, std::make_shared<const BuildingConfig>(row));
    auto* desk = engine::GameObject::Create("Desk")->AddComponent<InformationDesk>();
    desk->bId = row.Id;
    desk->SetLifeScope(scope.get());
    AddPoint(desk, "check", BuildingItemPoint::CheckPoint, {0, 0, 0});
    AddPoint(desk, "entrance", BuildingItemPoint::EntrancePoint, {0, 1, 0});
    for (int32_t i = 0; i < a + b; ++i) {
      // With a = 3 and b = 2, queue0 to queue2 get mark 0 and queue3 and queue4 get mark 1, the
      // same marks the two places carry below.
      BITrigger* p = AddPoint(desk, "queue" + std::to_string(i), BuildingItemPoint::LineUpPoint, {float(i), 2, 0});
      p->FMark = i < a ? 0 : 1;
    }
    AddSlot(desk, "ConsultPoint1", FacilityType::Information)->FMark = 0;
    AddSlot(desk, "ConsultPoint2", FacilityType::Information)->FMark = 1;
    // The exits lose their item type after creation and are found by name, through FindTrigger.
    AddPoint(desk, "Exit1", BuildingItemPoint::EntrancePoint, {-5, 0, 0})->BIType = BuildingItemType::None;
    AddPoint(desk, "Exit2", BuildingItemPoint::EntrancePoint, {5, 0, 0})->BIType = BuildingItemType::None;
    auto* exit = engine::GameObject::Create("exit", static_cast<Building*>(desk)->transform())->AddComponent<BITrigger>();
    exit->CustomId = "exit";
    desk->ExitTrigger = exit;
    desk->Init();
    auto data = std::make_shared<BuildingSaveData>(row.Id, B::InformationDesk);
    data->CompleteBuild = true;
    desk->SetSaveData(data, nullptr);
    BuildingManager::I().RegisterBuilding(desk, B::InformationDesk, row.Id);
    return desk;
  }
  // The cast is unchecked, so the building must be a desk that already has its controller.
  static InformationDeskFsmImpl& Desk(Building* b) { return static_cast<InformationDeskFsmImpl&>(*b->FsmImpl); }
  // Gives null both for an unknown place and for one without a visitor, which shows as a negative
  // VisitorID; id 0 counts as taken.
  Visitor* At(Building* b, const char* place) {
    auto slot = b->FindFacilityData(FacilityType::Information, place);
    return slot && slot->VisitorID >= 0 ? VisitorManager::I().AllVisitors[slot->VisitorID].Get() : nullptr;
  }
};

TEST_F(InformationDeskTest, ThreeAndTwoPointsAndTwoPlacesAdmitSevenAndRefuseTheEighth) {
  InformationDesk* desk = MakeDesk(3, 2);
  // The capacity counts the line points alone, 3 + 2 = 5, while the desk takes in 5 + 2 = 7.
  EXPECT_EQ(desk->FsmImpl->Capacity(), 5);
  for (int32_t id = 1; id <= 7; ++id) {
    SCOPED_TRACE(id);
    Send(desk, MakeDiner(id));
  }
  EXPECT_FALSE(desk->FsmImpl->CanEnter());
  EXPECT_EQ(Desk(desk).LineA().size(), 3u);
  EXPECT_EQ(Desk(desk).LineB().size(), 2u);
  EXPECT_NE(At(desk, "ConsultPoint1"), nullptr);
  EXPECT_NE(At(desk, "ConsultPoint2"), nullptr);
}

TEST_F(InformationDeskTest, AFreedPlaceCallsOnlyItsOwnLineAndItsVisitorLeavesByItsExit) {
  struct Case {
    const char* place;
    const char* exit;
    size_t lineA, lineB;  // after the place frees
  };
  int32_t deskId = 103210;
  for (const Case& c : {Case{"ConsultPoint2", "Exit2", 3, 1}, Case{"ConsultPoint1", "Exit1", 2, 2}}) {
    SCOPED_TRACE(c.place);
    InformationDesk* desk = MakeDesk(3, 2, ++deskId);
    // The desk ids become 103211 and 103212, so the diners run from 1032111 to 1032117 and from
    // 1032121 to 1032127, with no id used twice.
    for (int32_t id = 1; id <= 7; ++id) Send(desk, MakeDiner(deskId * 10 + id));
    const bool lineB = std::string(c.place) == "ConsultPoint2";
    // The head has to be read before the exit call, since that call takes it off the front of its
    // line.
    Visitor* head = (lineB ? Desk(desk).LineB() : Desk(desk).LineA()).front().Get();
    Visitor* served = At(desk, c.place);
    ASSERT_NE(served, nullptr);
    ASSERT_EQ(FirstState(served), VisitorStateName(VisitorFSMState::Information));
    desk->FsmImpl->VisitorToExit(served);
    EXPECT_EQ(FirstState(served), VisitorStateName(VisitorFSMState::Exit));
    EXPECT_EQ(First(served)->TarPos, desk->StandALocPos(desk->FindTrigger(c.exit)));
    EXPECT_EQ(At(desk, c.place), head) << "the head of the place's line is called";
    EXPECT_EQ(Desk(desk).LineA().size(), c.lineA);
    EXPECT_EQ(Desk(desk).LineB().size(), c.lineB);
    const auto& moved = lineB ? Desk(desk).LineB() : Desk(desk).LineA();
    // The marks are renumbered from 0: the one visitor left in line B has 0, the two left in line
    // A have 0 and 1.
    for (size_t i = 0; i < moved.size(); ++i) EXPECT_EQ(moved[i]->Data->LineUpMark, static_cast<int32_t>(i));
  }
}

}  // namespace
}  // namespace restauranttest
