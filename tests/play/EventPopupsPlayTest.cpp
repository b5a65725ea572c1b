// The sailing-event pop-ups on the bundled data: on the second voyage of tests/fixtures/saves/
// voyage-ready a drifting container's button on the event bar opens the flotsam pop-up with its
// content; the take button opens the container, grants the content with the reward pop-up, ends
// the event and leaves neither the game nor the camera paused.
#include <string>

#include "common/bignum/BigNum.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "events/EventManager.h"
#include "framework/scope/ScopeService.h"
#include "game/state/MaroviaManager.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

using Marovia::SailingEventType;

class EventPopupsPlay : public PlayTest {
 protected:
  void SetSail() {
    TapWhenShown("sailBtn");
    TapWhenShown("portItem_Barcelona/SetBtn");
    TapWhenShown("NoAssuresBtn");
    TapWhenShown("ConfirmBtn", 15.0);
  }
  static Marovia::EventManager* Events() { return Marovia::MaroviaManager::I().EventManager_; }
  static SailingEventType Group1() {
    Marovia::EventManager* e = Events();
    return e ? e->Reserved(Marovia::EventControlGroup::SailingEvent) : SailingEventType::None;
  }
  static bool IsContainer(SailingEventType t) {
    return t == SailingEventType::WoodenBox || t == SailingEventType::SmallContainer || t == SailingEventType::LargeContainer;
  }
  // What the container's content is counted in.
  double Held(SailingEventType t) const {
    if (t == SailingEventType::SmallContainer) return Save().GetEmployeeCertificate();
    if (t == SailingEventType::LargeContainer) return Save().PropertySaveData->Invest;
    return Save().GetCoin().ToDouble();
  }
};

TEST_F(EventPopupsPlay, ADriftingContainerOpensAndPaysWhatItsPopUpShows) {
  Start("voyage-ready");
  SetSail();
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("SailingPopUpPanel"); }, 5.0)) << "no departure";
  DeclineFirstPurchase();
  ASSERT_TRUE(RunUntil([] { return IsContainer(Group1()); }, 1100.0)) << "no container by " << Now() << " s";
  const SailingEventType kind = Group1();
  TapWhenShown("sailingEventBtn", 20.0);
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("FlotsamEventPanel"); }, 5.0)) << "the flotsam pop-up did not open";
  Run(kSettleSeconds);
  // The game holds still under the pop-up.
  EXPECT_FALSE(Marovia::MaroviaManager::I().PauseOwner().empty());
  const std::string shown = TextOf("TakeBtn/coinText");
  ASSERT_EQ(shown.substr(0, 1), "+") << shown;
  const double before = Held(kind);
  Tap("TakeBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("GetRewardPanel"); }, 5.0)) << "no reward after the opening";
  EXPECT_FALSE(PanelOpen("FlotsamEventPanel"));
  EXPECT_EQ(Marovia::BigNum(Held(kind) - before, 0).ToString(), shown.substr(1)) << "shown " << shown;
  EXPECT_EQ(Group1(), SailingEventType::None) << "the event is still running";
  EXPECT_TRUE(Marovia::MaroviaManager::I().PauseOwner().empty()) << Marovia::MaroviaManager::I().PauseOwner();
}

}  // namespace
}  // namespace play
