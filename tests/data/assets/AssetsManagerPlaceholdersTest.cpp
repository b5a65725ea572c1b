// Placeholder pictures counted per building and decoration item templates loaded once.
#include <gtest/gtest.h>

#include <string>

#include "data/assets/AssetsManagerAtlasTestWorld.h"
#include "engine/templates/Template.h"
#include "engine/ui/Sprite.h"

namespace atlastest {
namespace {

using engine::Addressables;
using Marovia::AssetsManager;

// The base store is written first, so its files stay and these two come on top of them.
class AssetsManagerPlaceholdersTest : public AtlasWorld {
 protected:
  void WriteStore() override {
    AtlasWorld::WriteStore();
    Write("Building/Placeholder/Site.png", R"({"rect": [0, 0, 32, 32]})");
    Write("Building/Prefabs/Diy/Lamp.prefab", R"({"name": "Lamp"})");
  }
  const std::string site_ = "Building/Placeholder/Site.png";
  const std::string lamp_ = "Building/Prefabs/Diy/Lamp.prefab";
};

TEST_F(AssetsManagerPlaceholdersTest, APictureIsHeldUntilTheLastBuildingShowingItLetsGo) {
  AssetsManager m;
  auto first = m.GetBuildingPlaceHolderSp(101001, "Site");
  auto second = m.GetBuildingPlaceHolderSp(103001, "Site");
  Frames(5);
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  ASSERT_TRUE(first.Result());
  EXPECT_EQ(first.Result(), second.Result());
  EXPECT_EQ(Addressables::ReferenceCount(site_), 1);  // one shared load

  // The first three releases match no holder: an unknown building, another picture and an empty
  // name. None of them may touch the load that 101001 and 103001 share.
  m.ReleasePlaceHolderSp(999, "Site");     // a stranger
  m.ReleasePlaceHolderSp(101001, "Other");  // a picture nobody asked for
  m.ReleasePlaceHolderSp(101001, "");
  EXPECT_TRUE(Addressables::IsLoaded(site_));
  m.ReleasePlaceHolderSp(101001, "Site");
  // Holders are kept as a set of building ids, not as a number. With a plain count, 2 - 1 - 1
  // would reach 0 here and drop the picture while 103001 still shows it.
  m.ReleasePlaceHolderSp(101001, "Site");  // a second release
  EXPECT_TRUE(Addressables::IsLoaded(site_));
  m.ReleasePlaceHolderSp(103001, "Site");
  EXPECT_FALSE(Addressables::IsLoaded(site_));
  EXPECT_FALSE(m._buildingPHHandleDic.ContainsKey("Site"));
  EXPECT_TRUE(m._buildingPHHandleCounterDic.ContainsKey("Site"));  // the empty set stays

  // The next request loads it again.
  auto again = m.GetBuildingPlaceHolderSp(101001, "Site");
  Frames(5);
  EXPECT_TRUE(again.Result());
  EXPECT_EQ(Addressables::ReferenceCount(site_), 1);
}

TEST_F(AssetsManagerPlaceholdersTest, AnEmptyNameGivesNullAndAFailedLoadIsTriedAgain) {
  AssetsManager m;
  auto none = m.GetBuildingPlaceHolderSp(101001, "");
  ASSERT_TRUE(none.IsCompletedSuccessfully());
  EXPECT_FALSE(none.Result());
  // An empty name is answered before any bookkeeping, so no counter entry is made under "".
  EXPECT_EQ(m._buildingPHHandleCounterDic.Count(), 0u);

  engine::LogCapture log;
  auto missing = m.GetBuildingPlaceHolderSp(101001, "Gone");
  Frames(5);
  EXPECT_FALSE(missing.Result());
  auto retry = m.GetBuildingPlaceHolderSp(101001, "Gone");
  // A failed task kept under the name would already be completed, so an unfinished one shows that
  // a second load began.
  EXPECT_FALSE(retry.IsCompleted());  // a new load, not the failed one
  Frames(5);
  m.ReleasePlaceHolderSp(101001, "Gone");
  // Zero operations means that both failed loads were given back and that releasing a picture that
  // never arrived leaves nothing behind.
  EXPECT_EQ(Addressables::ValidOperationCount(), 0u);
}

TEST_F(AssetsManagerPlaceholdersTest, TwoRequestsForADecorationItemShareOneLoad) {
  AssetsManager m;
  auto a = m.GetDIYItemPrefab("Lamp");
  auto b = m.GetDIYItemPrefab("Lamp");
  Frames(5);
  ASSERT_TRUE(a.Result());
  EXPECT_EQ(a.Result()->name(), "Lamp");
  EXPECT_EQ(a.Result(), b.Result());
  // Both requests were made before a frame ran, so the second had to join a load still in flight.
  // The count of 1 shows that it added no reference of its own.
  EXPECT_EQ(Addressables::ReferenceCount(lamp_), 1);
  auto later = m.GetDIYItemPrefab("Lamp");
  ASSERT_TRUE(later.IsCompletedSuccessfully());  // the held load answers at once
  EXPECT_EQ(later.Result(), a.Result());

  engine::LogCapture log;
  auto missing = m.GetDIYItemPrefab("Gone");
  Frames(5);
  EXPECT_FALSE(missing.Result());
  EXPECT_FALSE(m.GetDIYItemPrefab("Gone").IsCompleted());  // tried again
}

}  // namespace
}  // namespace atlastest
