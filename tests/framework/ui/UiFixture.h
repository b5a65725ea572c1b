#pragma once
// A "Main"-like scope with the settings model, the loader and the UI system, a child scope with
// an asset set and panel executors, and a panel class that records what happens to it.
#include <any>
#include <memory>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/templates/TemplateRegistry.h"
#include "framework/loop/LifetimeMonoUtility.h"
#include "framework/res/ResSubSystem.h"
#include "framework/res/ResSystem.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/support/ScopeFixtures.h"
#include "framework/ui/IPanelAnimator.h"
#include "framework/ui/UIExecutor.h"
#include "framework/ui/UISystem.h"
#include "support/WorldTest.h"

namespace vosktest {

class TestPanel : public Vosk::UIPanel {
  SYS_TYPE(TestPanel, "Test.TestPanel", Vosk::UIPanel)
 public:
  static constexpr int32_t MSG_Echo = 0;
  int enters = 0;
  int updates = 0;
  int texts = 0;
  int hides = 0;
  sys::Args lastArgs;
  std::vector<int32_t> messages;
  bool endTweenOnEnter = true;  // as the pop-up base does
  std::function<void()> whileHiding;  // run once by the next OnHide

  void Show(const sys::Args& args) override {
    lastArgs = args;
    UIPanel::Show(args);
  }
  void UpdatePanel() override {
    ++updates;
    UIPanel::UpdatePanel();
  }
  void UpdateText() override { ++texts; }
  void EnterAnimation() override {
    ++enters;
    UIPanel::EnterAnimation();
  }
  void OnAnimationCompleted(Vosk::EPanelAction action) override {
    UIPanel::OnAnimationCompleted(action);
    if (action == Vosk::EPanelAction::enter && endTweenOnEnter) isTweenEnd = true;
  }
  void OnHide() override {
    ++hides;
    // A panel's own closing work runs before the base, as the game's panels do theirs.
    if (whileHiding) std::exchange(whileHiding, nullptr)();
    UIPanel::OnHide();
  }
  void Invoke(int32_t msgID, const sys::Args& args) override {
    messages.push_back(msgID);
    lastArgs = args;
  }
  std::any InvokeReturn(int32_t msgID, const sys::Args&) override { return std::any(msgID * 10); }
};

// How a test executor is set up; each N is its own type, so one scope can hold several.
struct ExecutorOptions {
  Vosk::EUILayer layer = Vosk::EUILayer::top;
  int32_t subLayer = 0;
  Vosk::EPanelInstantiateMode mode = Vosk::EPanelInstantiateMode::addressableSync;
  std::string syncPath = "UI/{0}";
  bool escape = false;       // what Escape answers
  bool hideOnEscape = true;  // an executor that handles the key hides its panel
  bool closable = true;
};

template <int N>
class TestExecutor : public Vosk::UIExecutor {
  SYS_TYPE(TestExecutor, "Test.TestExecutor", Vosk::UIExecutor)
 public:
  explicit TestExecutor(ExecutorOptions options = {}) : options(std::move(options)) {
    instantiateMode = this->options.mode;
    addressableSyncPath = this->options.syncPath;
  }
  Vosk::EUILayer UILayer() const override { return options.layer; }
  int32_t SubLayer() const override { return options.subLayer; }
  const sys::TypeInfo& PanelType() const override { return sys::TypeOf<TestPanel>(); }
  bool IsClosePanel() const override { return options.closable; }
  bool Escape() override {
    ++escapes;
    if (options.escape && options.hideOnEscape) Hide();
    return options.escape;
  }
  TestPanel* Panel() const { return dynamic_cast<TestPanel*>(GetPanel()); }
  bool Visible() const { return Panel() && Panel()->gameObject()->activeInHierarchy(); }

  ExecutorOptions options;
  int escapes = 0;
};

class UiWorld : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // These tests are about queues and the back key: panels open and close at once.
    Vosk::PanelAnimators::Set(std::make_shared<Vosk::NoPanelAnimator>());
    engine::Application::SetAssetsPath(Fixture("ui").generic_string());
    engine::Addressables::SetRootPath(Fixture("ui/addressables").generic_string());
    engine::TemplateRegistry::RegisterComponent<TestPanel>("TestPanel");
    engine::Engine::Step(0.02f);
  }
  void TearDown() override {
    if (child) child->Dispose();
    if (main) main->Dispose();
    child.reset();
    main.reset();
    WorldTest::TearDown();
  }

  // Builds the main scope; `extra` adds registrations to the child scope.
  void BuildMain() {
    main = Build<RootScope>(nullptr, "Main", [this](RootScope& s) {
      s.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
      resSystem = std::make_shared<Vosk::ResSystem>();
      s.Register(resSystem).As<Vosk::ISystem>();
      ui = std::make_shared<Vosk::UISystem>();
      s.Register(ui).As<Vosk::ISystem, Vosk::ITick, Vosk::IUpdate>();
    });
  }
  void BuildChild(std::function<void(MidScope&)> extra) {
    child = Build<MidScope>(main.get(), "Game", [this, extra](MidScope& s) {
      res = std::make_shared<Vosk::ResSubSystem>("UIPanels_Test");
      s.Register(res).As<Vosk::ISystem>();
      if (extra) extra(s);
    });
  }
  template <int N>
  std::shared_ptr<TestExecutor<N>> Add(MidScope& s, ExecutorOptions options) {
    auto e = std::make_shared<TestExecutor<N>>(std::move(options));
    s.Register(e).template As<Vosk::IExecutor>();
    return e;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(0.02f);
  }

  std::shared_ptr<RootScope> main;
  std::shared_ptr<MidScope> child;
  std::shared_ptr<Vosk::ResSystem> resSystem;
  std::shared_ptr<Vosk::UISystem> ui;
  std::shared_ptr<Vosk::ResSubSystem> res;
};

}  // namespace vosktest
