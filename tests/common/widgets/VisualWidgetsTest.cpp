/*
 * Checks visual widgets by stepping frames of fixed length and comparing positions, colours and
 * angles with values worked out by hand. The tutorial hand and the shine are sampled at chosen
 * moments of their loops, so the expected numbers depend on the total time stepped so far. The
 * pool and gradient tests need no frames: they call the objects directly and look at the slots or
 * the mesh vertices.
 */
#include <gtest/gtest.h>

#include "common/widgets/Pool.h"
#include "common/widgets/Rotate.h"
#include "common/widgets/ThreeColorGradient.h"
#include "common/widgets/TutorialHandCtrl.h"
#include "common/widgets/UIShinyDataMono.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::Vector2;

class TutorialHandCtrlTest : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    auto* root = Rect("Hand", canvasObject->transform(), {0, 0}, {100, 100});
    hand = root->gameObject()->AddComponent<Marovia::TutorialHandCtrl>();
    // Play puts the root at the target, while the press and lift move only this child.
    hand->handRect = Rect("Image", root, {0, 0}, {50, 50});
    target = Rect("Target", canvasObject->transform(), {200, 300}, {80, 80});
  }
  Marovia::TutorialHandCtrl* hand = nullptr;
  engine::RectTransform* target = nullptr;
};

TEST_F(TutorialHandCtrlTest, LoopsPressAndLiftOverOnePointOneSeconds) {
  hand->Play(target, Marovia::TutorialHandCtrl::HandTopRightAngles, 10.0f, -20.0f);
  auto* own = static_cast<engine::RectTransform*>(hand->transform());
  // The offsets are added to the target's place: 200 + 10 = 210 and 300 - 20 = 280.
  EXPECT_NEAR(own->anchoredPosition().x, 210.0f, 1e-3);
  EXPECT_NEAR(own->anchoredPosition().y, 280.0f, 1e-3);
  EXPECT_NEAR(own->localEulerAngles().z, 100.0f, 1e-3);
  // No frame has run yet, so Play itself must set the lowered pose.
  EXPECT_FLOAT_EQ(hand->handRect->anchoredPosition().y, -60.0f);

  struct Sample {
    float at;
    float y;
    float scaleY;
  };
  // After the press (0.5 s) and the pause, the lift ends at 1.0 s; the loop restarts at 1.1 s.
  const Sample samples[] = {{0.55f, 0.0f, 1.0f}, {1.05f, -60.0f, 0.8f}, {1.65f, 0.0f, 1.0f}};
  float elapsed = 0.0f;
  for (const Sample& s : samples) {
    // Adding 0.05 over and over leaves small rounding errors; the slack keeps them from causing
    // one frame too many.
    while (elapsed < s.at - 1e-4f) {
      Frames(1, 0.05f);
      elapsed += 0.05f;
    }
    EXPECT_NEAR(hand->handRect->anchoredPosition().y, s.y, 1e-3) << s.at;
    EXPECT_NEAR(hand->handRect->localScale().y, s.scaleY, 1e-3) << s.at;
  }
}

TEST_F(TutorialHandCtrlTest, PlayAgainRestartsFromTheLoweredPoseAndStopHides) {
  hand->Play(target, 0.0f);
  // Six frames make 0.3 s, part of the way through the 0.5 s press, so the hand has left its
  // starting height.
  Frames(6, 0.05f);
  EXPECT_GT(hand->handRect->anchoredPosition().y, -60.0f);
  // Held on to so that the old sequence can still be asked after the second Play. If it stayed
  // active, two sequences would move the same hand.
  auto first = hand->sequence();
  hand->Play(target->position(), 0.0f);
  EXPECT_FALSE(first->IsActive());
  EXPECT_FLOAT_EQ(hand->handRect->anchoredPosition().y, -60.0f);
  EXPECT_FLOAT_EQ(hand->handRect->localScale().x, 1.05f);
  hand->Stop();
  EXPECT_FALSE(hand->gameObject()->activeSelf());
  EXPECT_EQ(hand->sequence(), nullptr);
}

class PoolTest : public uitest::UiFixture {};

TEST_F(PoolTest, NeverGrowsAndRefillsDestroyedSlots) {
  auto* ripple = engine::GameObject::Create("Ripple");
  Marovia::Pool pool;
  pool.CreatePool(ripple, 3);
  ASSERT_EQ(pool.ObjectPool().size(), 3u);
  for (const auto& slot : pool.ObjectPool()) EXPECT_FALSE(slot->activeSelf());

  engine::GameObject* a = pool.GetObject();
  engine::GameObject* b = pool.GetObject();
  engine::GameObject* c = pool.GetObject();
  EXPECT_NE(a, nullptr);
  EXPECT_NE(c, nullptr);
  // A used-up pool answers null instead of growing, so callers have to check the result.
  EXPECT_EQ(pool.GetObject(), nullptr);  // one tap more than the pool holds
  EXPECT_TRUE(a->activeSelf() && b->activeSelf() && c->activeSelf());

  a->SetActive(false);
  b->SetActive(false);
  // Destroys the object behind the pool's back, which leaves its slot empty while the third object
  // is still in use.
  engine::DestroyImmediate(a);
  // The destroyed first slot is remade (inactive) and skipped; the walk answers the next free one.
  EXPECT_EQ(pool.GetObject(), b);
  ASSERT_TRUE(pool.ObjectPool()[0]);
  EXPECT_FALSE(pool.ObjectPool()[0]->activeSelf());
  // The remade first slot is inactive and therefore free for this call.
  EXPECT_EQ(pool.GetObject(), pool.ObjectPool()[0].Get());
}

class ThreeColorGradientTest : public uitest::UiFixture {};

TEST_F(ThreeColorGradientTest, BlendsBottomMiddleAndTopByHeight) {
  auto* image = Img("Bar", canvasObject->transform(), {0, 0}, {100, 200});
  auto* gradient = image->gameObject()->AddComponent<Marovia::ThreeColorGradient>();
  struct Case {
    float f;
    engine::Color32 expected;
  };
  // The widget's default colours are blue at the bottom, green in the middle and red at the top.
  // At 0.25 blue and green are mixed half and half: 127.5 is rounded to 128.
  const Case cases[] = {
      {0.0f, {0, 0, 255, 255}},
      {0.25f, {0, 128, 128, 255}},  // halfway between bottom and middle
      {0.5f, {0, 255, 0, 255}},
      {1.0f, {255, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    engine::Color32 got(gradient->ColorAt(c.f));
    EXPECT_EQ(got, c.expected) << c.f;
  }
  Marovia::VertexHelper vh = Marovia::UiMeshEffect::BuildMesh(*image);
  // Two separate triangles, with no vertices shared between them.
  ASSERT_EQ(vh.currentVertCount(), 6);
  for (const auto& v : vh.vertices()) {
    // The vertices of this quad lie only at its bottom and top edges, so they take the end colours
    // and none gets the middle one.
    EXPECT_EQ(v.color, v.position.y > 0 ? engine::Color32(255, 0, 0, 255) : engine::Color32(0, 0, 255, 255));
  }
  gradient->SetEnabled(false);
  vh = Marovia::UiMeshEffect::BuildMesh(*image);
  // With the effect disabled the mesh keeps the image's own white.
  EXPECT_EQ(vh.vertices()[0].color, engine::Color32(255, 255, 255, 255));
}

class ShineAndSpinTest : public uitest::UiFixture {};

TEST_F(ShineAndSpinTest, ShinePresetSweepsThenWaitsTwoSeconds) {
  auto* image = Img("Icon", canvasObject->transform(), {0, 0}, {100, 100});
  auto* shine = image->gameObject()->AddComponent<Marovia::UIShinyDataMono>();
  Frames(1, 0.1f);  // Start
  EXPECT_FLOAT_EQ(shine->width, 0.141f);
  EXPECT_FLOAT_EQ(shine->rotation, 124.0f);
  EXPECT_FLOAT_EQ(shine->effectPlayer.loopDelay, 2.0f);
  EXPECT_TRUE(shine->isPlaying());
  struct Sample {
    int frames;
    float factor;
  };
  // Frames of 0.1 s after Start's frame (whose own Update ran with t = 0.1).
  const Sample samples[] = {{3, 0.5f}, {4, 1.0f}, {15, 1.0f}, {7, 0.25f}};
  for (const Sample& s : samples) {
    Frames(s.frames, 0.1f);
    EXPECT_NEAR(shine->effectFactor, s.factor, 1e-3);
  }
}

TEST_F(ShineAndSpinTest, RotateTurnsOneHundredDegreesPerSecondOfGameTime) {
  auto* go = engine::GameObject::Create("Wheel");
  go->AddComponent<Marovia::Rotate>();
  Frames(1, 0.1f);  // Start reads 0, the first Update adds 10
  Frames(2, 0.1f);
  // Three updates of 0.1 s at 100 degrees per second add up to 30, the one in Start's frame
  // included.
  EXPECT_NEAR(go->transform()->eulerAngles().y, 30.0f, 1e-3);
}

}  // namespace
