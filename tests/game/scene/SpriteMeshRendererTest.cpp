// A sprite drawn as a mesh: built once started, from the latest sprite; empty without one; the
// renderer's own material carries the sprite's texture.
#include "game/scene/SpriteMeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprite.h"
#include "support/WorldTest.h"

namespace {

using Marovia::SpriteMeshRenderer;

class SpriteMeshRendererTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Addressables::SetRootPath(testsupport::BundledAssetsDir() + "/addressables");
  }
  // The sprite is 200 by 100 pixels, which the tests expect as 2 by 1 units, that is 100 pixels to
  // a unit. The texture is given by name alone; no image is loaded for it here.
  static std::shared_ptr<engine::Sprite> MakeSprite(const char* name, const char* texture) {
    auto s = engine::Sprite::Create(name, {0, 0, 200, 100});
    s->textureName = texture;
    return s;
  }
};

TEST_F(SpriteMeshRendererTest, BuildsOnceStartedFromTheLatestSprite) {
  auto* go = engine::GameObject::Create("piece");
  // Only this component is added; the mesh renderer and mesh filter looked up below have to come
  // with it.
  auto* mr = go->AddComponent<SpriteMeshRenderer>();
  auto* renderer = go->GetComponent<engine::MeshRenderer>();
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer->shadowCastingMode, engine::ShadowCastingMode::Off);
  mr->SetTexture(MakeSprite("first", "pageA"));
  // Set twice before the first frame: the second sprite must win, which the texture "pageB"
  // confirms below.
  mr->SetTexture(MakeSprite("second", "pageB"));
  EXPECT_FALSE(mr->CacheMesh()) << "nothing is built before the start";
  // The first frame starts the component, and that is when the mesh and the material are made.
  engine::Engine::Step(0.02f);
  const auto& mesh = go->GetComponent<engine::MeshFilter>()->sharedMesh();
  ASSERT_TRUE(mesh);
  // The filter must hold the very mesh the component caches, not a copy, or later rebuilds would
  // not show.
  EXPECT_EQ(mesh, mr->CacheMesh());
  // The whole rectangle about the centre, 2 x 1 units, two triangles.
  ASSERT_EQ(mesh->vertices().size(), 4u);
  // Vertex 0 is the top left corner and vertex 3 the bottom right: half of 2 units is 1 to each
  // side, half of 1 unit is 0.5 up and down.
  EXPECT_EQ(mesh->vertices()[0], engine::Vector3(-1.0f, 0.5f, 0.0f));
  EXPECT_EQ(mesh->vertices()[3], engine::Vector3(1.0f, -0.5f, 0.0f));
  EXPECT_EQ(mesh->triangles().size(), 6u);
  EXPECT_EQ(mesh->uv().size(), 4u);
  ASSERT_TRUE(renderer->sharedMaterial());
  EXPECT_EQ(renderer->sharedMaterial()->GetTexture(SpriteMeshRenderer::BaseMap()), "pageB");
  // The shared material itself keeps no texture: each renderer has its own copy.
  ASSERT_TRUE(SpriteMeshRenderer::SharedMaterial());
  EXPECT_NE(renderer->sharedMaterial(), SpriteMeshRenderer::SharedMaterial());
  EXPECT_EQ(SpriteMeshRenderer::SharedMaterial()->GetTexture(SpriteMeshRenderer::BaseMap()), "");
}

TEST_F(SpriteMeshRendererTest, AnOutlineIsDrawnAsGivenAndNoSpriteLeavesAnEmptyMesh) {
  auto* mr = engine::GameObject::Create("piece")->AddComponent<SpriteMeshRenderer>();
  engine::Engine::Step(0.02f);
  // Started without a sprite, the component still has a mesh, only an empty one. A null mesh means
  // that it has not started yet.
  ASSERT_TRUE(mr->CacheMesh());
  EXPECT_TRUE(mr->CacheMesh()->vertices().empty());

  auto outlined = MakeSprite("tri", "page");
  // Three vertices instead of the rectangle's four, so the count alone tells which shape was
  // built. The index order 0, 2, 1 must come through unsorted, since it sets the side the triangle
  // faces.
  outlined->outlineVertices = {{0, 0}, {1, 0}, {0, 1}};
  outlined->outlineTriangles = {0, 2, 1};
  outlined->outlineUv = {{0, 0}, {1, 0}, {0, 1}};
  // Once started, a new sprite rebuilds the mesh within the call; no frame is stepped before the
  // check.
  mr->SetTexture(outlined);
  EXPECT_EQ(mr->CacheMesh()->vertices().size(), 3u);
  EXPECT_EQ(mr->CacheMesh()->triangles(), (std::vector<int32_t>{0, 2, 1}));
  // Triangles must be emptied along with the vertices, as indices left behind would point at
  // vertices that are gone.
  mr->SetTexture(nullptr);
  EXPECT_TRUE(mr->CacheMesh()->vertices().empty());
  EXPECT_TRUE(mr->CacheMesh()->triangles().empty());
}

TEST_F(SpriteMeshRendererTest, ACopyDrawsTheSameSpriteWithItsOwnMaterial) {
  auto* go = engine::GameObject::Create("piece");
  auto sprite = MakeSprite("hull", "pageA");
  go->AddComponent<SpriteMeshRenderer>()->SetTexture(sprite);
  engine::Engine::Step(0.02f);
  engine::GameObject* copy = engine::Instantiate(go);
  auto* copied = copy->GetComponent<SpriteMeshRenderer>();
  ASSERT_TRUE(copied);
  // The sprite is copied with the object and is there before the copy has had a frame of its own.
  EXPECT_EQ(copied->Sprite(), sprite);
  // The copy needs its own start to build its mesh and material.
  engine::Engine::Step(0.02f);
  auto* renderer = copy->GetComponent<engine::MeshRenderer>();
  ASSERT_TRUE(renderer && renderer->sharedMaterial());
  EXPECT_EQ(renderer->sharedMaterial()->GetTexture(SpriteMeshRenderer::BaseMap()), "pageA");
  // With a shared material, giving one piece a new texture would change the other as well.
  EXPECT_NE(renderer->sharedMaterial(), go->GetComponent<engine::MeshRenderer>()->sharedMaterial());
  EXPECT_EQ(renderer->shadowCastingMode, engine::ShadowCastingMode::Off);
  ASSERT_TRUE(copied->CacheMesh());
  EXPECT_EQ(copied->CacheMesh()->vertices().size(), 4u);
}

}  // namespace
