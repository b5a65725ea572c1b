#include "events/EventsWorld.h"

#include "activities/carousel/ActivityCarouselManager.h"
#include "common/records/ConfigRows.h"
#include "data/assets/GeneralTables.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/state/MaroviaManager.h"
#include "people/persons/PersonData.h"
#include "people/visitors/Visitor.h"
#include "runtime/core/EnumNames.h"
#include "voyage/ports/PortBuildingManager.h"

namespace eventstest {

namespace {

std::string ArgText(const std::any& a) {
  if (auto* s = std::any_cast<std::string>(&a)) return *s;
  if (auto* b = std::any_cast<bool>(&a)) return *b ? "true" : "false";
  if (auto* i = std::any_cast<int32_t>(&a)) return std::to_string(*i);
  if (auto* f = std::any_cast<float>(&a)) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(*f));
    return text;
  }
  return "?";
}

}  // namespace

EventsHud::~EventsHud() = default;
void EventsHud::Invoke(int32_t msgID, const sys::Args& args) {
  if (msgID != 27 && msgID != 29) return;
  std::string text = std::to_string(msgID);
  for (const auto& a : args) text += " " + ArgText(a);
  calls.push_back(text);
}

EventsTrack::~EventsTrack() = default;

void EventsWorld::SetUp() {
  SaveModelTest::SetUp();
  engine::Debug::SetEcho(false);
  moreServices = [this](savetest::SaveScope& s) {
    hud = std::make_shared<EventsHud>();
    track = std::make_shared<EventsTrack>();
    s.Register<MainUIExecutor>(hud).As<Vosk::IExecutor>();
    s.Register<TrackManager>(track).As<Vosk::IExecutor>();
    s.Register(std::make_shared<ActivityCarouselManager>()).As<Vosk::IExecutor>();
    s.Register(std::make_shared<PortBuildingManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
    s.Register(std::make_shared<EventManager>()).As<Vosk::IExecutor, Vosk::ITick>();
  };
}

void EventsWorld::TearDown() {
  MaroviaManager::I().LoadReady = false;
  SaveModelTest::TearDown();
}

std::string EventsWorld::TableJson(const std::vector<EventRow>& group1, const std::vector<EventRow>& group2,
                                   const std::vector<EventRow>& group3) {
  int32_t id = 0;
  auto rows = [&id](int32_t group, const std::vector<EventRow>& list) {
    std::string text = "{\"Group\":" + std::to_string(group) + ",\"Events\":[";
    for (size_t i = 0; i < list.size(); ++i) {
      const EventRow& r = list[i];
      std::string roles;
      for (size_t k = 0; k < r.roles.size(); ++k)
        roles += (k ? "," : "") + std::to_string(static_cast<int32_t>(r.roles[k]));
      text += (i ? "," : "") + std::string("{\"Id\":") + std::to_string(group * 1000 + ++id) +
              ",\"EventType\":" + std::to_string(static_cast<int32_t>(r.type)) +
              ",\"EventCloseTime\":" + std::to_string(r.closeTime) + ",\"Weight\":" + std::to_string(r.weight) +
              ",\"MaxCount\":" + std::to_string(r.maxCount) + ",\"Duration\":" + std::to_string(r.duration) +
              ",\"RoleTypes\":[" + roles + "],\"CoinReward\":[1.0,1.0],\"CertificateReward\":[1,1]}";
    }
    return text + "]}";
  };
  // One group after the other, so that the ids count up in table order.
  std::string text = "[" + rows(1, group1);
  text += "," + rows(2, group2);
  text += "," + rows(3, group3);
  return text + "]";
}

void EventsWorld::Start(const std::vector<EventRow>& group1, const std::vector<EventRow>& group2,
                        const std::vector<EventRow>& group3) {
  Boot();
  settings = std::make_shared<GlobalSettings>(*scope->settings->Settings);
  settings->EventInterval1 = 20;
  settings->EventInterval2 = 30;
  settings->EventInterval3 = 40;
  settings->EventAdditionalMax = 0;
  scope->assets->GlobalSettings = settings;
  scope->assets->ParseTable("EventControl", TableJson(group1, group2, group3));
  MaroviaLvInfo level;
  level.Level = Model().GetLv();
  level.BasicReward = 100;
  level.Certificate = 1.0f;
  scope->assets->General()._maroviaLvInfoDic.Set(level.Level, std::make_shared<const MaroviaLvInfo>(level));
  SailingSaveData& voyage = Voyage();
  voyage.IsAtWharf = false;
  voyage.isFirstSail = false;
  voyage.DuaTime = 1000.0f;
  SetVoyageTime(100.0f);
  Model().TutorialData->MissionReward = true;
  Model().TutorialData->FindGoods = true;
  Record().AddRoleType(MaroviaCommon::RoleType::Model);
  MaroviaManager::I().InitServices(scope.get());
  MaroviaManager::I().LoadReady = true;
  MaroviaManager::I().PauseMark = false;
}

void EventsWorld::SetVoyageTime(float seconds) {
  Voyage().SailingTotalTimer = seconds;
  Voyage().RefreshResidueTime();
}

Visitor* EventsWorld::MakeVisitor(MaroviaCommon::RoleType role, int32_t floor) {
  auto* v = engine::GameObject::Create("Visitor")->AddComponent<Visitor>();
  v->Info = std::make_shared<VisitorInfo>();
  v->Info->RoleType = role;
  v->Data = std::make_shared<PersonData>(1, floor);
  v->Data->Floor = floor;
  return v;
}

int32_t EventsWorld::Count(SailingEventType type) {
  const auto& counts = Record().PerformCountDic;
  const int32_t* n = counts ? counts->Find(type) : nullptr;
  return n ? *n : 0;
}

}  // namespace eventstest
