// The deck switcher tests' fixture: recording download and celebration panels, and a switcher
// with its buttons and lock animations.
#pragma once

#include "support/doubles/TutorialManagerSpy.h"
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
#include "framework/ui/UIExecutor.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "utility/button/GlobalClickedUtils.h"
#include "support/doubles/RecordingExecutor.h"
#include "common/utils/Utils.h"

namespace Marovia {
namespace floorselecttest {

// Counts the download panel's shows instead of loading the panel.
using RecordingDownload = testsupport::RecordingExecutor<GPDownloadUIExecutor>;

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
  void SetUp() override;
  void TearDown() override;
  engine::Button* Btn(engine::Transform* parent, const char* name, float y);
  engine::skeleton::SkeletonGraphic* Lock(engine::Transform* parent, const char* name);
  FloorSelect* Make();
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
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  std::shared_ptr<InstantCelebration> celebration = std::make_shared<InstantCelebration>();
  std::shared_ptr<FloorUnlockHintUIExecutor> hint = std::make_shared<FloorUnlockHintUIExecutor>();
  std::shared_ptr<RecordingDownload> download = std::make_shared<RecordingDownload>();
  std::shared_ptr<RemoteAssetPackMgr> packs = std::make_shared<RemoteAssetPackMgr>();
  std::shared_ptr<vosktest::RootScope> scope;
  std::shared_ptr<engine::SkeletonDataAsset> lockData;
};

}  // namespace floorselecttest
}  // namespace Marovia
