/*
 * Builds small object trees in a test world and reads them back after a change of parent, a
 * reorder, a lookup, a clone or a swap of the transform. Objects come from GameObject::Create and
 * stay reachable through their transforms, so a test follows the links in both directions.
 * Computed positions are compared through ExpectNear, since rotations leave rounding errors.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "support/WorldTest.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

class TransformTest : public testsupport::WorldTest {};

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues) {
  // With true the local value is solved for: the child is (0,4,0) from the parent, turning by -90
  // degrees gives (4,0,0) and halving gives (2,0,0). With false the local (10,4,0) is kept: scaled
  // to (20,8,0), turned to (-8,20,0), moved by 10 to (2,20,0).
  struct Case {
    bool worldPositionStays;
    Vector3 expectLocal;
    Vector3 expectWorld;
  };
  // Parent at (10,0,0), rotated 90 degrees about Z, scaled 2; child at world (10,4,0).
  for (Case c : {Case{true, {2, 0, 0}, {10, 4, 0}}, Case{false, {10, 4, 0}, {2, 20, 0}}}) {
    SCOPED_TRACE(c.worldPositionStays);
    auto* parent = GameObject::Create("Parent")->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("Child")->transform();
    child->SetLocalPosition({10, 4, 0});
    child->SetParent(parent, c.worldPositionStays);
    EXPECT_EQ(child->parent(), parent);
    ExpectNear(child->localPosition(), c.expectLocal);
    ExpectNear(child->position(), c.expectWorld);
    ExpectNear(child->InverseTransformPoint(child->TransformPoint({1, 2, 3})), {1, 2, 3});
    // Scale and rotation are kept too, so the child's local scale becomes 0.5 to cancel the
    // parent's 2.
    if (c.worldPositionStays) {
      ExpectNear(child->lossyScale(), {1, 1, 1});
      ExpectNear(child->eulerAngles(), {0, 0, 0});
    }
    // A direction is turned but not scaled, so it keeps length 1 under a parent scaled by 2.
    ExpectNear(parent->TransformDirection({1, 0, 0}), {0, 1, 0});
  }
}

TEST_F(TransformTest, SiblingOrderAndCycleRefused) {
  auto* root = GameObject::Create("Root")->transform();
  auto* a = GameObject::Create("A", root)->transform();
  auto* b = GameObject::Create("B", root)->transform();
  auto* c = GameObject::Create("C", root)->transform();
  EXPECT_EQ(root->childCount(), 3);
  // From A, B, C the order becomes C, A, B, then C, B, A, and index 99 puts B last again: C, A, B.
  c->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), c);
  a->SetAsLastSibling();
  EXPECT_EQ(a->GetSiblingIndex(), 2);
  b->SetSiblingIndex(99);  // clamped
  EXPECT_EQ(root->GetChild(2), b);
  EXPECT_THROW(root->GetChild(3), std::out_of_range);

  // The capture has to exist before the refused call. A is already a child of Root, so this parent
  // would close a loop.
  engine::LogCapture log;
  root->SetParent(a);
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_TRUE(log.Contains("a child of itself", engine::LogType::Error));
}

TEST_F(TransformTest, FindByPathIncludesInactiveButGameObjectFindDoesNot) {
  auto* canvas = GameObject::Create("Canvas");
  auto* panel = GameObject::Create("Panel", canvas->transform());
  auto* button = GameObject::Create("Button", panel->transform());
  // A second Button directly under Canvas shows that the path goes through Panel and does not
  // match on the last name alone.
  GameObject::Create("Button", canvas->transform());
  panel->SetActive(false);
  EXPECT_EQ(canvas->transform()->Find("Panel/Button"), button->transform());
  EXPECT_EQ(canvas->transform()->Find("Panel/Missing"), nullptr);
  EXPECT_EQ(canvas->transform()->Find(""), nullptr);
  EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), nullptr);
  EXPECT_EQ(GameObject::Find("Panel"), nullptr);
  panel->SetActive(true);
  EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
  EXPECT_EQ(GameObject::Find("Panel"), panel);
}

class TaggedValue : public engine::MonoBehaviour {
 public:
  explicit TaggedValue(int v = 0) : value(v) {}
  int value;
  int awakes = 0;
  void Awake() override { ++awakes; }
};
// Lists value and leaves awakes out, so a clone takes over the number but counts its own Awake
// calls.
ENGINE_COMPONENT_FIELDS(TaggedValue, "Tagged",
                        [](engine::FieldList<TaggedValue>& f) { f.Value("value", &TaggedValue::value); });

TEST_F(TransformTest, InstantiateClonesTheTreeAndOptedInComponents) {
  auto* original = GameObject::Create("Ship");
  original->transform()->SetLocalPosition({1, 2, 3});
  original->SetTag("Player");
  original->AddComponent<TaggedValue>(5);
  auto* deck = GameObject::Create("Deck", original->transform());
  deck->SetActive(false);
  deck->AddComponent<TaggedValue>(6);
  auto* parent = GameObject::Create("Harbour")->transform();
  parent->SetLocalPosition({100, 0, 0});

  // The local position is kept under the new parent, which puts the clone at (101,2,3) in the
  // world.
  GameObject* clone = engine::Instantiate(original, parent);
  EXPECT_EQ(clone->name(), "Ship(Clone)");
  EXPECT_EQ(clone->tag(), "Player");
  ExpectNear(clone->transform()->localPosition(), {1, 2, 3});
  ASSERT_NE(clone->GetComponent<TaggedValue>(), nullptr);
  EXPECT_EQ(clone->GetComponent<TaggedValue>()->value, 5);
  EXPECT_EQ(clone->GetComponent<TaggedValue>()->awakes, 1);
  Transform* deckClone = clone->transform()->Find("Deck");
  ASSERT_NE(deckClone, nullptr);
  EXPECT_FALSE(deckClone->gameObject()->activeSelf());
  EXPECT_EQ(deckClone->GetComponent<TaggedValue>()->awakes, 0);  // inactive: not awake yet
  EXPECT_EQ(clone->GetComponentsInChildren<TaggedValue>(true).size(), 2u);
  EXPECT_EQ(clone->GetComponentsInChildren<TaggedValue>().size(), 1u);
  // The inactive object itself is skipped; its active parent is searched.
  EXPECT_EQ(deckClone->GetComponentInParent<TaggedValue>(), clone->GetComponent<TaggedValue>());

  // Instantiating a component clones the object it sits on and returns the copy's component.
  TaggedValue* rootCopy = engine::Instantiate(original->GetComponent<TaggedValue>());
  ExpectNear(rootCopy->transform()->position(), {1, 2, 3});
}

class WideTransform : public Transform {
 public:
  float width = 100;
};

TEST_F(TransformTest, ATransformSubclassReplacesTheTransform) {
  auto* parent = GameObject::Create("Parent");
  auto* go = GameObject::Create("Item", parent->transform());
  auto* child = GameObject::Create("Child", go->transform());
  go->transform()->SetLocalPosition({3, 0, 0});
  // Taken before the swap, so the test can see the handle turn empty; a raw pointer could not
  // tell.
  engine::Ref<Transform> old(go->transform());
  auto* wide = go->AddComponent<WideTransform>();
  // The new transform takes over the parent, sibling slot, children and local position. Code
  // holding the old pointer has to fetch it again.
  EXPECT_EQ(go->transform(), wide);
  EXPECT_EQ(go->GetComponent<Transform>(), wide);
  EXPECT_EQ(wide->parent(), parent->transform());
  EXPECT_EQ(parent->transform()->GetChild(0), wide);
  EXPECT_EQ(child->transform()->parent(), wide);
  ExpectNear(wide->localPosition(), {3, 0, 0});
  EXPECT_FALSE(old);
  EXPECT_EQ(go->AddComponent<WideTransform>(), wide);
}

}  // namespace
}  // namespace enginetest
