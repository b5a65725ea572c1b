// The cover over the ship: a tap on the cover itself goes to the building panel, or to the port
// building panel while a port build is open; listeners hear it shown and hidden.
#include "ui/building/MaroviaCover.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "framework/support/ScopeFixtures.h"
#include "runtime/core/Clock.h"
#include "support/WorldTest.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/ports/PortBuildingExecutor.h"
#include "ui/ports/PortBuildingPanelMsg.h"
#include "voyage/ports/PortBuildingManager.h"

namespace {

using namespace Marovia;

// Stands in for the building panel: it keeps the ids in the order they arrive and fails the test
// if a message brings arguments.
class RecordingBuildPanel : public DiyUIExecutor {
  SYS_TYPE(RecordingBuildPanel, "Test.RecordingBuildPanel", DiyUIExecutor)
 public:
  void Invoke(int32_t msgID, const sys::Args& args) override {
    messages.push_back(msgID);
    EXPECT_TRUE(args.empty());
  }
  std::vector<int32_t> messages;
};

class RecordingPortPanel : public PortBuildingExecutor {
  SYS_TYPE(RecordingPortPanel, "Test.RecordingPortPanel", PortBuildingExecutor)
 public:
  void Invoke(int32_t msgID, const sys::Args& args) override {
    messages.push_back(msgID);
    EXPECT_TRUE(args.empty());
  }
  std::vector<int32_t> messages;
};

// Builds a cover with a plane below it and registers both recording panels, so a test can see
// which of them a tap reaches.
class MaroviaCoverTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register<DiyUIExecutor>(diy).As<Vosk::IExecutor>();
      s.Register<PortBuildingExecutor>(port).As<Vosk::IExecutor>();
      // The real port manager is registered, because the cover's choice of panel depends on its
      // IsPortBuilding flag.
      s.Register(ports).As<Vosk::IExecutor>();
    });
    auto* go = engine::GameObject::Create("DiyCover");
    // A position with three different, non-zero numbers shows which coordinates Init keeps and
    // which it changes.
    go->transform()->SetPosition({3, 4, 5});
    plane = engine::GameObject::Create("Plane");
    // With false the plane keeps its local position of zero, so it starts exactly where the cover
    // is.
    plane->transform()->SetParent(go->transform(), false);
    plane->AddComponent<engine::Renderer>();
    cover = go->AddComponent<MaroviaCover>();
    // The scope is given and the plane with its renderer is in place before Init, which hides the
    // cover and moves and colours the plane.
    cover->SetLifeScope(scope.get());
    cover->Init();
  }
  void TearDown() override {
    scope->Dispose();
    WorldTest::TearDown();
  }
  // Calls the click handler directly with the pressed object set, so no camera or raycast decides
  // what was hit.
  void Tap(engine::GameObject* on) {
    sys::Clock::AdvanceSeconds(1);  // past the click throttle
    engine::PointerEventData e;
    e.pointerPress = on;
    cover->OnPointerClick(e);
  }

  std::shared_ptr<RecordingBuildPanel> diy = std::make_shared<RecordingBuildPanel>();
  std::shared_ptr<RecordingPortPanel> port = std::make_shared<RecordingPortPanel>();
  std::shared_ptr<PortBuildingManager> ports = std::make_shared<PortBuildingManager>();
  std::shared_ptr<vosktest::RootScope> scope;
  engine::GameObject* plane = nullptr;
  MaroviaCover* cover = nullptr;
};

TEST_F(MaroviaCoverTest, InitHidesTheCoverAndLaysItsPlaneInFrontOfTheShip) {
  EXPECT_FALSE(cover->gameObject()->activeSelf());
  // Only z changes, from the cover's 5 to -40; x and y stay at 3 and 4.
  EXPECT_EQ(plane->transform()->position(), engine::Vector3(3, 4, -40));
  engine::Material* material = plane->GetComponent<engine::Renderer>()->sharedMaterial();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetColor(engine::Shader::PropertyToID("_Color")), engine::Color(0, 0, 0, 0.6f)) << "translucent black";
}

TEST_F(MaroviaCoverTest, ATapGoesToTheOpenPanelAndOnlyATapOnTheCoverItself) {
  cover->Show(true);
  Tap(cover->gameObject());
  EXPECT_EQ(diy->messages, std::vector<int32_t>{static_cast<int32_t>(DiyUIMsg::CoverClick)});

  // The flag is switched while the cover is already showing, so the target has to be chosen at
  // each tap and not when the cover is shown.
  ports->IsPortBuilding = true;
  Tap(cover->gameObject());
  EXPECT_EQ(port->messages, std::vector<int32_t>{static_cast<int32_t>(PortBuildingPanelMsg::HideMaskCover)});
  EXPECT_EQ(diy->messages.size(), 1u);

  // Something else under the finger, or a second tap at once, does nothing.
  Tap(plane);
  // Sent without Tap, so the clock stands still. The tap on the plane reached no panel but still
  // started the throttle, and this one falls inside it.
  engine::PointerEventData again;
  again.pointerPress = cover->gameObject();
  cover->OnPointerClick(again);
  EXPECT_EQ(port->messages.size(), 1u);
  EXPECT_EQ(diy->messages.size(), 1u);
}

TEST_F(MaroviaCoverTest, ListenersHearEachShowingUntilRemoved) {
  std::vector<bool> heard;
  // The key joins an owner and a name; listening again with an equal key takes the earlier
  // listener's place.
  const sys::EventKey key{this, "cover"};
  cover->ListenCoverShow(key, [&](bool shown) { heard.push_back(shown); });
  cover->ListenCoverShow(key, [&](bool shown) { heard.push_back(shown); });  // replaces, not adds
  cover->Show(true);
  EXPECT_TRUE(cover->gameObject()->activeSelf());
  cover->Show(false);
  cover->RemoveCoverShow(key);
  cover->Show(true);
  // Two listeners would have heard true, true, false, false, and the third showing comes after the
  // removal, so just one true and one false remain.
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
