// Layer names and masks, and the scene raycaster: it reports the colliders under the pointer whose
// layer is in its event mask, nearest to the camera first.
#include "engine/physics/Physics2DRaycaster.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Camera.h"
#include "support/WorldTest.h"

namespace {

using engine::LayerMask;

// Builds a camera with a raycaster for every test, so a test adds its own boxes and asks what lies
// under a screen point.
class Physics2DRaycasterTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    // The base setup runs first, before any game object is created.
    WorldTest::SetUp();
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    // The camera sits at z = -10 and the boxes at z = 0 or beyond, so a smaller box z means
    // nearer.
    cam->transform()->SetPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
    raycaster = cam->AddComponent<engine::Physics2DRaycaster>();
  }
  // Every box is 2 by 2 and centred on x = y = 0, so boxes cover each other on screen and differ
  // in depth and layer alone.
  engine::GameObject* Box(const char* name, float z, int32_t layer) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({0, 0, z});
    go->SetLayer(layer);
    go->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
    return go;
  }
  // Uses fresh event data and an empty list on each call, so no hit carries over from an earlier
  // query.
  std::vector<engine::RaycastResult> Hits(engine::Vector2 screen) {
    engine::PointerEventData data;
    data.position = screen;
    std::vector<engine::RaycastResult> out;
    raycaster->Raycast(data, out);
    return out;
  }

  // Set again in SetUp for each test; the fixture does not delete these components.
  engine::Camera* camera = nullptr;
  engine::Physics2DRaycaster* raycaster = nullptr;
};

TEST_F(Physics2DRaycasterTest, LayerNamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_GT(LayerMask::NameToLayer("Nothing"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(LayerMask::NameToLayer("Nothing")), "Nothing");
  EXPECT_EQ(LayerMask::GetMask({"Default"}), 1);
  // An unknown name adds no bit to the mask. Its lookup gives -1, which must not be used as a
  // shift count.
  EXPECT_EQ(LayerMask::GetMask({"Default", "NoSuchLayer"}), 1);
  EXPECT_EQ(LayerMask::GetMask({"Default", "Nothing"}), 1 | 1 << LayerMask::NameToLayer("Nothing"));
}

TEST_F(Physics2DRaycasterTest, OnlyCollidersOnMaskedLayersAreHitNearestFirst) {
  // The far box is created first, so results in creation order would fail the nearest-first check.
  auto* far = Box("far", 5, 0);
  auto* near = Box("near", 1, 0);
  // This is the nearest box of the three, so its absence from the hits shows that the mask filters
  // by layer.
  Box("ui", 0, LayerMask::NameToLayer("UI"));
  // The middle of a 2400 by 1080 screen, where the camera's centre line meets the boxes.
  const engine::Vector2 centre(1200, 540);
  raycaster->SetEventMask(LayerMask::GetMask({"Default"}));
  auto hits = Hits(centre);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject.Get(), near);
  EXPECT_EQ(hits[1].gameObject.Get(), far);
  EXPECT_TRUE(Hits({10, 10}).empty()) << "off the boxes";
  raycaster->SetEventMask(LayerMask::GetMask({"Nothing"}));
  EXPECT_TRUE(Hits(centre).empty());
}

TEST_F(Physics2DRaycasterTest, CameraMatricesAgreeWithItsScreenConversion) {
  // An off-centre camera is used because at x = y = 0 a missing or reversed camera offset would go
  // unnoticed.
  camera->transform()->SetPosition({3, -2, -10});
  camera->orthographicSize = 6;
  // The rightmost matrix acts first, taking world to camera space, and the projection then takes
  // that to clip space.
  const engine::Matrix4x4 toClip = camera->projectionMatrix() * camera->worldToCameraMatrix();
  for (engine::Vector3 w : {engine::Vector3(3, -2, 0), engine::Vector3(10, 1, 0), engine::Vector3(-4, -7, 5)}) {
    const engine::Vector4 c = toClip * engine::Vector4(w.x, w.y, w.z, 1);
    const engine::Vector3 s = camera->WorldToScreenPoint(w);
    // Clip coordinates run from -1 to 1 across the screen, so 0 maps to (0 + 1) / 2 * 2400 = 1200,
    // the middle column.
    EXPECT_NEAR((c.x / c.w + 1) / 2 * 2400, s.x, 1e-2f);
    EXPECT_NEAR((c.y / c.w + 1) / 2 * 1080, s.y, 1e-2f);
    // Undoing the combined matrix must recover the world x and y, which also shows that it is
    // invertible.
    const engine::Vector4 back = toClip.inverse() * c;
    EXPECT_NEAR(back.x / back.w, w.x, 1e-4f);
    EXPECT_NEAR(back.y / back.w, w.y, 1e-4f);
  }
}

}  // namespace
