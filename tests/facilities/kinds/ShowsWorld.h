#pragma once
// The show, sport and game kinds on deck 1: a building of the kind with the points a test lays
// out, its real controller, visitors and staff whose walks end when the world settles them, and
// time stepped at a game speed.
#include <functional>
#include <memory>
#include <string>

#include "facilities/kinds/RestaurantWorld.h"

namespace showstest {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;
using restauranttest::Walker;

class ShowsWorld : public restauranttest::RestaurantWorld {
 protected:
  // A built facility of `Kind` with a check point, an entrance, `queuePoints` enter-queue points,
  // a pay queue and an exit; `lay` adds the kind's own points before the set-up.
  template <class Kind>
  Kind* MakeKind(B type, int32_t id, int32_t queuePoints, const std::function<void(Kind*, const std::string&)>& lay) {
    BuildingConfig row;
    row.Id = id;
    row.Floor = 1;
    row.BType = type;
    row.Tag = BuildingTag::ConsumptionPlace;
    Assets().BuildingInfoDic.Set(id, std::make_shared<const BuildingConfig>(row));
    auto* obj = engine::GameObject::Create("K" + std::to_string(id));
    Kind* b = obj->AddComponent<Kind>();
    b->bId = id;
    b->SetLifeScope(scope.get());
    const std::string p = std::to_string(id) + "_";
    AddPoint(b, p + "check", BuildingItemPoint::CheckPoint, {0, 0, 0});
    AddPoint(b, p + "entrance", BuildingItemPoint::EntrancePoint, {0, 1, 0});
    for (int32_t i = 0; i < queuePoints; ++i)
      AddPoint(b, p + "queue" + std::to_string(i), BuildingItemPoint::LineUpPoint, {float(i), 2, 0});
    AddPoint(b, p + "payQueue", BuildingItemPoint::PayLineUpPoint, {0, 3, 0});
    AddSlot(b, p + "pay", FacilityType::PayPoint);
    auto* exit = engine::GameObject::Create("exit", b->transform())->template AddComponent<BITrigger>();
    exit->CustomId = p + "exit";
    b->ExitTrigger = exit;
    if (lay) lay(b, p);
    b->Init();
    auto data = std::make_shared<BuildingSaveData>(id, type);
    data->CompleteBuild = true;
    data->Buff().Earning = 10;
    b->SetSaveData(data, nullptr);
    BuildingManager::I().RegisterBuilding(b, type, id);
    auto& list = Model().BuildingListSaveData->AllBuildingDic;
    if (!list.ContainsKey(type)) list.Add(type, {});
    list[type].push_back(id);
    return b;
  }

  // A plain point of the building (no slot), for the kinds' walk paths.
  BITrigger* AddMarker(Building* b, const std::string& id, engine::Vector3 pos) {
    auto* t = engine::GameObject::Create(id, b->transform())->AddComponent<BITrigger>();
    t->CustomId = id;
    t->transform()->SetLocalPosition(pos);
    return t;
  }

  // `real` seconds of frames at game speed `speed`: buildings and (through the ship body) people
  // take the frame time and the game speed from the engine.
  static void RunAt(float speed, float real, float dt = 0.1f) {
    MaroviaManager::I().GameSpeed = speed;
    Settle();
    for (float t = 0; t < real - 1e-4f; t += dt) {
      engine::Engine::Step(dt);
      Settle();
    }
    MaroviaManager::I().GameSpeed = 1.0f;
  }
  void SetBehaviorTime(int32_t id, int32_t seconds) {
    BehaviorTimeInfo row;
    row.Id = id;
    row.Value = {seconds};
    Assets()._behaviorTimeInfoDic.Set(id, std::make_shared<const BehaviorTimeInfo>(row));
  }
};

}  // namespace showstest
