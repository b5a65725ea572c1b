// Goods icons: only the kinds with a sprite name one; every other kind, listed or not, has none.
#include "ui/hud/UICommon.h"

#include <gtest/gtest.h>

#include "support/WorldTest.h"

namespace Marovia {
namespace {

using G = MaroviaCommon::GoodsType;

class UICommonTest : public testsupport::WorldTest {};

TEST_F(UICommonTest, RewardIconNameCoversTheKindsWithIconsAndNoOther) {
  const std::vector<std::pair<int32_t, std::string>> withIcon{
      {0, "ic_common_coin_b"}, {1, "ic_common_diamond_b"},      {2, "ic_common_gas_s"},
      {3, "ic_status_praise_heart"}, {4, "ic_common_exp_b"},    {5, "img_certificate_more"},
      {11, "PIC_port_invest_coin_1"}, {16, "PIC_merge_key_1"}, {99, "Task_MaroviaLv"}};
  for (const auto& [type, icon] : withIcon) EXPECT_EQ(UICommon::RewardIconName(static_cast<G>(type)), icon) << type;
  for (int32_t type : {-1, 6, 7, 8, 9, 10, 12, 13, 14, 15, 17, 50, 98, 100, 990, 999}) {
    EXPECT_EQ(UICommon::RewardIconName(static_cast<G>(type)), "") << type;
  }
}

}  // namespace
}  // namespace Marovia
