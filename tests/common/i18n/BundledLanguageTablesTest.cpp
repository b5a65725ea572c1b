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

// One row holds a key with its text in both languages, so a key cannot be added to one table and
// forgotten in the other. The pointers refer to string literals, which live as long as the
// program, so rows can be copied freely.
struct Text {
  const char* key;
  // A text may hold numbered placeholders such as {0}, which GetFormattedText fills from its
  // arguments. Both languages of a row need the same placeholders, but each may put them where its
  // grammar wants them.
  const char* english;
  // Non-ASCII text sits in plain char literals here, and in the English column too, as in "Pet
  // Café". Their bytes depend on the encoding the compiler uses for narrow strings, so a build
  // with a different one can produce tables that no longer match the files.
  const char* chinese;
};

// The single source for both tests: Generate turns these rows into files, and the reading test
// looks the same rows up through I18n. The list is built on the first call and then shared by
// reference.
const std::vector<Text>& Texts() {
  // Rows are sorted by key, which keeps a duplicate next to its twin and easy to see. A building
  // or employee number has a Des row and a Name row, so a new number needs both: 102001 has
  // BuildingDes_102001 and BuildingName_102001. Different numbers may repeat the same text, as
  // 101031 and 101032 do, because lookup goes by key.
  static const std::vector<Text> texts = {
      {"AreaName_1", "Stern Lounge", "船尾休息区"},
      {"AreaName_2", "Upper Promenade", "上层长廊"},
      {"AreaName_3", "Sky Terrace", "空中露台"},
      {"BuildingDes_101001", "A cosy cabin where a resident pays rent.", "舒适的客舱，住客会支付房租。"},
      {"BuildingDes_101016", "A roomy cabin with a sofa and its own bathroom.", "配有沙发和独立卫浴的宽敞客舱。"},
      {"BuildingDes_101030", "Each level raises the ship's fuel tank.", "每提升一级，船上的油箱容量随之增加。"},
      {"BuildingDes_101031", "The finest rooms aboard for the richest guests.", "为最尊贵的客人准备的顶级套房。"},
      {"BuildingDes_101032", "The finest rooms aboard for the richest guests.", "为最尊贵的客人准备的顶级套房。"},
      {"BuildingDes_102001", "Passengers sit down for a hot meal and pay on the way out.", "乘客坐下享用热餐，离开时结账。"},
      {"BuildingDes_102002", "Fresh juice pressed while the passengers wait.", "现榨果汁，即点即做。"},
      {"BuildingDes_102003", "The film starts as soon as the seats are full.", "座位坐满后电影就会开场。"},
      {"BuildingDes_102004", "Passengers share a meal with their pets.", "乘客和宠物一起用餐。"},
      {"BuildingDes_102005", "Souvenirs picked from the shelves after a word with the clerk.", "向店员咨询后，从货架上挑选纪念品。"},
      {"BuildingDes_102006", "Advice from the clerk, a fitting room and a new outfit.", "店员推荐，试衣间试穿，换上新装。"},
      {"BuildingDes_102007", "A warm bath or a massage by the tubs.", "泡个热水澡或在浴池边按摩。"},
      {"BuildingDes_102008", "Yoga classes and machines with a coach.", "有教练指导的瑜伽课和健身器械。"},
      {"BuildingDes_102009", "Drinks at the bar and a song from the stage.", "吧台小酌，舞台献唱。"},
      {"BuildingDes_102010", "Slot machines, table football and a round of poker.", "老虎机、桌上足球和扑克牌局。"},
      {"BuildingDes_102011", "Passengers help themselves at the counters.", "乘客在餐台前自取餐点。"},
      {"BuildingDes_102012", "Each level raises the ship's water supply.", "每提升一级，船上的供水量随之增加。"},
      {"BuildingDes_102013", "Each level raises the ship's power supply.", "每提升一级，船上的电力随之增加。"},
      {"BuildingDes_102014", "The curtain rises when every seat is taken.", "座无虚席时大幕拉开。"},
      {"BuildingDes_102015", "Bowling, basketball and squash.", "保龄球、篮球和壁球。"},
      {"BuildingDes_102016", "A change of robe, a hot bench and a massage.", "换上浴袍，蒸个桑拿，再做个按摩。"},
      {"BuildingDes_102017", "Steaks and wine served by two waiters.", "两名服务员为您呈上牛排和美酒。"},
      {"BuildingDes_102018", "Fine jewellery shown in the cases upstairs and down.", "楼上楼下的展柜陈列着精美珠宝。"},
      {"BuildingDes_102019", "Room in the lower hold for the ship's cargo.", "底舱中存放货物的空间。"},
      {"BuildingDes_103001", "Somewhere to freshen up between visits.", "游玩间隙整理仪容的地方。"},
      {"BuildingDes_103004", "Answers passengers' questions and keeps the deck running.", "解答乘客的问题，让甲板井然有序。"},
      {"BuildingDes_103006", "Helps the passengers of the upper deck.", "为上层甲板的乘客提供帮助。"},
      {"BuildingDes_103007", "Helps the passengers of the top deck.", "为顶层甲板的乘客提供帮助。"},
      {"BuildingDes_200000", "Passengers gather here for the ship's activities.", "乘客在这里参加船上的活动。"},
      {"BuildingDes_200001", "Seats and telescopes for watching the sea.", "坐下或用望远镜欣赏海景。"},
      {"BuildingName_101001", "Cabin", "客舱"},
      {"BuildingName_101016", "Deluxe Cabin", "豪华客舱"},
      {"BuildingName_101030", "Engine Room", "动力舱"},
      {"BuildingName_101031", "Presidential Suite", "总统套房"},
      {"BuildingName_101032", "Presidential Suite", "总统套房"},
      {"BuildingName_102001", "Restaurant", "餐厅"},
      {"BuildingName_102002", "Juice Bar", "果汁店"},
      {"BuildingName_102003", "Cinema", "电影院"},
      {"BuildingName_102004", "Pet Café", "宠物餐厅"},
      {"BuildingName_102005", "Gift Shop", "礼品店"},
      {"BuildingName_102006", "Clothing Store", "服装店"},
      {"BuildingName_102007", "Hydrotherapy Spa", "水疗馆"},
      {"BuildingName_102008", "Gym", "健身房"},
      {"BuildingName_102009", "Pub", "酒吧"},
      {"BuildingName_102010", "Entertainment Centre", "娱乐中心"},
      {"BuildingName_102011", "Buffet", "自助餐厅"},
      {"BuildingName_102012", "Water Room", "水房"},
      {"BuildingName_102013", "Power Room", "配电室"},
      {"BuildingName_102014", "Opera House", "歌剧院"},
      {"BuildingName_102015", "Arena", "竞技馆"},
      {"BuildingName_102016", "Sauna", "桑拿房"},
      {"BuildingName_102017", "Western Restaurant", "西餐厅"},
      {"BuildingName_102018", "Jewellery Store", "珠宝店"},
      {"BuildingName_102019", "Freight Hold", "货舱"},
      {"BuildingName_103001", "Restroom", "洗手间"},
      {"BuildingName_103004", "Information Desk", "问询台"},
      {"BuildingName_103006", "Service Centre", "服务中心"},
      {"BuildingName_103007", "Service Centre", "服务中心"},
      {"BuildingName_200000", "Foredeck", "前甲板"},
      {"BuildingName_200001", "Observation Deck", "观景台"},
      {"EmployeeDes_300101", "Takes orders and carries dishes to the tables.", "负责点餐并把菜品送到餐桌。"},
      {"EmployeeDes_300102", "Cooks every dish that is ordered.", "烹制每一道点好的菜。"},
      {"EmployeeDes_300103", "Takes the passengers' payments at the counter.", "在柜台为乘客结账。"},
      {"EmployeeDes_300104", "Keeps the staff at work and raises the takings.", "督促员工工作并提升营业收入。"},
      {"EmployeeDes_300201", "Welcomes the passengers and gives them advice.", "接待乘客并提供建议。"},
      {"EmployeeDes_300202", "Takes the passengers' payments at the counter.", "在柜台为乘客结账。"},
      {"EmployeeDes_300301", "Welcomes the passengers and gives them advice.", "接待乘客并提供建议。"},
      {"EmployeeDes_300302", "Keeps the tables and seats clean.", "保持桌椅整洁。"},
      {"EmployeeDes_300401", "Takes orders and carries dishes to the tables.", "负责点餐并把菜品送到餐桌。"},
      {"EmployeeDes_300402", "Sings for the guests at the bar.", "为吧台的客人献唱。"},
      {"EmployeeDes_300501", "Leads the classes and helps at the machines.", "带领课程并在器械旁指导。"},
      {"EmployeeDes_300502", "Keeps the staff at work and raises the takings.", "督促员工工作并提升营业收入。"},
      {"EmployeeDes_300601", "Welcomes the passengers and gives them advice.", "接待乘客并提供建议。"},
      {"EmployeeDes_300701", "Welcomes the passengers and gives them advice.", "接待乘客并提供建议。"},
      {"EmployeeDes_300801", "Welcomes the passengers and gives them advice.", "接待乘客并提供建议。"},
      {"EmployeeDes_301101", "Takes the passengers' payments at the counter.", "在柜台为乘客结账。"},
      {"EmployeeDes_301102", "Keeps the tables and seats clean.", "保持桌椅整洁。"},
      {"EmployeeDes_301201", "Takes orders and carries dishes to the tables.", "负责点餐并把菜品送到餐桌。"},
      {"EmployeeDes_301202", "Cooks every dish that is ordered.", "烹制每一道点好的菜。"},
      {"EmployeeDes_301203", "Takes the passengers' payments at the counter.", "在柜台为乘客结账。"},
      {"EmployeeDes_301601", "Plays the piano through every show.", "每场演出都为观众弹奏钢琴。"},
      {"EmployeeDes_301701", "Deals the cards at the poker table.", "在扑克桌上发牌。"},
      {"EmployeeDes_301801", "Gives the passengers a massage on the beds.", "在按摩床上为乘客按摩。"},
      {"EmployeeDes_301802", "Gives the passengers a massage on the beds.", "在按摩床上为乘客按摩。"},
      {"EmployeeDes_301901", "Takes orders and carries dishes to the tables.", "负责点餐并把菜品送到餐桌。"},
      {"EmployeeDes_301902", "Takes orders and carries dishes to the tables.", "负责点餐并把菜品送到餐桌。"},
      {"EmployeeDes_301903", "Cooks every dish that is ordered.", "烹制每一道点好的菜。"},
      {"EmployeeDes_301904", "Takes the passengers' payments at the counter.", "在柜台为乘客结账。"},
      {"EmployeeDes_310101", "Checks the consoles of the lower hold.", "检查底舱的各个控制台。"},
      {"EmployeeDes_310201", "Checks the consoles of the lower hold.", "检查底舱的各个控制台。"},
      {"EmployeeDes_310301", "Checks the consoles of the lower hold.", "检查底舱的各个控制台。"},
      {"EmployeeDes_320401", "Welcomes the passengers and gives them advice.", "接待乘客并提供建议。"},
      {"EmployeeDes_321101", "Welcomes the passengers and gives them advice.", "接待乘客并提供建议。"},
      {"EmployeeDes_322001", "Welcomes the passengers and gives them advice.", "接待乘客并提供建议。"},
      {"EmployeeName_300101", "Waiter", "服务员"},
      {"EmployeeName_300102", "Chef", "厨师"},
      {"EmployeeName_300103", "Cashier", "收银员"},
      {"EmployeeName_300104", "Manager", "经理"},
      {"EmployeeName_300201", "Sales Clerk", "店员"},
      {"EmployeeName_300202", "Cashier", "收银员"},
      {"EmployeeName_300301", "Sales Clerk", "店员"},
      {"EmployeeName_300302", "Cleaner", "清洁工"},
      {"EmployeeName_300401", "Waiter", "服务员"},
      {"EmployeeName_300402", "Singer", "歌手"},
      {"EmployeeName_300501", "Coach", "教练"},
      {"EmployeeName_300502", "Manager", "经理"},
      {"EmployeeName_300601", "Sales Clerk", "店员"},
      {"EmployeeName_300701", "Sales Clerk", "店员"},
      {"EmployeeName_300801", "Sales Clerk", "店员"},
      {"EmployeeName_301101", "Cashier", "收银员"},
      {"EmployeeName_301102", "Cleaner", "清洁工"},
      {"EmployeeName_301201", "Waiter", "服务员"},
      {"EmployeeName_301202", "Chef", "厨师"},
      {"EmployeeName_301203", "Cashier", "收银员"},
      {"EmployeeName_301601", "Pianist", "钢琴师"},
      {"EmployeeName_301701", "Dealer", "荷官"},
      {"EmployeeName_301801", "Masseur", "按摩师"},
      {"EmployeeName_301802", "Masseur", "按摩师"},
      {"EmployeeName_301901", "Waiter", "服务员"},
      {"EmployeeName_301902", "Waiter", "服务员"},
      {"EmployeeName_301903", "Chef", "厨师"},
      {"EmployeeName_301904", "Cashier", "收银员"},
      {"EmployeeName_310101", "Engineer", "工程师"},
      {"EmployeeName_310201", "Engineer", "工程师"},
      {"EmployeeName_310301", "Engineer", "工程师"},
      {"EmployeeName_320401", "Sales Clerk", "店员"},
      {"EmployeeName_321101", "Sales Clerk", "店员"},
      {"EmployeeName_322001", "Sales Clerk", "店员"},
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

// A file held in memory: its name without a folder, and its complete content. The same object
// serves for writing the file and for comparing it afterwards.
struct BundledFile {
  std::string name;
  std::vector<uint8_t> bytes;
};

// Builds the expected content of the three files purely from the texts, without touching the disk.
// The result depends on nothing but the rows and the writer, so a difference from the stored files
// means that a text, the format or a file has changed.
std::vector<BundledFile> Generate() {
  LanguageTextWriter index, english, chinese;
  // The index is written in the same format as the tables. Its keys are the names of the table
  // files returned below, and its values are the names the languages show for themselves, so
  // "ChineseSimplified" leads to "简体中文".
  index.Add("English", "English").Add("ChineseSimplified", "简体中文");
  // Filling both tables in one pass gives them the same keys in the same order.
  for (const Text& t : Texts()) {
    english.Add(t.key, t.english);
    chinese.Add(t.key, t.chinese);
  }
  // A further language needs a column in Text, a writer, an index entry and a file in this list,
  // and it changes the language count that the reading test expects.
  return {{"i18n", index.Bytes()}, {"English", english.Bytes()}, {"ChineseSimplified", chinese.Bytes()}};
}

// Writing and comparing both go through this path, so a regeneration replaces the very files that
// the test then checks.
std::filesystem::path Folder() { return std::filesystem::path(testsupport::BundledAssetsDir()) / "addressables" / "StagioI18n"; }

// Returns an empty vector when the file is missing, since a stream that failed to open yields no
// characters. The caller then reports a mismatch under the file's name instead of stopping on an
// exception.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as they are on platforms that would translate line endings.
  std::ifstream in(path, std::ios::binary);
  // istreambuf_iterator reads raw characters, while istream_iterator would skip bytes that look
  // like white space. The empty braces make the end iterator.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class BundledLanguageTablesTest : public testsupport::WorldTest {};

// Normally this just compares and leaves the disk alone. In writing mode it first replaces the
// files and then runs the same comparison, so a regeneration also proves that the new bytes can be
// read back from disk.
TEST_F(BundledLanguageTablesTest, FilesMatchTheirTexts) {
  const auto files = Generate();
  // The variable's presence is what counts, not its value: setting it to 0 also switches writing
  // on, and it has to be unset to switch writing off.
  if (std::getenv("MAROVIA_WRITE_LANGUAGE_TABLES")) {
    // An output stream does not create missing folders, so they are made first. Folders that
    // already exist are no error.
    std::filesystem::create_directories(Folder());
    for (const auto& f : files) {
      // The new content goes to a temporary file in the same folder, for example English.tmp for
      // English. Staying in one folder keeps both names on one file system, which the rename below
      // needs.
      const auto temp = Folder() / (f.name + ".tmp");
      {
        // The inner block ends the stream's life, and with it flushes and closes the file, before
        // the rename. Truncating clears what an interrupted run may have left under the temporary
        // name.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
        // A failed assertion leaves the test at this point, so the rename is not reached and the
        // old file keeps its content.
        ASSERT_TRUE(out.good()) << temp;
      }
      // Renaming replaces an existing file in one step on POSIX systems, so a reader sees either
      // the old table or the new one and not a half-written mixture.
      std::filesystem::rename(temp, Folder() / f.name);
    }
  }
  // Uses EXPECT, so one run names all the stale files and does not stop at the first.
  for (const auto& f : files) EXPECT_EQ(ReadFile(Folder() / f.name), f.bytes) << f.name << " is stale: regenerate it";
}

// Complements the byte comparison by loading the tables through the same I18n class the game uses.
// Matching bytes show that the files are current; this shows that the index leads to both tables
// and that their keys can be found.
TEST_F(BundledLanguageTablesTest, GameReadsBothLanguages) {
  using StagioSDK::I18n;
  using StagioSDK::SystemLanguageExtend;
  // Starting in Chinese makes the later change to English a real switch, so the test covers
  // loading a table at start and changing to another one afterwards.
  I18n::Init(SystemLanguageExtend::ChineseSimplified());
  auto& i18n = I18n::Instance();
  EXPECT_EQ(i18n.Item("Main_button_setsail"), "启航");
  const auto& holder = StagioSDK::ResourcesTextHolder::Instance();
  // The two languages come from the two index entries, so this count moves with them. It is an
  // ASSERT because the lookup that follows relies on the languages being there.
  ASSERT_EQ(holder.Languages().size(), 2u);
  // Display names are filed under the language's Flag(), and the value is the text that Generate
  // put in the index.
  EXPECT_EQ(holder.DisplayLanguages().At(SystemLanguageExtend::ChineseSimplified().Flag()), "简体中文");
  i18n.SetCurrentLanguageExtend(SystemLanguageExtend::English());
  // Looks up the whole English column. A key entered twice with different English texts would fail
  // here, because one key can give back just one of them. The Chinese column is sampled by single
  // texts instead.
  for (const Text& t : Texts()) EXPECT_EQ(i18n.Item(t.key), t.english) << t.key;
  // The hull pop-up's level line fills in the levels left.
  EXPECT_EQ(i18n.GetFormattedText("Upgrade_des_hull", sys::MakeArgs(2)), "2 more levels until the hull evolves");
  // Switching back shows that the format string follows the current language. With the argument 2,
  // "再{0}级" becomes "再2级", with the number inside the sentence, whereas the English text starts
  // with it.
  i18n.SetCurrentLanguageExtend(SystemLanguageExtend::ChineseSimplified());
  EXPECT_EQ(i18n.GetFormattedText("Upgrade_des_hull", sys::MakeArgs(2)), "再升2级，船体即可进化");
}

}  // namespace
