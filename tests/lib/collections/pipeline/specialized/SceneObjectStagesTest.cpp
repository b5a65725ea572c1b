#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "lib/collections/pipeline/specialized/AddComponent.h"
#include "lib/collections/pipeline/specialized/FilterByAnyComponents.h"
#include "lib/collections/pipeline/specialized/FilterByComponent.h"
#include "lib/collections/pipeline/specialized/RemoveComponents.h"
#include "lib/collections/pipeline/specialized/SceneObjectCollector.h"
#include "lib/collections/pipeline/specialized/SetLayer.h"
#include "lib/collections/pipeline/specialized/SetMaterial.h"
#include "lib/collections/pipeline/specialized/StageTest.h"
#include "runtime/core/Exceptions.h"

namespace {

using namespace Stagio_Tools::Pipeline;
using namespace Stagio_Tools::Pipeline::Specialized;
using engine::GameObject;

class SceneObjectStagesTest : public stagetest::StageTest {};

TEST_F(SceneObjectStagesTest, CollectorHandsOutActiveObjectsInOrder) {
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

TEST_F(SceneObjectStagesTest, FiltersByComponentTypes) {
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

TEST_F(SceneObjectStagesTest, ComponentsAddedAndRemoved) {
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

TEST_F(SceneObjectStagesTest, SetLayerResolvesTheNameAtInitialize) {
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

TEST_F(SceneObjectStagesTest, SetMaterialGivesEveryRendererTheLoadedMaterials) {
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
