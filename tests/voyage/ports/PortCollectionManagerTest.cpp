// Which ports are unlocked and when, the random destination, the destination map's order, the
// book's red marks and the long time text.
#include <gtest/gtest.h>

#include "data/records/CollectionRecords.h"
#include "voyage/VoyageFixture.h"

namespace voyagetest {
namespace {

// Two stores are compared: Voyage().UnLockPortDic, whose keys are the unlocked ports and whose
// values are their new flags, and the red marks kept in the save model. Tests that need the
// managers call Start() first, then add their port rows, and only then call the unlocking methods,
// which work from those rows and the saved level.
class PortCollectionManagerTest : public VoyageTest {
 protected:
  // Miami and Boston at level 1, Venice at 3, Barcelona at 7; the entry for all ports at 1.
  void FourPorts() {
    // AllPort gets a port row at a level already reached but no collection row. It is there to
    // show that this entry never counts as an unlocked port.
    AddPort(PortType::AllPort, 1);
    AddPort(PortType::Miami, 1);
    AddPort(PortType::Boston, 1);
    AddPort(PortType::Venice, 3);
    AddPort(PortType::Barcelona, 7);
    for (auto p : {PortType::Miami, PortType::Boston, PortType::Venice, PortType::Barcelona}) AddCollectionRow(p, 1);
  }
  // Find's result is dereferenced unchecked, so ask only about a port that is already in
  // UnLockPortDic.
  bool NewFlag(PortType p) { return *Voyage().UnLockPortDic.Find(p); }
  // A port with no stored entry reads as false, so a false result does not tell a cleared mark
  // from one that was never set.
  bool StoredMark(PortType p) {
    const bool* m = Model().PortCollectSaveData->PortCollectRedMarkDic.Find(p);
    return m && *m;
  }
};

// The starting level reaches Miami and Boston but not Venice (3) or Barcelona (7), hence the count
// of 2.
TEST_F(PortCollectionManagerTest, TheFirstShowingUnlocksWhatTheLevelReachesWithoutNewFlagsOrEvents) {
  Start();
  FourPorts();
  Ports().InitPortInfo();
  // This must stop the test on failure, because NewFlag below dereferences the entries of both
  // ports.
  ASSERT_EQ(Ports().UnlockNum(), 2);
  for (auto p : {PortType::Miami, PortType::Boston}) {
    EXPECT_FALSE(NewFlag(p));
    EXPECT_TRUE(StoredMark(p)) << "the book still marks it";
    EXPECT_TRUE(Ports().GetIsHasRedMarkById(p));
  }
  EXPECT_FALSE(Ports().IsPortUnLocked(PortType::AllPort));
  EXPECT_TRUE(Only("counting").empty());
  EXPECT_EQ(Only("HUD 50").size(), 2u);
  // Each new port got its building list [1] and an empty reward list.
  EXPECT_EQ(*Model().PortBuildingData->UnLockPortLevelDic.Find(PortType::Boston), std::vector<int32_t>{1});
  EXPECT_TRUE(Model().PortBuildingData->UnLockPortRawardDic.Find(PortType::Boston)->empty());
  // Emptying the recorded calls lets the last check see only what the second InitPortInfo does.
  calls.clear();
  // Level 3 would reach Venice, so a count that stays at 2 shows that InitPortInfo leaves a save
  // with unlocked ports alone. Later unlocks go through AddPort.
  Model().PropertySaveData->Lv = 3;
  Ports().InitPortInfo();
  EXPECT_EQ(Ports().UnlockNum(), 2) << "only a save with no unlocked port";
  EXPECT_TRUE(calls.empty());
}

// InitPortInfo provides the two silent starting ports; AddPort then handles the rise to level 3,
// where Venice is the one port newly reached. Barcelona needs level 7 and stays locked, so the
// count is 3.
TEST_F(PortCollectionManagerTest, ALevelUpUnlocksTheReachedPortsMarkedNewWithOneEventEach) {
  Start();
  FourPorts();
  Ports().InitPortInfo();
  calls.clear();
  Model().PropertySaveData->Lv = 3;
  Ports().AddPort();
  EXPECT_EQ(Ports().UnlockNum(), 3);
  EXPECT_TRUE(NewFlag(PortType::Venice));
  EXPECT_FALSE(NewFlag(PortType::Miami)) << "an unlocked port is not touched";
  EXPECT_TRUE(StoredMark(PortType::Venice));
  EXPECT_EQ(Only("counting"), (Calls{"counting unlock_port 500009"}));
  // A repeated call at the same level finds nothing new, so the list still holds the single event
  // from the first call.
  Ports().AddPort();
  EXPECT_EQ(Only("counting").size(), 1u);
}

// Miami is unlocked in every case but appears in no allowed list, because it is the port the ship
// is at. The table varies the tutorial state and a destination chosen beforehand.
TEST_F(PortCollectionManagerTest, ARandomDestinationIsAnUnlockedPortOtherThanTheCurrentOne) {
  struct Case {
    const char* name;
    std::vector<PortType> unlocked;
    bool tutorialDone;
    PortType endPort;
    std::vector<PortType> allowed;  // empty: None
  };
  const Case cases[] = {
      {"before the port tutorial only Boston", {PortType::Miami, PortType::Venice, PortType::Boston}, false,
       PortType::None, {PortType::Boston}},
      {"after it any other port", {PortType::Miami, PortType::Venice, PortType::Boston}, true, PortType::None,
       {PortType::Venice, PortType::Boston}},
      {"a chosen destination stays", {PortType::Miami, PortType::Venice}, true, PortType::Venice, {PortType::Venice}},
      {"no candidate", {PortType::Miami}, true, PortType::None, {}},
      {"before the tutorial, no Miami or Boston to go to", {PortType::Miami, PortType::Venice}, false, PortType::None,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    FourPorts();
    // The unlocked set is written directly, so each case holds exactly its own ports whatever
    // their required levels.
    Voyage().UnLockPortDic.Clear();
    for (auto p : c.unlocked) Voyage().UnLockPortDic.Set(p, false);
    Model().TutorialData->Setport = c.tutorialDone;
    Voyage().EndPort = c.endPort;
    // The choice is random, so it is repeated. Twenty draws check that nothing outside the allowed
    // list turns up; they do not check that every allowed port is drawn.
    for (int i = 0; i < 20; ++i) {
      const PortType got = Ports().GetPort();
      if (c.allowed.empty()) {
        EXPECT_EQ(got, PortType::None);
      } else {
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), got), c.allowed.end()) << sys::EnumToString(got);
      }
    }
    // GetPort only returns a port, while this call stores one in EndPort. With no candidate
    // EndPort must remain None.
    Sailing().SetRandomEndPort();
    if (c.allowed.empty()) {
      EXPECT_EQ(Voyage().EndPort, PortType::None) << "nothing drawn: the map opens instead";
    }
  }
}

// The last AddPort argument is the order value. Behind Miami (current) and Boston (destination)
// come Egypt and HongKong with 3 and Venice with 5, then the locked Barcelona (level 7) before
// Amsterdam (level 9). AllPort is left out of the list.
TEST_F(PortCollectionManagerTest, TheMapListsCurrentDestinationOthersByOrderThenLockedByLevel) {
  Start();
  AddPort(PortType::Miami, 1, 10, 5, 9);
  AddPort(PortType::Boston, 1, 10, 5, 8);
  AddPort(PortType::Venice, 1, 10, 5, 5);
  AddPort(PortType::Egypt, 1, 10, 5, 3);
  AddPort(PortType::HongKong, 1, 10, 5, 3);
  AddPort(PortType::Amsterdam, 9);
  AddPort(PortType::Barcelona, 7);
  AddPort(PortType::AllPort, 1);
  // The ports are unlocked in an order unlike the expected one, so a list that merely followed the
  // dictionary would fail.
  for (auto p : {PortType::Venice, PortType::Boston, PortType::Egypt, PortType::Miami, PortType::HongKong})
    Voyage().UnLockPortDic.Set(p, false);
  Voyage().StartPort = PortType::Miami;
  Voyage().EndPort = PortType::Boston;
  EXPECT_EQ(Ports().SetPortList(), (std::vector<PortType>{PortType::Miami, PortType::Boston, PortType::Egypt,
                                                          PortType::HongKong, PortType::Venice, PortType::Barcelona,
                                                          PortType::Amsterdam}));
}

// Miami's collection row carries a reward of 100. Clearing the mark has no visible effect until
// the reward is recorded as taken, so MarkRewarded has to come before the second ClearRedMarkById.
TEST_F(PortCollectionManagerTest, ARedMarkStaysWhileTheBooksRewardWaits) {
  Start();
  AddPort(PortType::Miami, 1);
  AddCollectionRow(PortType::Miami, 2, 100);
  // Venice has a collection row but no port row, so InitPortInfo cannot unlock it and it serves as
  // the locked entry of the book.
  AddCollectionRow(PortType::Venice, 5, 0);
  Ports().InitPortInfo();
  ASSERT_TRUE(Ports().GetIsHasRedMarkById(PortType::Miami));
  Ports().ClearRedMarkById(PortType::Miami);
  EXPECT_TRUE(Ports().GetIsHasRedMarkById(PortType::Miami)) << "100 coins wait";
  Model().PortCollectedRewardSaveData->MarkRewarded(PortType::Miami);
  Ports().ClearRedMarkById(PortType::Miami);
  EXPECT_FALSE(Ports().GetIsHasRedMarkById(PortType::Miami));
  EXPECT_FALSE(StoredMark(PortType::Miami));
  // The book lists unlocked entries first, then the others by stars.
  const auto& list = Ports().PortCollectDetailList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->Id, PortType::Miami);
  EXPECT_EQ(Ports().GetLockList(), std::vector<PortType>{PortType::Venice});
}

// The port row alone decides the unlock. The absent collection row costs a warning and makes the
// detail lookup return null, which callers have to expect.
TEST_F(PortCollectionManagerTest, APortWithoutABookEntryIsLoggedAndStillUnlocks) {
  Start();
  AddPort(PortType::Miami, 1);
  Ports().InitPortInfo();
  EXPECT_TRUE(Ports().IsPortUnLocked(PortType::Miami));
  EXPECT_TRUE(engine::Debug::CapturedContains("no collection entry", engine::LogType::Warning));
  EXPECT_EQ(Ports().GetPortDetailByTypeInList(PortType::Miami), nullptr);
}

// TestAddPort ignores the level: from the two starting ports it goes to 3 and then 4. The third
// call finds nothing locked and changes nothing, and unlike AddPort it reports no event.
TEST_F(PortCollectionManagerTest, TheTesterUnlocksOneLockedEntryAtATime) {
  Start();
  FourPorts();
  Ports().InitPortInfo();
  Ports().TestAddPort();
  EXPECT_EQ(Ports().UnlockNum(), 3);
  Ports().TestAddPort();
  Ports().TestAddPort();
  EXPECT_EQ(Ports().UnlockNum(), 4);
  EXPECT_TRUE(Only("counting").empty());
}

// Hours neither wrap at 24 nor stop at two digits: 360000 s / 3600 gives 100 hours. GetTime is
// static, so no game is started here.
TEST_F(PortCollectionManagerTest, TheLongTimeTextHasAtLeastTwoDigitsEach) {
  const std::pair<float, const char*> cases[] = {
      {5400.0f, "01:30:00"}, {360000.0f, "100:00:00"}, {59.0f, "00:00:59"}, {0.0f, "00:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(PortCollectionManager::GetTime(seconds), text) << seconds;
}

// Boston's row gives 25 minutes, thus 25 * 60 = 1500 s, and 7 fuel. Venice has no row here, so as
// a destination it yields the fallback of 120 s and no fuel, even though the departure port Boston
// has one.
TEST_F(PortCollectionManagerTest, SailingTimeAndFuelComeFromTheDestinationAlone) {
  Start();
  AddPort(PortType::Boston, 1, 25, 7);
  EXPECT_FLOAT_EQ(Ports().GetSailingTime(PortType::Venice, PortType::Boston), 1500.0f);
  EXPECT_FLOAT_EQ(Ports().GetSailingTime(PortType::Boston, PortType::Venice), 120.0f);
  EXPECT_EQ(Ports().GetSailingOil(PortType::Boston), 7);
  EXPECT_EQ(Ports().GetSailingOil(PortType::Venice), 0);
}

}  // namespace
}  // namespace voyagetest
