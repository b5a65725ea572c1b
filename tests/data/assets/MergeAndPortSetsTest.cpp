// The merge board's asset set (entry, tables, releases, sprites) and the port sets of a voyage,
// on a small fixture store (tests/fixtures/data/merge).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/assets/BuiltInTables.h"
#include "data/assets/MergeTables.h"
#include "data/records/BuildingRecords.h"
#include "data/records/PortRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/app/Application.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "merge/BuildingMergeLoadingExecutor.h"
#include "merge/BuildingMergeUIExecutor.h"
#include "support/doubles/RecordingExecutor.h"

namespace savetest {
namespace {

using namespace Marovia;
namespace mc = MaroviaCommon;

// The singleton building manager answers the buildings a test places.
class Placed : public BuildingManager {
 public:
  // Matches on the id alone: the type and the flag are ignored, so two placed buildings with one
  // id would both resolve to the first. An id that was never placed gives null.
  Building* GetBuilding(mc::BuildingType, int32_t id, bool) const override {
    for (Building* b : placed)
      if (b->bId == id) return b;
    return nullptr;
  }
  // Plain pointers to components that live on their game objects; this list does not own them.
  std::vector<Building*> placed;
};

// Runs the real asset manager against a small store on disk, with recording doubles in place of
// the board and its loading screen. A test places buildings, starts an entry or a read, steps
// frames and then looks at what the manager holds and what the doubles were shown.
class MergeSetTest : public SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    // The two roots, the replaced manager and the extra registrations are all in place before
    // Boot() is called, so nothing has to be swapped in a scope that is already built.
    engine::Application::SetAssetsPath(Fixture("data/merge").string());
    engine::Addressables::SetRootPath(Fixture("data/merge/addressables").string());
    auto buildings = std::make_shared<Placed>();
    // The local shared pointer ends with this method, so this plain pointer is good only while the
    // singleton still holds the object.
    buildings_ = buildings.get();
    sys::Singleton<BuildingManager>::Replace(buildings);
    moreServices = [this](SaveScope& s) {
      // Both doubles are members built with the fixture, so they exist before this callback can
      // run, and the tests read the same instances the scope was given.
      s.Register<BuildingMergeUIExecutor>(board).As<Vosk::IExecutor>();
      s.Register<BuildingMergeLoadingExecutor>(loading).As<Vosk::IExecutor>();
    };
    Boot();
  }
  AssetsManager& Assets() { return *scope->assets; }
  // Makes a building known in each place a lookup may go: its component, its save data, the placed
  // list and the config table. Call it after SetUp, since it needs the booted scope and
  // buildings_.
  Building& Place(int32_t id, mc::BuildingType type) {
    auto* b = engine::GameObject::Create("Building" + std::to_string(id))->AddComponent<Building>();
    b->bId = id;
    b->Data = std::make_shared<BuildingSaveData>();
    b->Data->Id = id;
    b->Data->Type = type;
    buildings_->placed.push_back(b);
    // The building manager finds buildings by their table row.
    BuildingConfig row;
    row.Id = id;
    row.BType = type;
    // A row the table already has is left alone, and in that case `type` reaches only the save
    // data and not the table.
    if (!Assets().BuiltIn().BuildingInfoDic.ContainsKey(id)) Assets().BuiltIn().BuildingInfoDic.Add(id, std::make_shared<const BuildingConfig>(row));
    // Comes after the row is added, and runs again for each placement so that a second building is
    // taken in as well.
    buildings_->Init(nullptr, scope.get(), nullptr);
    return *b;
  }
  // Frames until the board opened (or a limit); the number of frames it took.
  int Until(const std::function<bool()>& done, int limit = 100) {
    // The condition is tested before each step, so one that already holds returns 0 and no time
    // passes. Running into the limit is not a failure here: 100 frames of 0.02 s are 2 s of engine
    // time, after which the caller's own assertions decide.
    int frames = 0;
    while (!done() && frames < limit) {
      engine::Engine::Step(0.02f);
      ++frames;
    }
    return frames;
  }
  // Steps without a condition, to give something that must not happen the time to happen.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(0.02f);
  }

  Placed* buildings_ = nullptr;
  std::shared_ptr<testsupport::RecordingExecutor<BuildingMergeUIExecutor>> board = std::make_shared<testsupport::RecordingExecutor<BuildingMergeUIExecutor>>();
  std::shared_ptr<testsupport::RecordingExecutor<BuildingMergeLoadingExecutor>> loading = std::make_shared<testsupport::RecordingExecutor<BuildingMergeLoadingExecutor>>();
};

// Follows one building through two entries. The first has four loads to wait for and the second
// three, because the atlas of the building's type stays held in between.
TEST_F(MergeSetTest, AnEntryWaitsForItsSetThenOpensTheBoardAndClosesThePanel) {
  Building& restaurant = Place(101, mc::BuildingType::Restaurant);
  Assets().EnterBuildingMerge(restaurant);
  EXPECT_EQ(loading->ShowCount(), 1);
  EXPECT_EQ(Assets().taskCount, 4);  // the type's item atlas is not held yet
  Until([&] { return board->ShowCount() > 0; });
  ASSERT_EQ(board->ShowCount(), 1);
  // The same object must arrive, not merely a building with the same id.
  EXPECT_EQ(sys::ArgAt<Building*>(board->LastArgs(), 0), &restaurant);
  EXPECT_EQ(Assets().completedCount, 4);
  EXPECT_EQ(loading->Closes(), 1);
  EXPECT_FLOAT_EQ(loading->Progress(), 1.0f);
  ASSERT_TRUE(Assets().MergeActivityAtlas);
  EXPECT_NE(Assets().LoadMergeActivityAtlas("board_bg"), nullptr);
  EXPECT_TRUE(Assets().BuildingMergeAtlas.ContainsKey(mc::BuildingType::Restaurant));
  ASSERT_TRUE(Assets().Merge().MergeConfigInfo);
  EXPECT_EQ(Assets().Merge().MergeConfigInfo->Count(), 2u);
  EXPECT_EQ(Assets().Merge().MergeDiamondRewardInfo->Count(), 1u);

  // Again while the type's atlas is held: three loads.
  Assets().EnterBuildingMerge(restaurant);
  EXPECT_EQ(Assets().taskCount, 3);
  // The double's count runs on from the first entry, so the second opening is seen as more than 1.
  Until([&] { return board->ShowCount() > 1; });
  EXPECT_EQ(board->ShowCount(), 2);
  EXPECT_EQ(loading->Closes(), 2);
  Frames(10);
  EXPECT_EQ(board->ShowCount(), 2);  // never twice for one entry
}

// Two entries overlap: no frame runs between the calls, so the first is still loading when the
// second replaces it.
TEST_F(MergeSetTest, OnlyTheLatestEntryCountsAndOpens) {
  Building& restaurant = Place(101, mc::BuildingType::Restaurant);
  Building& cinema = Place(103, mc::BuildingType::Cinema);
  Assets().EnterBuildingMerge(restaurant);
  Assets().EnterBuildingMerge(cinema);  // before the first entry's loads are in
  Until([&] { return board->ShowCount() > 0; });
  // Waiting past the first opening gives the replaced entry's loads time to finish; if they still
  // opened a board, the count below would be 2.
  Frames(10);
  ASSERT_EQ(board->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<Building*>(board->LastArgs(), 0), &cinema);
  ASSERT_TRUE(Assets().Merge().MergeConfigInfo);
  // Item 7 without item 1 shows that the tables belong to the second building and were not mixed
  // with the first one's.
  EXPECT_TRUE(Assets().Merge().MergeConfigInfo->ContainsKey(7));  // the cinema's items
  EXPECT_FALSE(Assets().Merge().MergeConfigInfo->ContainsKey(1));
  EXPECT_EQ(loading->Closes(), 1);
}

TEST_F(MergeSetTest, MissingTablesCountAsEmptySoTheBoardStillOpens) {
  // Changed only after SetUp has booted the scope, so it is the entry's own loads that find no
  // files.
  engine::Addressables::SetRootPath(Fixture("data/save").string());  // no merge files there
  Building& restaurant = Place(101, mc::BuildingType::Restaurant);
  Assets().EnterBuildingMerge(restaurant);
  Until([&] { return board->ShowCount() > 0; });
  EXPECT_EQ(board->ShowCount(), 1);
  EXPECT_EQ(loading->Closes(), 1);
  // A failed load must leave an empty table and not a null one, since readers go through the
  // pointer. The failure still has to show up in the log.
  ASSERT_TRUE(Assets().Merge().MergeConfig);
  EXPECT_EQ(Assets().Merge().MergeConfig->Count(), 0u);
  EXPECT_TRUE(engine::Debug::CapturedContains("MergeConfig"));
}

// Feeds text straight to the two readers, so no loading and no frames are involved. Rows count up
// to and including the opened building, here 5: with rows 5 and 6 the first case keeps one row.
TEST_F(MergeSetTest, TheTablesAreReadUpToTheOpenedBuildingsRow) {
  // Builds one item row with a box list of its own, so a case varies only the id and the three
  // plain rewards.
  auto info = [](int id, float coin, int dia, int cert) {
    return "{\"ItemId\":" + std::to_string(id) + ",\"CoinReward\":" + std::to_string(coin) +
           ",\"DiamondReward\":" + std::to_string(dia) + ",\"CertificateReward\":" + std::to_string(cert) +
           ",\"CoinRewardMultiplier\":2,\"DiamondRewardMultiplier\":3,\"CertificateRewardMultiplier\":4," +
           "\"BoxRewardInfos\":[{\"Type\":13,\"Value\":1,\"Multiplier\":1}]}";
  };
  // The counts are what each table holds after both reads. In the second case the extra rows are
  // 4, 5 and 6: row 4 (GoodsType 15) gives the one socks entry, row 5 (GoodsType 1) the one extra
  // entry, and row 6 lies past the opened building. Had it been read, socks would be 2.
  const struct {
    const char* name;
    std::string config;
    std::string extra;
    size_t configRows, items, socks, extras;
    // A piece of the expected message; null means the case does not look at the log. Duplicates
    // are reported and dropped, so BuildIds 4, 4, 5 leave two rows.
    const char* logged;
  } cases[] = {
      {"the opened row first", "[{\"BuildId\":5,\"Infos\":[]},{\"BuildId\":6,\"Infos\":[]}]", "[]", 1, 0, 0, 0, nullptr},
      {"rows up to the opened one", "[{\"BuildId\":4,\"Infos\":[]},{\"BuildId\":5,\"Infos\":[" + info(1, 0, 5, 0) + "]}]",
       "[{\"BuildId\":4,\"GoodsType\":15,\"Infos\":[{\"GoodsLevel\":1}]},{\"BuildId\":5,\"GoodsType\":1,\"Infos\":"
       "[{\"GoodsLevel\":2}]},{\"BuildId\":6,\"GoodsType\":15,\"Infos\":[{\"GoodsLevel\":3}]}]",
       2, 1, 1, 1, nullptr},
      {"a repeated BuildId", "[{\"BuildId\":4,\"Infos\":[]},{\"BuildId\":4,\"Infos\":[]},{\"BuildId\":5,\"Infos\":[]}]", "[]",
       2, 0, 0, 0, "repeats the BuildId 4"},
      {"a repeated ItemId", "[{\"BuildId\":5,\"Infos\":[" + info(1, 1, 0, 0) + "," + info(1, 0, 2, 0) + "]}]", "[]", 1, 1,
       0, 0, "repeats the ItemId 1"},
      {"a repeated GoodsLevel", "[]", "[{\"BuildId\":5,\"GoodsType\":1,\"Infos\":[{\"GoodsLevel\":2},{\"GoodsLevel\":2}]}]",
       0, 0, 0, 1, "repeats the GoodsLevel 2"},
      {"not a list", "{\"BuildId\":5}", "oops", 0, 0, 0, 0, "cannot be read"},
  };
  // The cases share one asset manager, so the counts also show that a read starts afresh: the
  // second case leaves one item and the third expects none.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this a message from an earlier case could satisfy a later one.
    engine::Debug::ClearCaptured();
    Assets().ReadMergeConfig(c.config, 5);
    Assets().ReadMergeExtraReward(c.extra, 5);
    EXPECT_EQ(Assets().Merge().MergeConfig->Count(), c.configRows);
    EXPECT_EQ(Assets().Merge().MergeConfigInfo->Count(), c.items);
    EXPECT_EQ(Assets().Merge().MergeSocksRewardInfo->Count(), c.socks);
    EXPECT_EQ(Assets().Merge().MergeExtraRewardInfo->Count(), c.extras);
    if (c.logged) {
      EXPECT_TRUE(engine::Debug::CapturedContains(c.logged));
    }
  }
}

// Item 1 has no box list and only a diamond reward, 5 with multiplier 3, so it gets exactly one
// option, {diamond, 5, 3}; its zero coin and certificate rewards add none. Item 2 has no plain
// reward at all, so nothing takes the place of its list.
TEST_F(MergeSetTest, BoxOptionsFollowTheItemsRewards) {
  const std::string config =
      "[{\"BuildId\":5,\"Infos\":["
      "{\"ItemId\":1,\"CoinReward\":0,\"DiamondReward\":5,\"CertificateReward\":0,\"DiamondRewardMultiplier\":3},"
      "{\"ItemId\":2,\"CoinReward\":0,\"DiamondReward\":0,\"CertificateReward\":0,"
      "\"BoxRewardInfos\":[{\"Type\":13,\"Value\":1,\"Multiplier\":1}]}]}]";
  Assets().ReadMergeConfig(config, 5);
  const auto& first = Assets().Merge().MergeConfigInfo->At(1).BoxRewardInfos;
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0], (MergeBoxRewardInfo{mc::GoodsType::diamond, 5.0f, 3}));
  const auto& second = Assets().Merge().MergeConfigInfo->At(2).BoxRewardInfos;
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].Type, mc::GoodsType::Box);  // the table's own list stays
}

// The release takes a building id, while the atlas is kept by building type, so the manager has to
// get from 101 to Restaurant itself.
TEST_F(MergeSetTest, ClosingTheBoardReleasesItsSet) {
  Building& restaurant = Place(101, mc::BuildingType::Restaurant);
  Assets().EnterBuildingMerge(restaurant);
  Until([&] { return board->ShowCount() > 0; });
  Assets().ReleaseBuildingMergeAsset(101);
  EXPECT_FALSE(Assets().MergeActivityAtlas);
  EXPECT_EQ(Assets().LoadMergeActivityAtlas("board_bg"), nullptr);
  EXPECT_FALSE(Assets().BuildingMergeAtlas.ContainsKey(mc::BuildingType::Restaurant));
  // The tables are emptied, not set to null. Counts cannot be negative, so a sum of 0 means that
  // both are empty.
  EXPECT_EQ(Assets().Merge().MergeConfig->Count() + Assets().Merge().MergeConfigInfo->Count(), 0u);
  EXPECT_EQ(Assets().Merge().MergeExtraReward->Count() + Assets().Merge().MergeExtraRewardInfo->Count(), 0u);
  EXPECT_EQ(Assets().Merge().MergeDiamondRewardInfo->Count(), 1u);  // kept
  Assets().ReleaseBuildingMergeAtlas(999);  // no such building: nothing
}

TEST_F(MergeSetTest, SpritesComeFromTheIconAtlasThenTheHeldAtlasThenOneSharedLoad) {
  // Loaded to the end on the spot, so the first lookup below can be answered with no frame in
  // between.
  Assets().MergePropIconAtlas =
      engine::Addressables::LoadAssetAsync<engine::SpriteAtlas>(AssetsManager::CoreAtlasAddress("MergePropIconAtlas"))
          .WaitForCompletion();
  auto icon = Assets().GetBuildingMergeSprite(mc::BuildingType::Restaurant, "prop_key");
  ASSERT_TRUE(icon.IsCompleted());
  EXPECT_NE(icon.Result(), nullptr);
  EXPECT_FALSE(Assets().BuildingMergeAtlas.ContainsKey(mc::BuildingType::Restaurant));  // nothing loaded

  // Both requests are made before a frame runs, so the second has to join the load the first one
  // started.
  auto a = Assets().GetBuildingMergeSprite(mc::BuildingType::Restaurant, "item_1");
  auto b = Assets().GetBuildingMergeSprite(mc::BuildingType::Restaurant, "item_2");
  EXPECT_EQ(engine::Addressables::RunningOperationCount(), 1u);  // one load for both
  Until([&] { return a.IsCompleted() && b.IsCompleted(); });
  ASSERT_NE(a.Result(), nullptr);
  EXPECT_EQ(a.Result()->name, "item_1");
  EXPECT_EQ(b.Result()->name, "item_2");
  auto held = Assets().GetBuildingMergeSprite(mc::BuildingType::Restaurant, "item_2");
  EXPECT_TRUE(held.IsCompleted());  // from the held atlas at once
  auto none = Assets().GetBuildingMergeSprite(mc::BuildingType::Restaurant, "");
  EXPECT_EQ(none.Result(), nullptr);
}

// Takes over the whole setup; the separate name only groups the port tests.
class PortSetTest : public MergeSetTest {};

TEST_F(PortSetTest, AVoyageLoadsThePortThenItsBuildingsOneAfterAnother) {
  // Two unlocked levels lead to two building prefabs, which is why the wait below ends at a count
  // of 2.
  Model().PortBuildingData->UnLockPortLevelDic.Set(PortType::Miami, std::vector<int32_t>{1, 2});
  // Both stores start empty, so whatever is found later was brought in by this call.
  Assets()._portPrefab.Clear();
  Assets()._PortBuildingDic.Clear();
  Assets().LoadPortPrefab(PortType::Miami);
  std::vector<size_t> inFlight;
  Until([&] {
    // Sampled before the check, so each pass is recorded, the last one included. More than one
    // running operation in a sample would mean that loads overlap.
    inFlight.push_back(engine::Addressables::RunningOperationCount());
    const auto* port = Assets()._PortBuildingDic.Find(PortType::Miami);
    return port && port->Count() == 2;
  });
  EXPECT_TRUE(Assets()._portPrefab.ContainsKey(PortType::Miami));
  ASSERT_TRUE(Assets()._PortBuildingDic.Find(PortType::Miami));
  EXPECT_TRUE(Assets()._PortBuildingDic.At(PortType::Miami).ContainsKey("Miami_Building_2"));
  for (size_t n : inFlight) EXPECT_LE(n, 1u);  // never two at a time
}

TEST_F(PortSetTest, TheWharfsReleasesForgetWhatTheyRelease) {
  Model().PortBuildingData->UnLockPortLevelDic.Set(PortType::Miami, std::vector<int32_t>{1, 2});
  Assets().LoadPortPrefab(PortType::Miami);
  Until([&] {
    const auto* port = Assets()._PortBuildingDic.Find(PortType::Miami);
    return port && port->Count() == 2;
  });
  auto copy = Assets()._PortBuildingDic.At(PortType::Miami).At("Miami_Building_1");
  // Files the same prefab under a second port. The release names no port, so it has to drop the
  // name from each of them, and Miami's other building must stay.
  Assets()._PortBuildingDic[PortType::Venice].Set("Miami_Building_1", copy);
  Assets().ReleasePortBuilding("Miami_Building_1");
  EXPECT_FALSE(Assets()._PortBuildingDic.At(PortType::Miami).ContainsKey("Miami_Building_1"));
  EXPECT_FALSE(Assets()._PortBuildingDic.At(PortType::Venice).ContainsKey("Miami_Building_1"));
  EXPECT_TRUE(Assets()._PortBuildingDic.At(PortType::Miami).ContainsKey("Miami_Building_2"));
  Assets().ReleaseAllPortBuilding();
  EXPECT_TRUE(Assets()._PortBuildingDic.Empty());
  // Releasing a port that is not held must leave the others as they are.
  Assets().ReleasePortPrefab(PortType::Boston);  // not kept: nothing
  EXPECT_TRUE(Assets()._portPrefab.ContainsKey(PortType::Miami));
  Assets().ReleasePortPrefab(PortType::Miami);
  EXPECT_FALSE(Assets()._portPrefab.ContainsKey(PortType::Miami));

  // Asking for a released prefab loads it again and stores it, so the release did not leave the
  // port unusable.
  auto prefab = Assets().GetPortPrefab(PortType::Miami);
  Until([&] { return prefab.IsCompleted(); });
  ASSERT_TRUE(prefab.Result());
  EXPECT_TRUE(Assets()._portPrefab.ContainsKey(PortType::Miami));
  Assets().ReleasePortPrefab();
  EXPECT_TRUE(Assets()._portPrefab.Empty());

  // The building store was emptied above, so the key found afterwards can only come from this
  // request.
  auto building = Assets().GetPortBuildingPrefab(PortType::Miami, "Miami_Building_2");
  Until([&] { return building.IsCompleted(); });
  ASSERT_TRUE(building.Result());
  EXPECT_TRUE(Assets()._PortBuildingDic.At(PortType::Miami).ContainsKey("Miami_Building_2"));
}

// Two requests before the first frame share one atlas load. A name the atlas lacks still
// completes, with a null sprite, so a caller waiting for it is not left hanging.
TEST_F(PortSetTest, InvestPicturesLoadTheirAtlasOnceOnDemand) {
  auto a = Assets().GetPortInvestSprite("invest_card");
  auto b = Assets().GetPortInvestSprite("missing");
  EXPECT_EQ(engine::Addressables::RunningOperationCount(), 1u);
  Until([&] { return a.IsCompleted() && b.IsCompleted(); });
  ASSERT_NE(a.Result(), nullptr);
  EXPECT_EQ(b.Result(), nullptr);
  // With the atlas held the answer is complete at once, with no frame stepped.
  EXPECT_TRUE(Assets().GetPortInvestSprite("invest_card").IsCompleted());
  Assets().ReleasePortInvestSprite();
  EXPECT_FALSE(Assets().PortInvestAtlas);
}

}  // namespace
}  // namespace savetest
