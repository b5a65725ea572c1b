#pragma once
// Scopes and objects that record what the framework calls on them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LifetimeScope.h"
#include "support/WorldTest.h"

namespace vosktest {

using CallLog = std::vector<std::string>;

// Records every call, tagged with its name.
class Recorder : public Vosk::AbstractSystem,
                 public Vosk::IInitialized,
                 public Vosk::IStart,
                 public Vosk::IUpdate,
                 public Vosk::ILateUpdate,
                 public Vosk::IFixedUpdate,
                 public Vosk::ITick,
                 public Vosk::ILateTick,
                 public virtual Vosk::IModel {
  SYS_TYPE(Recorder, "Test.Recorder", Vosk::AbstractSystem, Vosk::IInitialized, Vosk::IStart, Vosk::IUpdate,
           Vosk::ILateUpdate, Vosk::IFixedUpdate, Vosk::ITick, Vosk::ILateTick, Vosk::IModel)
 public:
  Recorder(CallLog& log, std::string tag) : log_(&log), tag_(std::move(tag)) {}
  void OnInit() override { Add("Init"); }
  void Initialized() override { Add("Initialized"); }
  void Start() override { Add("Start"); }
  void Update(float dt) override { Add("Update", dt); }
  void OnLateUpdate(float dt) override { Add("LateUpdate", dt); }
  void FixedUpdate(float dt) override { Add("FixedUpdate", dt); }
  void Tick(float dt) override { Add("Tick", dt); }
  void LateTick(float dt) override { Add("LateTick", dt); }
  void SetLifeScope(Vosk::ILifeScope* scope) override {
    Add("SetLifeScope");
    Scope::SetLifeScope(scope);
  }
  const std::string& Tag() const { return tag_; }
  std::function<void()> onUpdate;  // runs inside Update, after the record

 protected:
  void Disposeable(bool) override { Add("Dispose"); }

 private:
  void Add(const std::string& what) { log_->push_back(tag_ + "." + what); }
  void Add(const std::string& what, float dt) {
    Add(what + "(" + std::to_string(static_cast<int>(dt * 1000.0f + 0.5f)) + ")");
    if (what == "Update" && onUpdate) onUpdate();
  }
  CallLog* log_;
  std::string tag_;
};

// A second recorder type, so one scope can hold two kinds.
class OtherRecorder : public Recorder {
  SYS_TYPE(OtherRecorder, "Test.OtherRecorder", Recorder)
 public:
  using Recorder::Recorder;
};

// A plain class: no roles, not a framework object.
class Plain {
  SYS_TYPE(Plain, "Test.Plain")
 public:
  int value = 0;
};

// A scope whose registrations are given by the test.
template <int Level>
class ConfigScope : public Vosk::LifetimeScope {
  SYS_TYPE(ConfigScope, "Test.ConfigScope", Vosk::LifetimeScope)
 public:
  using Configurator = std::function<void(ConfigScope&)>;
  ConfigScope(Vosk::ILifeScope* parent, std::string name, Configurator configure)
      : LifetimeScope(parent), name_(std::move(name)), configure_(std::move(configure)) {}
  std::string Name() const override { return name_; }
  using LifeScope::Register;

 protected:
  void Configure() override {
    if (configure_) configure_(*this);
  }

 private:
  std::string name_;
  Configurator configure_;
};

using RootScope = ConfigScope<0>;
using MidScope = ConfigScope<1>;
using LeafScope = ConfigScope<2>;

// Builds a scope of type S: constructed with make_shared, then Vosk().
template <class S>
std::shared_ptr<S> Build(Vosk::ILifeScope* parent, std::string name, typename S::Configurator configure = {}) {
  auto scope = std::make_shared<S>(parent, std::move(name), std::move(configure));
  scope->Vosk();
  return scope;
}

}  // namespace vosktest
