// The piggy bank's HUD button opens its panel at port and at sea (a voyage-ready ship whose bank
// round runs, 30 diamonds in the pot).
#include "play/PlayWorld.h"

namespace play {
namespace {

class PiggyBankPlay : public PlayTest {
 protected:
  void OpenAndClose(const char* where) {
    SCOPED_TRACE(where);
    TapWhenShown("rightCon/SavingGiftBtn");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("SavingGiftPanel"); }, 5.0))
        << "the tap did not reach the button: " << ::testing::PrintToString(OpenPanels());
    TapWhenShown("SavingGiftPanel(Clone)/content/closeBtn");
    ASSERT_TRUE(RunUntil([this] { return !PanelOpen("SavingGiftPanel"); }, 5.0));
  }
};

TEST_F(PiggyBankPlay, TheHudButtonOpensTheBankAtPortAndAtSea) {
  Start("piggy-open");
  OpenAndClose("at port");
  if (HasFatalFailure()) return;
  TapWhenShown("sailBtn");
  TapWhenShown("portItem_Barcelona/SetBtn");
  TapWhenShown("NoAssuresBtn");
  TapWhenShown("ConfirmBtn", 15.0);
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("SailingPopUpPanel"); }, 5.0)) << "no departure";
  DeclineFirstPurchase();
  ClosePackIfUp();
  OpenAndClose("at sea");
}

}  // namespace
}  // namespace play
