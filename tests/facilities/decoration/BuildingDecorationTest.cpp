// Decoration mode on buildings: new-decoration red dots, showing a slot's variant (loaded once,
// the later of two displays winning), visitor places that follow a variant, granting variants,
// the focus depth of a slot, preview tints and depths, and the counters of paid adjustments.
#include <gtest/gtest.h>

#include "data/assets/BuiltInTables.h"
#include "data/assets/GeneralTables.h"
#include "data/records/BuildingRecords.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "facilities/core/FlowWorld.h"
#include "game/state/MaroviaManager.h"
#include "people/staff/Employee.h"

namespace {

using namespace flowtest;

// Exercises a restaurant assembled by hand, in which a decoration slot is a trigger and its
// variants are child triggers told apart by DIYOrder. Changes go in through Building or
// BuildingManager, and their effect is read from the active children, from the live record in
// b->Data and from the stored record that Saved loads. Loads and colour changes need frames to
// land, so Frames runs between such a change and its check. SetUp registers the config row and the
// asset folder first, because MakeRestaurant binds a building that depends on them.
constexpr int32_t kBId = 102001;

class BuildingDecorationTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    // Templates such as Restaurant_table_2 are found below this folder, so it has to be set before
    // a test asks for a variant that must load.
    engine::Addressables::SetRootPath(Fixture("facilities/decoration").string());
    BuildingConfig row;
    row.Id = kBId;
    row.Floor = 1;
    row.BType = B::Restaurant;
    Assets().BuiltIn().BuildingInfoDic.Set(kBId, std::make_shared<const BuildingConfig>(row));
  }
  BuildingManager& bm() { return BuildingManager::I(); }

  // A restaurant whose "table" slot (offered by default) holds variants 0 and 1 and two visitor
  // places; a "lamp" slot is locked until a later level.
  Building* MakeRestaurant(std::shared_ptr<BuildingSaveData> record = nullptr) {
    auto* obj = engine::GameObject::Create("Restaurant");
    Building* b = obj->AddComponent<Building>();
    b->SetLifeScope(scope.get());
    auto* con = engine::GameObject::Create("Container", obj->transform());
    b->buildingContainer = con;
    table = Slot(con->transform(), "table", false);
    table->DefaultDIY = true;
    // Only orders 0 and 1 exist from the start, so a test that asks for 2 or 3 forces a load.
    for (int32_t order : {0, 1}) variants.push_back(Variant(table, order));
    for (int32_t i = 0; i < 2; ++i) {
      auto* place = engine::GameObject::Create("place" + std::to_string(i), con->transform())->AddComponent<BITrigger>();
      // The places start at (0, 0, 0) and (0, 1, 0), distinct from each other and from the
      // positions variant 2 brings, so a test can tell a moved place from an untouched one.
      place->transform()->SetLocalPosition({0, float(i), 0});
      table->VisitorCons.emplace_back(place);
    }
    lamp = Slot(con->transform(), "lamp", true);
    // Slots, variants and visitor places are all in the hierarchy by now; Init runs on the
    // complete building.
    b->Init();
    // A caller's record is bound with the lists it already holds, which lets a test preset the red
    // dots. Without one a fresh record is used.
    if (!record) record = std::make_shared<BuildingSaveData>(kBId, B::Restaurant);
    record->CompleteBuild = true;
    b->SetSaveData(record, nullptr);
    bm().RegisterBuilding(b, B::Restaurant, kBId);
    // Lets the display started by the binding settle, so callers begin with variant 0 showing.
    Frames();
    return b;
  }
  static BITrigger* Slot(engine::Transform* parent, const std::string& id, bool locked) {
    auto* t = engine::GameObject::Create(id, parent)->AddComponent<BITrigger>();
    t->CustomId = id;
    t->CanDIY = true;
    t->IsLock = locked;
    t->DIYNameKey = id;
    return t;
  }
  static BITrigger* Variant(BITrigger* slot, int32_t order) {
    auto* v = engine::GameObject::Create(slot->CustomId + "_v" + std::to_string(order), slot->transform())
                  ->AddComponent<BITrigger>();
    v->BIType = BuildingItemType::DIYItem;
    v->DIYOrder = order;
    return v;
  }
  // Frames enough for loads and the colour delays to land.
  static void Frames(int n = 10) {
    // Ten steps of 0.02 make 0.2 seconds by default.
    for (int i = 0; i < n; ++i) engine::Engine::Step(0.02f);
  }
  // The active variant orders under a slot, in child order.
  static std::vector<int32_t> Shown(BITrigger* slot) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < slot->transform()->childCount(); ++i) {
      // A child may yield no variant trigger and is then skipped. activeSelf reads the variant's
      // own flag, so a hidden slot does not make its variants count as hidden.
      BITrigger* v = Building::GetDIYTrigger(slot->transform()->GetChild(i));
      if (v && v->gameObject()->activeSelf()) out.push_back(v->DIYOrder);
    }
    return out;
  }
  // Counts inactive variants too, which is how a repeated load would show: the table would hold 4
  // instead of 3.
  static int32_t VariantCount(BITrigger* slot) {
    int32_t n = 0;
    for (int32_t i = 0; i < slot->transform()->childCount(); ++i) n += Building::GetDIYTrigger(slot->transform()->GetChild(i)) ? 1 : 0;
    return n;
  }
  static engine::MeshRenderer* Painted(engine::Transform* parent, const std::string& name) {
    auto* r = engine::GameObject::Create(name, parent)->AddComponent<engine::MeshRenderer>();
    // Each renderer gets its own material, so tinting one cannot change the colour read from
    // another.
    r->SetSharedMaterial(engine::Ref<engine::Material>(OwnedMaterial()));
    return r;
  }
  static engine::Material* OwnedMaterial() {
    // The renderers are given references, so this list is what owns the materials, until the
    // program ends. Holding them by pointer keeps their addresses valid when the vector grows.
    static std::vector<std::unique_ptr<engine::Material>> kept;
    kept.push_back(std::make_unique<engine::Material>());
    return kept.back().get();
  }
  static engine::Color ColorOf(engine::Renderer* r) {
    return r->sharedMaterial()->GetColor(engine::Shader::PropertyToID("_Color"));
  }
  // Loads the stored record and not b->Data, so a change that was made but never saved is noticed.
  std::shared_ptr<BuildingSaveData> Saved() { return Model().LoadBuildingData(kBId); }

  // These stay null until MakeRestaurant runs; a test that builds its own restaurant cannot use
  // them.
  BITrigger* table = nullptr;
  BITrigger* lamp = nullptr;
  std::vector<BITrigger*> variants;
};

// The fresh record gets its list on binding, from the slots that are offered by default and
// unlocked. Clearing must leave an empty list in the stored record, not a missing one, because the
// next binding treats the two differently.
TEST_F(BuildingDecorationTest, AFirstBindingMarksTheDefaultSlotsNewAndAnEmptyListStaysEmpty) {
  Building* b = MakeRestaurant();
  ASSERT_TRUE(b->Data->RedDotDIYItemIds);
  EXPECT_EQ(*b->Data->RedDotDIYItemIds, (std::vector<std::string>{"table"}));  // not the locked lamp
  EXPECT_TRUE(b->HaveNewDIYItem());
  ASSERT_TRUE(Saved() && Saved()->RedDotDIYItemIds);
  b->ClearRedDotDIYItem();
  EXPECT_FALSE(b->HaveNewDIYItem());
  EXPECT_TRUE(Saved()->RedDotDIYItemIds->empty());
}

// Same slots as in the test before, but the record already has a list. Its being empty means the
// dots were seen, so the table is not marked again.
TEST_F(BuildingDecorationTest, ARecordWithAnEmptyRedDotListKeepsItEmpty) {
  auto record = std::make_shared<BuildingSaveData>(kBId, B::Restaurant);
  record->RedDotDIYItemIds = std::make_shared<std::vector<std::string>>();
  Building* b = MakeRestaurant(record);
  EXPECT_FALSE(b->HaveNewDIYItem());
}

TEST_F(BuildingDecorationTest, AMissingVariantIsLoadedOnceFromItsTemplateAndHidesTheOthers) {
  Building* b = MakeRestaurant();
  EXPECT_EQ(Shown(table), (std::vector<int32_t>{0}));  // the first binding shows the chosen (default) variant
  EXPECT_EQ(b->GetDIYItemPrefabName("table", 2), "Restaurant_table_2");
  b->ChangeDIYItem("table", 2, true);
  Frames();
  EXPECT_EQ(Shown(table), (std::vector<int32_t>{2}));
  EXPECT_EQ(VariantCount(table), 3);
  EXPECT_EQ(Saved()->GetCurDIYItemOrderId("table"), 2);
  EXPECT_TRUE(Saved()->DIYItemHadOrderId("table", 2));
  // Its two positions match the slot's two places.
  EXPECT_EQ(table->VisitorCons[0]->transform()->localPosition(), (engine::Vector3{5, 0, 0}));
  EXPECT_EQ(table->VisitorCons[1]->transform()->localPosition(), (engine::Vector3{6, 0, 0}));
  b->ChangeDIYItem("table", 0, false);
  Frames();
  // Variant 2 is still a child of the table, only inactive, so this call should find it and switch
  // it back on.
  b->ChangeDIYItem("table", 2, false);
  Frames();
  EXPECT_EQ(Shown(table), (std::vector<int32_t>{2}));
  EXPECT_EQ(VariantCount(table), 3);  // found among the children: nothing loaded again
}

TEST_F(BuildingDecorationTest, VisitorPlacesMoveOnlyWhenTheVariantListsOnePositionForEach) {
  Building* b = MakeRestaurant();
  b->ChangeDIYItem("table", 3, false);  // three positions for two places
  Frames();
  EXPECT_EQ(Shown(table), (std::vector<int32_t>{3}));
  // None of the three positions is used, not even the first two: the places keep what
  // MakeRestaurant gave them.
  EXPECT_EQ(table->VisitorCons[0]->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(table->VisitorCons[1]->transform()->localPosition(), (engine::Vector3{0, 1, 0}));
}

TEST_F(BuildingDecorationTest, OfTwoDisplaysOfASlotTheLaterWinsEvenWhenTheEarlierLoadEndsLast) {
  Building* b = MakeRestaurant();
  // No frame runs between the two calls, so this load is still pending when variant 1 is shown.
  // Its late arrival must not replace variant 1.
  b->DisplayDIYItem(table, 3);  // must load
  b->DisplayDIYItem(table, 1);  // already a child: shown at once
  Frames();
  EXPECT_EQ(Shown(table), (std::vector<int32_t>{1}));
}

// The same call is made three times, and the state it meets decides the result: no such building,
// a locked slot, an unlocked slot.
TEST_F(BuildingDecorationTest, GrantingAVariantCachesOwnsOrShowsItByTheBuildingsState) {
  Building* b = MakeRestaurant();
  bm().PresentedDiyItem(103005, "sofa", 4);  // never built
  const auto* cached = Model().BuildingListSaveData->DIYCacheDic.Find(103005);
  ASSERT_TRUE(cached);
  EXPECT_EQ(*cached, (std::vector<DIYCacheSaveData>{{"sofa", 4}}));

  bm().PresentedDiyItem(kBId, "lamp", 1);  // locked slot: owned, not shown or chosen
  Frames();
  EXPECT_TRUE(Saved()->DIYItemHadOrderId("lamp", 1));
  // Owning and choosing are recorded apart: the lamp has order 1 among its owned variants but no
  // entry among the chosen ones.
  EXPECT_FALSE(Saved()->DIYSelectDic.ContainsKey("lamp"));
  EXPECT_EQ(VariantCount(lamp), 0);

  bm().PresentedDiyItem(kBId, "table", 1);  // unlocked: shown, chosen and saved
  Frames();
  EXPECT_EQ(Shown(table), (std::vector<int32_t>{1}));
  EXPECT_EQ(Saved()->GetCurDIYItemOrderId("table"), 1);
  EXPECT_EQ(b->Data->GetCurDIYItemOrderId("table"), 1);
}

TEST_F(BuildingDecorationTest, FocusingASlotLiftsItToTheCoverAndLeavingRestoresItsDepth) {
  Building* b = MakeRestaurant();
  table->transform()->SetLocalPosition({1, 2, -3});
  lamp->transform()->SetLocalPosition({0, 0, -7});
  bool called = false;
  b->SetFocusDIYItemZ("table", true, [&] { called = true; });
  EXPECT_FLOAT_EQ(table->transform()->localPosition().z, -40.1f);
  EXPECT_TRUE(called);  // no camera to wait for
  // If this second entry recorded the depth it finds, leaving would restore -40.1 instead of -3.
  b->SetFocusDIYItemZ("table", true, nullptr);  // the first depth stays remembered
  b->SetFocusDIYItemZ("table", false, nullptr);
  EXPECT_EQ(table->transform()->localPosition(), (engine::Vector3{1, 2, -3}));
  b->SetFocusDIYItemZ("lamp", false, nullptr);  // never entered
  EXPECT_FLOAT_EQ(lamp->transform()->localPosition().z, -7.0f);
  b->SetFocusDIYItemZ("nothing", true, nullptr);  // no such slot: nothing happens
}

// Assembles the building by hand because MakeRestaurant would bind a record at once, while a
// preview comes before there is one.
TEST_F(BuildingDecorationTest, APreviewStandsInFrontOfTheCoverAndEndsWhiteOnceBuilt) {
  auto* obj = engine::GameObject::Create("Restaurant");
  Building* b = obj->AddComponent<Building>();
  b->SetLifeScope(scope.get());
  auto* con = engine::GameObject::Create("Container", obj->transform());
  b->buildingContainer = con;
  engine::MeshRenderer* wall = Painted(con->transform(), "wall");
  b->Init();
  obj->transform()->SetPosition({3, 4, -2});
  bm().SetDIYBuildingZ(b, true);
  // Only the depth changes, from -2 to -41; x and y stay where the building was put.
  EXPECT_EQ(obj->transform()->position(), (engine::Vector3{3, 4, -41}));
  b->BuildingPreview();
  EXPECT_TRUE(con->activeSelf());
  // Cached for the later construction, then bound to its record as the construction does.
  bm().CacheBuildingObj(b, kBId);
  EXPECT_FALSE(obj->activeSelf());
  // Caching switched the object off, so it is switched on again before the record is bound.
  obj->SetActive(true);
  b->SetSaveData(std::make_shared<BuildingSaveData>(kBId, B::Restaurant), nullptr);
  Frames();
  EXPECT_EQ(ColorOf(wall), (engine::Color{1, 1, 1, 1}));
  bm().SetDIYBuildingZ(b, false);
  EXPECT_FLOAT_EQ(obj->transform()->position().z, 0.0f);  // no option view: the floor's depth
}

TEST_F(BuildingDecorationTest, TheUpgradePreviewTintsWhatTheNextLevelUnlocksAndLeavingRestoresTheLevel) {
  auto unlocks = std::make_shared<BuildingUpgradeConfig>();
  unlocks->BType = B::Restaurant;
  BuildingUpgradeInfo next;
  next.UnlockIds = {"lamp"};
  next.LockIds = {"table"};
  unlocks->Upgrade = {next};
  Assets().General()._buildingUpgradeDic.Set(B::Restaurant, unlocks);
  // The table holds constant rows, so the row is copied, given a second level and put back in
  // place of the old one. This happens before MakeRestaurant, so the building is bound with both
  // levels known.
  BuildingConfig row = *Assets().GetBuildingInfo(kBId);
  row.LvInfos.resize(2);
  Assets().BuiltIn().BuildingInfoDic.Set(kBId, std::make_shared<const BuildingConfig>(row));
  Building* b = MakeRestaurant();
  engine::MeshRenderer* lampMesh = Painted(lamp->transform(), "lampMesh");
  engine::MeshRenderer* tableMesh = Painted(table->transform(), "tableMesh");
  bm().EnterUpgradePreview(b);
  Frames();
  EXPECT_FLOAT_EQ(b->transform()->position().z, -41.0f);
  // The preview shows the next level before it is reached: the lamp appears although it is still
  // locked, and the table disappears because that level locks it.
  EXPECT_TRUE(lamp->gameObject()->activeSelf());
  EXPECT_FALSE(table->gameObject()->activeSelf());
  EXPECT_EQ(ColorOf(lampMesh), Building::PreviewColor());
  EXPECT_NEAR(Building::PreviewColor().a, 0.47f, 1e-6);
  bm().ExitUpgradePreview(b);
  Frames();
  EXPECT_FALSE(lamp->gameObject()->activeSelf());
  EXPECT_TRUE(table->gameObject()->activeSelf());
  // The table was hidden during the preview, so its colour is checked once it is back.
  EXPECT_EQ(ColorOf(tableMesh), (engine::Color{1, 1, 1, 1}));
}

TEST_F(BuildingDecorationTest, LeavingTheModeShowsHiredStaffAndCountersSave) {
  Building* b = MakeRestaurant();
  auto* e = engine::GameObject::Create("waiter", b->transform())->AddComponent<Employee>();
  e->SetLifeScope(scope.get());
  auto* body = engine::GameObject::Create("content", e->transform());
  e->content = body;
  b->UnlockEmployeeDic.Set(1, engine::Ref<Employee>(e));
  MaroviaManager::I().SetCurDiyMode(DIYMode::DIY);
  // Hidden by hand after the mode is entered, so that the content can only be visible below if
  // leaving the mode showed it again.
  e->ShowContent(false);  // hidden while decorating
  MaroviaManager::I().SetCurDiyMode(DIYMode::None);
  EXPECT_TRUE(body->activeSelf());
  b->PayDIYCountEvent();
  b->PayDIY_AD_CountEvent();
  // One plain payment against two by advertisement gives 1 and 2, which would not come out if both
  // calls raised the same counter.
  b->PayDIY_AD_CountEvent();
  EXPECT_EQ(Saved()->PayDIYCount, 1);
  EXPECT_EQ(Saved()->PayDIY_Ad_Count, 2);
}

}  // namespace
