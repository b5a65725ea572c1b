#include "voyage/recruit/RecruitFixture.h"

namespace recruittest {

void RecruitTest::SetUp() {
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

void RecruitTest::TearDown() {
  VisitorManager::I().AllVisitors.Clear();
  VoyageTest::TearDown();
}

MaroviaSaveModel& RecruitTest::StartRecruiting(int32_t places, bool tutorialDone) {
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

void RecruitTest::SetPlaces(int32_t places) {
  MaroviaLvInfo row;
  if (const auto* old = scope->assets->GetMaroviaLvInfo(1)) row = *old;
  row.Level = 1;
  row.PeopleUnlock = places;
  scope->assets->_maroviaLvInfoDic.Set(1, std::make_shared<const MaroviaLvInfo>(row));
}

void RecruitTest::AddRole(R role, bool special, int32_t stars, int32_t duration) {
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

void RecruitTest::SetPortList(PortType port, std::vector<R> roles) {
  scope->assets->_roleAppearInPortDic.Set(port, std::move(roles));
}

RecruitConfigUpgrade RecruitTest::Row(std::vector<std::pair<int32_t, int32_t>> weights, std::array<float, 3> percentage,
                                      std::array<float, 3> toplimit) {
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

void RecruitTest::SetPool(RecruitPoolID id, int32_t limit, std::vector<RecruitConfigUpgrade> rows) {
  RecruitConfig pool;
  pool.PoolID = id;
  pool.limitationNumber = limit;
  pool.Upgrade = std::move(rows);
  scope->assets->_recruitConfigDic.Set(id, std::make_shared<const RecruitConfig>(pool));
}

void RecruitTest::SetRewardRows(std::vector<std::pair<int32_t, R>> rows) {
  scope->assets->_accumulatedSolicitations.clear();
  for (auto [frequency, role] : rows) {
    AccumulatedSolicitation row;
    row.SolicitationFrequency = frequency;
    row.Passengerid = role;
    scope->assets->_accumulatedSolicitations.push_back(std::make_shared<const AccumulatedSolicitation>(row));
  }
}

SolicitingManager& RecruitTest::Soliciting() { return Get<SolicitingManager>(); }

LobbyManager& RecruitTest::Lobby() { return Get<LobbyManager>(); }

SolicitingSaveData& RecruitTest::Record() { return *Model().SolicitingSaveData; }

int32_t RecruitTest::Stars(R role) { return scope->assets->GetRoleLevel(role); }

std::map<int32_t, int32_t> RecruitTest::CountByLevel(const std::vector<R>& roles) {
  std::map<int32_t, int32_t> out;
  for (R r : roles) ++out[Stars(r)];
  return out;
}

}  // namespace recruittest
