// The bundled language index and tables (assets/addressables/StagioI18n/) are written from the
// texts below. After changing a text, regenerate them with
//   MAROVIA_WRITE_LANGUAGE_TABLES=1 build/<dir>/tests/common_tests --gtest_filter='BundledLanguageTables*'
// and the same test then checks that the files match.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/i18n/I18n.h"
#include "common/i18n/LanguageTextAsset.h"
#include "support/WorldTest.h"

namespace {

using StagioSDK::LanguageTextWriter;

struct Text {
  const char* key;
  const char* english;
  const char* chinese;
};

const std::vector<Text>& Texts() {
  static const std::vector<Text> texts = {
      {"Main_button_setsail", "Set Sail", "启航"},
      {"Merge_des_key", "Merge keys open new rounds of the merge boards.", "合成钥匙可以开启合成棋盘的新一轮。"},
      {"PortName_500000", "Port Marovia", "马洛维亚港"},
      {"Setting_language_Multilingual", "Language", "语言"},
      {"Shop_des_tips", "No video is available right now. Please try again later.", "暂无可播放的视频，请稍后再试。"},
      {"Task_des_missioncompleted", "Mission completed!", "任务完成！"},
      {"Tips_des_001", "Upgrade cabins to earn more from every voyage.", "升级客舱，每次航行都能赚得更多。"},
      {"Tips_des_002", "Hire staff to keep your passengers happy.", "雇用员工，让乘客保持愉快。"},
      {"Tips_des_003", "Visit new ports to meet new kinds of passengers.", "探访新港口，结识新的乘客。"},
      {"Tips_des_004", "Fuel costs less in port than at sea.", "在港口加油比在海上更便宜。"},
      {"Tips_des_005", "Special visitors bring extra rewards.", "特别访客会带来额外奖励。"},
      {"Tips_des_006", "Finish daily tasks to earn diamonds.", "完成每日任务可获得钻石。"},
      {"Tips_des_007", "Raise the ship's level to unlock new decks.", "提升船只等级以解锁新的甲板。"},
      {"Tips_des_008", "Limited-time events change every few days.", "限时活动每隔几天更换一次。"},
      {"Upgrade_des_hull", "{0} more levels until the hull evolves", "再升{0}级，船体即可进化"},
  };
  return texts;
}

struct BundledFile {
  std::string name;
  std::vector<uint8_t> bytes;
};

std::vector<BundledFile> Generate() {
  LanguageTextWriter index, english, chinese;
  index.Add("English", "English").Add("ChineseSimplified", "简体中文");
  for (const Text& t : Texts()) {
    english.Add(t.key, t.english);
    chinese.Add(t.key, t.chinese);
  }
  return {{"i18n", index.Bytes()}, {"English", english.Bytes()}, {"ChineseSimplified", chinese.Bytes()}};
}

std::filesystem::path Folder() { return std::filesystem::path(testsupport::BundledAssetsDir()) / "addressables" / "StagioI18n"; }

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class BundledLanguageTablesTest : public testsupport::WorldTest {};

TEST_F(BundledLanguageTablesTest, FilesMatchTheirTexts) {
  const auto files = Generate();
  if (std::getenv("MAROVIA_WRITE_LANGUAGE_TABLES")) {
    std::filesystem::create_directories(Folder());
    for (const auto& f : files) {
      const auto temp = Folder() / (f.name + ".tmp");
      {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
        ASSERT_TRUE(out.good()) << temp;
      }
      std::filesystem::rename(temp, Folder() / f.name);
    }
  }
  for (const auto& f : files) EXPECT_EQ(ReadFile(Folder() / f.name), f.bytes) << f.name << " is stale: regenerate it";
}

TEST_F(BundledLanguageTablesTest, GameReadsBothLanguages) {
  using StagioSDK::I18n;
  using StagioSDK::SystemLanguageExtend;
  I18n::Init(SystemLanguageExtend::ChineseSimplified());
  auto& i18n = I18n::Instance();
  EXPECT_EQ(i18n.Item("Main_button_setsail"), "启航");
  const auto& holder = StagioSDK::ResourcesTextHolder::Instance();
  ASSERT_EQ(holder.Languages().size(), 2u);
  EXPECT_EQ(holder.DisplayLanguages().At(SystemLanguageExtend::ChineseSimplified().Flag()), "简体中文");
  i18n.SetCurrentLanguageExtend(SystemLanguageExtend::English());
  for (const Text& t : Texts()) EXPECT_EQ(i18n.Item(t.key), t.english) << t.key;
  // The hull pop-up's level line fills in the levels left.
  EXPECT_EQ(i18n.GetFormattedText("Upgrade_des_hull", sys::MakeArgs(2)), "2 more levels until the hull evolves");
  i18n.SetCurrentLanguageExtend(SystemLanguageExtend::ChineseSimplified());
  EXPECT_EQ(i18n.GetFormattedText("Upgrade_des_hull", sys::MakeArgs(2)), "再升2级，船体即可进化");
}

}  // namespace
