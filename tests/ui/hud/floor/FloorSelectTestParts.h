// The deck switcher tests' fixture: recording download and celebration panels, and a switcher
// with its buttons and lock animations.
#pragma once

#include "ui/hud/floor/FloorSelect.h"

#include <gtest/gtest.h>

#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/support/ScopeFixtures.h"
#include "game/floor/FloorManager.h"
#include "game/popup/AutoPopLayerManger.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "support/WorldTest.h"
#include "tutorial/TutorialManager.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/hud/HudExecutors.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "utility/button/GlobalClickedUtils.h"
#include "common/utils/Utils.h"

namespace Marovia {
namespace floorselecttest {

// Counts the download panel's shows instead of loading the panel.
class RecordingDownload : public GPDownloadUIExecutor {
  SYS_TYPE(RecordingDownload, "Test.RecordingDownload", GPDownloadUIExecutor)
 public:
  void Show(const sys::Args& args) override {
    ++shows_;
    lastArgs_ = args;
  }
  int32_t ShowCount() const { return shows_; }
  const sys::Args& LastArgs() const { return lastArgs_; }

 private:
  int32_t shows_ = 0;
  sys::Args lastArgs_;
};

// Counts the celebration's shows and closes it on the next frame instead of loading the panel, so
// the pop-up queue moves on.
class InstantCelebration : public FloorUnlockNewUIExecutor {
  SYS_TYPE(InstantCelebration, "Test.InstantCelebration", FloorUnlockNewUIExecutor)
 public:
  void Show(const sys::Args& args) override {
    ++shows_;
    lastArgs_ = args;
    std::weak_ptr<Vosk::UIExecutor> weak = weak_from_this();
    engine::Engine::Post([weak] {
      auto self = weak.lock();
      if (!self || !self->OnHideCb) return;
      auto cb = std::move(self->OnHideCb);
      self->OnHideCb = nullptr;
      cb();
    });
  }
  int32_t ShowCount() const { return shows_; }
  const sys::Args& LastArgs() const { return lastArgs_; }

 private:
  int32_t shows_ = 0;
  sys::Args lastArgs_;
};

class FloorSelectTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Utility::GlobalClickedUtils::SetDelay(0);
    save->PropertySaveData = std::make_shared<PropertySaveData>();
    save->PropertySaveData->Lv = 1;
    // Decks open at: lower hold 5, deck 2 5, deck 3 8.
    for (auto [id, lv] : {std::pair{-1, 5}, {2, 5}, {3, 8}}) {
      FloorUnlocking row;
      row.ID = id;
      row.Level = lv;
      assets->_floorUnlockings.Set(id, std::make_shared<const FloorUnlocking>(row));
    }
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register(assets).As<Vosk::ISystem>();
      s.Register(save).As<Vosk::IModel>();
      s.Register(tutorial).As<Vosk::IExecutor>();
      s.Register<FloorUnlockNewUIExecutor>(celebration).As<Vosk::IExecutor>();
      s.Register(hint).As<Vosk::IExecutor>();
      s.Register<GPDownloadUIExecutor>(download).As<Vosk::IExecutor>();
      s.Register(packs).As<Vosk::IExecutor>();
    });
    FloorManager::Init(scope.get());
    FloorManager::ChangeFloor(1, false);
    std::string error;
    lockData = engine::SkeletonDataAsset::FromJson(
        sys::Json::parse(R"({"animations":[{"name":"kaisuo","duration":1.0}]})"), "Lock", error);
  }
  void TearDown() override {
    AutoPopLayerManger::I().Clear();
    scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  engine::Button* Btn(engine::Transform* parent, const char* name, float y) {
    auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({0, y});
    return rect->gameObject()->AddComponent<engine::Button>();
  }
  engine::skeleton::SkeletonGraphic* Lock(engine::Transform* parent, const char* name) {
    auto* sk = engine::GameObject::Create(name, parent)->AddComponent<engine::skeleton::SkeletonGraphic>();
    sk->SetSkeletonDataAsset(lockData.get());
    sk->Initialize(true);
    return sk;
  }
  FloorSelect* Make() {
    auto* go = engine::GameObject::Create("floorSelect");
    go->AddComponent<engine::RectTransform>();
    auto* f = go->AddComponent<FloorSelect>();
    f->SetLifeScope(scope.get());
    f->floor1Btn = Btn(go->transform(), "f1", 0);
    f->floor2Btn = Btn(go->transform(), "f2", 100);
    f->floor3Btn = Btn(go->transform(), "f3", 200);
    f->lowerHoldBtn = Btn(go->transform(), "lh", -100);
    f->outsideBtn = Btn(go->transform(), "out", 300);
    f->sliderImgRect = engine::GameObject::Create("slider", go->transform())->AddComponent<engine::RectTransform>();
    f->floor2LockAnim = Lock(go->transform(), "lock2");
    f->floor3LockAnim = Lock(go->transform(), "lock3");
    f->LHLockAnim = Lock(go->transform(), "lockLH");
    f->Init();
    return f;
  }
  // The celebration panel closes: its completion action plays the lock animation.
  void CloseCelebration() {
    ASSERT_GE(celebration->LastArgs().size(), 2u);
    sys::ArgAt<sys::Action<>>(celebration->LastArgs(), 1)();
  }
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }

  std::shared_ptr<AssetsManager> assets = std::make_shared<AssetsManager>();
  std::shared_ptr<MaroviaSaveModel> save = std::make_shared<MaroviaSaveModel>();
  std::shared_ptr<TutorialManager> tutorial = std::make_shared<TutorialManager>();
  std::shared_ptr<InstantCelebration> celebration = std::make_shared<InstantCelebration>();
  std::shared_ptr<FloorUnlockHintUIExecutor> hint = std::make_shared<FloorUnlockHintUIExecutor>();
  std::shared_ptr<RecordingDownload> download = std::make_shared<RecordingDownload>();
  std::shared_ptr<RemoteAssetPackMgr> packs = std::make_shared<RemoteAssetPackMgr>();
  std::shared_ptr<vosktest::RootScope> scope;
  std::shared_ptr<engine::SkeletonDataAsset> lockData;
};

}  // namespace floorselecttest
}  // namespace Marovia
