// Sprite atlases of the registry: start-up, lazy, handle-kept and decoration atlases, their
// sprite lookups and their release.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/assets/AssetsManagerAtlasTestWorld.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/CollectionTables.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Debug.h"
#include "engine/resources/TextAsset.h"
#include "engine/ui/Sprite.h"

namespace atlastest {
namespace {

using Marovia::AssetsManager;
using engine::Addressables;
using B = MaroviaCommon::BuildingType;
using SpriteGetter = std::function<std::shared_ptr<engine::Sprite>(AssetsManager&, const std::string&)>;

class AssetsManagerAtlasesTest : public AtlasWorld {};

// Pairs an atlas loaded at start-up with the getter that reads it.
struct StartupCase {
  const char* atlas;
  // A member function pointer fits here because std::function takes the object as its first
  // argument: c.get(*manager, "B") calls the getter on the manager with "B".
  SpriteGetter get;
};

// Built once on first use and returned by reference. Both the loaded and the not-loaded tests walk
// this list, so a new panel atlas added here is covered by both.
const std::vector<StartupCase>& PanelAtlases() {
  static const std::vector<StartupCase> cases{
      {"IllustratedPanelAtlas", &AssetsManager::GetIllustratedPanelSprite},
      {"SettlementAtlas", &AssetsManager::GetSettlementPanelSprite},
      {"ShopUIAtlas", &AssetsManager::GetShopPanelSprite},
      {"RolePaintingAtlas", &AssetsManager::GetRolePaintingSprite},
      {"PortUIAtlas", &AssetsManager::GetPortUISprite},
      {"PhotoPngAtlas", &AssetsManager::GetPhotoPngSprite},
      {"AssuresUI", &AssetsManager::GetAssuresUISprite},
      {"VisitorPilot", &AssetsManager::GetVisitorPilotSprite},
  };
  return cases;
}

// Follows the start-up path in order: the two load calls only queue, RunLoading performs the loads
// and fills the manager's fields, and disposing the game scope gives every atlas back.
TEST_F(AssetsManagerAtlasesTest, PanelAtlasesAreQueuedFilledByTheirLoadsAndReleasedWithTheScope) {
  BuildGame();
  manager->LoadPanelAtlas();
  manager->LoadAsyncMainAtlas();
  // The eight atlases of the table and the main atlas make nine of these tasks. The count is
  // exact, so an atlas queued twice or left out fails here.
  EXPECT_EQ(res->QueuedTaskCount(), 10u);
  // Queued only: nothing loads before the queue is handed over.
  EXPECT_EQ(manager->GetShopPanelSprite("A"), nullptr);
  EXPECT_FALSE(Addressables::IsLoaded(Atlas("ShopUIAtlas")));

  engine::LogCapture log;
  RunLoading();
  for (const auto& c : PanelAtlases()) {
    SCOPED_TRACE(c.atlas);
    auto sprite = c.get(*manager, "B");
    // An assert, because the next line dereferences the sprite.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "B");
    EXPECT_EQ(c.get(*manager, "Missing"), nullptr);
    // Still one reference after two lookups: getters read the loaded atlas and take no reference
    // of their own, so a single release is enough to unload it.
    EXPECT_EQ(Addressables::ReferenceCount(Atlas(c.atlas)), 1);
  }
  // The main atlas arrived through its start-up load: the lazy getter loads nothing more.
  EXPECT_NE(manager->GetMainAtlasSprite("A"), nullptr);
  EXPECT_EQ(Addressables::ReferenceCount(Atlas("MainUIAtlas")), 1);
  // A start-up atlas whose file is missing leaves its field empty and its getter answers null.
  EXPECT_EQ(manager->GetGiftIconSprite("A"), nullptr);
  EXPECT_FALSE(manager->_giftIconAtlas);

  // The fixture still holds the manager at this point, so the unloading comes from the disposal of
  // the scope and not from the manager's destructor.
  game->Dispose();
  for (const auto& c : PanelAtlases()) EXPECT_FALSE(Addressables::IsLoaded(Atlas(c.atlas))) << c.atlas;
  EXPECT_FALSE(Addressables::IsLoaded(Atlas("MainUIAtlas")));
}

TEST_F(AssetsManagerAtlasesTest, GettersOfAtlasesNotLoadedAnswerNull) {
  // A bare manager outside any scope: nothing was queued, so each atlas field is still empty.
  AssetsManager m;
  std::vector<SpriteGetter> getters{&AssetsManager::GetGiftIconSprite, &AssetsManager::GetSkinUI,
                                    &AssetsManager::GetSkinPreview,   &AssetsManager::GetLevelUpSprite,
                                    &AssetsManager::GetFloorBuildDetailsImage, &AssetsManager::GetDIYSprite};
  for (const auto& c : PanelAtlases()) getters.push_back(c.get);
  for (size_t i = 0; i < getters.size(); ++i) EXPECT_EQ(getters[i](m, "A"), nullptr) << i;
  // Shows that these getters answer null without starting a load, unlike the lazy ones tested
  // below.
  EXPECT_EQ(Addressables::LoadedAssetCount(), 0u);

  engine::LogCapture log;
  // Kept out of the loop because this getter also logs an error when its atlas is absent.
  EXPECT_EQ(m.GetMissionUISprite("A"), nullptr);
  EXPECT_TRUE(log.Contains("MissionUIAtlas is not loaded", engine::LogType::Error));
}

// An atlas whose getter loads it on demand, with the method that gives it back.
struct LazyCase {
  const char* atlas;
  SpriteGetter get;
  void (AssetsManager::*release)();  // null: the atlas is never released
};

// Each case goes through request, repeated request, release, second release and a new request. The
// release has to clear the manager's field as well as the handle; otherwise the request after it
// would find the old atlas and load nothing.
TEST_F(AssetsManagerAtlasesTest, LazyAtlasesLoadOnceOnFirstRequestAndAgainAfterRelease) {
  const std::vector<LazyCase> cases{
      {"RewardWheelUIAtlas", &AssetsManager::GetRewardWheelUI, &AssetsManager::ReleaseRewardWheelAtlas},
      {"PersonaliconAtlas", &AssetsManager::GetPersonaliconUI, &AssetsManager::ReleasePersonaliconAtlas},
      {"Automation", &AssetsManager::GetAutomationUI, &AssetsManager::ReleaseAutomationAtlas},
      {"PassCardUIAtlas", &AssetsManager::GetPassCardUI, &AssetsManager::ReleasePassCardUIAtlas},
      {"EmployeeHead", &AssetsManager::GetEmployeeHeadSprite, &AssetsManager::ReleaseEmployeeHeadAtlas},
      {"GuestLottery", &AssetsManager::GetGuestLotterySprite, &AssetsManager::ReleaseGuestLotteryAtlas},
      {"HalloweenPanelAtlas", &AssetsManager::GetHalloweenPanelSprite, &AssetsManager::ReleaseHalloweenPanelAtlas},
      {"ChristmasAtlas", &AssetsManager::GetChristmasUI, &AssetsManager::ReleaseChristmasUIAtlas},
      {"OfflineAtlas", &AssetsManager::GetOfflineSprite, &AssetsManager::ReleaseOfflineAtlas},
      {"TimePassCardUIAtlas", &AssetsManager::GetTimePassCardSprite, nullptr},
      {"MainUIAtlas", &AssetsManager::GetMainAtlasSprite, nullptr},
  };
  AssetsManager m;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.atlas);
    const std::string address = Atlas(c.atlas);
    EXPECT_FALSE(Addressables::IsLoaded(address));
    // The first request waits for the load and answers at once.
    ASSERT_NE(c.get(m, "A"), nullptr);
    EXPECT_EQ(Addressables::ReferenceCount(address), 1);
    // A snapshot and not a fixed number, because the handle of an atlas that is never released
    // would stay valid for the cases after it.
    size_t operations = Addressables::ValidOperationCount();
    EXPECT_NE(c.get(m, "B"), nullptr);
    EXPECT_EQ(c.get(m, "Missing"), nullptr);
    // Neither a second sprite nor a missing one may start a load: a missing sprite does not mean a
    // missing atlas.
    EXPECT_EQ(Addressables::ValidOperationCount(), operations);
    EXPECT_EQ(Addressables::ReferenceCount(address), 1);
    // Without a release method there is nothing to repeat, and the atlas stays loaded.
    if (!c.release) continue;
    (m.*c.release)();
    EXPECT_FALSE(Addressables::IsLoaded(address));
    (m.*c.release)();  // nothing left to release
    EXPECT_NE(c.get(m, "A"), nullptr);
    // One reference again, not two: the new load starts from a clean count.
    EXPECT_EQ(Addressables::ReferenceCount(address), 1);
    (m.*c.release)();
    EXPECT_FALSE(Addressables::IsLoaded(address));
  }
}

// A failed load must leave neither a field nor a handle behind. If it did, the retry after the
// file appears would be skipped.
TEST_F(AssetsManagerAtlasesTest, ALazyAtlasThatCannotLoadAnswersNullAndIsTriedAgain) {
  AssetsManager m;
  engine::LogCapture log;
  EXPECT_EQ(m.GetFindGoodsSprite("A"), nullptr);
  EXPECT_FALSE(m._FindGoodsAtlas);
  EXPECT_EQ(Addressables::ValidOperationCount(), 0u);  // the failed load was given back
  // Releasing after a failed load has nothing to give back and must not disturb the retry below.
  m.ReleaseFindGoodsAtlas();

  WriteAtlas(Atlas("FindGoods"));
  // The file was added after the store had been set up, so the root is set again before the retry.
  Addressables::SetRootPath((root_ / "addressables").generic_string());
  EXPECT_NE(m.GetFindGoodsSprite("A"), nullptr);
  m.ReleaseFindGoodsAtlas();
  EXPECT_FALSE(Addressables::IsLoaded(Atlas("FindGoods")));
}

// The order of the calls matters: the empty name comes first, while the atlas is not loaded, to
// show that it triggers no load. The named request then loads the atlas.
TEST_F(AssetsManagerAtlasesTest, TheDecorationUIAtlasLoadsOnlyForANamedImage) {
  AssetsManager m;
  EXPECT_EQ(m.LoadDIYUIAtlas(""), nullptr);
  EXPECT_FALSE(Addressables::IsLoaded(Atlas("DiyUI")));
  EXPECT_NE(m.LoadDIYUIAtlas("A"), nullptr);
  EXPECT_EQ(m.LoadDIYUIAtlas(""), nullptr);  // loaded: an empty name finds no sprite
  EXPECT_EQ(m.LoadDIYUIAtlas("Missing"), nullptr);
  // Three requests since the load began, one of them with an empty name and one for an unknown
  // sprite, still hold a single reference.
  EXPECT_EQ(Addressables::ReferenceCount(Atlas("DiyUI")), 1);
  m.ReleaseDiyUIAtlas();
  EXPECT_FALSE(Addressables::IsLoaded(Atlas("DiyUI")));
}

// An atlas with separate load, read and release methods; here the getter depends on an earlier
// load call.
struct KeptCase {
  const char* atlas;
  void (AssetsManager::*load)();
  SpriteGetter get;
  void (AssetsManager::*release)();
};

TEST_F(AssetsManagerAtlasesTest, HandleKeptAtlasesLoadOnceAndAreReleasedThroughTheirHandle) {
  const std::vector<KeptCase> cases{
      {"SkinUIAtlas", &AssetsManager::LoadSkinUIAtlasSync, &AssetsManager::GetSkinUI, &AssetsManager::ReleaseSkinUI},
      {"ShipSkinPreview", &AssetsManager::LoadSkinPreviewAtlasSync, &AssetsManager::GetSkinPreview,
       &AssetsManager::ReleaseSkinPreview},
      {"LevelUpAtlas", &AssetsManager::LoadLevelUpAtlas, &AssetsManager::GetLevelUpSprite,
       &AssetsManager::ReleaseLevelUpAtlas},
  };
  AssetsManager m;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.atlas);
    const std::string address = Atlas(c.atlas);
    EXPECT_EQ(c.get(m, "A"), nullptr);  // getters never load
    (m.*c.load)();
    (m.*c.load)();
    // The second load call finds the atlas already held. A second reference would survive the
    // single release below and keep the atlas in memory.
    EXPECT_EQ(Addressables::ReferenceCount(address), 1);
    EXPECT_NE(c.get(m, "A"), nullptr);
    EXPECT_EQ(c.get(m, "Missing"), nullptr);
    (m.*c.release)();
    EXPECT_FALSE(Addressables::IsLoaded(address));
    // The getter is back to null, so the release empties the atlas field along with the handle.
    EXPECT_EQ(c.get(m, "A"), nullptr);
    (m.*c.release)();
  }
  // Checked once after all cases: a handle left over from a repeated load or a second release
  // would show up here.
  EXPECT_EQ(Addressables::ValidOperationCount(), 0u);
}

// The floor number selects the atlas: 2 and 3 have their own, -1 takes the lower hold's, and 1 has
// none. All floors share one field and one handle, so loading a floor has to release the previous
// handle or its atlas would stay in memory.
TEST_F(AssetsManagerAtlasesTest, ReloadingTheFloorAtlasGivesBackTheHandleItReplaces) {
  AssetsManager m;
  m.LoadFloorBuildDetailsAtlas(2);
  EXPECT_EQ(Addressables::ReferenceCount(Atlas("UnLockFloor2Altas")), 1);
  m.LoadFloorBuildDetailsAtlas(2);
  EXPECT_EQ(Addressables::ReferenceCount(Atlas("UnLockFloor2Altas")), 1);
  // The reference count alone would miss a stale handle, so the number of valid operations is
  // checked too.
  EXPECT_EQ(Addressables::ValidOperationCount(), 1u);

  m.LoadFloorBuildDetailsAtlas(3);
  EXPECT_FALSE(Addressables::IsLoaded(Atlas("UnLockFloor2Altas")));
  EXPECT_EQ(Addressables::ReferenceCount(Atlas("UnLockFloor3Altas")), 1);
  EXPECT_NE(m.GetFloorBuildDetailsImage("A"), nullptr);

  // A floor without an atlas loads nothing and leaves the atlas as it was.
  m.LoadFloorBuildDetailsAtlas(1);
  // A floor without an atlas is not a release: floor 3's atlas stays readable until another atlas
  // replaces it or it is released.
  EXPECT_EQ(m.FloorBuildDetails->name(), "UnLockFloor3Altas");
  m.LoadFloorBuildDetailsAtlas(-1);
  EXPECT_FALSE(Addressables::IsLoaded(Atlas("UnLockFloor3Altas")));
  EXPECT_TRUE(Addressables::IsLoaded(Atlas("UnLockLowerHoldAltas")));

  m.ReleaseFloorBuildDetailsAtlas();
  // Nothing is left from the whole sequence of 2, 2, 3, 1 and -1, so each switch gave back what it
  // replaced.
  EXPECT_EQ(Addressables::LoadedAssetCount(), 0u);
  EXPECT_EQ(m.GetFloorBuildDetailsImage("A"), nullptr);
}

// For types with a decoration atlas the address is "DIY_" and the type's name between a fixed
// folder and the extension. Other types give an empty address, which the loading code has to treat
// as having no atlas.
TEST_F(AssetsManagerAtlasesTest, DecorationAtlasAddressesByBuildingType) {
  struct Case {
    B type;
    std::string address;
  };
  const std::vector<Case> cases{
      {B::Restaurant, "Building/DiyItem/Atlas/DIY_Restaurant.spriteatlas"},
      {B::WestrnRestaurant, "Building/DiyItem/Atlas/DIY_WestrnRestaurant.spriteatlas"},
      {B::PresidentialSuite, "Building/DiyItem/Atlas/DIY_PresidentialSuite.spriteatlas"},
      {B::InformationDesk, "Building/DiyItem/Atlas/DIY_InformationDesk.spriteatlas"},
      {B::ServiceCenter, ""},
      {B::LH_WaterRoom, ""},
      {B::Foredeck, ""},
      {B::None, ""},
  };
  // The cast prints the type's number on failure, since a scoped enum has no stream output of its
  // own.
  for (const auto& c : cases) EXPECT_EQ(AssetsManager::GetAtlasPath(c.type), c.address) << static_cast<int>(c.type);
}

// Three pieces of state move together here: the current building type, the handle of its request
// and the atlas once it has arrived. The type changes as soon as the load is asked for, while the
// atlas stays null until a later frame.
TEST_F(AssetsManagerAtlasesTest, TheDecorationAtlasBelongsToOneBuildingTypeAtATime) {
  AssetsManager m;
  EXPECT_EQ(m._diyAtlasBType, B::None);
  const std::string restaurant = "Building/DiyItem/Atlas/DIY_Restaurant.spriteatlas";
  const std::string gym = "Building/DiyItem/Atlas/DIY_Gym.spriteatlas";

  m.LoadDIYAtlasAsync(B::Restaurant);
  EXPECT_EQ(m._diyAtlasBType, B::Restaurant);
  EXPECT_EQ(m.GetDIYSprite("A"), nullptr);  // completes on a later frame
  // Five frames of 0.02 s give the asynchronous load time to complete.
  Frames(5);
  ASSERT_NE(m.GetDIYSprite("A"), nullptr);
  EXPECT_EQ(m.GetDIYSprite(""), nullptr);
  {
    engine::LogCapture log;
    EXPECT_EQ(m.GetDIYSprite("Sofa"), nullptr);
    // The same message is logged for an unknown sprite while the atlas itself is loaded. It names
    // the atlas first and then the sprite.
    EXPECT_TRUE(log.Contains("DIYAtlas is null DIY_Restaurant Sofa", engine::LogType::Error));
  }

  // The same type again keeps its atlas and requests nothing.
  size_t operations = Addressables::ValidOperationCount();
  // The type is compared before anything is released, so asking again for the current type neither
  // drops the atlas nor makes its sprites vanish for some frames.
  m.LoadDIYAtlasAsync(B::Restaurant);
  EXPECT_EQ(Addressables::ValidOperationCount(), operations);

  // Another type: the restaurant atlas is given back before the gym atlas is asked for.
  m.LoadDIYAtlasAsync(B::Gym);
  EXPECT_FALSE(Addressables::IsLoaded(restaurant));
  // Between the two atlases there is a gap in which lookups answer null; callers have to allow for
  // it.
  EXPECT_EQ(m.GetDIYSprite("A"), nullptr);
  Frames(5);
  EXPECT_TRUE(Addressables::IsLoaded(gym));
  EXPECT_EQ(m._diyAtlas->name(), "DIY_Gym");

  // A type without an atlas: the gym atlas goes, the type is taken, nothing loads.
  m.LoadDIYAtlasAsync(B::ServiceCenter);
  EXPECT_FALSE(Addressables::IsLoaded(gym));
  EXPECT_EQ(m._diyAtlasBType, B::ServiceCenter);
  // The dictionary holds handles only, so a type without an atlas leaves no entry even though it
  // has become the current type.
  EXPECT_TRUE(m._diyAtlasHandleDic.Empty());
  EXPECT_EQ(Addressables::LoadedAssetCount(), 0u);
}

TEST_F(AssetsManagerAtlasesTest, ADecorationAtlasReleasedWhileLoadingIsNeverSet) {
  AssetsManager m;
  m.LoadDIYAtlasAsync(B::Restaurant);
  // Released in the same frame as the request, before the load could complete.
  m.ReleaseDIYAtlas();
  EXPECT_EQ(m._diyAtlasBType, B::Restaurant);  // the type stays
  // Frames in which the abandoned load would arrive if the release had not stopped it.
  Frames(5);
  EXPECT_FALSE(m._diyAtlas);
  EXPECT_EQ(Addressables::LoadedAssetCount(), 0u);

  // A type whose atlas file is missing: the failed load is forgotten, so a later try loads again.
  engine::LogCapture log;
  m.LoadDIYAtlasAsync(B::Cinema);
  Frames(5);
  EXPECT_FALSE(m._diyAtlas);
  // An entry left here for the failed load would make the type look as if it were already loading.
  EXPECT_TRUE(m._diyAtlasHandleDic.Empty());
  EXPECT_EQ(Addressables::ValidOperationCount(), 0u);
}

TEST_F(AssetsManagerAtlasesTest, DecorationInfoIsNeverOfferedForTheForedeck) {
  AssetsManager m;
  // BType 901 is the foredeck and 1 the restaurant, as the checks below show.
  ASSERT_TRUE(m.ParseTable("DIYItemConfig", R"([
    {"ID": "Flag", "BType": 901},
    {"ID": "Sofa", "BType": 1}])"));
  // Asserts that the foredeck row was really stored, so the refusal on the next line comes from
  // the rule for that type and not from missing data.
  ASSERT_TRUE(m.Collections()._diyItemInfoDic.ContainsKey(B::Foredeck));
  EXPECT_FALSE(m.HadDIYInfo(B::Foredeck));
  EXPECT_TRUE(m.HadDIYInfo(B::Restaurant));
  // No row names the gym, so an ordinary type without items is refused as well.
  EXPECT_FALSE(m.HadDIYInfo(B::Gym));
  // Having decoration info is not enough: without its atlas loaded the sprite is null, and the
  // call leaves no asset loaded.
  EXPECT_EQ(m.LoadDIYAtlas(B::Restaurant, "Sofa"), nullptr);
  EXPECT_EQ(Addressables::LoadedAssetCount(), 0u);
}

// The cached skeleton data and the offline atlas share one release method, but only the atlas
// decides whether it does anything. Skeleton data fetched without the atlas therefore stays loaded
// until the atlas has been loaded and released.
TEST_F(AssetsManagerAtlasesTest, OfflineSkeletonDataIsCachedAndGoesOnlyWithTheOfflineAtlas) {
  AssetsManager m;
  const std::string chest = "MaroviaCore/Spine/Offline/Chest/Chest.asset";
  auto first = m.GetOfflineSpine("Chest");
  ASSERT_TRUE(first);
  // The same object with one reference: the second request is answered from the cache.
  EXPECT_EQ(m.GetOfflineSpine("Chest"), first);
  EXPECT_EQ(Addressables::ReferenceCount(chest), 1);
  {
    engine::LogCapture log;
    EXPECT_FALSE(m.GetOfflineSpine("Missing"));
    // A failed load is not cached, so the missing entry does not block a later attempt.
    EXPECT_FALSE(m.offlineSpine->ContainsKey("Missing"));
  }

  // Without the atlas loaded nothing is released, the cached data included.
  m.ReleaseOfflineAtlas();
  EXPECT_TRUE(Addressables::IsLoaded(chest));
  EXPECT_EQ(m.offlineSpine->Count(), 1u);

  // This request loads the atlas lazily, and that makes the release below take effect.
  EXPECT_NE(m.GetOfflineSprite("A"), nullptr);
  m.ReleaseOfflineAtlas();
  EXPECT_FALSE(Addressables::IsLoaded(chest));
  EXPECT_FALSE(Addressables::IsLoaded(Atlas("OfflineAtlas")));
  EXPECT_TRUE(m.offlineSpine->Empty());
  EXPECT_FALSE(m._offlineAtlas);
}

// The bundled store has every atlas the registry asks for by name, and the skeleton data of
// every visitor and staff row of the bundled tables, the staff data under its start-up label.
TEST_F(AssetsManagerAtlasesTest, TheBundledStoreHoldsWhatTheRegistryAsksFor) {
  // Replaces the small temporary store, so from here on the real bundled files are read.
  UseAssets(testsupport::BundledAssetsDir());
  // Opened before the manager is made, so the check on the last line covers the whole test.
  engine::LogCapture log;
  AssetsManager m;
  for (const char* name :
       {"FacilityIconAtlas", "MaroviaBodyUIAtlas", "CommonResAtlas", "VisitorPopHead", "NewEventAtlas", "VisitorSherd",
        "MergePropIconAtlas", "MissionUIAtlas", "IllustratedPanelAtlas", "SettlementAtlas", "ShopUIAtlas",
        "RolePaintingAtlas", "PortUIAtlas", "PhotoPngAtlas", "AssuresUI", "VisitorPilot", "GiftIconAtlas",
        "MainUIAtlas", "RewardWheelUIAtlas", "PersonaliconAtlas", "Automation", "PassCardUIAtlas", "EmployeeHead",
        "FindGoods", "GuestLottery", "HalloweenPanelAtlas", "TimePassCardUIAtlas", "ChristmasAtlas", "OfflineAtlas",
        "DiyUI", "SkinUIAtlas", "ShipSkinPreview", "LevelUpAtlas", "UnLockLowerHoldAltas", "UnLockFloor2Altas",
        "UnLockFloor3Altas"}) {
    // Waits for the load in place, so no frames have to be stepped.
    auto atlas = Addressables::LoadAssetAsync<engine::SpriteAtlas>(Atlas(name)).WaitForCompletion();
    ASSERT_TRUE(atlas) << name;
    EXPECT_GT(atlas->spriteCount(), 0) << name;
  }
  m.LoadVisitorConfig();
  // An empty table would let the loop below pass without checking anything; the staff and
  // decoration tables are guarded the same way.
  ASSERT_FALSE(m.BuiltIn()._visitorConfigDic.Empty());
  for (const auto& [role, row] : m.BuiltIn()._visitorConfigDic) {
    EXPECT_TRUE(m.GetVisitorSkData(*row)) << row->SkName;
  }
  m.LoadEmployeeUpgradeConfig();
  auto label = Addressables::LoadAssetsAsync<engine::SkeletonDataAsset>("EmployeeSpine").WaitForCompletion();
  // Hands the manager the labelled staff data by hand, without going through the start-up queue.
  // The checks below depend on this call.
  m.OnEmployeeSpineLoaded(label);
  ASSERT_FALSE(m.BuiltIn()._employeeUpgradeConfigDic.Empty());
  for (const auto& [id, row] : m.BuiltIn()._employeeUpgradeConfigDic) {
    for (const auto& level : row->Upgrades) {
      // Found by skeleton name among the data delivered by the label; the next check asks whether
      // the address built from staff type and name exists as well. A file without the label would
      // fail here and still pass there.
      EXPECT_TRUE(m.HadLoadEmployeeSkData(level.SkName)) << level.SkName;
      EXPECT_TRUE(Addressables::HasKey<engine::SkeletonDataAsset>(
          AssetsManager::EmployeeSkDataPath(row->EType, level.SkName)))
          << level.SkName;
    }
  }
  // Every decoration texture of the decoration table is in its building type's atlas.
  auto table = Addressables::LoadAssetAsync<engine::TextAsset>("MaroviaCore/Config/DIYItemConfig.json").WaitForCompletion();
  ASSERT_TRUE(table);
  ASSERT_TRUE(m.ParseTable("DIYItemConfig", table->text()));
  ASSERT_FALSE(m.Collections()._diyItemInfoDic.Empty());
  for (const auto& [type, items] : m.Collections()._diyItemInfoDic) {
    // Since the foredeck is always refused, this also requires that the bundled table has no rows
    // for it.
    ASSERT_TRUE(m.HadDIYInfo(type));
    auto atlas = Addressables::LoadAssetAsync<engine::SpriteAtlas>(AssetsManager::GetAtlasPath(type)).WaitForCompletion();
    ASSERT_TRUE(atlas) << AssetsManager::GetAtlasPath(type);
    for (const auto& [id, item] : items) {
      // A texture name in the table has to be a sprite name in the atlas, for the details of an
      // item and for its defaults alike.
      for (const auto& detail : item->Details) EXPECT_TRUE(atlas->GetSprite(detail.Texture)) << detail.Texture;
      for (const auto& icon : item->Defaults) EXPECT_TRUE(atlas->GetSprite(icon.Texture)) << icon.Texture;
    }
  }
  EXPECT_FALSE(log.Contains("", engine::LogType::Error));
}

}  // namespace
}  // namespace atlastest
