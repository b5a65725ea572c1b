// The progress-pack card's comparison price: the store's micros times the pack's value percentage,
// exact, with the store's currency code before it.
#include <gtest/gtest.h>

#include "store/shop/CurrencyGiftItem.h"

namespace {

TEST(CurrencyGiftItemTest, TheComparisonPriceIsExactInTheStoresCurrency) {
  struct Case {
    const char* currency;
    int64_t micros;
    int32_t off;
    const char* shown;
  };
  const Case cases[] = {
      {"USD", 4'990'000, 300, "USD14.97"},  // no binary rounding: 4.99 × 3 is not 14.969999…
      {"EUR", 990'000, 100, "EUR0.99"},
      {"USD", 19'990'000, 250, "USD49.975"},
      {"JPY", 160'000'000, 500, "JPY800"},
      {"USD", 4'990'000, 0, "USD0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Marovia::CurrencyGiftItem::VirtualPrice(c.currency, c.micros, c.off), c.shown) << c.micros << " × " << c.off;
}

}  // namespace
