// Row cases of the goods, offers, small rewards, events and collections.
#include <vector>

#include "data/config/records/ConfigRowCase.h"
#include "data/config/records/CollectionConfigRecords.h"
#include "data/config/records/EventConfigRecords.h"
#include "data/config/records/GoodsConfigRecords.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/config/records/RewardConfigRecords.h"

namespace {

using namespace Marovia;
using configrows::Row;
using configrows::RowCase;

// Pairs configuration record types with sample JSON rows and feeds them to two parameterised
// suites whose test bodies are in ConfigRowParseTest.cpp. Row<T> ties a text to the record type T,
// so the generic tests can read the text into T, write it back and ask for T's defaults. Some
// entries carry a second text, which is the same row with enumeration values spelled as names. The
// parse suite works from the first text alone, while the enum suite reads both texts and expects
// equal rows.
std::vector<RowCase> OfferRowCases() {
  // The first text of an entry has to hold all fields of its record in declaration order, because
  // the round trip compares the written row with the input; a key left out here would still be
  // written back and break the equality. A second text may differ from the first only in how
  // enumerations are spelled: in GoodsConfig, GoodsType 0 becomes "coin" and CostType 2 becomes
  // "InApp". A number has meaning only within its own enumeration, so GiftConfig pairs 7 with
  // "gift_boatman_b" in Type but with "DIYShin" inside Infos.
  return {
      // Goods and offers.
      Row<GoodsConfig>(
          "GoodsConfig",
          R"({"id":"coin_1","Iosid":"ios_1","ChinaIosName":"Coins","ChinaIosid":"cn_coin_1","GoodsType":0,"GoodsTypeNumber":1,
              "Value":500,"CostType":2,"Price":0.5,"ChinaIosPrice":6.0,"Off":20,"Subscript":"hot","Descr":"Goods_d","Icon":"ic"})",
          R"({"id":"coin_1","Iosid":"ios_1","ChinaIosName":"Coins","ChinaIosid":"cn_coin_1","GoodsType":"coin","GoodsTypeNumber":1,
              "Value":500,"CostType":"InApp","Price":0.5,"ChinaIosPrice":6.0,"Off":20,"Subscript":"hot","Descr":"Goods_d","Icon":"ic"})"),
      Row<GiftConfig>(
          "GiftConfig",
          R"({"Id":"gift_a","Iosid":"ios","ChinaId":"cn_gift_a","ChinaIosName":"Gift","Type":7,"CostType":2,"VirtualPrice":9,
              "Price":4.5,"ChinaIosPrice":30.0,"Off":50,"Quota":1,
              "Infos":[{"GoodsType":7,"GoodsValue":1,"GoodsId":2,"GiftId":"g","ChinaGiftId":"cg","FacilitiesId":"Wall","OrderId":3}]})",
          R"({"Id":"gift_a","Iosid":"ios","ChinaId":"cn_gift_a","ChinaIosName":"Gift","Type":"gift_boatman_b","CostType":"InApp",
              "VirtualPrice":9,"Price":4.5,"ChinaIosPrice":30.0,"Off":50,"Quota":1,
              "Infos":[{"GoodsType":"DIYShin","GoodsValue":1,"GoodsId":2,"GiftId":"g","ChinaGiftId":"cg","FacilitiesId":"Wall","OrderId":3}]})"),
      Row<SelectableConfig>(
          "SelectableConfig",
          R"({"Id":1,"Iosid":"ios","ChinaInappId":"","ChinaIosName":"Sel","Type":5,"CostType":2,"InappId":"sel_1","Price":2.5,
              "ChinaIosPrice":12.0,"Off":10,"Homebu":3,"OptionalQuantity":2,"Infos":[{"GoodsType":1,"GoodsValue":50,"Recruit":true}]})",
          R"({"Id":1,"Iosid":"ios","ChinaInappId":"","ChinaIosName":"Sel","Type":"Gift_Limitedtime","CostType":"InApp",
              "InappId":"sel_1","Price":2.5,"ChinaIosPrice":12.0,"Off":10,"Homebu":3,"OptionalQuantity":2,
              "Infos":[{"GoodsType":"diamond","GoodsValue":50,"Recruit":true}]})"),
      Row<DailyConfig>("DailyConfig",
                       R"({"ID":3,"Iosid":"ios","ExpDemand":100,"Infos":[{"GoodsType":2,"GoodsValue":10,"GoodsId":0}]})"),
      Row<EndlessGiftConfig>(
          "EndlessGiftConfig",
          R"({"Id":4,"InappId":"end_4","Iosid":"ios","ChinaInappId":"cn_end_4","ChinaIosName":"End","CostType":1,"Price":1.5,
              "ChinaIosPrice":6.0,"Off":0,"Infos":[{"GoodsType":0,"GoodsValue":2.5,"FacilitiesId":"","OrderId":0}]})"),
      Row<PiggyBankConfig>(
          "PiggyBankConfig",
          R"({"Id":"pig","Iosid":"ios","ChinaId":"","ChinaIosName":"Pig","Type":15,"CostType":2,"VirtualPrice":1.5,"Price":3.5,
              "ChinaIosPrice":18.0,"Off":0.5,"Quota":1,"GoodsType":1,"GoodsValue1":100,"GoodsValue2":500,"Proportion":0.25,
              "PayID":""})",
          R"({"Id":"pig","Iosid":"ios","ChinaId":"","ChinaIosName":"Pig","Type":"gift_Saving","CostType":"InApp",
              "VirtualPrice":1.5,"Price":3.5,"ChinaIosPrice":18.0,"Off":0.5,"Quota":1,"GoodsType":"diamond","GoodsValue1":100,
              "GoodsValue2":500,"Proportion":0.25,"PayID":""})"),
      Row<GiftTimeConfig>("GiftTimeConfig", R"({"Type":17,"LimitedTime":3600,"RefreshTime":60,"CDTime":7200})",
                          R"({"Type":"gift_DiamondTimelimited","LimitedTime":3600,"RefreshTime":60,"CDTime":7200})"),
      Row<GiftLimitationConfig>(
          "GiftLimitationConfig",
          R"({"Type":18,"Level":5,"Task":1003,"DailyPlayTime":1,"PlayTimeLast3Days":2,"NonPurchaseDuration":3,
              "PurchaseCountRange":[0,2],"PaymentAmountRange":[1,9],"Group":4,
              "Infos":[{"NumberId":1,"Id":"emp_1","ChinaId":"cn_emp_1","TimeLimited":60,"Interval":30}]})"),
      Row<PassCardConfig>(
          "PassCardConfig",
          R"({"Id":2,"CostType":2,"InappId":"pass_vip","Iosid":"ios","ChinaInappId":"","ChinaIosName":"Vip","Price":9.5,
              "ChinaIosPrice":68.0,"Off":0,"Value":3,
              "Infos":[{"GiftBagId":1,"Level":2,"GoodsType":1,"GoodsValue":50,"FacilitiesId":"","OrderId":0}]})",
          R"({"Id":"VipCard","CostType":2,"InappId":"pass_vip","Iosid":"ios","ChinaInappId":"","ChinaIosName":"Vip","Price":9.5,
              "ChinaIosPrice":68.0,"Off":0,"Value":3,
              "Infos":[{"GiftBagId":1,"Level":2,"GoodsType":1,"GoodsValue":50,"FacilitiesId":"","OrderId":0}]})"),
      Row<OfflineLvUpConfig>(
          "OfflineLvUpConfig",
          R"({"AssistantId":600002,"Duration":120,"Reward":3,"Coefficient":1.5,"Id":"off_2","ChinaId":"cn_off_2",
              "ChinaIosName":"Off","CostType":2,"Price":2.5,"ChinaIosPrice":12.0,"Level":2,"PostKey":"Post_2",
              "NameKey":"VisitorName_400047","PayID":""})",
          R"({"AssistantId":"VisitorName_400047","Duration":120,"Reward":3,"Coefficient":1.5,"Id":"off_2","ChinaId":"cn_off_2",
              "ChinaIosName":"Off","CostType":"InApp","Price":2.5,"ChinaIosPrice":12.0,"Level":2,"PostKey":"Post_2",
              "NameKey":"VisitorName_400047","PayID":""})"),
      // Small reward tables.
      Row<ReturnConfig>("ReturnConfig", R"({"Level":10,"Diamond":50})"),
      Row<SocialMediaConfig>("SocialMediaConfig", R"({"ID":1,"Title":"Fb","Url":"https://example.org/page","Diamond":20})",
                             R"({"ID":"Facebook","Title":"Fb","Url":"https://example.org/page","Diamond":20})"),
      Row<WheelConfig>("WheelConfig",
                       R"({"PoolID":1,"Rate":3,"Infos":[{"TypeId":0,"CoinCost":2,"Weight":10,"Icon":"w_coin","Order":1}]})"),
      Row<SignConfig>("SignConfig", R"({"PeriodID":1,"Infos":[{"Id":7,"Enable":true}]})"),
      Row<GiftBag>("GiftBag", R"({"GiftBagId":7,"Icon":"bag","Des":"Bag_d","Infos":[{"Type":10,"num":1,"Skin":0,"Role":400001}]})",
                   R"({"GiftBagId":7,"Icon":"bag","Des":"Bag_d","Infos":[{"Type":"Visitor","num":1,"Skin":0,"Role":"Model"}]})"),
      Row<HeadSculptureConfig>(
          "HeadSculptureConfig",
          R"({"Id":3,"MaroviaIcon":"head_3","IconQuality":2,"IconType":1,"IconDes":"Head_d","isDefaultUnlock":false})",
          R"({"Id":"Personal_000003","MaroviaIcon":"head_3","IconQuality":2,"IconType":1,"IconDes":"Head_d","isDefaultUnlock":false})"),
      Row<QuestionnaireConfig>(
          "QuestionnaireConfig",
          R"({"Problem":1,"DesText":"Q_1","OptionText":"A|B","QuestionNumber":1,"NextProblem":[2,3]})"),
      // Events and collections.
      Row<EventControlConfig>(
          "EventControlConfig",
          R"({"Group":2,"Events":[{"Id":31,"GuestGameType":1,"EventType":31,"EventCloseTime":60,"Weight":5,"MaxCount":2,
              "Duration":30.5,"RoleTypes":[400001],"BuildTypes":[1],"CoinReward":[1.5,2.5],"DiamondReward":[1,2],
              "CertificateReward":[1,3],"InvestReward":[4],"BubbleDes":"Bubble","Hp":1,"SecAtk":2,"ClickAtk":3,
              "ClickRate":0.5,"ClickMax":4,"CoinInterval":5,"EachCoin":1.5,"ClickCoin":0.25,"EventTexture":"ev_tex",
              "GameMultply":[1.0,2.0,3.0],"RewardMultiplier":2.0}]})",
          R"({"Group":"FindTreasure","Events":[{"Id":31,"GuestGameType":"FindGoods","EventType":"QuanJiShouTao",
              "EventCloseTime":60,"Weight":5,"MaxCount":2,"Duration":30.5,"RoleTypes":["Model"],"BuildTypes":[1],
              "CoinReward":[1.5,2.5],"DiamondReward":[1,2],"CertificateReward":[1,3],"InvestReward":[4],
              "BubbleDes":"Bubble","Hp":1,"SecAtk":2,"ClickAtk":3,"ClickRate":0.5,"ClickMax":4,"CoinInterval":5,
              "EachCoin":1.5,"ClickCoin":0.25,"EventTexture":"ev_tex","GameMultply":[1.0,2.0,3.0],"RewardMultiplier":2.0}]})"),
      Row<EventCollectionConfig>(
          "EventCollectionConfig",
          R"({"Id":1,"EventType":11,"Level":2,"NameKey":"Ev_n","EventIcon":"ev_i","DesKey":"Ev_d","GoodsType":1,"GoodsValue":5})",
          R"({"Id":1,"EventType":"Whale","Level":2,"NameKey":"Ev_n","EventIcon":"ev_i","DesKey":"Ev_d","GoodsType":"diamond",
              "GoodsValue":5})"),
      Row<PortCollectionConfig>(
          "PortCollectionConfig",
          R"({"Id":500003,"Level":3,"NameKey":"Port_n","PortTexture":"pt","PortIcon":"pi","DesKey":"Port_d","Reward":300})",
          R"({"Id":"Melbourne","Level":3,"NameKey":"Port_n","PortTexture":"pt","PortIcon":"pi","DesKey":"Port_d","Reward":300})"),
      Row<FindGoodsCollectionConfig>(
          "FindGoodsCollectionConfig",
          R"({"Id":2,"EventType":15,"Level":1,"NameKey":"Fg_n","ArticleTexture":"fg_t","DesKey":"Fg_d","GoodsType":0,"GoodsValue":8})",
          R"({"Id":2,"EventType":"BowTie","Level":1,"NameKey":"Fg_n","ArticleTexture":"fg_t","DesKey":"Fg_d","GoodsType":"coin",
              "GoodsValue":8})"),
      Row<IconcollectionprogressItem>(
          "IconcollectionprogressItem",
          R"({"Id":4,"BType":3,"Value":10,"CoinReward":100,"DiamondReward":5,"IsPickedUp":false})",
          R"({"Id":4,"BType":"FindGoods","Value":10,"CoinReward":100,"DiamondReward":5,"IsPickedUp":false})"),
  };
}

}  // namespace

// Runs the round trip, the missing key and the unknown key test once per row. Keys are removed one
// at a time at the top level, so a nested list such as Infos goes as a whole. ReturnConfig is read
// without Level, expecting the default Level and Diamond 50, then without Diamond, expecting Level
// 10 and the default Diamond. A sample value that differs from the default lets this check tell a
// read field from an untouched one. GoogleTest evaluates the generator while registering tests,
// before SetUp runs, so the table can't depend on fixture state.
INSTANTIATE_TEST_SUITE_P(Offers, ConfigRowParseTest, ::testing::ValuesIn(OfferRowCases()),
                         configrows::CaseName);
// The enum test parses byName as well as json, so the table passes through WithEnumerations first;
// an entry such as ReturnConfig gives one text and has no named form to compare. Both texts are
// read and written back before the comparison, so "Whale" in EventCollectionConfig has to give the
// same row as 11, and "diamond" the same as 1. The table is built anew here, so the two suites
// share no rows. The prefix Offers can repeat because it belongs to another suite, but the names
// from CaseName must be unique within one instantiation.
INSTANTIATE_TEST_SUITE_P(Offers, ConfigRowEnumTest,
                         ::testing::ValuesIn(configrows::WithEnumerations(OfferRowCases())), configrows::CaseName);
