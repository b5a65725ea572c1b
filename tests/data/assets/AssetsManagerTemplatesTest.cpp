// Scene templates, ship skins and the skeleton data of visitors and staff kept by the registry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/i18n/TextHolder.h"
#include "common/records/ConfigRows.h"
#include "data/assets/AssetsManagerAtlasTestWorld.h"
#include "data/records/VisitorRecords.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/Sprite.h"

namespace atlastest {
namespace {

using Marovia::AssetsManager;
using engine::Addressables;
using engine::Ref;
using engine::SkeletonDataAsset;
using engine::Template;
using MaroviaCommon::MaroviaSkinType;
using MaroviaCommon::RoleType;
using Marovia::EmployeeType;

class AssetsManagerTemplatesTest : public AtlasWorld {
 protected:
  // Fills just the role and the skeleton name, the two fields that make up a visitor's skeleton
  // address.
  static Marovia::VisitorConfig Row(RoleType role, std::string skName) {
    Marovia::VisitorConfig row;
    row.RoleType = role;
    row.SkName = std::move(skName);
    return row;
  }
  // Loads a whole label within the call, so a test can pass the list to a completion handler
  // without running frames.
  static std::vector<Ref<Template>> LabelTemplates(const std::string& label) {
    auto handle = Addressables::LoadAssetsAsync<Template>(label);
    return handle.WaitForCompletion();
  }
};

// The role or staff type gives the folder and the skeleton name gives the file. Visitor addresses
// start with "MaroviaCore/", staff addresses do not.
TEST_F(AssetsManagerTemplatesTest, AddressesOfSkinsAndSkeletonData) {
  EXPECT_EQ(AssetsManager::VisitorSkDataPath(RoleType::Model, "Visitor_400001"),
            "MaroviaCore/Spine/VisitorSpine/Model/Visitor_400001.asset");
  EXPECT_EQ(AssetsManager::VisitorSkDataPath(RoleType::Normal3, "Visitor_Normal3"),
            "MaroviaCore/Spine/VisitorSpine/Normal3/Visitor_Normal3.asset");
  EXPECT_EQ(AssetsManager::EmployeeSkDataPath(EmployeeType::GymCoach, "Employee_GymCoach_2"),
            "Spine/Employee/GymCoach/Employee_GymCoach_2.asset");
  EXPECT_EQ(AssetsManager::CoreAtlasAddress("EmployeeHead"), "MaroviaCore/Core/Textures/Atlas/EmployeeHead.spriteatlas");
  struct Skin {
    MaroviaSkinType type;
    const char* name;
  };
  // Prefab names do not always follow the enum names: BreakIce maps to "Aurora" and Halloween2024
  // to "Hallowmas2024". Building the name from the enumerator would ask for files under the wrong
  // names. Lock and UnLock have no prefab and give an empty name.
  for (const Skin& s : std::vector<Skin>{{MaroviaSkinType::Original, "MaroviaSkin_Original"},
                                         {MaroviaSkinType::BreakIce, "MaroviaSkin_Aurora"},
                                         {MaroviaSkinType::Halloween2024, "MaroviaSkin_Hallowmas2024"},
                                         {MaroviaSkinType::Lock, ""},
                                         {MaroviaSkinType::UnLock, ""}}) {
    EXPECT_EQ(AssetsManager::SkinPrefabName(s.type), s.name);
  }
}

TEST_F(AssetsManagerTemplatesTest, StartUpGroupsAnswerByObjectName) {
  AssetsManager m;
  // The completion handler is called directly, so this test covers the grouping by object name and
  // not the start-up queue.
  m.OnPersonPrefabsLoaded(LabelTemplates("PersonPrefabs"));
  ASSERT_TRUE(m.GetPersonPrefab("Visitor"));
  EXPECT_EQ(m.GetPersonPrefab("Visitor")->name(), "Visitor");
  EXPECT_TRUE(m.GetPersonPrefab("Employee"));
  EXPECT_FALSE(m.GetPersonPrefab("Missing"));
  EXPECT_FALSE(m.GetViewPrefab("Visitor"));  // each group holds only its own label

  // A second completion makes the group anew; a repeated name keeps its first template.
  auto list = LabelTemplates("PersonPrefabs");
  // The list now has three entries with the first one repeated. The group must end with two names
  // and a logged complaint, not with a failed insert.
  list.push_back(list.front());
  engine::LogCapture log;
  m.OnViewPrefabsLoaded(list);
  EXPECT_EQ(m.allViewPrefabPair.Count(), 2u);
  EXPECT_TRUE(log.Contains("two templates named Visitor"));
  // An empty result still gives an empty group, so a lookup in it answers null.
  m.OnSpecialSceneryLoaded({});
  EXPECT_TRUE(m.allSprcialSceneryPair.Empty());
  EXPECT_FALSE(m.GetSpecialSceneryPrefab("Visitor"));
}

TEST_F(AssetsManagerTemplatesTest, LockAreasAreKeptOnceFoundAndLookedUpAgainWhenMissing) {
  AssetsManager m;
  const std::string area1 = "MaroviaCore/Prefabs/LockArea/Area1.prefab";
  Ref<Template> first = m.GetLockAreaPrefab("Area1");
  ASSERT_TRUE(first);
  EXPECT_EQ(m.GetLockAreaPrefab("Area1"), first);
  // The second request was answered from the kept template, so the asset still has a single
  // reference.
  EXPECT_EQ(Addressables::ReferenceCount(area1), 1);

  EXPECT_FALSE(m.GetLockAreaPrefab("Area2"));
  // A miss leaves no entry. A null stored here would hide the file that is written next.
  EXPECT_FALSE(m._viewPrefabDic.ContainsKey("Area2"));
  Write("MaroviaCore/Prefabs/LockArea/Area2.prefab", R"({"name": "Area2"})");
  Addressables::SetRootPath((root_ / "addressables").generic_string());
  EXPECT_TRUE(m.GetLockAreaPrefab("Area2"));
}

TEST_F(AssetsManagerTemplatesTest, FloorTemplatesByFloorId) {
  struct Case {
    int32_t floor;
    const char* name;  // null: no template
  };
  AssetsManager m;
  engine::LogCapture log;
  for (const Case& c : std::vector<Case>{{1, "Floor1"}, {2, "Floor2"}, {3, nullptr}, {-1, nullptr}, {4, nullptr},
                                         {0, nullptr}, {-10, nullptr}}) {
    // Adds the floor number to any failure message, since all the cases run through the same
    // checks.
    SCOPED_TRACE(c.floor);
    Ref<Template> floor = m.GetFloorPrefab(c.floor);
    if (c.name) {
      ASSERT_TRUE(floor);
      EXPECT_EQ(floor->name(), c.name);
    } else {
      EXPECT_FALSE(floor);
    }
  }
  // Floors 3 and -1 have no file here: their failed loads were given back.
  EXPECT_EQ(Addressables::ValidOperationCount(), 2u);
}

TEST_F(AssetsManagerTemplatesTest, ShipSkinsAreKeptOncePerSkin) {
  AssetsManager m;
  // The start-up load's template is given at once, without a new load.
  Ref<Template> original = Addressables::LoadAssetAsync<Template>(
                               "MaroviaCore/Prefabs/MaroviaSkin/MaroviaSkin_Original.prefab")
                               .WaitForCompletion();
  m.OnMaroviaSkinLoaded(MaroviaSkinType::Original, original);
  // Taken after the handler has run, so that any operation started by the request below would show
  // up as a difference.
  size_t operations = Addressables::ValidOperationCount();
  auto now = m.GetMaroviaSkinPrefab(MaroviaSkinType::Original);
  ASSERT_TRUE(now.IsCompletedSuccessfully());
  EXPECT_EQ(now.Result(), original);
  EXPECT_EQ(Addressables::ValidOperationCount(), operations);

  // Two requests for a skin not loaded yet: both load, both get the one template kept.
  const std::string xmas = "MaroviaCore/Prefabs/MaroviaSkin/MaroviaSkin_Xmas.prefab";
  auto a = m.GetMaroviaSkinPrefab(MaroviaSkinType::Xmas);
  auto b = m.GetMaroviaSkinPrefab(MaroviaSkinType::Xmas);
  // Neither request has finished at this point, so the second could not have found a kept template
  // and had to start a load as well.
  EXPECT_FALSE(a.IsCompleted());
  Frames(5);
  ASSERT_TRUE(a.IsCompletedSuccessfully());
  ASSERT_TRUE(b.IsCompletedSuccessfully());
  ASSERT_TRUE(a.Result());
  EXPECT_EQ(a.Result(), b.Result());
  EXPECT_EQ(m._maroviaSkinPrefabDic.At(MaroviaSkinType::Xmas), a.Result());
  // Two loads ran, yet one reference is left: the request that finished second gave its own back
  // and returned the template already kept.
  EXPECT_EQ(Addressables::ReferenceCount(xmas), 1);
  EXPECT_TRUE(m.GetMaroviaSkinPrefab(MaroviaSkinType::Xmas).IsCompleted());

  // A skin without a template, and one whose template is missing, give null.
  engine::LogCapture log;
  // Lock has an empty prefab name, so there is nothing to load. The task is complete at once with
  // null, and the error names the skin.
  auto lock = m.GetMaroviaSkinPrefab(MaroviaSkinType::Lock);
  ASSERT_TRUE(lock.IsCompletedSuccessfully());
  EXPECT_FALSE(lock.Result());
  EXPECT_TRUE(log.Contains("No ship-skin template for skin Lock", engine::LogType::Error));
  auto frog = m.GetMaroviaSkinPrefab(MaroviaSkinType::Frog);
  Frames(5);
  ASSERT_TRUE(frog.IsCompletedSuccessfully());
  EXPECT_FALSE(frog.Result());
  // Frog has a prefab name but its load fails. No null is stored for it, so a later request is
  // free to try again.
  EXPECT_FALSE(m._maroviaSkinPrefabDic.ContainsKey(MaroviaSkinType::Frog));
}

TEST_F(AssetsManagerTemplatesTest, OriginalSkinPicturesAndTheIntroFilm) {
  AssetsManager m;
  auto hull = m.GetOriginalSkinSprite("Hull");
  ASSERT_TRUE(hull);
  EXPECT_EQ(hull->rect.width, 40.0f);
  EXPECT_EQ(Addressables::LoadedAssetCount(), 0u);  // a picture is a value: nothing stays loaded
  {
    engine::LogCapture log;
    EXPECT_FALSE(m.GetOriginalSkinSprite("Deck"));
  }

  // Any loadable template will do as the plot here, and it is put into the field directly, as a
  // finished load would leave it.
  m._plotPrefab = Addressables::LoadAssetAsync<Template>("Floor/Floor1.prefab").WaitForCompletion();
  EXPECT_EQ(m.GetPlotPrefab(), m._plotPrefab);
  m.ReleasePlot();
  EXPECT_FALSE(Addressables::IsLoaded("Floor/Floor1.prefab"));
  EXPECT_FALSE(m.GetPlotPrefab());
  // The first release also cleared the field, so this second one finds nothing to give back and
  // must do no harm.
  m.ReleasePlot();
}

class VisitorSkeletonTest : public AssetsManagerTemplatesTest {
 protected:
  // The text loader has to be in place before BuildGame, because the save model reads the language
  // tables as it starts. The visitor rows come last, since they are parsed by the manager.
  void SetUp() override {
    AssetsManagerTemplatesTest::SetUp();
    // The save model's start reads the language tables: the bundled ones serve.
    StagioSDK::ResourcesTextHolder::SetLoader([](const std::string& path) {
      return engine::FileSystem::ReadAllBytes(testsupport::BundledAssetsDir() + "/addressables/" + path);
    });
    BuildGame();
    manager->ParseVisitorConfig(R"([
      {"RoleType": 400001, "SkName": "Visitor_Model"},
      {"RoleType": 400004, "SkName": "Visitor_Foodie"},
      {"RoleType": 490001, "SkName": "Visitor_Normal1"}])");
  }
  // Records and the id list are passed separately so that they can disagree, as when an id is
  // listed without a record. Both are written before Init, which reads the saves in.
  void SaveVisitors(const std::vector<std::pair<int32_t, int32_t>>& idAndRole, const std::vector<int32_t>& ids) {
    for (auto [id, role] : idAndRole) {
      WriteSave("VisitorDataPath_" + std::to_string(id),
                R"({"Id":)" + std::to_string(id) + R"(,"RoleType":)" + std::to_string(role) + "}");
    }
    std::string list;
    // Joins the ids with commas, so {1, 2, 3} becomes "1,2,3" and an empty list gives "AllIds":[].
    for (int32_t id : ids) list += (list.empty() ? "" : ",") + std::to_string(id);
    WriteSave("VisitorIdDataPath", R"({"AllIds":[)" + list + "]}");
    saveModel->Init(Marovia::MaroviaSaveModel::StartupLoad{});
  }
  const std::string model = "MaroviaCore/Spine/VisitorSpine/Model/Visitor_Model.asset";
  const std::string foodie = "MaroviaCore/Spine/VisitorSpine/Foodie/Visitor_Foodie.asset";
  const std::string normal1 = "MaroviaCore/Spine/VisitorSpine/Normal1/Visitor_Normal1.asset";
};

TEST_F(VisitorSkeletonTest, TheStartUpQueuesEachSavedRoleOnce) {
  // Three model visitors, one foodie, an id without a record and a role without a visitor row.
  SaveVisitors({{1, 400001}, {2, 400001}, {3, 400004}, {4, 400001}, {6, 400002}}, {1, 2, 3, 4, 5, 6});
  engine::LogCapture log;
  manager->InitVisitorSkDatas();
  // Six ids come down to two loads: 1, 2 and 4 are Model, 3 is Foodie, 5 has no record, and 6 has
  // a role that the visitor table lacks.
  EXPECT_EQ(res->QueuedTaskCount(), 2u);
  // A role enters this set when its load is queued, not when it ends. That is how the preload
  // below knows to do nothing.
  EXPECT_EQ(manager->_loadedRoleSkDatas.ToVector(), (std::vector<RoleType>{RoleType::Model, RoleType::Foodie}));
  EXPECT_TRUE(log.Contains("Saved visitor 6 has the role Cartoonist", engine::LogType::Error));

  // A preload of a queued role does nothing, even before its load has run.
  size_t operations = Addressables::ValidOperationCount();
  manager->PreloadVisitorSkData(Row(RoleType::Model, "Visitor_Model"));
  EXPECT_EQ(Addressables::ValidOperationCount(), operations);

  RunLoading();
  EXPECT_TRUE(manager->_visitorSkDataDic.ContainsKey("Visitor_Model"));
  EXPECT_TRUE(manager->_visitorSkDataDic.ContainsKey("Visitor_Foodie"));
  EXPECT_EQ(Addressables::ReferenceCount(model), 1);
  // What the start-up provided is answered without a load.
  EXPECT_EQ(manager->GetVisitorSkData(Row(RoleType::Model, "Visitor_Model")),
            manager->_visitorSkDataDic.At("Visitor_Model"));
  // Still one reference after the query, so the answer came from the dictionary.
  EXPECT_EQ(Addressables::ReferenceCount(model), 1);
}

TEST_F(VisitorSkeletonTest, ANewGameQueuesNoVisitorSkeleton) {
  SaveVisitors({}, {});
  manager->InitVisitorSkDatas();
  EXPECT_EQ(res->QueuedTaskCount(), 0u);
  EXPECT_TRUE(manager->_loadedRoleSkDatas.Empty());
}

TEST_F(VisitorSkeletonTest, OnFirstUseTheDataLoadsAtOnceAndAPreloadInFlightKeepsIt) {
  // A preload of a new role starts at once and completes later.
  manager->PreloadVisitorSkData(Row(RoleType::Foodie, "Visitor_Foodie"));
  // The role is marked at once while the data is still on its way, so a role in this set may not
  // have its skeleton yet.
  EXPECT_TRUE(manager->_loadedRoleSkDatas.Contains(RoleType::Foodie));
  EXPECT_FALSE(manager->_visitorSkDataDic.ContainsKey("Visitor_Foodie"));
  // Asked for before the preload has finished: a synchronous load gives it now.
  Ref<SkeletonDataAsset> now = manager->GetVisitorSkData(Row(RoleType::Foodie, "Visitor_Foodie"));
  ASSERT_TRUE(now);
  Frames(5);
  // The preload finishes after the synchronous load has stored its data. It must keep that entry,
  // or the caller would hold a different object from the one in the dictionary.
  EXPECT_EQ(manager->_visitorSkDataDic.At("Visitor_Foodie"), now);

  // A role nothing preloaded: loaded synchronously, the role set left alone.
  ASSERT_TRUE(manager->GetVisitorSkData(Row(RoleType::Normal1, "Visitor_Normal1")));
  // The set records roles that were queued or preloaded. A direct request fills the dictionary
  // alone.
  EXPECT_FALSE(manager->_loadedRoleSkDatas.Contains(RoleType::Normal1));
  EXPECT_EQ(Addressables::ReferenceCount(normal1), 1);
  EXPECT_EQ(manager->GetVisitorSkData(Row(RoleType::Normal1, "Visitor_Normal1")),
            manager->_visitorSkDataDic.At("Visitor_Normal1"));
  EXPECT_EQ(Addressables::ReferenceCount(normal1), 1);

  // Data that cannot be loaded adds nothing.
  engine::LogCapture log;
  EXPECT_FALSE(manager->GetVisitorSkData(Row(RoleType::Doctor, "Visitor_Doctor")));
  manager->PreloadVisitorSkData(Row(RoleType::Doctor, "Visitor_Doctor"));
  Frames(5);
  EXPECT_FALSE(manager->_visitorSkDataDic.ContainsKey("Visitor_Doctor"));
}

// Data loaded for one staff member is kept together with its handle, and the release gives both
// up. A request after that has to load again.
TEST_F(AssetsManagerTemplatesTest, StaffSkeletonDataLoadedSinglyLivesUntilItsRelease) {
  AssetsManager m;
  const std::string chef1 = "Spine/Employee/Chef/Employee_Chef_1.asset";
  auto task = m.GetEmployeeSkData(EmployeeType::Chef, "Employee_Chef_1");
  EXPECT_FALSE(task.IsCompleted());
  // The data counts as loaded once it has arrived, not from the moment it is asked for.
  EXPECT_FALSE(m.HadLoadEmployeeSkData("Employee_Chef_1"));
  Frames(5);
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  ASSERT_TRUE(task.Result());
  EXPECT_EQ(task.Result()->name(), "Employee_Chef_1");
  EXPECT_TRUE(m.HadLoadEmployeeSkData("Employee_Chef_1"));
  // The kept handle is what the later release gives back. Data that came with the start-up label
  // has none.
  EXPECT_TRUE(m._employeeSkHandleDic.ContainsKey("Employee_Chef_1"));
  auto again = m.GetEmployeeSkData(EmployeeType::Chef, "Employee_Chef_1");
  ASSERT_TRUE(again.IsCompletedSuccessfully());
  EXPECT_EQ(again.Result(), task.Result());

  m.ReleaseEmployeeSkData("Employee_Chef_1");
  EXPECT_FALSE(m.HadLoadEmployeeSkData("Employee_Chef_1"));
  EXPECT_FALSE(Addressables::IsLoaded(chef1));
  auto reload = m.GetEmployeeSkData(EmployeeType::Chef, "Employee_Chef_1");
  Frames(5);
  EXPECT_TRUE(reload.Result());
  // The count is 1 and not 2, so the earlier release did give back the first load's reference.
  EXPECT_EQ(Addressables::ReferenceCount(chef1), 1);
}

TEST_F(AssetsManagerTemplatesTest, TwoStaffRequestsInFlightKeepTheFirstLoad) {
  AssetsManager m;
  const std::string chef2 = "Spine/Employee/Chef/Employee_Chef_2.asset";
  auto a = m.GetEmployeeSkData(EmployeeType::Chef, "Employee_Chef_2");
  auto b = m.GetEmployeeSkData(EmployeeType::Chef, "Employee_Chef_2");
  Frames(5);
  ASSERT_TRUE(a.Result());
  EXPECT_EQ(a.Result(), b.Result());
  EXPECT_EQ(Addressables::ReferenceCount(chef2), 1);  // the second load gave its reference back
  m.ReleaseEmployeeSkData("Employee_Chef_2");
  EXPECT_FALSE(Addressables::IsLoaded(chef2));
  EXPECT_EQ(Addressables::ValidOperationCount(), 0u);

  // A release while the load runs: the request is cancelled and nothing is kept.
  auto late = m.GetEmployeeSkData(EmployeeType::Chef, "Employee_Chef_2");
  // No data is stored yet, so the release has to reach the running load itself. Otherwise the
  // skeleton would be kept after its user had let it go.
  m.ReleaseEmployeeSkData("Employee_Chef_2");
  Frames(5);
  EXPECT_TRUE(late.IsCanceled());
  EXPECT_FALSE(m.HadLoadEmployeeSkData("Employee_Chef_2"));
  EXPECT_FALSE(Addressables::IsLoaded(chef2));

  // Data that cannot be loaded gives null and holds no handle.
  engine::LogCapture log;
  auto missing = m.GetEmployeeSkData(EmployeeType::Waiter, "Employee_Waiter_9");
  Frames(5);
  // A failed load is not a failed task: it completes normally with null, so callers have to check
  // the result.
  ASSERT_TRUE(missing.IsCompletedSuccessfully());
  EXPECT_FALSE(missing.Result());
  EXPECT_FALSE(m._employeeSkHandleDic.ContainsKey("Employee_Waiter_9"));
  EXPECT_EQ(Addressables::ValidOperationCount(), 0u);
}

// Start-up data is shared through its label, and the registry holds no handle for a single item of
// it. Releasing one such item removes the registry's entry and leaves the label's reference alone.
TEST_F(AssetsManagerTemplatesTest, StaffDataOfTheStartUpLabelIsForgottenWithoutARelease) {
  AssetsManager m;
  auto label = Addressables::LoadAssetsAsync<SkeletonDataAsset>("EmployeeSpine");
  m.OnEmployeeSpineLoaded(label.WaitForCompletion());
  ASSERT_TRUE(m.HadLoadEmployeeSkData("Employee_Chef_1"));
  auto now = m.GetEmployeeSkData(EmployeeType::Chef, "Employee_Chef_1");
  EXPECT_TRUE(now.IsCompletedSuccessfully());

  m.ReleaseEmployeeSkData("Employee_Chef_1");
  EXPECT_FALSE(m.HadLoadEmployeeSkData("Employee_Chef_1"));
  EXPECT_EQ(Addressables::ReferenceCount("Spine/Employee/Chef/Employee_Chef_1.asset"), 1);  // the label's
  // The next request loads the item singly.
  auto single = m.GetEmployeeSkData(EmployeeType::Chef, "Employee_Chef_1");
  Frames(5);
  EXPECT_TRUE(single.Result());
  // One reference belongs to the label and one to the single load, which makes 2. This time the
  // registry has a handle of its own to release.
  EXPECT_EQ(Addressables::ReferenceCount("Spine/Employee/Chef/Employee_Chef_1.asset"), 2);
}

}  // namespace
}  // namespace atlastest
