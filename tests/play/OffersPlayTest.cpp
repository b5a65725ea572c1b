#include "play/PlayWorld.h"
#include "store/offers/GiftManager.h"

namespace play {
namespace {

class OffersPlay : public PlayTest {
 protected:
  std::string SkinMergeTime() const { return TextOf("skinMergeBtn/skinMergeBtnText"); }
};

// From level 10 the launch opens the skin-merge offer: its HUD button counts the week down, moves
// the gift bar aside, keeps its end across a restart, and is gone for good once the week is over.
TEST_F(OffersPlay, TheSkinMergeOfferCountsItsWeekDownOnTheHudAndEndsForGood) {
  Start("leisure-open");
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  ASSERT_TRUE(RunUntil([this] { return Shown("skinMergeBtn"); }, 5.0)) << "no skin-merge button at level 12";
  Run(2.0);
  EXPECT_EQ(SkinMergeTime(), "167h59m");
  Run(60.0);
  EXPECT_EQ(SkinMergeTime(), "167h58m");
  Restart(2 * 3600.0);
  ASSERT_TRUE(Shown("skinMergeBtn"));
  EXPECT_EQ(SkinMergeTime().substr(0, 5), "165h5") << SkinMergeTime() << ": the same end after the restart";
  Restart(7 * 24 * 3600.0);
  Run(2.0);
  EXPECT_FALSE(Shown("skinMergeBtn")) << "the week is over";
  Restart(60.0);
  Run(2.0);
  EXPECT_FALSE(Shown("skinMergeBtn")) << "it never opens again";
}

}  // namespace
}  // namespace play
