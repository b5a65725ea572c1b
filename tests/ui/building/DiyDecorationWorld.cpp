/*
 * Sets up a restaurant with one decoratable floor point, a price table for its styles, a known
 * balance of coins and diamonds, and the panel, built from its template and opened on that
 * building. SetUp makes the table and the building first and opens the panel last. OpenStrip then
 * leads on to the style cards, while Card, CardsShown, Shown and Saved read back what the panel,
 * the scene and the save data hold.
 */
#include "ui/building/DiyDecorationWorld.h"

#include <gtest/gtest.h>

#include "data/records/ProfileRecords.h"
#include "engine/core/Engine.h"
#include "game/state/MaroviaManager.h"
#include "ui/building/DiyUIMsg.h"
#include "support/BundledTemplate.h"

namespace decorationtest {

DiyDecorationTest::DiyDecorationTest() = default;
DiyDecorationTest::~DiyDecorationTest() = default;

void DiyDecorationTest::MoreServices(vosktest::RootScope& s) {
  s.Register<NotEnoughDiamondExecutor>(noDiamonds).As<Vosk::IExecutor>();
  s.Register<AllNotEnoughUIExecutor>(noCoins).As<Vosk::IExecutor>();
  // One track service: the world's spy reads the same calls.
  track = styles;
  s.Register<TrackManager>(styles).As<Vosk::IExecutor>();
  s.Register<MissionManager>(refreshes).As<Vosk::IExecutor>();
}
void DiyDecorationTest::SetUp() {
  BuildingScopeWorld::SetUp();
  AddUnlocks(B::Restaurant, 3);
  AddRow(kBId, B::Restaurant, 3, 60);
  Table(R"([{"Order":0,"NameKey":"a","DescribeKey":"a","Texture":"t0","PayType":1,"Value":0},
            {"Order":1,"NameKey":"b","DescribeKey":"b","Texture":"t1","PayType":1,"Value":300},
            {"Order":2,"NameKey":"c","DescribeKey":"c","Texture":"t2","PayType":2,"Value":20},
            {"Order":3,"NameKey":"d","DescribeKey":"d","Texture":"t3","PayType":3,"Value":3}])");
  building = MakeWithFloor();
  Coins(1000);
  save->PropertySaveData->Diamond = 50;
  tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/DiyPanel.prefab");
  ASSERT_TRUE(tpl);
  root = tpl->Instantiate();
  panel = root->GetComponent<DiyPanel>();
  panel->ThisScope = scope.get();
  // The cards' messages reach this panel.
  diy->forward = panel;
  panel->Show({});
  panel->Invoke(static_cast<int32_t>(DiyUIMsg::EnterUpgrade), sys::MakeArgs(kBId));
}
void DiyDecorationTest::TearDown() {
  // The link is cut first, so that messages sent while the panel closes are not passed back into
  // it, nor to a destroyed object later.
  diy->forward = nullptr;
  // SetUp stops at its assertion if the template is not found, and TearDown still runs then, with
  // panel and root null.
  if (panel && panel->IsOpen()) panel->SetSailHideDiyPanel(nullptr);
  if (root) engine::DestroyImmediate(root);
  // The mode lives in a shared manager that outlasts the fixture, so it is reset here or the next
  // test would start in it.
  MaroviaManager::I().SetCurDiyMode(DIYMode::None);
  BuildingScopeWorld::TearDown();
}
// The details text must be a whole JSON array, brackets included, since it is pasted in as the
// value of "Details".
void DiyDecorationTest::Table(const std::string& details) {
  ASSERT_TRUE(assets->ParseTable("DIYItemConfig", R"([{"ID":"Floor","BType":1,"Details":)" + details +
                                                      R"(,"Defaults":[]}])"));
}
Building* DiyDecorationTest::MakeWithFloor() {
  auto* obj = engine::GameObject::Create("Restaurant");
  auto* b = obj->AddComponent<buildingtest::CountingKind>();
  b->buildingContainer = engine::GameObject::Create("Container", obj->transform());
  floor = engine::GameObject::Create("Floor", b->buildingContainer->transform())->AddComponent<BITrigger>();
  floor->CustomId = "Floor";
  floor->CanDIY = true;
  floor->DefaultDIY = true;
  floor->DIYNameKey = "Floor";
  // Five variants are made, orders 0 to 4, though the table from SetUp prices only 0 to 3; order 4
  // is there for a test that loads a table with a fifth row.
  for (int32_t order = 0; order < 5; ++order) {
    auto* v = engine::GameObject::Create("Floor_" + std::to_string(order), floor->transform())->AddComponent<BITrigger>();
    v->BIType = BuildingItemType::DIYItem;
    v->DIYOrder = order;
  }
  b->SetLifeScope(scope.get());
  b->Init();
  auto record = std::make_shared<BuildingSaveData>(kBId, B::Restaurant);
  record->CompleteBuild = true;
  b->SetSaveData(record, nullptr);
  // Saved() reads through Data without a check, so it must not stay null.
  if (!b->Data) b->Data = record;
  b->bId = kBId;
  BuildingManager::I().RegisterBuilding(b, B::Restaurant, kBId);
  return b;
}
void DiyDecorationTest::Coins(int32_t n) {
  // Taking away the whole balance first makes n the final amount, not an addition to what the
  // world started with.
  save->ReduceCoin(save->GetCoin());
  save->AddCoin(BigNum(n), MaroviaCommon::AddPropertyType::None, false, "");
}
void DiyDecorationTest::OpenStrip() {
  panel->DiyBtnOnClick();
  panel->Invoke(static_cast<int32_t>(DiyUIMsg::SelectDIYItem),
                sys::MakeArgs(B::Restaurant, std::string("Floor"), std::string("Floor")));
  Frames();
}
DIYDesItem* DiyDecorationTest::Card(size_t i) { return panel->dIYDesItems.at(i).Get(); }
std::vector<bool> DiyDecorationTest::CardsShown() {
  std::vector<bool> out;
  for (auto& c : panel->dIYDesItems) out.push_back(c->gameObject()->activeSelf());
  return out;
}
std::vector<int32_t> DiyDecorationTest::Shown() {
  std::vector<int32_t> out;
  for (int32_t i = 0; i < floor->transform()->childCount(); ++i) {
    BITrigger* v = Building::GetDIYTrigger(floor->transform()->GetChild(i));
    if (v && v->gameObject()->activeSelf()) out.push_back(v->DIYOrder);
  }
  return out;
}
void DiyDecorationTest::Frames(int n) {
  // The default ten steps of 0.05 add up to half a second of engine time.
  for (int i = 0; i < n; ++i) engine::Engine::Step(0.05f);
}
bool DiyDecorationTest::Active(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
int32_t DiyDecorationTest::Saved() { return building->Data->GetCurDIYItemOrderId("Floor"); }

}  // namespace decorationtest
