// The tester tools' records: the tester settings kept in the preferences (defaults, parsed,
// unreadable, saved), the distance typed in the panel, and the vibration tuning record with its
// coin-fly parameters.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/records/SavedRecords.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/json/JsonUtils.h"
#include "online/settings/ModifierExecutor.h"
#include "online/tester/ModifierPanel.h"
#include "online/tester/VibrationData.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

namespace mc = MaroviaCommon;

// Checks how the tester records turn into text and back, and what becomes of input that can't be
// read. The settings tests go through the preferences with ModifierExecutor, which loads its
// record once and then keeps handing out the same object, so a new executor stands in for a
// restart. The other tests call the parsing and JSON functions directly. A recurring rule is that
// bad input gives a fixed fallback (the defaults, zero or an empty list) and no error.
class TesterRecordsTest : public testsupport::WorldTest {};

TEST_F(TesterRecordsTest, TheTesterSettingsAreTheDefaultsUntilARecordIsStored) {
  struct Case {
    const char* what;
    const char* stored;  // null: nothing stored
    int32_t speed;
    mc::ActivityId activity;
    float distance;
    bool mergeTest;
  };
  // The first four rows share the same expected defaults, so unreadable text must behave exactly
  // like no text. The last row changes every field compared here, and its activity is stored as
  // the number 4.
  const Case cases[] = {
      {"nothing stored", nullptr, 1, mc::ActivityId::GridBasedGame, 1.4f, false},
      {"empty text", "", 1, mc::ActivityId::GridBasedGame, 1.4f, false},
      {"not JSON", "{speed", 1, mc::ActivityId::GridBasedGame, 1.4f, false},
      {"a wrong type", "{\"GameSpeed\":\"fast\"}", 1, mc::ActivityId::GridBasedGame, 1.4f, false},
      {"a stored record", "{\"GameSpeed\":10,\"MinDisMoved\":2.5,\"ActivityId\":4,\"MergeTest\":true}", 10,
       mc::ActivityId::Leaderboard, 2.5f, true},
  };
  for (const Case& c : cases) {
    testsupport::ResetWorld();
    if (c.stored) engine::PlayerPrefs::SetString(ModifierInfo::SaveKey, c.stored);
    // A fresh executor for each case, created after the text is stored, because one that has
    // already loaded would keep its earlier record.
    ModifierExecutor executor;
    const auto& info = executor.ModifierInfo();
    ASSERT_NE(info, nullptr) << c.what;
    EXPECT_EQ(info->GameSpeed, c.speed) << c.what;
    EXPECT_EQ(info->ActivityId, c.activity) << c.what;
    EXPECT_FLOAT_EQ(info->MinDisMoved, c.distance) << c.what;
    EXPECT_EQ(info->MergeTest, c.mergeTest) << c.what;
    // None of the cases stores these flags, so they must be false even beside a stored record: a
    // key left out keeps its default.
    EXPECT_FALSE(info->NoIncentiveAd || info->NoInterstitialAd || info->StorePay || info->LvUpAndRewardAnimSpeedUp ||
                 info->DisableAssetPackBgDownload || info->IsChristmasServerProduction)
        << c.what;
  }
}

TEST_F(TesterRecordsTest, TheTesterSettingsAreLoadedOnceAndSavedAsCompactJson) {
  ModifierExecutor executor;
  const auto first = executor.ModifierInfo();
  // The edit goes through the shared pointer straight into the executor's record, which is why
  // SaveModifierInfo needs no argument.
  first->GameSpeed = 3;
  first->ActivityId = mc::ActivityId::JigsawPuzzle;
  executor.SaveModifierInfo();
  EXPECT_EQ(executor.ModifierInfo(), first);
  // Compared as whole text, which fixes the key order, the short form 1.4 for the float and the
  // activity written as the number 5.
  EXPECT_EQ(engine::PlayerPrefs::GetString(ModifierInfo::SaveKey),
            "{\"NoIncentiveAd\":false,\"NoInterstitialAd\":false,\"GameSpeed\":3,\"StorePay\":false,\"MinDisMoved\":1.4,"
            "\"ActivityId\":5,\"LvUpAndRewardAnimSpeedUp\":false,\"DisableAssetPackBgDownload\":false,\"MergeTest\":false,"
            "\"IsChristmasServerProduction\":false}");
  // Has nothing in memory yet, so these values can only come from the saved text.
  ModifierExecutor next;
  EXPECT_EQ(next.ModifierInfo()->GameSpeed, 3);
  EXPECT_EQ(next.ModifierInfo()->ActivityId, mc::ActivityId::JigsawPuzzle);
}

TEST_F(TesterRecordsTest, ADistanceIsReadTheInvariantWayAndAnythingElseIsZero) {
  struct Case {
    const char* text;
    float value;
  };
  // Outer spaces, signs and exponents are accepted. A comma is no decimal mark, so "1,5" gives 0
  // and neither 1 nor 1.5. 1e39 lies above the largest float, about 3.4e38, and counts as
  // unreadable, as do "nan" and "inf".
  const Case cases[] = {
      {"1.4", 1.4f},    {" 2.5 ", 2.5f},  {"-1.5e1", -15.0f}, {"+3", 3.0f}, {"1,5", 0.0f},
      {"abc", 0.0f},    {"", 0.0f},       {"1e39", 0.0f},     {"nan", 0.0f}, {"inf", 0.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ModifierPanel::ParseDistance(c.text), c.value) << "'" << c.text << "'";
  EXPECT_EQ(ModifierPanel::DistanceText(1.4f), "1.4");
  EXPECT_EQ(ModifierPanel::DistanceText(0.0f), "0");
}

TEST_F(TesterRecordsTest, TheCoinTextGivesItsWholeNumbersOrNothing) {
  struct Case {
    const char* text;
    std::vector<int32_t> values;
  };
  // Spaces are dropped even inside a number, so " 2 0,1" reads as 20 and 1. One bad or empty part
  // discards the whole list: "20, x, 5" gives nothing, not 20 and 5.
  const Case cases[] = {
      {"20, 1, 5, 9", {20, 1, 5, 9}},
      {"20 , 1 , 5 , 9", {20, 1, 5, 9}},
      {" 2 0,1", {20, 1}},
      {"20, x, 5", {}},
      {"20,,5", {}},
      {"", {}},
      {"1.5", {}},
  };
  for (const Case& c : cases) {
    VibrationData data;
    data.CoinAnimParamStr = c.text;
    EXPECT_EQ(data.CoinAnimParam(), c.values) << "'" << c.text << "'";
  }
}

TEST_F(TesterRecordsTest, TheVibrationRecordWritesItsCoinParametersLastAndReadsPastThem) {
  VibrationData data;
  EXPECT_EQ(sys::ToJsonString(data),
            "{\"VibrationType\":14,\"Custom\":400,\"Pattern\":\"0, 50, 50, 50\",\"CoinAnimParamStr\":\"20, 1, 5, 9\","
            "\"CoinAnimParam\":[20,1,5,9]}");
  data.CoinAnimParamStr = "20, x";
  // Text that can't be parsed is still written as typed, next to an empty list, so the tester's
  // input is not lost.
  EXPECT_NE(sys::ToJsonString(data).find("\"CoinAnimParamStr\":\"20, x\",\"CoinAnimParam\":[]"), std::string::npos);

  // The text and the list disagree on purpose. The list is derived from the text, so the stored 7
  // is ignored and the result is 1.
  const auto read = Vosk::JsonUtils::ToObject<std::shared_ptr<VibrationData>>(
      std::string("{\"VibrationType\":13,\"Custom\":250,\"Pattern\":\"0, 10\",\"CoinAnimParamStr\":\"1\",\"CoinAnimParam\":[7]}"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->VibrationType, VibrationType::Custom);
  EXPECT_EQ(read->Custom, 250);
  EXPECT_EQ(read->CoinAnimParam(), std::vector<int32_t>{1});
}

}  // namespace
}  // namespace Marovia
