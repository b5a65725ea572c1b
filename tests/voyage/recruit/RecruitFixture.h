#pragma once
// The voyage scope with recruiting: the recruiting and lobby managers, the collection, missions
// and tutorial services, and small role tables. Ordinary roles: Model, Xiaotou, Plain1, Plain2.
// Special roles by star level: One1, One2 (1), Two1 (2), Three1, Three2 (3), Four1 (4), and the
// event role Sorceress (2). Every special role is listed at port 0; ports Miami and Boston have
// lists of their own.
#include <map>
#include <memory>
#include <vector>

#include "data/abtest/ABTestManager.h"
#include "data/records/BuildingRecords.h"
#include "data/records/FeatureRecords.h"
#include "engine/core/GameObject.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/GuestRoom.h"
#include "facilities/kinds/ServiceCenterBase.h"
#include "people/visitors/VisitorManager.h"
#include "people/visitors/Visitor.h"
#include "progression/ProgressionManagers.h"
#include "tutorial/TutorialManager.h"
#include "voyage/VoyageFixture.h"
#include "voyage/lobby/LobbyManager.h"
#include "voyage/recruit/SolicitingManager.h"

namespace recruittest {

using namespace Marovia;
using voyagetest::Calls;
using R = MaroviaCommon::RoleType;
using B = MaroviaCommon::BuildingType;

inline constexpr R Plain1 = static_cast<R>(400002);
inline constexpr R Plain2 = static_cast<R>(400003);
inline constexpr R One1 = static_cast<R>(400101);
inline constexpr R One2 = static_cast<R>(400102);
inline constexpr R Two1 = static_cast<R>(400201);
inline constexpr R Three1 = static_cast<R>(400301);
inline constexpr R Three2 = static_cast<R>(400302);
inline constexpr R Four1 = static_cast<R>(400401);

class RecruitTest : public voyagetest::VoyageTest {
 protected:
  void SetUp() override {
    VoyageTest::SetUp();
    auto base = moreServices;
    moreServices = [this, base](savetest::SaveScope& s) {
      base(s);
      s.Register(std::make_shared<RoleCollectionManager>()).As<Vosk::IExecutor>();
      s.Register(std::make_shared<MissionManager>()).As<Vosk::IExecutor>();
      s.Register(std::make_shared<TutorialManager>()).As<Vosk::IExecutor>();
      s.Register(std::make_shared<LobbyManager>()).As<Vosk::IExecutor>();
      s.Register(std::make_shared<SolicitingManager>()).As<Vosk::IExecutor>();
    };
  }
  void TearDown() override {
    VisitorManager::I().AllVisitors.Clear();
    VoyageTest::TearDown();
  }

  // A started game with the role tables, `places` recruiting places and the recruit tutorial done
  // unless told otherwise.
  MaroviaSaveModel& StartRecruiting(int32_t places, bool tutorialDone = true) {
    auto& model = Start();
    MaroviaManager::I().AssetsManager_ = scope->assets.get();
    MaroviaManager::I().InitServices(scope.get());
    BuildingManager::I().Init(nullptr, scope.get(), nullptr);
    // The A/B set-up always sets the check-in scheme.
    ABTestManager::Init(scope.get());
    model.TutorialData->Recruit = tutorialDone;
    SetPlaces(places);
    for (R r : {R::Model, R::Xiaotou, Plain1, Plain2}) AddRole(r, false, 0);
    AddRole(One1, true, 1, 600);
    AddRole(One2, true, 1, 600);
    AddRole(Two1, true, 2, 1200);
    AddRole(Three1, true, 3, 3600);
    AddRole(Three2, true, 3, 3600);
    AddRole(Four1, true, 4, -1);
    AddRole(R::Sorceress, true, 2, 600);
    SetPortList(PortType::None, {One1, One2, Two1, Three1, Three2, Four1});
    SetPortList(PortType::Miami, {});
    SetPortList(PortType::Boston, {});
    Voyage().StartPort = PortType::Miami;
    Voyage().EndPort = PortType::Boston;
    SetPool(RecruitPoolID::Normal, 0, {Row({{0, 100}})});
    SetPool(RecruitPoolID::AD, 3, {Row({{0, 100}})});
    SetPool(RecruitPoolID::Diamond, 2, {Row({{0, 100}})});
    return model;
  }

  void SetPlaces(int32_t places) {
    MaroviaLvInfo row;
    if (const auto* old = scope->assets->GetMaroviaLvInfo(1)) row = *old;
    row.Level = 1;
    row.PeopleUnlock = places;
    scope->assets->_maroviaLvInfoDic.Set(1, std::make_shared<const MaroviaLvInfo>(row));
  }
  void AddRole(R role, bool special, int32_t stars, int32_t duration = 0) {
    VisitorConfig v;
    v.RoleType = role;
    v.SkName = "sk_" + std::to_string(static_cast<int32_t>(role));
    v.Name = "name_" + std::to_string(static_cast<int32_t>(role));
    v.IsSpecial = special;
    v.Duration = duration;
    v.HousingIncome = 60;
    scope->assets->_visitorConfigDic.Set(role, std::make_shared<const VisitorConfig>(v));
    auto& normal = scope->assets->NormalRoleTypes;
    if (!special && std::find(normal.begin(), normal.end(), role) == normal.end()) normal.push_back(role);
    if (special) {
      RoleCollectionConfig c;
      c.Id = role;
      c.Level = stars;
      scope->assets->_roleCollectionConfigDic.Set(role, std::make_shared<const RoleCollectionConfig>(c));
    }
  }
  void SetPortList(PortType port, std::vector<R> roles) { scope->assets->_roleAppearInPortDic.Set(port, std::move(roles)); }
  static RecruitConfigUpgrade Row(std::vector<std::pair<int32_t, int32_t>> weights, std::array<float, 3> percentage = {},
                                  std::array<float, 3> toplimit = {}) {
    RecruitConfigUpgrade row;
    row.Percentage1 = percentage[0];
    row.Percentage2 = percentage[1];
    row.Percentage3 = percentage[2];
    row.Toplimit1 = toplimit[0];
    row.Toplimit2 = toplimit[1];
    row.Toplimit3 = toplimit[2];
    for (auto [level, weight] : weights) row.Weight.push_back(RecruitConfigWeight{level, weight});
    return row;
  }
  void SetPool(RecruitPoolID id, int32_t limit, std::vector<RecruitConfigUpgrade> rows) {
    RecruitConfig pool;
    pool.PoolID = id;
    pool.limitationNumber = limit;
    pool.Upgrade = std::move(rows);
    scope->assets->_recruitConfigDic.Set(id, std::make_shared<const RecruitConfig>(pool));
  }
  void SetRewardRows(std::vector<std::pair<int32_t, R>> rows) {
    scope->assets->_accumulatedSolicitations.clear();
    for (auto [frequency, role] : rows) {
      AccumulatedSolicitation row;
      row.SolicitationFrequency = frequency;
      row.Passengerid = role;
      scope->assets->_accumulatedSolicitations.push_back(std::make_shared<const AccumulatedSolicitation>(row));
    }
  }

  // A visitor aboard with a saved record.
  Visitor* Aboard(int32_t id, R role, int32_t stayTime = 0, int32_t duration = 0) {
    auto* obj = engine::GameObject::Create("Visitor" + std::to_string(id));
    objects_.push_back(obj);
    auto* v = obj->AddComponent<Visitor>();
    const VisitorConfig& row = scope->assets->GetVisitorConfig(role);
    v->Info = std::make_shared<VisitorInfo>(id, role, static_cast<B>(-1), -1, row.SkName, row.IsSpecial, stayTime);
    v->Info->Duration = duration;
    v->Data = std::make_shared<PersonData>(id, 1);
    v->Config = &row;
    v->RoleConfig = scope->assets->GetRoleCollectionConfig(role);
    VisitorManager::I().AllVisitors.Set(id, engine::Ref<Visitor>(v));
    Model().AddNewVisitorId(id);
    Model().SaveVisitorInfo(v->Info);
    return v;
  }
  // A special visitor aboard that stays (no room).
  Visitor* Staying(int32_t id, R role, int32_t stayTime = 3600, int32_t duration = 0) {
    Visitor* v = Aboard(id, role, stayTime, duration);
    Soliciting().AddStayVisitor(*v->Info);
    return v;
  }
  // A placed guest room on `floor`, built unless told otherwise, with a rent period of `period` s.
  GuestRoom* Room(int32_t id, B type, int32_t floor = 1, bool built = true, int32_t period = 600,
                  float coefficient = 1.0f, int32_t number = 0) {
    BuildingConfig row;
    row.Id = id;
    row.BType = type;
    row.Floor = floor;
    row.Tag = BuildingTag::GuestRoom;
    row.ResidentCoefficient = coefficient;
    row.BName = "room";
    row.BNumber = number;
    BuildingConfigLevel level;
    level.Level = 1;
    level.EffectType = EffectType::ChargingTime;
    level.EffectValue = period;
    row.LvInfos.push_back(level);
    auto shared = std::make_shared<BuildingConfig>(std::move(row));
    scope->assets->BuildingInfoDic.Set(id, shared);
    if (!scope->assets->BuildingTypeInfosDic.ContainsKey(type)) scope->assets->BuildingTypeInfosDic.Set(type, {});
    scope->assets->BuildingTypeInfosDic[type].push_back(shared);
    auto* obj = engine::GameObject::Create("Room" + std::to_string(id));
    objects_.push_back(obj);
    auto* room = obj->AddComponent<GuestRoom>();
    room->SetLifeScope(scope.get());
    auto record = std::make_shared<BuildingSaveData>(id, type);
    record->CompleteBuild = built;
    record->Buff().ChargingTime = period;
    room->Data = record;
    room->Config = shared.get();
    room->bId = id;
    BuildingManager::I().RegisterBuilding(room, type, id);
    auto& saved = Model().BuildingListSaveData->AllBuildingDic;
    if (!saved.ContainsKey(type)) saved.Set(type, {});
    saved[type].push_back(id);
    return room;
  }

  SolicitingManager& Soliciting() { return Get<SolicitingManager>(); }
  LobbyManager& Lobby() { return Get<LobbyManager>(); }
  SolicitingSaveData& Record() { return *Model().SolicitingSaveData; }
  int32_t Stars(R role) { return scope->assets->GetRoleLevel(role); }
  std::map<int32_t, int32_t> CountByLevel(const std::vector<R>& roles) {
    std::map<int32_t, int32_t> out;
    for (R r : roles) ++out[Stars(r)];
    return out;
  }

  std::vector<engine::GameObject*> objects_;
};

}  // namespace recruittest
