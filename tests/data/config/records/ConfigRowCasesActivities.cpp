// Row cases of the activities, merge boards, seasonal tables and the records declared with the tables.
#include <vector>

#include "data/config/records/ConfigRowCase.h"
#include "common/records/ConfigRows.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/FacilityBuffDeatil.h"
#include "data/config/records/MergeConfigRecords.h"
#include "data/config/records/MiscConfigRecords.h"
#include "data/config/records/SeasonalConfigRecords.h"

namespace {

using namespace Marovia;
using configrows::Row;
using configrows::RowCase;

// Builds the sample rows that feed two parameterized suites: all of them go to ConfigRowParseTest,
// and those that also spell their enumerations by name go to ConfigRowEnumTest. Row<T> pairs the
// texts with lambdas that convert to T and back, so building the list parses no JSON; a malformed
// text shows up only once a test uses it. The lambdas capture nothing and the list is returned by
// value, so cases share no state and each call yields a fresh, equal list. T cannot be deduced
// from the strings, so the type and the quoted name beside it have to be kept in step by hand.
std::vector<RowCase> ActivityRowCases() {
  namespace ma = MaroviaActivity;
  namespace mc = MaroviaCommon;
  // The optional third text repeats the row with names for numbers: in OpenBoxReward, GoodsType 12
  // becomes "RoleShred" and Roleid 0 becomes "None". A name belongs to its field's enumeration,
  // not to the number: in MergeConfig a 1 is "Restaurant" for BType but "Diamond" for OutputType.
  // Line breaks inside the raw strings are part of the text and harmless only between JSON tokens;
  // one inside a quoted value would make the JSON invalid. The fractions are multiples of a
  // quarter, which binary floating point holds exactly, so they survive the round trip.
  // RemoteParam alternates true and false, so a switch read from its neighbour's key comes back
  // changed.
  return {
      // Activities.
      Row<ActivityCarouselConfig>(
          "ActivityCarouselConfig",
          R"({"GroupId":1,"PreviewLevel":3,"OpenLevel":4,"Activities":[{"Id":2,"Type":1,"BeginProps":5,"Duration":60,
              "PreviewDur":10,"isDefault":true,"Roleid":400001,"ShowRoleType":400001}]})"),
      Row<ActivityEventControl>(
          "ActivityEventControl",
          R"({"ActivityId":2,"RoleTypes":400003,"OpenBoxReward":[1,2],"PuzzleMatchReward":[3],"EventTexture":"act",
              "Duration":30,"Events":[{"IntervalTime":5}]})",
          R"({"ActivityId":"PuzzleMatch","RoleTypes":"Explorer","OpenBoxReward":[1,2],"PuzzleMatchReward":[3],
              "EventTexture":"act","Duration":30,"Events":[{"IntervalTime":5}]})"),
      Row<ActivityPropConfig>(
          "ActivityPropConfig",
          R"({"ActivityId":3,"BuildId":200000,"PropMax":99,"Infos":[{"Start":1,"End":3,"Count":4,"MergeValue":2,
              "EnhancementDiamond":10,"DurationCount":5,"EnhancementCount":6}]})",
          R"({"ActivityId":"MergeActivity","BuildId":200000,"PropMax":99,"Infos":[{"Start":1,"End":3,"Count":4,
              "MergeValue":2,"EnhancementDiamond":10,"DurationCount":5,"EnhancementCount":6}]})"),
      Row<MergeEventConfig>(
          "MergeEventConfig",
          R"({"BuildId":101001,"BType":1,"Infos":[{"Start":1,"End":0,"Count":3,"MergeValue":1,"EnhancementDiamond":0,
              "DurationCount":0,"EnhancementCount":0}]})"),
      Row<JigsawPuzzleEventConfig>("JigsawPuzzleEventConfig",
                                   R"({"Id":1,"PortId":500001,"Infos":[{"Number":3},{"Number":4}]})",
                                   R"({"Id":1,"PortId":"Egypt","Infos":[{"Number":3},{"Number":4}]})"),
      Row<OpenBoxReward>("OpenBoxReward", R"({"ID":1,"Infos":[{"GoodsType":12,"GoodsValue":2.0,"Roleid":0}]})",
                         R"({"ID":1,"Infos":[{"GoodsType":"RoleShred","GoodsValue":2.0,"Roleid":"None"}]})"),
      Row<mc::LeaderboardRankConfig>(
          "LeaderboardRankConfig",
          R"({"ID":1,"TargetAmount":50,"SettlementTime":1440,"CDTime":60,"First":300,"Second":200,"Third":100,"Ratio":0.5})"),
      Row<ma::LeaderboardRankRewardConfig>(
          "LeaderboardRankRewardConfig",
          R"({"ID":1,"Infos":[{"GoodsType1":1,"GoodsValue1":50.0,"GoodsType2":0,"GoodsValue2":2.5,"GoodsType3":5,"GoodsValue3":1.0}]})"),
      Row<ma::LeaderboardAIConfig>(
          "LeaderboardAIConfig",
          R"({"Type":2,"MinQuantity":1,"MaxQuantity":3,"Weight":40,"Range":{"Min":0.25,"Max":0.75},"IImp":0.5})",
          R"({"Type":"Lazy","MinQuantity":1,"MaxQuantity":3,"Weight":40,"Range":{"Min":0.25,"Max":0.75},"IImp":0.5})"),
      Row<ma::LeaderboardAINameConfig>("LeaderboardAINameConfig", R"({"Id":9,"Name":"Captain Rowe"})"),
      Row<ma::LeaderboardAIProLimitConfig>("LeaderboardAIProLimitConfig",
                                           R"({"Range":{"Min":0.0,"Max":0.5},"LimitPro":0.75})"),
      Row<ma::JigsawPuzzleCheckConfig>("JigsawPuzzleCheckConfig", R"({"Id":5,"Fragments":[1,5,9,13]})"),
      Row<ma::JigsawPuzzleRewardConfig>("JigsawPuzzleRewardConfig",
                                        R"({"Id":5,"GoodsType":12,"Value":3.0,"Roleid":400002})",
                                        R"({"Id":5,"GoodsType":"RoleShred","Value":3.0,"Roleid":"Cartoonist"})"),
      // Merge boards.
      Row<MergeRewardConfig>(
          "MergeRewardConfig",
          R"({"BuildId":101001,"MergeTitle":"Merge_t","CollecDes":"Merge_d","BType":1,"Infos":[{"OrderId":2,"CollectBuff":5,
              "Icon":"m_2","CoinReward":3,"DiamondReward":4,"RoleValue":1,"Roleid":400001,"GoodsType":12,"GoodsValue":2}]})",
          R"({"BuildId":101001,"MergeTitle":"Merge_t","CollecDes":"Merge_d","BType":"Restaurant","Infos":[{"OrderId":2,
              "CollectBuff":5,"Icon":"m_2","CoinReward":3,"DiamondReward":4,"RoleValue":1,"Roleid":"Model",
              "GoodsType":"RoleShred","GoodsValue":2}]})"),
      Row<MergeOpenOrder>(
          "MergeOpenOrder",
          R"({"BuildId":101001,"DefaultUnlock":true,"Roleid":0,"UnlockDiamond":30,"SecondRoundUnlockDiamond":40,
              "NameKey":"Build_name_1","TextureName":"tex_1"})"),
      Row<MergeConfig>(
          "MergeConfig",
          R"({"BuildId":101001,"InitialItem":"Item_1","ItemValue":10,"ItemPrice":5,"ADItemValue":3,"ItemADLimitNumber":2,
              "Times":4,"XmaxTimes":1,"BType":1,"Infos":[{"ItemId":1,"OutputProbability":10,"OutputCountdown":60,
              "OutputType":1,"OutputNumber":5,"GoldOutputProbability":6,"GoldCountdown":30,"GoldCoinReward":1.5,
              "ItemProbability":7,"GoodsType":0,"GoodsLevel":2,"BoxType":13,"BoxProbability":8,"BoxCountdown":90,
              "CoinReward":2.5,"DiamondReward":3,"CertificateReward":0,"CoinRewardMultiplier":2,
              "DiamondRewardMultiplier":3,"CertificateRewardMultiplier":4,"ItemName":"It_n","ItemDes":"It_d",
              "ChristmasstockingProbability":1,"ChristmasstockingReward":2,"ChristmasstockingMultiplier":3,
              "KeyProbability":4,"KeyReward":5,"BoxRewardInfos":[{"Type":5,"Value":1.0,"Multiplier":2}]}]})",
          R"({"BuildId":101001,"InitialItem":"Item_1","ItemValue":10,"ItemPrice":5,"ADItemValue":3,"ItemADLimitNumber":2,
              "Times":4,"XmaxTimes":1,"BType":"Restaurant","Infos":[{"ItemId":1,"OutputProbability":10,"OutputCountdown":60,
              "OutputType":"Diamond","OutputNumber":5,"GoldOutputProbability":6,"GoldCountdown":30,"GoldCoinReward":1.5,
              "ItemProbability":7,"GoodsType":"coin","GoodsLevel":2,"BoxType":"Box","BoxProbability":8,"BoxCountdown":90,
              "CoinReward":2.5,"DiamondReward":3,"CertificateReward":0,"CoinRewardMultiplier":2,
              "DiamondRewardMultiplier":3,"CertificateRewardMultiplier":4,"ItemName":"It_n","ItemDes":"It_d",
              "ChristmasstockingProbability":1,"ChristmasstockingReward":2,"ChristmasstockingMultiplier":3,
              "KeyProbability":4,"KeyReward":5,"BoxRewardInfos":[{"Type":"EmployeeCertificate","Value":1.0,"Multiplier":2}]}]})"),
      Row<MergeExtraReward>(
          "MergeExtraReward",
          R"({"BuildId":101001,"GoodsType":15,"Infos":[{"GoodsLevel":1,"GoodsValue":10,"ItemName":"Ex_n","ItemDes":"Ex_d"}]})",
          R"({"BuildId":101001,"GoodsType":"Socks","Infos":[{"GoodsLevel":1,"GoodsValue":10,"ItemName":"Ex_n","ItemDes":"Ex_d"}]})"),
      // Seasonal tables.
      Row<Halloween2023Config>(
          "Halloween2023Config",
          R"({"ID":1,"PortId":500006,"GoodsType":1,"GoodsValue":5,"Infos":[{"ArticlesId":2,"ArticlesIcon":"pumpkin"}]})",
          R"({"ID":1,"PortId":"Boston","GoodsType":"diamond","GoodsValue":5,"Infos":[{"ArticlesId":2,"ArticlesIcon":"pumpkin"}]})"),
      Row<GuestLotteryPrizeConfig>(
          "GuestLotteryPrizeConfig",
          R"({"InitialDiamond":10,"DiamondIncrement":5,"MaximumDiamonds":50,
              "Infos":[{"PrizeType":12,"PrizeID":400001,"PrizeValue":2,"Weight":30}]})",
          R"({"InitialDiamond":10,"DiamondIncrement":5,"MaximumDiamonds":50,
              "Infos":[{"PrizeType":"RoleShred","PrizeID":"Model","PrizeValue":2,"Weight":30}]})"),
      Row<ChristmasLeaderboardConfig>(
          "ChristmasLeaderboardConfig",
          R"({"ChristmasPeople":50,"ChristmasPoints":10.5,"GrandPrizePoints":500,"WinType":1,"WinNumber":100,"LoseType":0,
              "LoseNumber":20,"Infos":[{"PrizePoints":100,"PrizeType":5,"PrizeNumber":3}]})"),
      Row<ChristmasCampConfig>("ChristmasCampConfig", R"({"CampCoherence":2,"CampA":1,"CampB":4})",
                               R"({"CampCoherence":2,"CampA":"SantaClaus","CampB":"Snowman"})"),
      Row<HalloweenTimePassConfig>(
          "HalloweenTimePassConfig",
          R"({"Days":1,"IsVip":1,"CostType":2,"InappId":"hw_1","ChinaInappId":"cn_hw_1","ChinaIosName":"Hw","Off":0,"Value":0,
              "Price":4.5,"ChinaIosPrice":30.0,"PayID":"",
              "Infos":[{"GiftBagId":1,"OnLineTime":10,"GoodsType":1,"GoodsValue":20,"GoodsId":0}]})",
          R"({"Days":1,"IsVip":"VipCard","CostType":"InApp","InappId":"hw_1","ChinaInappId":"cn_hw_1","ChinaIosName":"Hw","Off":0,
              "Value":0,"Price":4.5,"ChinaIosPrice":30.0,"PayID":"",
              "Infos":[{"GiftBagId":1,"OnLineTime":10,"GoodsType":"diamond","GoodsValue":20,"GoodsId":0}]})"),
      Row<EDPassCardConfig>(
          "EDPassCardConfig",
          R"({"SeasonId":3,"EDPassCardType":2,"CostType":2,"InappId":"ed_vip","Off":10,"Value":5,"Price":5.5,
              "RewardConfigInfos":[{"Level":1,"RewardInfo":[{"Type":11,"Value":1,"Id":400001}]}]})",
          R"({"SeasonId":3,"EDPassCardType":"Vip","CostType":"InApp","InappId":"ed_vip","Off":10,"Value":5,"Price":5.5,
              "RewardConfigInfos":[{"Level":1,"RewardInfo":[{"Type":"Invest","Value":1,"Id":"Model"}]}]})"),
      Row<EDPassCardLvConfig>("EDPassCardLvConfig", R"({"Level":2,"Exp":100})"),
      Row<PassSeason>(
          "PassSeason",
          R"({"Type":17,"Level":8,"Infos":[{"SeasonId":1,"begin":1700000000,"time":0,"buyLv":20,"AdvanceDays":1,
              "ContinueDays":14,"EndDays":2}]})",
          R"({"Type":"TimePassCard","Level":8,"Infos":[{"SeasonId":1,"begin":1700000000,"time":0,"buyLv":20,"AdvanceDays":1,
              "ContinueDays":14,"EndDays":2}]})"),
      Row<TimePassConfig>(
          "TimePassConfig",
          R"({"SeasonId":1,"Days":2,"TxtDayName":"Day 2","DayTagIcon":"tag","DayCardIcon":"card","IsVip":1,"CostType":2,
              "InappId":"tp_2","Price":1.5,"Infos":[{"GiftBagId":4,"OnLineTime":30,"GoodsType":0,"GoodsValue":5,"GoodsId":0}]})",
          R"({"SeasonId":1,"Days":2,"TxtDayName":"Day 2","DayTagIcon":"tag","DayCardIcon":"card","IsVip":"VipCard",
              "CostType":"InApp","InappId":"tp_2","Price":1.5,
              "Infos":[{"GiftBagId":4,"OnLineTime":30,"GoodsType":"coin","GoodsValue":5,"GoodsId":0}]})"),
      // Records declared with the tables.
      Row<FacilityBuffDeatil>(
          "FacilityBuffDeatil",
          R"({"ChargingTime":1,"Speed":2,"Earning":3,"Capacity":4,"Water":5,"Power":6,"OilMax":7})"),
      Row<OfflineRevenueInfo>("OfflineRevenueInfo",
                              R"({"Coin":40,"TimeSpan":"01:30:00","HaveReceived":true,"ShowRedDot":false})"),
      Row<RemoteParam>(
          "RemoteParam",
          R"({"HallowmasSwitch":true,"EdPassCardSwitch":false,"TimePassCardSwitch":true,"ChristmasSwitch":false,
              "AllEnoughDiamondSwitch":true,"AllEnoughCashSwitch":false,"AllEnoughCertificateSwitch":true,"PayExtraSwitch":false})"),
      Row<RateParam>("RateParam", R"({"first":3,"followUp":7})"),
  };
}

}  // namespace

// Runs every test of ConfigRowParseTest once for each row in the list, including rows without a
// by-name text. CaseName supplies the last part of the test name, so the PassSeason row runs as
// Activities/ConfigRowParseTest, then the test's own name, then /PassSeason. GoogleTest requires
// these parts to be unique within one instantiation and made of letters, digits and underscores; a
// second row called PassSeason here would stop the program while tests are being registered. The
// list function is called at registration, and ValuesIn keeps its own copy of the cases, so the
// temporary vector may go away afterwards.
INSTANTIATE_TEST_SUITE_P(Activities, ConfigRowParseTest, ::testing::ValuesIn(ActivityRowCases()),
                         configrows::CaseName);
// The derived fixture needs its own instantiation, because GoogleTest ties parameterized tests to
// the suite they are written for and does not carry them over to a subclass. The prefix Activities
// can be used again since the suite name differs. WithEnumerations keeps the order and drops rows
// whose third text is empty: PassSeason stays, with 17 given as "TimePassCard", while
// EDPassCardLvConfig, which has only Level and Exp, is left out. It returns copies, so nothing
// refers to the temporary list it filtered. A new row with an enumeration reaches this suite only
// if its by-name text is supplied.
INSTANTIATE_TEST_SUITE_P(Activities, ConfigRowEnumTest,
                         ::testing::ValuesIn(configrows::WithEnumerations(ActivityRowCases())), configrows::CaseName);
