// The rules a board's rows must keep before it opens, on a one-board fixture broken one rule at a
// time, and on every board of the bundled tables in both schemes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"
#include "engine/files/FileSystem.h"
#include "merge/model/MergeTableCheck.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace mergetabletest {
namespace {

using namespace Marovia;

// Keeps one set of in-memory tables for board 5 and hands it to MergeTableCheck::BoardError, which
// answers with an error text, empty when the board may open. Valid() has to run before a case
// changes a row, since assets holds nothing until then. The test on the bundled tables leaves this
// member alone and builds its own managers.
class MergeTableCheckTest : public testsupport::WorldTest {
 protected:
  // Board 5 with levels 1 to 3: rewards for 2 and 3, three item rows, a two-level coin chain.
  void Valid() {
    // A fresh manager drops whatever the previous case removed or replaced, so the cases do not
    // depend on their order.
    assets = std::make_shared<AssetsManager>();
    MergeRewardConfig reward;
    reward.BuildId = 5;
    // Level 1 has no reward entry, so two entries describe three levels; the item loop below runs
    // to 3 to match.
    for (int32_t level : {2, 3}) {
      GoodsInfo info;
      info.OrderId = level;
      reward.Infos.push_back(info);
    }
    assets->Merge().MergeRewardConfigs.Set(5, std::make_shared<const MergeRewardConfig>(reward));
    MergeOpenOrder order;
    order.BuildId = 5;
    assets->Merge().MergeOpenOrderConfigs.Set(5, std::make_shared<const MergeOpenOrder>(order));
    std::string items;
    for (int32_t level = 1; level <= 3; ++level)
      items += std::string(level > 1 ? "," : "") + "{\"ItemId\":" + std::to_string(level) +
               ",\"BoxProbability\":10,\"CoinReward\":1}";
    assets->ReadMergeConfig("[{\"BuildId\":5,\"Infos\":[" + items + "]}]", 5);
    // The BuildId 0 row is loaded along with board 5's own. With two levels in a chain, a case can
    // take out level 1 and still leave level 2 above the gap.
    assets->ReadMergeExtraReward(
        "[{\"BuildId\":0,\"GoodsType\":1,\"Infos\":[{\"GoodsLevel\":1},{\"GoodsLevel\":2}]},"
        "{\"BuildId\":5,\"GoodsType\":0,\"Infos\":[{\"GoodsLevel\":1},{\"GoodsLevel\":2}]}]",
        5);
  }
  std::shared_ptr<AssetsManager> assets;
};

TEST_F(MergeTableCheckTest, ABoardBreakingARuleIsNamedAndAValidOneIsNot) {
  using Row = std::shared_ptr<const MergeRewardConfig>;
  // Stored rows are const, so this copies the board's row, refills its Infos and sets the copy in
  // its place; BuildId stays 5.
  auto levels = [this](std::vector<int32_t> orderIds) {
    MergeRewardConfig reward = *assets->Merge().MergeRewardConfigs.At(5);
    reward.Infos.clear();
    for (int32_t id : orderIds) {
      GoodsInfo info;
      info.OrderId = id;
      reward.Infos.push_back(info);
    }
    assets->Merge().MergeRewardConfigs.Set(5, Row(std::make_shared<const MergeRewardConfig>(reward)));
  };
  // Order ids must run 2, 3 and so on by position: {2, 4} passes the first place and is refused at
  // the second, where 3 is due, while {3, 2} already fails at the first.
  const struct {
    const char* name;
    // Reads assets when called, not when the table is built, so it changes the manager Valid() has
    // just made.
    std::function<void()> breakIt;
    const char* error;  // null: the board opens
  } cases[] = {
      {"valid", [] {}, nullptr},
      {"no reward row", [this] { assets->Merge().MergeRewardConfigs.Remove(5); }, "no MergeReward row"},
      {"no order row", [this] { assets->Merge().MergeOpenOrderConfigs.Remove(5); }, "no MergeOpenOrder row"},
      {"a reward for level 1", [&] { levels({1, 2, 3}); }, "OrderId 1 instead of 2"},
      {"levels out of order", [&] { levels({3, 2}); }, "OrderId 3 instead of 2"},
      {"a level missing", [&] { levels({2, 4}); }, "OrderId 4 instead of 3"},
      {"an item row short", [this] { assets->Merge().MergeConfigInfo->Remove(3); }, "2 item rows for 3 levels"},
      {"a box with nothing in it",
       [this] { assets->ReadMergeConfig("[{\"BuildId\":5,\"Infos\":[{\"ItemId\":1},{\"ItemId\":2},{\"ItemId\":3,\"BoxProbability\":5}]}]", 5); },
       "ItemId 3 drops boxes"},
      {"a chain with a gap", [this] { assets->Merge().MergeDiamondRewardInfo->Remove(1); }, "diamond chain has no level 1"},
      {"no board row", [this] { assets->Merge().MergeConfig->Remove(5); }, "no MergeConfig row"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Valid();
    c.breakIt();
    const std::string error = MergeTableCheck::BoardError(*assets, 5);
    if (!c.error) {
      EXPECT_EQ(error, "");
    } else {
      // Matches a part of the message only; the full text is printed on failure to show which
      // other rule answered instead.
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}

TEST_F(MergeTableCheckTest, EveryBundledBoardOpensInBothSchemes) {
  const std::string config = testsupport::BundledAssetsDir() + "/addressables/MaroviaCore/Config/";
  for (const char* suffix : {"", "_B"}) {
    SCOPED_TRACE(std::string("scheme ") + (*suffix ? "B" : "A"));
    // A file that cannot be read becomes an empty string here, so the checks below report it.
    auto read = [&](const std::string& name) { return engine::FileSystem::ReadAllText(config + name + suffix + ".json").value_or(""); };
    std::vector<MergeRewardConfig> rewards;
    std::vector<MergeOpenOrder> orders;
    sys::FromJsonString(read("MergeReward"), rewards);
    sys::FromJsonString(read("MergeOpenOrder"), orders);
    // With no rows the loop over the boards would pass without checking anything.
    ASSERT_FALSE(rewards.empty());
    ASSERT_EQ(orders.size(), rewards.size());
    int32_t openByDefault = 0;
    for (const auto& reward : rewards) {
      SCOPED_TRACE(reward.BuildId);
      // The item and chain tables are read for one board id at a time, so each board gets its own
      // manager and no rows carry over from the one before.
      auto tables = std::make_shared<AssetsManager>();
      for (const auto& r : rewards) tables->Merge().MergeRewardConfigs.Set(r.BuildId, std::make_shared<const MergeRewardConfig>(r));
      for (const auto& o : orders) tables->Merge().MergeOpenOrderConfigs.Set(o.BuildId, std::make_shared<const MergeOpenOrder>(o));
      // A failed read ends the whole test, while a board error below is only recorded and the
      // remaining boards still run.
      ASSERT_TRUE(tables->ReadMergeConfig(read("MergeConfig"), reward.BuildId));
      ASSERT_TRUE(tables->ReadMergeExtraReward(read("MergeExtraReward"), reward.BuildId));
      EXPECT_EQ(MergeTableCheck::BoardError(*tables, reward.BuildId), "");
      EXPECT_GT(tables->Merge().MergeExtraRewardInfo->Count(), 0u);  // its own coin chain
      EXPECT_GT(tables->Merge().MergeDiamondRewardInfo->Count(), 0u);  // the shared chains stand ahead of it
    }
    // Counted separately for each scheme, so a default board in one cannot hide its absence in the
    // other.
    for (const auto& o : orders) openByDefault += o.DefaultUnlock ? 1 : 0;
    EXPECT_GE(openByDefault, 1);
  }
}

}  // namespace
}  // namespace mergetabletest
