// The piggy bank panel's value label by pot size.
#include <gtest/gtest.h>

#include "store/offers/SavingGiftPanel.h"

namespace {

// Pots up to 719 read 400, then each band of 90 adds 50, so 810 to 899 reads 500, until 990
// reaches the cap of 600. Both edges of a band are tried.
TEST(SavingGiftPanelDiscount, TheValueLabelStepsByHalfHundredsBetween720And1079) {
  struct Case {
    int32_t pot, percent;
  };
  for (const Case& c : {Case{0, 400}, Case{719, 400}, Case{720, 450}, Case{809, 450}, Case{810, 500}, Case{899, 500},
                        Case{900, 550}, Case{989, 550}, Case{990, 600}, Case{1079, 600}, Case{1080, 600}, Case{5000, 600}}) {
    EXPECT_EQ(Marovia::SavingGiftPanel::CalculateDiscount(c.pot), c.percent) << c.pot;
  }
}

}  // namespace
