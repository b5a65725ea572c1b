// The deck switcher: one celebration per check in the order lower hold, deck 2, deck 3; and taps
// blocked while a lock opens.
#include "data/assets/GeneralTables.h"
#include "data/records/ProfileRecords.h"
#include "ui/hud/floor/FloorSelectTestParts.h"

namespace Marovia {
namespace floorselecttest {
namespace {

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
  assets->General()._floorUnlockings.Set(-1, nullptr);
  FloorUnlocking late;
  late.ID = -1;
  late.Level = 20;
  assets->General()._floorUnlockings.Set(-1, std::make_shared<const FloorUnlocking>(late));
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

}  // namespace
}  // namespace floorselecttest
}  // namespace Marovia
