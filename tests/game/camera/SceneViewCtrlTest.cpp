// The camera controller under simulated touches: drag threshold and start, fling and its
// cancellation by a resting finger, pinch range and lock, centring in narrow bounds, taps held
// back while the camera is handled, the owner rule of Pause and LimitZoom, focus and follow.
#include "game/camera/SceneViewCtrl.h"

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "game/body/ShipSceneWorld.h"
#include "runtime/core/StaticState.h"
#include "support/WorldTest.h"

namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;
using Marovia::SceneViewCtrl;

// The default screen: 2400 x 1080 pixels; at size 9 one world unit is 60 pixels.
class SceneViewCtrlTest : public shiptest::ShipSceneWorld {
 protected:
  // The pinch test shows 4 and 9 as the limits of the camera size, and the fling test shows 0.0675
  // as the share of speed left after a second. The camera starts at the origin at size 9, fully
  // zoomed out, so a zoom can at first only go inwards.
  void ReadyWith(float minX = -50, float maxX = 50) {
    view->Ready(4, 9, 0.0675f, {{minX, -27, 0}, {minX, 38, 0}, {maxX, -27, 0}, {maxX, 38, 0}});
    view->SetMainCamera({0, 0, 0}, 9);
  }
  // At the default step ten frames make one second, which the fling test relies on.
  void Frame(float dt = 0.1f) { engine::Engine::Step(dt); }
  // One finger down at the centre, then moved by the given pixel offsets, one frame each.
  void Drag(std::initializer_list<float> xs) {
    // The press gets a frame of its own, so it is seen before the first move. The finger is still
    // down when Drag returns; a test that needs a release lifts it itself.
    Input::SimulateTouchDown(centre);
    Frame();
    for (float x : xs) {
      // Offsets count from the centre, not from the previous position: {12, 60} puts the finger at
      // x 1212 and then 1260.
      Input::SimulateTouchMove(centre + Vector2(x, 0));
      Frame();
    }
  }
  engine::Physics2DRaycaster* Raycaster() const { return camera->gameObject()->GetComponent<engine::Physics2DRaycaster>(); }

  const Vector2 centre{1200, 540};
};

TEST_F(SceneViewCtrlTest, TheDragThresholdGrowsWithDensityAboveTenPixels) {
  // The expected values follow dpi / 32 cut to a whole number, with 10 as the floor: 350 gives
  // 10.9 and so 10, 352 gives 11, 480 gives 15, while 160 would give 5 and is raised to 10.
  for (auto [dpi, px] : {std::pair{160.0f, 10}, std::pair{320.0f, 10}, std::pair{350.0f, 10}, std::pair{352.0f, 11},
                         std::pair{480.0f, 15}}) {
    engine::Screen::SetDevice(2400, 1080, dpi);
    ReadyWith();
    EXPECT_EQ(view->curPixelDragThreshold, px) << dpi << " dpi";
  }
}

TEST_F(SceneViewCtrlTest, ADragStartsAfterOnePointFourUnitsAndThenKeepsThePointUnderTheFinger) {
  ReadyWith();
  Drag({12, 60});
  EXPECT_FALSE(view->IsMove) << "one unit is not enough";
  Input::SimulateTouchMove(centre + Vector2(144, 0));  // 1.4 units past the first real move
  Frame();
  EXPECT_TRUE(view->IsMove);
  // From offset 60 to 144 is 84 pixels, or 1.4 units. That distance is spent on starting the drag
  // and is not applied to the camera, so the view does not jump.
  EXPECT_NEAR(view->CameraLeaderPos().x, 0.0f, 1e-4f);
  Input::SimulateTouchMove(centre + Vector2(204, 0));
  Frame();
  // Another 60 pixels to the right is one unit, and the camera goes one unit left to keep the same
  // point under the finger.
  EXPECT_NEAR(view->CameraLeaderPos().x, -1.0f, 1e-3f);
  Input::SimulateTouchUp(0);
  Frame();
  EXPECT_FALSE(view->IsMove);
}

TEST_F(SceneViewCtrlTest, AQuickReleaseFlingsAndTheSpeedFallsToTheRatePerSecond) {
  ReadyWith();
  // Offsets 60 and 144 start the drag; 204 and 264 then move the camera one unit per frame, which
  // gives the release its speed.
  Drag({60, 144, 204, 264});
  Input::SimulateTouchUp(0);
  Frame();
  // State 2 is the coasting after a release; a cancelled fling ends in state 0, as the next test
  // checks. The assertion stops here because the ratio below divides by the starting speed.
  ASSERT_EQ(view->accelerationState, 2);
  const float v0 = view->curMoveVelocity.magnitude();
  EXPECT_GT(v0, 0.0f);
  const float x0 = view->CameraLeaderPos().x;
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_LT(view->CameraLeaderPos().x, x0) << "coasting on in the drag's direction";
  // Ten frames of 0.1 seconds make one second, after which 0.0675 of the speed is left, an average
  // factor of about 0.76 per frame.
  EXPECT_NEAR(view->curMoveVelocity.magnitude() / v0, 0.0675f, 1e-3f);
}

TEST_F(SceneViewCtrlTest, AFingerRestingBeforeItLiftsCancelsTheFling) {
  ReadyWith();
  // The same drag as in the fling test, so the two still frames before the lift are what makes the
  // difference.
  Drag({60, 144, 204, 264});
  Frame();  // no event: the finger rests
  Frame();
  Input::SimulateTouchUp(0);
  Frame();
  EXPECT_EQ(view->accelerationState, 0);
}

TEST_F(SceneViewCtrlTest, APinchZoomsWithinItsRangeAndALockedPinchChangesNothing) {
  ReadyWith();
  ASSERT_EQ(view->TarSize(), 9.0f);
  const int a = Input::SimulateTouchDown({1000, 540});
  Frame();
  const int b = Input::SimulateTouchDown({1400, 540});
  Frame();
  ASSERT_NE(a, b);
  // The fingers go from 400 to 600 pixels apart. This frame gets the pinch going, and the size is
  // measured from the next one.
  Input::SimulateTouchMove({900, 540}, a);
  Input::SimulateTouchMove({1500, 540}, b);
  Frame();
  EXPECT_TRUE(view->IsZoom);
  Input::SimulateTouchMove({890, 540}, a);
  Input::SimulateTouchMove({1510, 540}, b);
  Frame();
  // The gap grows from 600 to 620 pixels, so the size drops by 20 * 0.5 * 0.1 = 1, from 9 to 8.
  EXPECT_NEAR(view->TarSize(), 9.0f - 20 * 0.5f * 0.1f, 1e-4f) << "spreading zooms in";
  Input::SimulateTouchMove({0, 540}, a);
  Input::SimulateTouchMove({2400, 540}, b);
  Frame();
  // A gap of 2400 pixels would take the size far below zero, so it stops at the lower limit.
  // Closing to 20 pixels below runs into the upper limit in the same way.
  EXPECT_EQ(view->TarSize(), 4.0f);
  Input::SimulateTouchMove({1190, 540}, a);
  Input::SimulateTouchMove({1210, 540}, b);
  Frame();
  EXPECT_EQ(view->TarSize(), 9.0f);

  // The lock is tested with a spread because the size is already at its maximum: closing the
  // fingers would leave 9 even without a lock, whereas this same spread reached 4 before.
  view->LimitZoom(true, "Panel", false);
  Input::SimulateTouchMove({0, 540}, a);
  Input::SimulateTouchMove({2400, 540}, b);
  Frame();
  EXPECT_EQ(view->TarSize(), 9.0f);
}

TEST_F(SceneViewCtrlTest, BoundsNarrowerThanTheViewCentreTheCamera) {
  // The view is 2400 / 60 = 40 units wide and the bounds only 12, so no position fits. The camera
  // is held at their middle, (-5 + 7) / 2 = 1, even though the drag itself counts as a move.
  ReadyWith(-5, 7);
  Drag({60, 144, 264, 384});
  EXPECT_TRUE(view->IsMove);
  EXPECT_NEAR(view->CameraLeaderPos().x, 1.0f, 1e-4f);
}

TEST_F(SceneViewCtrlTest, NothingInTheSceneCanBeTappedWhileTheCameraIsHandled) {
  ReadyWith();
  auto* target = engine::GameObject::Create("building");
  target->AddComponent<engine::BoxCollider2D>()->SetSize({4, 4});
  // Casts at the screen centre through the camera's raycaster and counts what it hits, the way a
  // tap there would find its target.
  auto hits = [&] {
    engine::PointerEventData data;
    data.position = centre;
    std::vector<engine::RaycastResult> results;
    Raycaster()->Raycast(data, results);
    return results.size();
  };
  Frame();
  EXPECT_EQ(hits(), 1u);
  Drag({60, 144, 204});
  ASSERT_TRUE(view->IsMove);
  // The drag has moved the camera by one unit, but the box reaches two units to either side of the
  // origin and still covers the centre. The missing hit therefore comes from the event mask, not
  // from the target leaving the spot.
  EXPECT_EQ(hits(), 0u);
  EXPECT_EQ(Raycaster()->eventMask(), engine::LayerMask::GetMask({"Nothing"}));
  Input::SimulateTouchUp(0);
  Frame();
  Frame();
  EXPECT_EQ(hits(), 1u);
}

TEST_F(SceneViewCtrlTest, PauseAndZoomLockBelongToOneOwnerAtATime) {
  ReadyWith();
  struct Step {
    bool pause;
    const char* owner;
    bool reset;
    bool paused;
  };
  // The steps form one sequence, and each starts from the state the one before it left, so their
  // order matters. Pause and LimitZoom keep separate locks that follow the same rule.
  const Step steps[] = {
      {true, "A", false, true},   // A takes it
      {true, "B", false, true},   // B is ignored
      {false, "B", false, true},  // and cannot release it
      {false, "A", false, false}, // A releases
      {true, "B", false, true},   // now B may take it
      {false, "", true, false},   // a forced release frees it whoever holds it
      {true, "A", false, true},
  };
  for (const Step& s : steps) {
    view->Pause(s.pause, s.owner, s.reset);
    view->LimitZoom(s.pause, s.owner, s.reset);
    EXPECT_EQ(view->IsPaused(), s.paused) << s.owner << " " << s.pause;
    EXPECT_EQ(view->IsZoomLimited(), s.paused) << s.owner << " " << s.pause;
  }
  // Paused: a drag does nothing.
  Drag({60, 144, 204});
  // The last step left A holding the pause. Without it, the same offsets do start a move in the
  // tap test.
  EXPECT_FALSE(view->IsMove);
}

TEST_F(SceneViewCtrlTest, AFocusGlidesThereAndCallsBackOnceAndAFollowOverridesPause) {
  ReadyWith();
  int done = 0, second = 0;
  view->Focus({6, 4, 0}, 5, [&] { ++done; });
  // The second request runs its action but does not change the target: the camera still ends at
  // (6, 4) with size 5.
  view->EventFocus({-20, 0, 0}, [&] { ++second; });
  EXPECT_EQ(second, 1) << "a running focus runs the other's action at once";
  // Eight seconds is more than the glide needs, so the frames after its end would also reveal a
  // callback that runs twice.
  for (int i = 0; i < 80; ++i) Frame();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(view->IsFocus());
  EXPECT_NEAR(camera->transform()->position().x, 6.0f, 0.01f);
  EXPECT_NEAR(camera->orthographicSize, 5.0f, 0.01f);

  auto* ship = engine::GameObject::Create("ship")->transform();
  ship->SetPosition({12, -3, 0});
  view->Pause(true, "Panel", false);
  view->Follow(ship);
  Frame();
  // One frame puts the camera on the ship's x and y, despite the pause and without a glide, while
  // its own depth of -10 is kept.
  EXPECT_EQ(view->CameraLeaderPos(), Vector3(12, -3, -10));
  view->ExitFollow();
  ship->SetPosition({30, 0, 0});
  Frame();
  EXPECT_EQ(view->CameraLeaderPos(), Vector3(12, -3, -10));
}

using SceneViewCtrlStaticsTest = testsupport::WorldTest;

TEST_F(SceneViewCtrlStaticsTest, TheClassWideValuesGoBackToTheirDefaultsWithTheStaticState) {
  auto view = std::make_shared<SceneViewCtrl>();
  // Both values differ from their defaults, so the checks below fail if the reset skips them.
  SceneViewCtrl::MinDisMoved = 3.0f;
  SceneViewCtrl::ScreenCenter = Vector3(1, 2, 3);
  view.reset();
  sys::StaticState::ResetAll();
  EXPECT_EQ(SceneViewCtrl::MinDisMoved, 1.4f);
  EXPECT_EQ(SceneViewCtrl::ScreenCenter, Vector3::zero);
}

}  // namespace
