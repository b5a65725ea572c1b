/*
 * Checks the binary language table by writing records with LanguageTextWriter and reading them
 * back into a TextMap. The bytes open with a four-byte mark and a little-endian version, followed
 * by the records. Damaged input must end in an exception whose type tells a wrong head from a
 * record cut short.
 */
#include "common/i18n/LanguageTextAsset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WorldTest.h"

namespace {

using StagioSDK::BadLanguageTextAsset;
using StagioSDK::EndOfStreamException;
using StagioSDK::LanguageTextAsset;
using StagioSDK::LanguageTextWriter;
using StagioSDK::TextMap;

class LanguageTextAssetTest : public testsupport::WorldTest {};

TEST_F(LanguageTextAssetTest, ReadsWhatTheWriterWrites) {
  LanguageTextWriter w;
  w.Add("Main_button_setsail", "Set sail")
      .Add("", "empty key")
      .Add("NoValue", std::nullopt)
      .Add("EmptyValue", "")
      .Add("Zh", "启航")
      .Add("Twice", "first")
      .AddSkipped(1, 5, 9)  // only its 4-byte head: the next record starts right after
      .Add("Twice", "second");
  TextMap map;
  LanguageTextAsset::Reader(w.Bytes(), map);
  // Eight records give 6 entries: the skipped one leaves none, and the second Twice overwrites the
  // first.
  EXPECT_EQ(map.Count(), 6u);
  EXPECT_EQ(map.At("Main_button_setsail"), "Set sail");
  EXPECT_EQ(map.At(""), "empty key");
  // Presence is asserted first, because a key without a value still has to be in the map.
  ASSERT_TRUE(map.ContainsKey("NoValue"));
  EXPECT_FALSE(map.At("NoValue").has_value());
  EXPECT_EQ(map.At("EmptyValue"), "");
  EXPECT_EQ(map.At("Zh"), "启航");
  EXPECT_EQ(map.At("Twice"), "second");

  const auto& bytes = w.Bytes();
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8), (std::vector<uint8_t>{0x51, 0x4C, 0x54, 0x41, 1, 0, 0, 0}));
}

TEST_F(LanguageTextAssetTest, BadInput) {
  TextMap map;
  LanguageTextWriter v2(2);
  v2.Add("a", "b");
  LanguageTextAsset::Reader(v2.Bytes(), map);
  EXPECT_EQ(map.Count(), 0u);  // version 2 or more: accepted, no records

  std::vector<uint8_t> wrongMagic = {'Q', 'L', 'T', 'B', 1, 0, 0, 0};
  try {
    LanguageTextAsset::Reader(wrongMagic, map);
    FAIL();
  } catch (const BadLanguageTextAsset& e) {
    EXPECT_STREQ(e.what(), "LanguageTextAsset not supported.");
  }
  // Two bytes cannot hold the mark, which counts as a wrong format, not as an early end.
  EXPECT_THROW(LanguageTextAsset::Reader(std::vector<uint8_t>{0x51, 0x4C}, map), BadLanguageTextAsset);

  LanguageTextWriter w;
  w.Add("key", "value");
  std::vector<uint8_t> cut(w.Bytes().begin(), w.Bytes().end() - 2);
  // The head is intact here and the last record lacks its final two bytes.
  EXPECT_THROW(LanguageTextAsset::Reader(cut, map), EndOfStreamException);
  EXPECT_THROW(w.Add(std::string(256, 'k'), "v"), std::invalid_argument);
}

}  // namespace
