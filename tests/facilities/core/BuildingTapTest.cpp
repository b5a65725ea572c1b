// Taps on a building and on its coin bubble, and the lower-hold shortcut to the upgrade panel.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/Args.h"
#include "runtime/core/Clock.h"
#include "support/WorldTest.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/DiyUIMsg.h"

namespace {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;

class RecordingDiy : public DiyUIExecutor {
  SYS_TYPE(RecordingDiy, "Test.RecordingDiy", DiyUIExecutor)
 public:
  void Invoke(int32_t msgID, const sys::Args& args) override {
    messages.push_back({msgID, sys::ArgAt<int32_t>(args, 0),
                        args.size() > 1 ? sys::ArgAt<int32_t>(args, 1) : -1});
  }
  struct Message {
    int32_t id, bId, entrance;
    bool operator==(const Message&) const = default;
  };
  std::vector<Message> messages;
};

// A kind that counts the visitor-flow releases the base asks for.
class PayDesk : public Building {
 public:
  void FsmCheckWaitPayVisitor() override { ++released; }
  int released = 0;
};

class BuildingTapTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
      s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
      save = std::make_shared<MaroviaSaveModel>();
      s.Register(save).As<Vosk::IModel>();
      diy = std::make_shared<RecordingDiy>();
      s.Register<DiyUIExecutor>(diy).As<Vosk::IExecutor>();
    });
    save->Init(MaroviaSaveModel::StartupLoad{});
    BuildingManager::I().Init(nullptr, scope.get(), nullptr);
  }
  void TearDown() override {
    if (scope) scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  // A built building of the type whose container is the tapped object.
  PayDesk* Make(B type, bool built) {
    auto* obj = engine::GameObject::Create("Building");
    auto* b = obj->AddComponent<PayDesk>();
    b->buildingContainer = engine::GameObject::Create("Container", obj->transform());
    b->SetLifeScope(scope.get());
    b->Init();
    b->Data = std::make_shared<BuildingSaveData>(101001, type);
    b->Data->CompleteBuild = built;
    b->bId = 101001;
    return b;
  }
  void Tap(Building* b, engine::GameObject* pressed) {
    sys::Clock::AdvanceSeconds(1);  // past the click gate
    engine::PointerEventData e;
    e.pointerPress = pressed;
    b->OnPointerClick(e);
  }
  using Msg = RecordingDiy::Message;
  static constexpr int32_t kUpgrade = static_cast<int32_t>(DiyUIMsg::EnterUpgrade);

  std::shared_ptr<vosktest::RootScope> scope;
  std::shared_ptr<MaroviaSaveModel> save;
  std::shared_ptr<RecordingDiy> diy;
};

TEST_F(BuildingTapTest, ATapOnTheBuiltContentOpensItsUpgradeAndNothingElseDoes) {
  PayDesk* b = Make(B::Restaurant, true);
  Tap(b, b->buildingContainer.Get());
  const Msg open{kUpgrade, 101001, static_cast<int32_t>(BuildingUpgradeEntrance::Interface_build)};
  EXPECT_EQ(diy->messages, std::vector<Msg>{open});
  EXPECT_EQ(diy->ShowCount(), 1);

  // The gate refuses a second tap at once.
  engine::PointerEventData again;
  again.pointerPress = b->buildingContainer.Get();
  b->OnPointerClick(again);
  EXPECT_EQ(diy->messages.size(), 1u);

  Tap(b, b->gameObject());  // not the container
  b->Data->CompleteBuild = false;
  Tap(b, b->buildingContainer.Get());  // a site
  b->Data->CompleteBuild = true;
  MaroviaManager::I().SetCurDiyMode(DIYMode::DIY);
  Tap(b, b->buildingContainer.Get());
  MaroviaManager::I().SetCurDiyMode(DIYMode::None);
  PayDesk* deck = Make(B::Foredeck, true);
  Tap(deck, deck->buildingContainer.Get());
  EXPECT_EQ(diy->messages.size(), 1u);
}

TEST_F(BuildingTapTest, TheBubbleBooksStoredCoinsAndAlwaysFreesTheWaitingPayer) {
  PayDesk* b = Make(B::Restaurant, true);
  const BigNum before = save->GetCoin();
  b->OnTapCollectCoinView();
  EXPECT_EQ(b->released, 1);
  EXPECT_EQ(save->GetCoin(), before);

  b->Data->StoreCoin = BigNum(50);
  b->Data->StoreCoinCount = 3;
  b->OnTapCollectCoinView();
  EXPECT_EQ(b->released, 2);
  EXPECT_EQ(save->GetCoin(), before + BigNum(50));
  EXPECT_EQ(b->Data->StoreCoin, BigNum::Zero);
  EXPECT_EQ(b->Data->StoreCoinCount, 0);
  auto saved = save->LoadBuildingData(101001);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->StoreCoinCount, 0);
}

TEST_F(BuildingTapTest, ALowerHoldShortcutOpensTheUpgradeOfItsRoom) {
  struct Case {
    B type;
    int32_t bId;  // -1: nothing opens
  };
  for (const Case& c : {Case{B::LH_WaterRoom, 102012}, Case{B::LH_PowerRoom, 102013},
                        Case{B::LH_DynamicRoom, 101030}, Case{B::Restaurant, -1}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    diy->messages.clear();
    BuildingManager::I().FocusLowerHoldBuilding(c.type);
    if (c.bId < 0) {
      EXPECT_TRUE(diy->messages.empty());
    } else {
      EXPECT_EQ(diy->messages, (std::vector<Msg>{{kUpgrade, c.bId, 0}}));
    }
  }
}

}  // namespace
