#pragma once
// The game scope cut down to the sailing events: the save model's scope with the real scheduler,
// a HUD that logs the event bar's messages, analytics that keep the event reports, and the
// activity rotation and port builds the scheduler asks. Start() puts the ship at sea on its
// second voyage with the tutorials it needs done and a fixture event table.
#include <memory>
#include <string>
#include <vector>

#include "data/save/SaveModelFixture.h"
#include "data/settings/GlobalSettings.h"
#include "events/EventManager.h"
#include "support/doubles/TrackManagerSpy.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {
class Visitor;
}

namespace eventstest {

using namespace Marovia;

class EventsHud : public MainUIExecutor {
  SYS_TYPE(EventsHud, "Test.EventsHud", MainUIExecutor)
 public:
  ~EventsHud() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  // "27 <group> <shown>" and "29 <group> <text> <progress>", in order.
  std::vector<std::string> calls;
};

class EventsTrack : public testsupport::TrackManagerSpy {
  SYS_TYPE(EventsTrack, "Test.EventsTrack", TrackManager)
 public:
  ~EventsTrack() override;
  void SpecialEventAuto(int32_t eId) override { autoEvents.push_back(eId); }
  std::vector<int32_t> autoEvents;
};

// One group-1 row: kind, weight, MaxCount, roles.
struct EventRow {
  SailingEventType type;
  int32_t weight = 10;
  int32_t maxCount = 3;
  std::vector<MaroviaCommon::RoleType> roles = {};
  int32_t closeTime = 60;
  float duration = 30.0f;
};

class EventsWorld : public savetest::SaveModelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Boots the scope at sea (voyage time 100 of 1000 s, not the first voyage) with the three groups'
  // rows, the mission-reward and lost-item tutorials done and one aboard role (Model).
  void Start(const std::vector<EventRow>& group1, const std::vector<EventRow>& group2 = {},
             const std::vector<EventRow>& group3 = {});
  static std::string TableJson(const std::vector<EventRow>& group1, const std::vector<EventRow>& group2,
                               const std::vector<EventRow>& group3);
  EventManager& Events() { return *scope->Get<EventManager>(false); }
  VisitorEventSaveData& Record() { return *Model().VisitorEventSaveData; }
  SailingSaveData& Voyage() { return *Model().SailingSaveData; }
  // Moves the voyage's elapsed time (the remaining time follows).
  void SetVoyageTime(float seconds);
  Visitor* MakeVisitor(MaroviaCommon::RoleType role, int32_t floor = 1);
  int32_t Count(SailingEventType type);

  std::shared_ptr<EventsHud> hud;
  std::shared_ptr<EventsTrack> track;
  std::shared_ptr<GlobalSettings> settings;
};

}  // namespace eventstest
