// The bundled guest-room, suite and counter templates hold what their kinds read: each room's rent
// view, the level-1 room's layout triggers, the suite's two stair lists of three points and its six
// facilities, the desk's two lines (3 + 2 points by mark) with their places and exits, the service
// centres' ask places, and every counter's lobby-manager views.
#include <gtest/gtest.h>

#include <map>

#include "engine/assets/Addressables.h"
#include "engine/templates/Template.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/BuildingTemplatesWorld.h"
#include "facilities/kinds/GuestRoomLv1.h"
#include "facilities/kinds/GuestRoomLv2.h"
#include "facilities/kinds/InformationDesk.h"
#include "facilities/kinds/PresidentialSuite.h"
#include "facilities/kinds/ServiceCenter.h"

namespace Marovia {
namespace {

using F = FacilityType;

// Loads the bundled room and counter prefabs by name and compares the instantiated objects with
// tables of expected facilities, trigger ids and line lengths. Facility slots are compared as a
// whole map from type to count. Lookups by id follow InitTriggers, whose success is asserted
// first, and parts that belong to one kind are checked after the common ones.
class RoomTemplatesTest : public BuildingTemplatesWorld {};

TEST_F(RoomTemplatesTest, GuestRoomsAndSuitesCarryTheirRentViewFurnitureAndStairs) {
  struct Case {
    const char* name;
    std::map<F, int32_t> slots;
    std::vector<const char*> ids;
  };
  // The ids are filled in for the level-1 rooms alone; the other rooms are described fully enough
  // by their slots, and their empty list skips the id loop.
  const Case cases[] = {
      {"GuestRoomLv1_F", {{F::Bed, 1}}, {"Bed1", "Sofa", "Lamp"}},
      {"GuestRoomLv1_Z", {{F::Bed, 1}}, {"Bed1", "Sofa", "Lamp"}},
      {"GuestRoomLv2_F", {{F::Bed, 1}, {F::Sofa, 1}, {F::Toilet, 1}}, {}},
      {"GuestRoomLv2_Z", {{F::Bed, 1}, {F::Sofa, 1}, {F::Toilet, 1}}, {}},
      {"PresidentialSuiteLeft",
       {{F::VipRoomSofaFacilityPoint, 1}, {F::VipRoomBedFacilityPoint, 1}, {F::VipRoomChairFacilityPoint, 1},
        {F::VipRoomBathFacilityPoint, 1}, {F::VipRoomMaTongFacilityPoint, 1}, {F::VipRoomSinkFacilityPoint, 1}},
       {}},
      {"PresidentialSuiteRight",
       {{F::VipRoomSofaFacilityPoint, 1}, {F::VipRoomBedFacilityPoint, 1}, {F::VipRoomChairFacilityPoint, 1},
        {F::VipRoomBathFacilityPoint, 1}, {F::VipRoomMaTongFacilityPoint, 1}, {F::VipRoomSinkFacilityPoint, 1}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* obj = Load(c.name);
    ASSERT_NE(obj, nullptr);
    auto* room = obj->GetComponent<GuestRoom>();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->incomeView);
    EXPECT_TRUE(room->ExitTrigger);
    // Equality of the maps also rejects a facility type that the table does not name, not just a
    // wrong count.
    EXPECT_EQ(Slots(obj), c.slots);
    ASSERT_TRUE(room->InitTriggers());
    for (const char* id : c.ids) EXPECT_NE(room->FindTrigger(id), nullptr) << id;
    // The cast picks out the two suites, which share the loop with plain guest rooms. The sizes
    // are asserted before the entries, since an empty list would pass the loops below unseen.
    if (auto* suite = dynamic_cast<PresidentialSuite*>(room)) {
      ASSERT_EQ(suite->StairUpTriggers.size(), 3u);
      ASSERT_EQ(suite->StairDownTriggers.size(), 3u);
      for (const auto& t : suite->StairUpTriggers) EXPECT_TRUE(t);
      for (const auto& t : suite->StairDownTriggers) EXPECT_TRUE(t);
    }
  }
}

TEST_F(RoomTemplatesTest, CountersCarryTheirPlacesLinesExitsAndLobbyManagerViews) {
  struct Case {
    const char* name;
    std::map<F, int32_t> slots;
    int32_t lineA, lineB;
    std::vector<const char*> ids;
  };
  const Case cases[] = {
      {"InformationDesk", {{F::Information, 2}}, 3, 2, {"ConsultPoint1", "ConsultPoint2", "Exit1", "Exit2"}},
      {"ServiceCenter", {{F::ServiceAsk, 3}}, 0, 0, {}},
      {"ServiceCenter_3F", {{F::ServiceAsk, 3}}, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* obj = Load(c.name);
    ASSERT_NE(obj, nullptr);
    // The desk and both service centres are found through their common base type, so the manager
    // views are checked once for all.
    auto* counter = obj->GetComponent<ServiceCenterBase>();
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->lobbyMgrView);
    EXPECT_TRUE(counter->lobbyMgrUpgradeView);
    EXPECT_EQ(Slots(obj), c.slots);
    // Here a counts the line-up points with mark 0 and b those with any other mark. The desk gives
    // 3 and 2; the service centres have no line-up points and give 0 and 0.
    int32_t a = 0, b = 0;
    for (BITrigger* t : obj->GetComponentsInChildren<BITrigger>(true))
      if (t->BIType == BuildingItemType::Point && t->ArrestPoint == BuildingItemPoint::LineUpPoint) ++(t->FMark == 0 ? a : b);
    EXPECT_EQ(a, c.lineA);
    EXPECT_EQ(b, c.lineB);
    ASSERT_TRUE(counter->InitTriggers());
    for (const char* id : c.ids) EXPECT_NE(counter->FindTrigger(id), nullptr) << id;
    // The consult places carry marks like the lines do: place 1 has mark 0, as the line of three
    // points, and place 2 a mark other than 0, as the line of two. Service centres lack these
    // places and skip both checks; for the desk, a missing place is already reported by the id
    // loop above.
    if (auto* place = counter->FindTrigger("ConsultPoint2")) {
      EXPECT_NE(place->FMark, 0);
    }
    if (auto* place = counter->FindTrigger("ConsultPoint1")) {
      EXPECT_EQ(place->FMark, 0);
    }
  }
}

}  // namespace
}  // namespace Marovia
