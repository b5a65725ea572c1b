/*
 * Prepares a running game in which recruiting can be tested with small, known tables. SetUp only
 * extends the service registration hook; StartRecruiting does the rest, starting the game,
 * connecting the singleton managers to its scope and then filling in roles, port lists and pools.
 * Tests may replace single tables afterwards, since the setters overwrite what is there. The
 * accessors at the end fetch managers and save data from the current scope, so they are for use
 * after the start.
 */
#include "support/doubles/MissionManagerSpy.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/missions/MissionManager.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "voyage/recruit/RecruitFixture.h"

namespace recruittest {

void RecruitTest::SetUp() {
  VoyageTest::SetUp();
  // The hook is copied before it is replaced. Calling moreServices from inside the new lambda
  // instead would make it call itself without end.
  auto base = moreServices;
  moreServices = [this, base](savetest::SaveScope& s) {
    base(s);
    s.Register(std::make_shared<RoleCollectionManager>()).As<Vosk::IExecutor>();
    // Registering the spy under the MissionManager type makes lookups of that type yield the spy,
    // whose records a test can read.
    s.Register<Marovia::MissionManager>(std::make_shared<testsupport::MissionManagerSpy>()).As<Vosk::IExecutor>();
    s.Register<Marovia::TutorialManager>(std::make_shared<testsupport::TutorialManagerSpy>()).As<Vosk::IExecutor>();
    s.Register(std::make_shared<LobbyManager>()).As<Vosk::IExecutor>();
    s.Register(std::make_shared<SolicitingManager>()).As<Vosk::IExecutor>();
  };
}

void RecruitTest::TearDown() {
  // VisitorManager is a singleton, so visitors left in it would carry over into the next test.
  VisitorManager::I().AllVisitors.Clear();
  VoyageTest::TearDown();
}

MaroviaSaveModel& RecruitTest::StartRecruiting(int32_t places, bool tutorialDone) {
  auto& model = Start();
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
  // Sorceress is left out of the list, so ordinary port draws do not yield her; she comes in as an
  // event role.
  SetPortList(PortType::None, {One1, One2, Two1, Three1, Three2, Four1});
  SetPortList(PortType::Miami, {});
  SetPortList(PortType::Boston, {});
  Voyage().StartPort = PortType::Miami;
  Voyage().EndPort = PortType::Boston;
  // All weight lies on level 0, so without guarantees these pools give ordinary roles only. The
  // limits allow 3 advert and 2 diamond re-draws.
  SetPool(RecruitPoolID::Normal, 0, {Row({{0, 100}})});
  SetPool(RecruitPoolID::AD, 3, {Row({{0, 100}})});
  SetPool(RecruitPoolID::Diamond, 2, {Row({{0, 100}})});
  return model;
}

SolicitingManager& RecruitTest::Soliciting() { return Get<SolicitingManager>(); }

LobbyManager& RecruitTest::Lobby() { return Get<LobbyManager>(); }

SolicitingSaveData& RecruitTest::Record() { return *Model().SolicitingSaveData; }

int32_t RecruitTest::Stars(R role) { return scope->assets->GetRoleLevel(role); }

std::map<int32_t, int32_t> RecruitTest::CountByLevel(const std::vector<R>& roles) {
  std::map<int32_t, int32_t> out;
  // Levels that do not occur get no entry, so expected maps must leave them out rather than list
  // them with 0.
  for (R r : roles) ++out[Stars(r)];
  return out;
}

}  // namespace recruittest
