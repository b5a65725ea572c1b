/*
 * Checks a pool that hands out components cloned from a prefab or from a parsed template. Pop
 * takes the oldest pushed instance that is still alive, and instantiates a new one when the queue
 * has none to give. The fixture builds a prefab named "Row" for each test, and the tests follow
 * instances through Pop, Push, Dispose and destruction.
 */
#include "common/collections/ObjPool.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/templates/FieldList.h"
#include "support/WorldTest.h"

namespace {

class PooledItem : public engine::MonoBehaviour {
 public:
  int32_t value = 0;
};
ENGINE_COMPONENT_FIELDS(PooledItem, "PooledItem", [](engine::FieldList<PooledItem>& f) {
  f.Value("value", &PooledItem::value);
});

class ObjPoolTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    prefab = engine::GameObject::Create("Row");
    // 7 differs from the field's default of 0, so a popped instance that reads 7 must have taken
    // its value from the prefab.
    prefab->AddComponent<PooledItem>()->value = 7;
  }
  engine::GameObject* prefab = nullptr;
};

TEST_F(ObjPoolTest, FreshPoolInstantiatesWithoutMakingAQueue) {
  Marovia::ObjPool<PooledItem> pool(prefab);
  EXPECT_EQ(pool.Count(), 0);
  PooledItem* made = pool.Pop();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made->gameObject(), prefab);
  EXPECT_EQ(made->value, 7);
  EXPECT_EQ(made->transform()->parent(), nullptr);
  // Neither Count nor Pop creates the queue as a side effect.
  EXPECT_FALSE(pool.HasQueue());
}

TEST_F(ObjPoolTest, PopAnswersPushedInstancesInOrderAndUntouched) {
  Marovia::ObjPool<PooledItem> pool(prefab);
  PooledItem* first = pool.Pop();
  PooledItem* second = pool.Pop();
  // Deactivated before the push, so the later check shows that neither Push nor Pop switches the
  // object back on.
  first->gameObject()->SetActive(false);
  pool.Push(first);
  pool.Push(second);
  EXPECT_EQ(pool.Count(), 2);
  EXPECT_EQ(pool.Pop(), first);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(pool.Pop(), second);
  EXPECT_EQ(pool.Count(), 0);
}

TEST_F(ObjPoolTest, DisposeForgetsWithoutDestroying) {
  Marovia::ObjPool<PooledItem> pool(prefab);
  // A Ref instead of a raw pointer lets the test ask later whether the item is still alive.
  engine::Ref<PooledItem> item = pool.Pop();
  pool.Push(item.Get());
  pool.Dispose();
  // A frame has to pass before the check, because a destruction that is deferred to the end of the
  // frame would not show yet.
  engine::Engine::Step(1.0f / 60.0f);
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_TRUE(item);
  EXPECT_NE(pool.Pop(), item.Get());
}

TEST_F(ObjPoolTest, InstanceDestroyedWhileQueuedIsNotHandedOut) {
  Marovia::ObjPool<PooledItem> pool(prefab);
  PooledItem* dead = pool.Pop();
  PooledItem* live = pool.Pop();
  pool.Push(dead);
  pool.Push(live);
  // The destroyed item is at the front of the queue, so Pop must skip it to reach live.
  engine::DestroyImmediate(dead->gameObject());
  EXPECT_EQ(pool.Pop(), live);
}

TEST_F(ObjPoolTest, StoreTemplateIsBuiltAtTheRoot) {
  // The template names its component by this string, so the type is registered before the template
  // is parsed and built.
  engine::TemplateRegistry::RegisterComponent<PooledItem>("PooledItem");
  std::string error;
  auto tmpl = engine::Template::Parse(R"({"name": "Cloud", "components": [{"type": "PooledItem"}]})", error);
  ASSERT_TRUE(tmpl) << error;
  Marovia::ObjPool<PooledItem> pool(tmpl.get());
  PooledItem* made = pool.Pop();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "Cloud(Clone)");
  EXPECT_EQ(made->transform()->parent(), nullptr);
}

TEST_F(ObjPoolTest, TemplateWithoutTheComponentAnswersNull) {
  Marovia::ObjPool<PooledItem> pool(engine::GameObject::Create("Plain"));
  EXPECT_EQ(pool.Pop(), nullptr);
}

}  // namespace
