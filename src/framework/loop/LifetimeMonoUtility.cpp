/*
 * Creates, parents and destroys the engine object that carries a scope's component, and passes the
 * engine's frame calls on to the runner with the matching time step. Frame and late calls use the
 * frame delta, fixed calls the fixed one.
 */
#include "framework/loop/LifetimeMonoUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Vosk {

LifetimeMonoUtility* LifetimeMonoUtility::Create(const std::string& objectName) {
  auto* go = engine::GameObject::Create(objectName);
  return go->AddComponent<LifetimeMonoUtility>();
}

void LifetimeMonoUtility::AttachTo(LifetimeMonoUtility& parent) {
  transform()->SetParent(parent.transform(), false);
  // Set after parenting, because local values are relative to the parent.
  transform()->SetLocalPosition(engine::Vector3::zero);
  transform()->SetLocalScale(engine::Vector3::one);
}

// Removes the whole object, not just this component.
void LifetimeMonoUtility::DestroyObject() { Component::Destroy(gameObject()); }

void LifetimeMonoUtility::Update() { Forward(PlayerLoopTiming::Update, engine::Time::deltaTime()); }
void LifetimeMonoUtility::LateUpdate() { Forward(PlayerLoopTiming::LateUpdate, engine::Time::deltaTime()); }
void LifetimeMonoUtility::FixedUpdate() { Forward(PlayerLoopTiming::FixedUpdate, engine::Time::fixedDeltaTime()); }

}  // namespace Vosk
