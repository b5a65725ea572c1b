// The deck switcher: one celebration per check in the order lower hold, deck 2, deck 3; taps
// blocked while a lock opens; a missing pack opens the download panel; and the pause label's
// width.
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
#include "engine/ui/Text.h"
#include "framework/support/ScopeFixtures.h"
#include "game/floor/FloorManager.h"
#include "game/popup/AutoPopLayerManger.h"
#include "online/assetpack/AssetPackSettings.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "support/WorldTest.h"
#include "tutorial/TutorialManager.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/hud/HudExecutors.h"
#include "ui/hud/floor/GamePauseView.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "utility/button/GlobalClickedUtils.h"
#include "common/utils/Utils.h"

namespace Marovia {
namespace {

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

TEST_F(FloorSelectTest, EachCheckCelebratesOneDeckLowerHoldFirst) {
  FloorSelect* select = Make();
  EXPECT_EQ(celebration->ShowCount(), 0);
  EXPECT_TRUE(select->LHLockAnim->gameObject()->activeSelf());
  // A level-up opens the lower hold and deck 2 at once.
  save->PropertySaveData->Lv = 6;
  struct Step {
    int32_t shows;
    int32_t floor;
  };
  const Step steps[] = {{1, -1}, {2, 2}, {2, 2}};
  for (const Step& s : steps) {
    select->CheckLowerHoldFloorUnlock();
    EXPECT_EQ(celebration->ShowCount(), s.shows);
    EXPECT_EQ(sys::ArgAt<int32_t>(celebration->LastArgs(), 0), s.floor);
    AutoPopLayerManger::I().StartPopList(false, false);
    Run(0.1f);
  }
  // Deck 3 is still locked: the chain looks no further.
  save->PropertySaveData->Lv = 8;
  select->CheckLowerHoldFloorUnlock();
  Run(0.1f);
  EXPECT_EQ(celebration->ShowCount(), 3);
  EXPECT_EQ(sys::ArgAt<int32_t>(celebration->LastArgs(), 0), 3);
}

TEST_F(FloorSelectTest, WithTheLowerHoldLockedANewDeckTwoIsNotCelebratedButCanBeVisited) {
  assets->_floorUnlockings.Set(-1, nullptr);
  FloorUnlocking late;
  late.ID = -1;
  late.Level = 20;
  assets->_floorUnlockings.Set(-1, std::make_shared<const FloorUnlocking>(late));
  FloorSelect* select = Make();
  save->PropertySaveData->Lv = 6;
  select->CheckLowerHoldFloorUnlock();
  EXPECT_EQ(celebration->ShowCount(), 0);
  select->floor2Btn->onClick().Invoke();
  Run(0.1f);
  EXPECT_EQ(FloorManager::CurFloorId(), 2);
}

TEST_F(FloorSelectTest, TapsOnLockableDecksWaitForTheLockToOpen) {
  save->PropertySaveData->Lv = 10;  // every deck already open: nothing to celebrate
  FloorSelect* select = Make();
  EXPECT_EQ(celebration->ShowCount(), 0);
  EXPECT_FALSE(select->floor3LockAnim->gameObject()->activeSelf());
  // A celebration that closes plays "kaisuo" on deck 3's lock.
  save->PropertySaveData->Lv = 1;
  FloorSelect* fresh = Make();
  save->PropertySaveData->Lv = 10;
  fresh->CheckLowerHoldFloorUnlock();
  CloseCelebration();
  EXPECT_TRUE(fresh->IsLockAniming());
  struct Tap {
    engine::Button* button;
    int32_t floor;
  };
  for (Tap t : {Tap{fresh->floor2Btn.Get(), 1}, Tap{fresh->lowerHoldBtn.Get(), 1}, Tap{fresh->outsideBtn.Get(), -10},
                Tap{fresh->floor1Btn.Get(), 1}}) {
    t.button->onClick().Invoke();
    Run(0.05f);
    EXPECT_EQ(FloorManager::CurFloorId(), t.floor) << t.button->gameObject()->name();
  }
  Run(1.1f);
  EXPECT_FALSE(fresh->IsLockAniming());
  EXPECT_FALSE(fresh->LHLockAnim->gameObject()->activeSelf());
  fresh->floor2Btn->onClick().Invoke();
  Run(0.05f);
  EXPECT_EQ(FloorManager::CurFloorId(), 2);
  (void)select;
}

TEST_F(FloorSelectTest, ALockedDeckShowsItsHintAndAMissingPackTheDownloadPanel) {
  FloorSelect* select = Make();
  select->floor3Btn->onClick().Invoke();
  EXPECT_EQ(hint->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<int32_t>(hint->LastArgs(), 0), 3);
  AssetPackSettings settings;
  settings.remoteContentEnabled = true;
  AssetPackSettings::Override(settings);
  save->PropertySaveData->Lv = 10;
  select->floor3Btn->onClick().Invoke();
  Run(0.1f);
  ASSERT_EQ(download->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<AssetDeliveryType>(download->LastArgs(), 0), AssetDeliveryType::Remote_Floor3);
  EXPECT_EQ(FloorManager::CurFloorId(), 1);
}

TEST_F(FloorSelectTest, TheDeckOneTapAdvancesTheTutorialEvenOnDeckOne) {
  FloorSelect* select = Make();
  tutorial->CurMode = MaroviaCommon::TutMode::FirstFloor;
  tutorial->CurStep = 1;
  select->floor1Btn->onClick().Invoke();
  EXPECT_EQ(tutorial->firstFloorSteps, 1);
  EXPECT_EQ(FloorManager::CurFloorId(), 1);
}

TEST_F(FloorSelectTest, ThePauseLabelStopsAtFourHundredFiftyWide) {
  auto* view = engine::GameObject::Create("pause")->AddComponent<engine::RectTransform>();
  auto* pause = view->gameObject()->AddComponent<GamePauseView>();
  auto* label = engine::GameObject::Create("label", view)->AddComponent<engine::RectTransform>();
  pause->titleText = label->gameObject()->AddComponent<engine::Text>();
  pause->Init();
  EXPECT_FLOAT_EQ(view->rect().width, label->rect().width + 114.0f);
  struct Case {
    size_t letters;
    bool capped;
  };
  for (Case c : {Case{3, false}, Case{400, true}}) {
    pause->titleText->SetText(std::string(c.letters, 'W'));
    pause->Fit();
    const float preferred = pause->titleText->preferredWidth();
    EXPECT_EQ(preferred > 450.0f, c.capped);
    EXPECT_FLOAT_EQ(label->rect().width, c.capped ? 450.0f : preferred) << c.letters;
    EXPECT_FLOAT_EQ(view->rect().width, c.capped ? 564.0f : preferred + 114.0f) << c.letters;
  }
}

}  // namespace
}  // namespace Marovia
