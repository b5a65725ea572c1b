// The build-complete banners: the building goes on 0.6 s in, the banner then stays 2 s and
// shrinks away; a guest room's banner opens the HUD's capacity counter first and sends its capacity there
// after the stay.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldText.h"
#include "runtime/core/Args.h"
#include "support/BoundGameScope.h"
#include "support/WorldTest.h"
#include "ui/deck/GuestRoomCompleteView.h"
#include "ui/deck/NormalCompleteView.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace {

using namespace Marovia;
using engine::GameObject;

class RecordingHud : public MainUIExecutor {
  SYS_TYPE(RecordingHud, "Test.RecordingHud", MainUIExecutor)
 public:
  void Invoke(int32_t msgID, const sys::Args& args) override {
    ids.push_back(msgID);
    if (msgID == static_cast<int32_t>(MainPanelMsg::AddCapacity)) added = sys::ArgAt<int32_t>(args, 1);
  }
  std::vector<int32_t> ids;
  int32_t added = 0;
};

class CompleteViewsTest : public testsupport::WorldTest {
 protected:
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }
};

TEST_F(CompleteViewsTest, TheBuildingGoesOnAfterSixTenthsAndTheBannerLeavesAfterItsStay) {
  GameObject* go = GameObject::Create("Banner");
  auto* view = go->AddComponent<NormalCompleteView>();
  view->buildNameText = GameObject::Create("name", go->transform())->AddComponent<engine::WorldText>();
  int goneOn = 0;
  view->Play(nullptr, 0, [&] { ++goneOn; });
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(go->transform()->localScale(), engine::Vector3::zero);
  EXPECT_EQ(view->buildNameText->text(), "Main_des_up");  // no row: no name, a missing text shows its key
  Run(0.55f);
  EXPECT_EQ(goneOn, 0);
  EXPECT_EQ(go->transform()->localScale(), engine::Vector3::one);
  Run(0.1f);
  EXPECT_EQ(goneOn, 1);
  Run(2.3f);
  EXPECT_TRUE(go->activeSelf());  // shrinking after the stay that follows the 0.6 s call
  Run(0.1f);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(goneOn, 1);
}

TEST_F(CompleteViewsTest, AGuestRoomSendsItsCapacityToTheHudAfterTheStay) {
  auto hud = std::make_shared<RecordingHud>();
  testsupport::BoundGameScope game([&](vosktest::RootScope& s) { s.Register<MainUIExecutor>(hud).As<Vosk::IExecutor>(); });
  GameObject* go = GameObject::Create("Banner");
  auto* view = go->AddComponent<GuestRoomCompleteView>();
  view->capacityText = GameObject::Create("capacity", go->transform())->AddComponent<engine::WorldText>();
  view->Play(nullptr, 4, nullptr);
  EXPECT_EQ(view->capacityText->text(), "+4");
  EXPECT_EQ(hud->ids, std::vector<int32_t>{static_cast<int32_t>(MainPanelMsg::ShowCapacityConUI)});
  Run(2.5f);
  EXPECT_EQ(hud->ids.size(), 1u);
  Run(0.2f);
  ASSERT_EQ(hud->ids.size(), 2u);
  EXPECT_EQ(hud->ids[1], static_cast<int32_t>(MainPanelMsg::AddCapacity));
  EXPECT_EQ(hud->added, 4);
}

}  // namespace
