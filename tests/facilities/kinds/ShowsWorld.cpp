// The shows' world's bodies, compiled once for the tests of every kind.
#include "facilities/kinds/ShowsWorld.h"
#include "data/assets/GeneralTables.h"
#include "data/assets/BuiltInTables.h"

namespace showstest {

// The config row goes into the assets under the building's id first, then the object, its points,
// Init, the save data and the registration follow in that order. Ids of the points made here start
// with the building's id and an underscore, so building 107201 gets "107201_pay"; the same prefix
// is handed to lay.
Building* ShowsWorld::MakeKindOf(B type, int32_t id, int32_t queuePoints, BuildingMaker make, const LayOut& lay) {
  BuildingConfig row;
  row.Id = id;
  row.Floor = 1;
  row.BType = type;
  row.Tag = BuildingTag::ConsumptionPlace;
  Assets().BuiltIn().BuildingInfoDic.Set(id, std::make_shared<const BuildingConfig>(row));
  auto* obj = engine::GameObject::Create("K" + std::to_string(id));
  Building* b = make(obj);
  b->bId = id;
  b->SetLifeScope(scope.get());
  const std::string p = std::to_string(id) + "_";
  AddPoint(b, p + "check", BuildingItemPoint::CheckPoint, {0, 0, 0});
  AddPoint(b, p + "entrance", BuildingItemPoint::EntrancePoint, {0, 1, 0});
  for (int32_t i = 0; i < queuePoints; ++i)
    AddPoint(b, p + "queue" + std::to_string(i), BuildingItemPoint::LineUpPoint, {float(i), 2, 0});
  AddPoint(b, p + "payQueue", BuildingItemPoint::PayLineUpPoint, {0, 3, 0});
  AddSlot(b, p + "pay", FacilityType::PayPoint);
  auto* exit = engine::GameObject::Create("exit", b->transform())->AddComponent<BITrigger>();
  exit->CustomId = p + "exit";
  b->ExitTrigger = exit;
  // Runs before Init, so the kind's own points already hang under the building when it sets itself
  // up.
  if (lay) lay(b, p);
  b->Init();
  auto data = std::make_shared<BuildingSaveData>(id, type);
  data->CompleteBuild = true;
  data->Buff().Earning = 10;
  b->SetSaveData(data, nullptr);
  BuildingManager::I().RegisterBuilding(b, type, id);
  auto& list = Model().BuildingListSaveData->AllBuildingDic;
  // The list is added only when the type has none yet, so a second building of that type joins the
  // first.
  if (!list.ContainsKey(type)) list.Add(type, {});
  list[type].push_back(id);
  return b;
}

BITrigger* ShowsWorld::AddMarker(Building* b, const std::string& id, engine::Vector3 pos) {
  auto* t = engine::GameObject::Create(id, b->transform())->AddComponent<BITrigger>();
  t->CustomId = id;
  t->transform()->SetLocalPosition(pos);
  return t;
}

void ShowsWorld::RunAt(float speed, float real, float dt) {
  MaroviaManager::I().GameSpeed = speed;
  Settle();
  // The small margin absorbs float rounding in the summed steps: real = 1 with dt = 0.1 gives ten
  // frames, not an eleventh.
  for (float t = 0; t < real - 1e-4f; t += dt) {
    engine::Engine::Step(dt);
    Settle();
  }
  // Put back to 1 whatever it was before the call.
  MaroviaManager::I().GameSpeed = 1.0f;
}

void ShowsWorld::SetBehaviorTime(int32_t id, int32_t seconds) {
  BehaviorTimeInfo row;
  row.Id = id;
  row.Value = {seconds};
  Assets().General()._behaviorTimeInfoDic.Set(id, std::make_shared<const BehaviorTimeInfo>(row));
}

}  // namespace showstest
