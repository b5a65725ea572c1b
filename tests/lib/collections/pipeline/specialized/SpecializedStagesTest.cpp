#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Renderer.h"
#include "lib/collections/pipeline/PipelineEnd.h"
#include "lib/collections/pipeline/PipelineGraph.h"
#include "lib/collections/pipeline/specialized/AddCollider.h"
#include "lib/collections/pipeline/specialized/AddComponent.h"
#include "lib/collections/pipeline/specialized/FilterByAnyComponents.h"
#include "lib/collections/pipeline/specialized/FilterByComponent.h"
#include "lib/collections/pipeline/specialized/RemoveComponents.h"
#include "lib/collections/pipeline/specialized/SceneObjectCollector.h"
#include "lib/collections/pipeline/specialized/SetLayer.h"
#include "lib/collections/pipeline/specialized/SetMaterial.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using namespace Stagio_Tools::Pipeline;
using namespace Stagio_Tools::Pipeline::Specialized;
using engine::GameObject;
using engine::Vector3;

class SpecializedStagesTest : public testsupport::WorldTest {
 protected:
  // Runs `stage` over the objects, collecting what it passes on.
  template <class Stage>
  std::vector<SceneObject> Run(Stage& stage, const std::vector<GameObject*>& objects) {
    PipelineEnd<SceneObject> end;
    stage.AddFollowupStep(&end);
    PipelineGraph graph;
    graph.AddNode(&stage);
    graph.AddNode(&end);
    graph.Initialize();
    for (GameObject* go : objects) stage.AddItem(SceneObject(go));
    graph.DoWork(1e6f);
    return end.Collected();
  }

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

TEST_F(SpecializedStagesTest, CollectorHandsOutActiveObjectsInOrder) {
  GameObject* a = GameObject::Create("a");
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  GameObject* b = GameObject::Create("b");
  GameObject* c = GameObject::Create("c", b->transform());
  SceneObjectCollector collector;
  PipelineEnd<SceneObject> end;
  collector.AddFollowupStep(&end);
  EXPECT_FALSE(collector.ProcessNextItem());
  collector.Initialize();
  std::vector<int> left = {collector.AmountLeft()};
  while (collector.ProcessNextItem()) left.push_back(collector.AmountLeft());
  EXPECT_EQ(left, (std::vector<int>{3, 2, 1, 0}));
  ASSERT_EQ(end.Collected().size(), 3u);
  EXPECT_EQ(end.Collected()[0].Get(), a);
  EXPECT_EQ(end.Collected()[1].Get(), b);
  EXPECT_EQ(end.Collected()[2].Get(), c);
}

TEST_F(SpecializedStagesTest, FiltersByComponentTypes) {
  GameObject* plain = GameObject::Create("plain");
  GameObject* shown = GameObject::Create("shown");
  shown->AddComponent<engine::Renderer>();
  GameObject* solid = GameObject::Create("solid");
  solid->AddComponent<engine::BoxCollider>();

  FilterByComponent<engine::Collider> colliders;
  EXPECT_EQ(Run(colliders, {plain, shown, solid, nullptr}), std::vector<SceneObject>{solid});

  const std::vector<ComponentType> ab = {ComponentType::Of<engine::Renderer>(), ComponentType::Of<engine::MeshFilter>()};
  const std::vector<ComponentType> bc = {ComponentType::Of<engine::MeshFilter>(), ComponentType::Of<engine::BoxCollider>()};
  FilterByAnyComponents first(&ab), second(&bc);
  FilterByAnyComponents joined = FilterByAnyComponents::Join({&first, &second});
  EXPECT_EQ(joined.Types(), (std::vector<ComponentType>{ComponentType::Of<engine::Renderer>(),
                                                        ComponentType::Of<engine::MeshFilter>(),
                                                        ComponentType::Of<engine::BoxCollider>()}));
  EXPECT_EQ(Run(joined, {plain, shown, solid}), (std::vector<SceneObject>{shown, solid}));
  FilterByAnyComponents none(nullptr);
  EXPECT_TRUE(Run(none, {plain, shown, solid}).empty());
}

TEST_F(SpecializedStagesTest, AddColliderFitsTheMesh) {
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

TEST_F(SpecializedStagesTest, AddColliderReplacesOldCollidersAtTheFrameEnd) {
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

TEST_F(SpecializedStagesTest, ComponentsAddedAndRemoved) {
  GameObject* go = GameObject::Create("go");
  AddComponent<engine::BoxCollider> add;
  Run(add, {go, nullptr});
  Run(add, {go});
  EXPECT_EQ(go->GetComponents<engine::BoxCollider>().size(), 2u);
  RemoveComponents<engine::BoxCollider> remove;
  Run(remove, {go, nullptr});
  engine::Scene::RunDestroys();
  EXPECT_TRUE(go->GetComponents<engine::BoxCollider>().empty());
}

TEST_F(SpecializedStagesTest, SetLayerResolvesTheNameAtInitialize) {
  struct Case {
    std::function<SetLayer()> make;
    const char* error;
  };
  const std::vector<Case> failing = {
      {[] { return SetLayer(3); }, "The layer name cannot be null or empty."},
      {[] { return SetLayer(std::string()); }, "The layer name cannot be null or empty."},
      {[] { return SetLayer(std::string("Nowhere")); }, "There is no layer with the given layer name."},
  };
  for (const Case& c : failing) {
    SetLayer stage = c.make();
    try {
      stage.Initialize();
      ADD_FAILURE() << "no error for " << c.error;
    } catch (const sys::ArgumentException& e) {
      EXPECT_EQ(e.BaseMessage(), c.error);
    }
  }
  engine::LayerMask::SetLayerName(9, "Hull");
  GameObject* go = GameObject::Create("go");
  SetLayer byName(std::string("Hull")), byIndex(4);
  Run(byName, {go, nullptr});
  EXPECT_EQ(go->layer(), 9);
  Run(byIndex, {go});
  EXPECT_EQ(go->layer(), 4);
}

TEST_F(SpecializedStagesTest, SetMaterialGivesEveryRendererTheLoadedMaterials) {
  const auto root = TempDir() / "assets";
  std::filesystem::create_directories(root / "resources" / "Materials");
  std::ofstream(root / "resources" / "Materials" / "Hull.mat") << "{}";
  engine::Application::SetAssetsPath(root.string());

  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* bare = GameObject::Create("bare");
  a->AddComponent<engine::Renderer>();
  b->AddComponent<engine::Renderer>();
  const std::vector<std::string> paths = {"Materials/Hull", "Materials/Missing"};
  SetMaterial stage(&paths);
  EXPECT_EQ(Run(stage, {a, b, bare, nullptr}).size(), 4u);
  for (GameObject* go : {a, b}) {
    const auto& materials = go->GetComponent<engine::Renderer>()->sharedMaterials();
    ASSERT_EQ(materials.size(), 2u);
    ASSERT_TRUE(materials[0]);
    EXPECT_EQ(materials[0]->name(), "Hull");
    EXPECT_FALSE(materials[1]);
  }
  SetMaterial none(static_cast<const std::vector<engine::Ref<engine::Material>>*>(nullptr));
  Run(none, {a});
  EXPECT_TRUE(a->GetComponent<engine::Renderer>()->sharedMaterials().empty());
}

}  // namespace
