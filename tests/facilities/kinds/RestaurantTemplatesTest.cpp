// The four bundled restaurant templates: their kind, chairs with a seat and a plate, food points
// with a dish and a view point, the operation point and the staff of their staff triggers.
#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/templates/Template.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/FruitJuiceShop.h"
#include "facilities/kinds/PetHouse.h"
#include "facilities/kinds/Restaurant.h"
#include "facilities/kinds/WesternRestaurant.h"
#include "people/staff/RestaurantWaiter.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

// Loads the restaurant, juice shop, pet house and western restaurant prefabs one after another,
// instantiates them and compares what hangs below the root with a table of expected counts. The
// facility triggers are sorted by type and their linked objects checked, then the waiters. A pass
// starts by clearing the captured log and ends by destroying the object, so the four cases do not
// mix.
class RestaurantTemplatesTest : public testsupport::WorldTest {};

TEST_F(RestaurantTemplatesTest, EachTemplateHoldsWhatItsControllerReads) {
  struct Case {
    const char* name;
    size_t chairs, foods, waiters;
  };
  for (const Case& c : {Case{"Restaurant", 6, 2, 2}, Case{"FruitJuiceShop", 4, 1, 0}, Case{"PetHouse", 4, 2, 1},
                        Case{"WestrnRestaurant", 6, 2, 2}}) {
    SCOPED_TRACE(c.name);
    // Cleared before the load, so that the search for "has no" at the end of the pass sees
    // messages from this template alone.
    engine::Debug::ClearCaptured();
    auto handle = engine::Addressables::LoadAssetAsync<engine::Template>(std::string("Building/Prefabs/") + c.name + ".prefab");
    engine::Ref<engine::Template> t = handle.WaitForCompletion();
    ASSERT_TRUE(t);
    engine::GameObject* obj = t->Instantiate();
    ASSERT_NE(obj, nullptr);
    // One lookup by the Restaurant type has to find the component of all four kinds.
    auto* kind = obj->GetComponent<Restaurant>();
    ASSERT_NE(kind, nullptr);
    EXPECT_TRUE(kind->operationP);
    EXPECT_TRUE(kind->handCtrl2D);
    size_t chairs = 0, foods = 0;
    for (BITrigger* tr : obj->GetComponentsInChildren<BITrigger>(true)) {
      if (tr->FacilityType == FacilityType::DiningChair) {
        ++chairs;
        ASSERT_EQ(tr->Relates.size(), 1u);
        ASSERT_EQ(tr->ExtraObjs.size(), 1u);
      } else if (tr->FacilityType == FacilityType::FoodPoint) {
        ++foods;
        EXPECT_EQ(tr->ExtraObjs.size(), 2u);
        // Marks of food points start at 1, as in MakeRestaurantOf, which gives point i the mark i
        // + 1.
        EXPECT_GT(tr->PriorityEmployeeMark, 0);
      }
    }
    EXPECT_EQ(chairs, c.chairs);
    EXPECT_EQ(foods, c.foods);
    const auto waiters = obj->GetComponentsInChildren<RestaurantWaiter>(true);
    EXPECT_EQ(waiters.size(), c.waiters);
    for (RestaurantWaiter* w : waiters) {
      EXPECT_TRUE(w->foodFollower);
      EXPECT_TRUE(w->PersonSk);
      EXPECT_NE(w->Trigger(), nullptr);
    }
    EXPECT_FALSE(engine::Debug::CapturedContains("has no"));
    engine::DestroyImmediate(obj);
  }
}

}  // namespace
}  // namespace Marovia
