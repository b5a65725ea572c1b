// Taps on a building and on its coin bubble, and the lower-hold shortcut to the upgrade panel.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/PointerEventData.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "game/state/MaroviaManager.h"
#include "ui/building/DiyUIMsg.h"

namespace {

using namespace Marovia;
using buildingtest::CountingKind;
using B = MaroviaCommon::BuildingType;

// Follows a tap from the pointer event to its effect. A click on a building ends as messages in
// the recording panel, which the tests compare whole or count; a tap on the coin bubble ends in
// the save model's coins and stored record. The lower-hold shortcut skips the building and starts
// at the manager. Tap moves the clock first, so a refused click is never due to the gate.
class BuildingTapTest : public buildingtest::BuildingScopeWorld {
 protected:
  // Every building here shares id 101001, so two in one test are told apart by their type.
  CountingKind* Make(B type, bool built) { return BuildingScopeWorld::Make(101001, type, built); }
  void Tap(Building* b, engine::GameObject* pressed) {
    sys::Clock::AdvanceSeconds(1);  // past the click gate
    engine::PointerEventData e;
    e.pointerPress = pressed;
    b->OnPointerClick(e);
  }
  using Msg = buildingtest::RecordingDiy::Message;
  static constexpr int32_t kUpgrade = static_cast<int32_t>(DiyUIMsg::EnterUpgrade);
};

TEST_F(BuildingTapTest, ATapOnTheBuiltContentOpensItsUpgradeAndNothingElseDoes) {
  CountingKind* b = Make(B::Restaurant, true);
  Tap(b, b->buildingContainer.Get());
  const Msg open{kUpgrade, 101001, static_cast<int32_t>(BuildingUpgradeEntrance::Interface_build)};
  EXPECT_EQ(diy->messages, std::vector<Msg>{open});
  EXPECT_EQ(diy->ShowCount(), 1);

  // The gate refuses a second tap at once.
  engine::PointerEventData again;
  // This click is valid in every other way but is sent without Tap, so the clock has not moved and
  // only the gate can refuse it.
  again.pointerPress = b->buildingContainer.Get();
  b->OnPointerClick(again);
  EXPECT_EQ(diy->messages.size(), 1u);

  // From here each tap breaks one condition: pressed object, finished state, mode, then type. Each
  // change is undone before the next tap, and the message count must stay at 1 throughout.
  Tap(b, b->gameObject());  // not the container
  b->Data->CompleteBuild = false;
  Tap(b, b->buildingContainer.Get());  // a site
  b->Data->CompleteBuild = true;
  MaroviaManager::I().SetCurDiyMode(DIYMode::DIY);
  Tap(b, b->buildingContainer.Get());
  MaroviaManager::I().SetCurDiyMode(DIYMode::None);
  CountingKind* deck = Make(B::Foredeck, true);
  Tap(deck, deck->buildingContainer.Get());
  EXPECT_EQ(diy->messages.size(), 1u);
}

TEST_F(BuildingTapTest, TheBubbleBooksStoredCoinsAndAlwaysFreesTheWaitingPayer) {
  CountingKind* b = Make(B::Restaurant, true);
  const BigNum before = save->GetCoin();
  // With nothing stored the coins stay as they were, but the waiting payer must still be released
  // or it would remain stuck.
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
  // The record is asked for again through the save model, because the emptied store must be
  // written too; otherwise a reload could pay out the same 50 coins twice.
  auto saved = save->LoadBuildingData(101001);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->StoreCoinCount, 0);
}

TEST_F(BuildingTapTest, ALowerHoldShortcutOpensTheUpgradeOfItsRoom) {
  struct Case {
    B type;
    int32_t bId;  // -1: nothing opens
  };
  // No building is registered in this test, so the room ids come from the manager's own mapping of
  // types. A type outside the lower hold has no entry and sends nothing.
  for (const Case& c : {Case{B::LH_WaterRoom, 102012}, Case{B::LH_PowerRoom, 102013},
                        Case{B::LH_DynamicRoom, 101030}, Case{B::Restaurant, -1}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    diy->messages.clear();
    BuildingManager::I().FocusLowerHoldBuilding(c.type);
    if (c.bId < 0) {
      EXPECT_TRUE(diy->messages.empty());
    } else {
      // The recorder writes -1 for a missing argument, so the 0 shows that an entrance was really
      // passed.
      EXPECT_EQ(diy->messages, (std::vector<Msg>{{kUpgrade, c.bId, 0}}));
    }
  }
}

}  // namespace
