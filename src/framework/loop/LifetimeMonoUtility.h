#pragma once
// A scope's engine component: receives the engine's start, per-frame, late per-frame and
// fixed-step calls and forwards them to its scope (the runner), which it holds weakly and keeps
// alive only while a call runs. It also hosts the scope's routines and tasks.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "framework/loop/IMonoRun.h"
#include "framework/scope/RoleInterfaces.h"

namespace Vosk {

class LifetimeMonoUtility : public engine::MonoBehaviour, public virtual IUtility {
  SYS_TYPE(LifetimeMonoUtility, "Vosk.LifetimeMonoUtility", IUtility)
 public:
  // A new engine object with this name holding the component.
  static LifetimeMonoUtility* Create(const std::string& objectName);
  // Makes the component's object a child of `parent`'s object at local position 0 and scale 1.
  void AttachTo(LifetimeMonoUtility& parent);
  void DestroyObject();

  ILifeScope* ThisScope() const override { return thisScope_; }
  void SetLifeScope(ILifeScope* scope) override { thisScope_ = scope; }
  void Init() override {}
  void Dispose() override {}
  // Stores the runner; an empty one stops the calls.
  void Init(std::weak_ptr<IMonoRun> runner) { monoRunner = std::move(runner); }
  bool HasRunner() const { return !monoRunner.expired(); }

  void Start() override { Forward(PlayerLoopTiming::Start, 0.0f); }
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

 private:
  void Forward(PlayerLoopTiming timing, float deltaTime) {
    if (auto runner = monoRunner.lock()) runner->Run(timing, deltaTime);
  }

  std::weak_ptr<IMonoRun> monoRunner;
  ILifeScope* thisScope_ = nullptr;
};

}  // namespace Vosk
