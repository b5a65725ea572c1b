// The drifting container and the helicopter on their bundled templates: 5 s in, the tap window of
// the row's duration counted down on the HUD's group-1 button, 5 s out and the event closed; the
// helicopter's leave path after its pop-up closed without the advert.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/records/ProfileRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "events/EventsWorld.h"
#include "events/scene/Event_Container.h"
#include "events/scene/Event_Helicopter.h"
#include "framework/scope/MonoBase.h"
#include "game/state/MaroviaManager.h"
#include "support/BundledTemplate.h"

namespace eventstest {
namespace {

using T = SailingEventType;

class EventSceneObjectTest : public EventsWorld {
 protected:
  template <class C>
  C* Place(const char* name) {
    auto tpl = testsupport::BundledTemplate(std::string("MaroviaCore/Prefabs/SpecialScenery/") + name + ".prefab");
    EXPECT_TRUE(tpl);
    if (!tpl) return nullptr;
    engine::GameObject* root = tpl->Instantiate();
    for (auto* mono : root->GetComponentsInChildren<Vosk::MonoBase>(true)) mono->SetLifeScope(scope.get());
    return root->GetComponent<C>();
  }
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }
};

TEST_F(EventSceneObjectTest, TheContainerOpensItsWindowForItsDurationAndThenClosesTheEvent) {
  Start({{T::WoodenBox, 10, 3, {}, 60, 75.0f}});
  Events().BeginNewEvent();
  auto* box = Place<Event_Container>("Event_Container");
  ASSERT_TRUE(box);
  Events().TriggerEvent(T::WoodenBox, nullptr);
  box->Init(T::WoodenBox);
  Run(4.9f);
  EXPECT_FALSE(box->isClick) << "still drifting in";
  // The tag grows for 0.3 s, then the countdown runs.
  Run(0.5f);
  EXPECT_TRUE(box->isClick);
  EXPECT_TRUE(Events().IsFlotsamEventCD);
  ASSERT_FALSE(hud->calls.empty());
  EXPECT_NE(std::find(hud->calls.begin(), hud->calls.end(), "27 1 true"), hud->calls.end());
  // The countdown's first text reads the whole 75 s.
  bool first = false;
  for (const auto& c : hud->calls)
    if (c.rfind("29 1 01:1", 0) == 0) first = true;
  EXPECT_TRUE(first);
  // The game's pause stops the sequence.
  MaroviaManager::I().Pause("Test");
  Run(100.0f);
  EXPECT_TRUE(box->isClick);
  MaroviaManager::I().Resume("Test");
  Run(75.5f);
  EXPECT_FALSE(box->isClick) << "the window has closed";
  EXPECT_EQ(hud->calls.back().rfind("27 1 false", 0), 0u) << hud->calls.back();
  EXPECT_EQ(Record().EventType, T::WoodenBox) << "still leaving";
  Run(5.5f);
  EXPECT_EQ(Record().EventType, T::None);
  EXPECT_FALSE(Events().IsFlotsamEventCD);
  EXPECT_FALSE(box->gameObject()->activeSelf());
  EXPECT_EQ(track->autoEvents.size(), 1u);
}

TEST_F(EventSceneObjectTest, TheHelicoptersLeavePathReportsTheEventIncomplete) {
  Start({{T::Helicopter, 10, 3, {}, 60, 30.0f}});
  Events().BeginNewEvent();
  auto* copter = Place<Event_Helicopter>("Event_Helicopter");
  ASSERT_TRUE(copter);
  Events().TriggerEvent(T::Helicopter, nullptr);
  copter->Init(T::Helicopter);
  Run(6.0f);
  ASSERT_TRUE(copter->isClick);
  copter->BtnClick(T::Helicopter);
  EXPECT_FALSE(copter->isClick);
  copter->Leave(T::Helicopter);
  Run(5.5f);
  EXPECT_EQ(track->incompleteEvents, (std::vector<int32_t>{1001}));
  EXPECT_EQ(Record().EventType, T::None);
  // The player acted on it: no automatic report.
  EXPECT_TRUE(track->autoEvents.empty());
}

}  // namespace
}  // namespace eventstest
