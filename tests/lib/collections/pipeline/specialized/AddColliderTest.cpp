#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "lib/collections/pipeline/specialized/AddCollider.h"
#include "lib/collections/pipeline/specialized/StageTest.h"

namespace {

using namespace Stagio_Tools::Pipeline::Specialized;
using engine::GameObject;
using engine::Vector3;

class AddColliderTest : public stagetest::StageTest {
 protected:
  // A closed mesh of the box [lo, hi], faces wound outward.
  static std::shared_ptr<engine::Mesh> Box(Vector3 lo, Vector3 hi) {
    std::vector<Vector3> v;
    for (int i = 0; i < 8; ++i) v.push_back({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    std::vector<int32_t> t;
    for (const auto& f : faces) t.insert(t.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(v);
    mesh->SetTriangles(t);
    return mesh;
  }
  static std::shared_ptr<engine::Mesh> Tetrahedron(bool insideOut) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    std::vector<int32_t> t = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
    if (insideOut)
      for (size_t i = 0; i < t.size(); i += 3) std::swap(t[i + 1], t[i + 2]);
    mesh->SetTriangles(t);
    return mesh;
  }
};

TEST_F(AddColliderTest, FitsTheMesh) {
  auto twoParts = Box({0, 0, 0}, {1, 1, 1});
  twoParts->SetSubMeshCount(2);
  struct Case {
    const char* name;
    std::shared_ptr<engine::Mesh> mesh;
    bool box, convex;
  };
  const std::vector<Case> cases = {
      {"several sub-meshes", twoParts, false, false},
      {"cuboid", Box({-1, 0, -0.5f}, {1, 1, 0.5f}), true, false},
      {"convex", Tetrahedron(false), false, true},
      {"other", Tetrahedron(true), false, false},
  };
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create(c.name);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(c.mesh);
    AddCollider stage;
    Run(stage, {go});
    if (c.box) {
      auto* box = go->GetComponent<engine::BoxCollider>();
      ASSERT_NE(box, nullptr) << c.name;
      EXPECT_EQ(box->center(), Vector3(0, 0.5f, 0));
      EXPECT_EQ(box->size(), Vector3(2, 1, 1));
      EXPECT_EQ(go->GetComponent<engine::MeshCollider>(), nullptr);
    } else {
      auto* collider = go->GetComponent<engine::MeshCollider>();
      ASSERT_NE(collider, nullptr) << c.name;
      EXPECT_EQ(collider->sharedMesh(), c.mesh) << c.name;
      EXPECT_EQ(collider->convex(), c.convex) << c.name;
    }
  }
}

TEST_F(AddColliderTest, ReplacesOldCollidersAtTheFrameEnd) {
  GameObject* go = GameObject::Create("hull");
  go->AddComponent<engine::BoxCollider>();
  go->AddComponent<engine::MeshCollider>();
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(Tetrahedron(false));
  AddCollider stage;
  Run(stage, {go});
  EXPECT_EQ(go->GetComponents<engine::Collider>().size(), 3u);
  engine::Scene::RunDestroys();
  auto left = go->GetComponents<engine::Collider>();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(static_cast<engine::MeshCollider*>(left[0])->convex());

  // Without a mesh: the warning, and the old colliders go all the same.
  engine::LogCapture capture;
  GameObject* bare = GameObject::Create("bare");
  bare->AddComponent<engine::BoxCollider>();
  GameObject* empty = GameObject::Create("empty");
  empty->AddComponent<engine::MeshFilter>();
  AddCollider second;
  Run(second, {bare, empty});
  engine::Scene::RunDestroys();
  EXPECT_TRUE(bare->GetComponents<engine::Collider>().empty());
  EXPECT_TRUE(engine::Debug::CapturedContains("Item has no mesh filter, can't generate a collider without mesh."));
  EXPECT_TRUE(
      engine::Debug::CapturedContains("There is no mesh defined in the item, can't generate a collider without mesh."));
}

}  // namespace
