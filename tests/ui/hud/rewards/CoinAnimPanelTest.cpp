// Flying icons: the timing of one flight, the refresh its first arrival makes per goods, the
// vibration shared by overlapping flights, a cancel in flight, and a merge prop without a board.
#include "ui/hud/rewards/CoinAnimPanel.h"

#include <gtest/gtest.h>

#include "common/managers/PropertyAnimaManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/records/MergeRecords.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "merge/BuildingMergeManager.h"
#include "platform/android/Vibration.h"
#include "support/WorldTest.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {
namespace {

namespace mc = MaroviaCommon;

// Keeps only the message numbers, in order and with repeats, so comparing the whole list also
// catches a message sent twice.
class RecordingMain : public MainUIExecutor {
 public:
  void Invoke(int32_t msgID, const sys::Args&) override { messages.push_back(msgID); }
  std::vector<int32_t> messages;
};

// Builds one panel and one target in a small scope. The tests send every flight through this
// panel, so its pool and vibration state carry over from one flight to the next.
class CoinAnimPanelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    platform::Vibration::Init();
    save->TutorialData = std::make_shared<TutorialData>();
    save->UserSettings = std::make_shared<UserSettings>();
    // The vibration counts expected below are taken with this setting on.
    save->UserSettings->OpenShake = true;
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
      s.Register(save).As<Vosk::IModel>();
      s.Register(std::make_shared<UserManager>()).As<Vosk::IExecutor>();
      s.Register<MainUIExecutor>(main).As<Vosk::IExecutor>();
      s.Register(merge).As<Vosk::IExecutor>();
    });
    auto* go = engine::GameObject::Create("CoinAnimPanel");
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({1080, 1920});
    panel = go->AddComponent<CoinAnimPanel>();
    panel->ThisScope = scope.get();
    auto* targetGo = engine::GameObject::Create("coinIcon");
    target = targetGo->AddComponent<engine::RectTransform>();
    target->SetSizeDelta({60, 60});
    target->SetPosition({400, 900, 0});
    // Both listeners have the same owner, and the second part of the key tells them apart. Each
    // counts its own goods' refreshes, so a refresh of the wrong counter shows up.
    PropertyAnimaManager::I().ListenCoinPropertyChanged({this, "coins"}, [this](mc::PropertyChange, bool) { ++coinRefreshes; });
    PropertyAnimaManager::I().ListenDiamondPropertyChanged({this, "diamonds"}, [this](mc::PropertyChange, bool) { ++diamondRefreshes; });
  }
  void TearDown() override {
    scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  // The arguments are the start position, the target and the goods type, in that order. No frame
  // runs, so the caller sees the state right after the launch.
  void Fly(mc::GoodsType type) {
    panel->Show(sys::MakeArgs(engine::Vector3(0, -300, 0), TransformRef(target), type));
  }
  // This is a running total and not a difference, so the tests compare it with the arrivals since
  // they began.
  static size_t Vibrations() { return platform::Vibration::Records().size(); }
  // The step is 0.01 s because the checks lie only 0.05 s from an arrival.
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.01f) engine::Engine::Step(0.01f);
  }

  std::shared_ptr<MaroviaSaveModel> save = std::make_shared<MaroviaSaveModel>();
  std::shared_ptr<RecordingMain> main = std::make_shared<RecordingMain>();
  std::shared_ptr<BuildingMergeManager> merge = std::make_shared<BuildingMergeManager>();
  std::shared_ptr<vosktest::RootScope> scope;
  CoinAnimPanel* panel = nullptr;
  engine::RectTransform* target = nullptr;
  int coinRefreshes = 0;
  int diamondRefreshes = 0;
};

TEST_F(CoinAnimPanelTest, TenIconsArriveInFourWavesAndAreRecycledAtOnePointFourSeconds) {
  Fly(mc::GoodsType::coin);
  EXPECT_EQ(panel->FlyingCount(), 10u);
  EXPECT_EQ(static_cast<mc::GoodsType>(panel->VibrationType()), mc::GoodsType::coin);
  // Arrivals after the 0.3 s spread: 3 at 0.2 s, 3 at 0.4 s, 2 at 0.6 s, 2 at 0.8 s; the
  // 1st, 5th and 8th vibrate.
  struct Wave {
    float until;
    size_t vibrations;
    int refreshes;
  };
  // The arrivals fall at 0.5, 0.7, 0.9 and 1.1 s, and the checks lie 0.05 s before the first and
  // after each. The 5th icon comes with the second wave (4 to 6) and the 8th with the third (7 and
  // 8), so the last wave adds no vibration.
  const Wave waves[] = {{0.45f, 0, 0}, {0.55f, 1, 1}, {0.75f, 2, 1}, {0.95f, 3, 1}, {1.15f, 3, 1}};
  float now = 0.0f;
  for (const Wave& w : waves) {
    Run(w.until - now);
    now = w.until;
    EXPECT_EQ(Vibrations(), w.vibrations) << "at " << w.until << " s";
    EXPECT_EQ(coinRefreshes, w.refreshes) << "only the first icon refreshes, at " << w.until << " s";
  }
  EXPECT_EQ(panel->VibrationType(), -1) << "released once ten have arrived";
  Run(1.38f - now);
  // An icon still counts as flying after its arrival, until it goes back to the pool: all ten have
  // arrived by 1.15 s, but two are left at 1.38 s.
  EXPECT_EQ(panel->FlyingCount(), 2u) << "icons 4 and 5, the two slowest";
  Run(0.04f);
  EXPECT_EQ(panel->FlyingCount(), 0u);
  EXPECT_EQ(panel->PooledCount(), 10u);
  // A second flight reuses the pool.
  Fly(mc::GoodsType::coin);
  EXPECT_EQ(panel->PooledCount(), 0u);
  EXPECT_EQ(panel->FlyingCount(), 10u);
}

TEST_F(CoinAnimPanelTest, TheFirstArrivalRefreshesTheCounterOfItsGoods) {
  struct Case {
    mc::GoodsType type;
    int coins, diamonds;
    std::vector<int32_t> hud;
  };
  // Coins and diamonds go through the property listeners, and diamonds also send one HUD message.
  // Oil and experience send only a message, and a gift refreshes nothing. Each flight has ten
  // icons, so a count of one shows that the other nine stay silent.
  const Case cases[] = {
      {mc::GoodsType::coin, 1, 0, {}},
      {mc::GoodsType::diamond, 0, 1, {111}},
      {mc::GoodsType::Oil, 0, 0, {72}},
      {mc::GoodsType::Exp, 0, 0, {22}},
      {mc::GoodsType::Gift, 0, 0, {}},
  };
  for (const Case& c : cases) {
    coinRefreshes = diamondRefreshes = 0;
    main->messages.clear();
    Fly(c.type);
    // Longer than the 1.4 s of a flight, so its icons are back before the next case starts.
    Run(1.5f);
    EXPECT_EQ(coinRefreshes, c.coins) << static_cast<int32_t>(c.type);
    EXPECT_EQ(diamondRefreshes, c.diamonds) << static_cast<int32_t>(c.type);
    EXPECT_EQ(main->messages, c.hud) << static_cast<int32_t>(c.type);
  }
}

TEST_F(CoinAnimPanelTest, OverlappingFlightsShareTheVibrationCount) {
  Fly(mc::GoodsType::coin);
  Run(0.1f);
  // The second flight arrives 0.1 s behind the first, at 0.6, 0.8, 1.0 and 1.2 s. Counted
  // together, the 5th arrival falls at 0.6 s, the 8th at 0.7 s and the 10th at 0.8 s.
  Fly(mc::GoodsType::coin);
  EXPECT_EQ(panel->FlyingCount(), 20u);
  Run(1.6f);
  // Twenty arrivals counted together: only the 1st, 5th and 8th vibrate; after the tenth the
  // coin no longer holds the vibration.
  EXPECT_EQ(Vibrations(), 3u);
  EXPECT_EQ(panel->PooledCount(), 20u);
  // The refresh belongs to a flight and not to the shared count, so each of the two makes its own.
  EXPECT_EQ(coinRefreshes, 2);
}

TEST_F(CoinAnimPanelTest, ACancelInFlightPoolsEveryIconAndRefreshesNothing) {
  Fly(mc::GoodsType::coin);
  // The spread ends at 0.3 s and the first arrival is at 0.5 s, so the cancel hits icons that are
  // on their way.
  Run(0.35f);
  panel->Invoke(CoinAnimPanel::CancelAnim, {});
  EXPECT_EQ(panel->FlyingCount(), 0u);
  EXPECT_EQ(panel->PooledCount(), 10u);
  EXPECT_EQ(panel->VibrationType(), -1);
  // Runs past the time of every arrival, to show that no pending step of the cancelled flight
  // still fires.
  Run(1.5f);
  EXPECT_EQ(coinRefreshes, 0);
  EXPECT_EQ(Vibrations(), 0u);
}

TEST_F(CoinAnimPanelTest, AMergePropWithoutABoardFliesNothingButClaimsTheVibration) {
  Fly(mc::GoodsType::MergeProp);
  EXPECT_EQ(panel->FlyingCount(), 0u);
  EXPECT_EQ(static_cast<mc::GoodsType>(panel->VibrationType()), mc::GoodsType::MergeProp);
  BuildingMergeInfo board;
  // With a board present the same request launches ten icons, although the type already holds the
  // vibration.
  merge->BuildingMergeInfo = &board;
  Fly(mc::GoodsType::MergeProp);
  EXPECT_EQ(panel->FlyingCount(), 10u);
  // The board is a local of this test while the manager lives on into TearDown, so the pointer is
  // cleared before the board goes.
  merge->BuildingMergeInfo = nullptr;
}

}  // namespace
}  // namespace Marovia
