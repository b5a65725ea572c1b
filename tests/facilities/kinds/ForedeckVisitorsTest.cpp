// The foredeck's bought activity visitors: topped up to the count still due, and the group made
// again from the visitor pool counting only unserved ones.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "data/assets/BuiltInTables.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/EventConfigRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/settings/GlobalSettings.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/Template.h"
#include "facilities/kinds/DeckKindsWorld.h"
#include "facilities/kinds/DynamicRoom.h"
#include "facilities/kinds/DynamicRoomFsmImpl.h"
#include "facilities/kinds/Foredeck.h"
#include "facilities/kinds/ForedeckFsmImpl.h"
#include "facilities/kinds/ObservationDeck.h"
#include "facilities/kinds/ObservationDeckFsmImpl.h"
#include "game/floor/FloorManager.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "people/staff/Engineer.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "ui/deck/ActivityPropView.h"
#include "ui/deck/NewSceneryCDView.h"
#include "ui/hud/MainPanelMsg.h"

namespace deckstest {
namespace {

TEST_F(DecksTest, BoughtActivityVisitorsAreToppedUpToTheCountStillDue) {
  OpenActivity(AId::PuzzleMatch);
  Foredeck* b = MakeForedeck();
  b->Data->StrengthenCount = 3;
  b->GenerateActivityFakeVisitor();
  const auto made = Deck(b).ActivityVisitors().size();
  // Without a pool in this world no visitor is made; a second call must not add beyond the count.
  b->GenerateActivityFakeVisitor();
  EXPECT_EQ(Deck(b).ActivityVisitors().size(), made);
  EXPECT_LE(static_cast<int32_t>(made), 3);
}

// Bought activity visitors come from the visitor pool, made here from the bundled visitor
// template. Each case: `bought` made at first, then `served` of them finish their drawing (and walk
// out), `left` others leave undrawn, `boughtAgain` more are bought, and the group is made again.
struct RemakeCase {
  const char* what;
  int32_t bought, served, left, boughtAgain;
  int32_t unserved, present;  // after the second making
};
void PrintTo(const RemakeCase& c, std::ostream* os) { *os << c.what; }

class ActivityVisitorRemakeTest : public DecksTest, public ::testing::WithParamInterface<RemakeCase> {
 protected:
  void SetUp() override {
    DecksTest::SetUp();
    auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("MaroviaCore/Prefabs/Person/Visitor.prefab");
    Assets().allPersonPrefabPair.Set("Visitor", handle.WaitForCompletion());
    Assets().BuiltIn().NormalRoleTypes = {MaroviaCommon::RoleType::None};
    VisitorManager::I().Init(nullptr, scope.get(), nullptr);
  }
};

TEST_P(ActivityVisitorRemakeTest, TheGroupIsMadeUpToTheCountStillDueCountingOnlyUnservedOnes) {
  const RemakeCase& c = GetParam();
  OpenActivity(AId::PuzzleMatch);
  Foredeck* b = MakeForedeck();
  ForedeckFsmImpl& deck = Deck(b);
  b->Data->StrengthenCount = c.bought;
  b->GenerateActivityFakeVisitor();
  ASSERT_EQ(static_cast<int32_t>(deck.ActivityVisitors().size()), c.bought) << "none here: the whole group";
  const auto made = deck.ActivityVisitors();
  for (int32_t i = 0; i < c.served; ++i) deck.AddPropCollect(AId::PuzzleMatch, made[static_cast<size_t>(i)].Get());
  for (int32_t i = 0; i < c.left; ++i) deck.VisitorExit(made[made.size() - 1 - static_cast<size_t>(i)].Get());
  EXPECT_EQ(b->Data->StrengthenCount, c.bought - c.served);
  b->Data->StrengthenCount += c.boughtAgain;
  b->GenerateActivityFakeVisitor();
  EXPECT_EQ(deck.UnservedActivityVisitorCount(), c.unserved);
  EXPECT_EQ(static_cast<int32_t>(deck.ActivityVisitors().size()), c.present);
  for (const auto& ref : deck.ActivityVisitors()) {
    ASSERT_TRUE(ref);
    EXPECT_TRUE(ref->Data->IsActivityFake);
    EXPECT_TRUE(deck.HoldsVisitor(ref->Data->Id));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActivityVisitorRemakeTest,
    ::testing::Values(RemakeCase{"a refresh with the whole group here", 3, 0, 0, 0, 3, 3},
                      RemakeCase{"one left undrawn", 3, 0, 1, 0, 3, 3},
                      RemakeCase{"a served one walking out", 3, 1, 0, 0, 2, 3},
                      RemakeCase{"bought again while the served one walks out", 1, 1, 0, 3, 3, 4}),
    [](const auto& info) {
      std::string name;
      for (const char* p = info.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      return name;
    });

}  // namespace
}  // namespace deckstest
