// Ref on objects other than scene objects: a Liveness holder reached through an interface, one
// that ends before or after its users, and an object that cannot tell when it is gone.
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Scene.h"
#include "support/WorldTest.h"

namespace enginetest {
namespace {

using engine::Ref;

class IListener {
 public:
  virtual ~IListener() = default;
  virtual void Hear() = 0;
};

// A service that can be disposed before it is freed.
class Service : public IListener, public engine::Liveness {
 public:
  void Hear() override { ++heard; }
  void Dispose() { MarkDead(); }
  int heard = 0;
};

class PlainListener : public IListener {
 public:
  void Hear() override {}
};

class ListenerComponent : public engine::MonoBehaviour, public IListener {
 public:
  void Hear() override {}
};

using RefTest = testsupport::WorldTest;

TEST_F(RefTest, AHandleThroughAnInterfaceFollowsTheHolderToDisposalAndBeyond) {
  auto service = std::make_unique<Service>();
  Ref<IListener> handle(service.get());
  // A late callback guarded by the handle, as services hand them out.
  auto late = [handle] {
    if (IListener* l = handle.Get()) l->Hear();
  };
  late();
  EXPECT_EQ(service->heard, 1);
  service->Dispose();
  late();
  EXPECT_EQ(service->heard, 1);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(handle.IsDestroyed());
  EXPECT_THROW(handle->Hear(), engine::MissingReferenceException);
  service.reset();
  late();  // the flag outlives the holder
  EXPECT_FALSE(handle);
}

TEST_F(RefTest, FreeingTheHolderClearsItsHandlesAsDisposalDoes) {
  auto service = std::make_unique<Service>();
  Ref<Service> handle(service.get());
  Ref<IListener> copy = handle;
  service.reset();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(copy);
}

TEST_F(RefTest, AScenesObjectIsFoundThroughItsInterface) {
  auto* c = engine::GameObject::Create("listener")->AddComponent<ListenerComponent>();
  Ref<IListener> handle(static_cast<IListener*>(c));
  EXPECT_TRUE(handle);
  engine::DestroyImmediate(c->gameObject());
  EXPECT_FALSE(handle);
}

TEST_F(RefTest, AnObjectWithoutLivenessIsRefusedInsteadOfLeftUnguarded) {
  PlainListener plain;
  EXPECT_THROW(Ref<IListener>(static_cast<IListener*>(&plain)), std::invalid_argument);
  EXPECT_FALSE(Ref<IListener>(static_cast<IListener*>(nullptr)));
}

}  // namespace
}  // namespace enginetest
