// Row cases of the buildings, staff, levels, ports, roles, skins and missions.
#include <vector>

#include "data/config/records/ConfigRowCase.h"
#include "common/records/ConfigRows.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/MissionConfigRecords.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"

namespace {

using namespace Marovia;
using configrows::Row;
using configrows::RowCase;

// Supplies the sample rows for buildings, staff, ports, roles and missions, from which both
// instantiations at the end of the file draw. Each entry names a record type, which Row<T> binds
// into one lambda that reads and rewrites a row and another that writes a default T, so a type
// listed here must be default constructible and convertible in both directions. The list is made
// anew on each call and holds only strings and captureless lambdas, so the two suites cannot
// affect each other through it. When a record gains a field, its texts here have to gain it too,
// since a row is meant to hold every field.
std::vector<RowCase> BuildingRowCases() {
  // The by-name text of BuildingConfig puts BType, Tag and LvInfos before Id, while the numeric
  // one starts with Id, so the two give the same row only if fields are found by key and not by
  // position. Its BType 101 is "GuestRoomLv1" and its EffectType2 0 is "Capacity". In
  // LobbyManagerConfig a 1 is "Diamond" for CostType but "Money" for PayType, so look names up per
  // field. The -1 in Storage and in VisitorConfig's Duration needs a signed field to come back
  // unchanged. Lv is the string "2" in BuildingUpgradeConfig but the number 1 in OfflineRevenue;
  // keep the quotes as they are.
  return {
      // Buildings and staff.
      Row<BuildingConfig>(
          "BuildingConfig",
          R"({"Id":101001,"Floor":2,"ShadowID":7,"BType":101,"Tag":1,"isDefault":true,"Flip":true,"BName":"Build_name_101",
              "BNumber":3,"Bdes":"Build_des_101","ResidentCoefficient":1.5,
              "LvInfos":[{"Level":1,"UpgradeTime":60,"CoinCost":100,"WaterCost":2,"ElectricCost":3,"EffectType":1,
                          "EffectValue":10,"EffectType2":0,"EffectValue2":4}]})",
          R"({"BType":"GuestRoomLv1","Tag":"GuestRoom","LvInfos":[{"Level":1,"UpgradeTime":60,"CoinCost":100,"WaterCost":2,
              "ElectricCost":3,"EffectType":"Coin","EffectValue":10,"EffectType2":"Capacity","EffectValue2":4}],
              "Id":101001,"Floor":2,"ShadowID":7,"isDefault":true,"Flip":true,"BName":"Build_name_101","BNumber":3,
              "Bdes":"Build_des_101","ResidentCoefficient":1.5})"),
      Row<BuildingOrderConfig>("BuildingOrderConfig", R"({"Id":101001,"LevelLimit":5})"),
      Row<BuildingUpgradeConfig>(
          "BuildingUpgradeConfig",
          R"({"BType":1,"Upgrade":[{"Lv":"2","UnlockIds":["Seat_3"],"LockIds":["Seat_1"],"DIYIds":["Wall"],"Des":"Up_des_2"}]})",
          R"({"BType":"Restaurant","Upgrade":[{"Lv":"2","UnlockIds":["Seat_3"],"LockIds":["Seat_1"],"DIYIds":["Wall"],"Des":"Up_des_2"}]})"),
      Row<BuildingUnlockingInfo>("BuildingUnlockingInfo", R"({"ShadowID":7,"Floor":2,"Level":9,"NameKey":"Area_7"})"),
      Row<FloorUnlocking>("FloorUnlocking", R"({"ID":2,"Level":12})"),
      Row<FloorUnlockHintItemConfig>("FloorUnlockHintItemConfig",
                                     R"({"FloorId":2,"Infos":[{"NameKey":"Item_1","TextureName":"img_item_1"}]})"),
      Row<DIYItemInfo>(
          "DIYItemInfo",
          R"({"ID":"Wall","BType":1,"Details":[{"Order":2,"NameKey":"Diy_n","DescribeKey":"Diy_d","Texture":"wall_2",
              "PayType":2,"Value":30}],"Defaults":[{"Level":1,"Texture":"wall_0"}]})",
          R"({"ID":"Wall","BType":"Restaurant","Details":[{"Order":2,"NameKey":"Diy_n","DescribeKey":"Diy_d","Texture":"wall_2",
              "PayType":"Diamond","Value":30}],"Defaults":[{"Level":1,"Texture":"wall_0"}]})"),
      Row<OfflineRevenue>("OfflineRevenue", R"({"BType":2,"Upgrade":[{"Lv":1,"OfflineEarning":40}]})",
                          R"({"BType":"FruitJuiceShop","Upgrade":[{"Lv":1,"OfflineEarning":40}]})"),
      Row<BehaviorTimeInfo>("BehaviorTimeInfo", R"({"Id":3,"Value":[2,5]})"),
      Row<EmployeeConfig>(
          "EmployeeConfig",
          R"({"BId":101001,"AutomationReward1":20,"AutomationReward2":30,"ServiceFrequency":8,
              "Employees":[{"EId":5001,"EType":12,"Probability":40,"Recruit":true}]})",
          R"({"BId":101001,"AutomationReward1":20,"AutomationReward2":30,"ServiceFrequency":8,
              "Employees":[{"EId":5001,"EType":"Manager","Probability":40,"Recruit":true}]})"),
      Row<EmployeeUpgradeConfig>(
          "EmployeeUpgradeConfig",
          R"({"EId":5001,"EType":1,"NameKey":"Emp_n","DesKey":"Emp_d",
              "Upgrades":[{"Lv":1,"SkName":"chef_1","Head":"head_chef","Skill":[{"Type":1,"Value":0.25}],
                           "Consumption":[{"PayType":4,"Cost":3}]}],"AnimationId":12})",
          R"({"EId":5001,"EType":"Chef","NameKey":"Emp_n","DesKey":"Emp_d",
              "Upgrades":[{"Lv":1,"SkName":"chef_1","Head":"head_chef","Skill":[{"Type":"WorkingSpeed","Value":0.25}],
                           "Consumption":[{"PayType":"EmployeeCertificate","Cost":3}]}],"AnimationId":12})"),
      Row<LobbyManagerConfig>(
          "LobbyManagerConfig",
          R"({"Id":1,"CostType":1,"Price":50,"ManageSpan":3600,"ManageADLimit":3,"Level":4,
              "Infos":[{"Lv":1,"PayType":1,"Cost":200,"Storage":-1}]})",
          R"({"Id":1,"CostType":"Diamond","Price":50,"ManageSpan":3600,"ManageADLimit":3,"Level":4,
              "Infos":[{"Lv":1,"PayType":"Money","Cost":200,"Storage":-1}]})"),
      Row<MaroviaLvInfo>(
          "MaroviaLvInfo",
          R"({"Level":3,"ExpDemand":120,"FuelPricePort":1,"FuelPriceNavigation":2,"LvUpOliReward":5,"LvUpcertificate":1,
              "ContentUnlock":[1,2],"BuildingUnlock":true,"PortUnlock":false,"PeopleUnlock":2,"EventRewardMulti":1.5,
              "PortResearchUnlock":true,"signinUnlock":true,"TurntableUnlock":false,"DawnUnlock":false,"DrawUnlock":true,
              "LimitedtimeUnlock":false,"InterstitialUnlock":true,"NavigationUnlock":false,"LuxuriousUnlock":false,
              "RechargeUnlock":true,"EndlessUnlock":false,"PortUPUnlock":true,"DailyUnlock":false,"Certificate":0.5,
              "BasicReward":100,"UnderlyingEarning":30,"LvUpinvest":4})"),
      // Ports, roles and skins.
      Row<PortData>(
          "PortData",
          R"({"Id":500005,"NameKey":"PortName_500005","order":1,"Location":2,"UnlockLevel":1,"TimeCost":10,"OilCost":5,
              "Infos":[{"ConsumptionType":0,"ConsumptionNum":500,"AreaName":"Area_1","RewardType":1,"RewardNum":2,"CDTime":60,
                        "UpgradeTime":120,"CoinReward":3,"DiamondReward":4}]})",
          R"({"Id":"Miami","NameKey":"PortName_500005","order":1,"Location":2,"UnlockLevel":1,"TimeCost":10,"OilCost":5,
              "Infos":[{"ConsumptionType":0,"ConsumptionNum":500,"AreaName":"Area_1","RewardType":1,"RewardNum":2,"CDTime":60,
                        "UpgradeTime":120,"CoinReward":3,"DiamondReward":4}]})"),
      Row<PortInvestComfig>(
          "PortInvestComfig",
          R"({"Id":500001,"Infos":[{"Level":2,"PortName":"Invest_n","ThemeImage":"img","ThemeIcon":"icon","CDTime":600,
              "ReturnAmount":1.25,"ReturnRatio":125,"InvestmentAmount":40}]})",
          R"({"Id":"Egypt","Infos":[{"Level":2,"PortName":"Invest_n","ThemeImage":"img","ThemeIcon":"icon","CDTime":600,
              "ReturnAmount":1.25,"ReturnRatio":125,"InvestmentAmount":40}]})"),
      Row<RecruitConfig>(
          "RecruitConfig",
          R"({"PoolID":2,"limitationNumber":6,"Upgrade":[{"Times":1,"Percentage1":0.5,"Percentage2":1.0,"Percentage3":0.0,
              "Toplimit1":0.25,"Toplimit2":3.0,"Toplimit3":0.0,"Weight":[{"Level":1,"Weight":70}]}]})",
          R"({"PoolID":"Diamond","limitationNumber":6,"Upgrade":[{"Times":1,"Percentage1":0.5,"Percentage2":1.0,
              "Percentage3":0.0,"Toplimit1":0.25,"Toplimit2":3.0,"Toplimit3":0.0,"Weight":[{"Level":1,"Weight":70}]}]})"),
      Row<AccumulatedSolicitation>("AccumulatedSolicitation", R"({"SolicitationFrequency":10,"Passengerid":400003})",
                                   R"({"SolicitationFrequency":10,"Passengerid":"Explorer"})"),
      Row<RoleCollectionConfig>(
          "RoleCollectionConfig",
          R"({"Id":400001,"Port":500002,"Level":4,"Weight":5,"Weight2":6,"NameKey":"Role_n","RoleTexture":"role_t",
              "RoleIcon":"role_i","DesKey":"Role_d","GoodsType":1,"GoodsValue":20,"Fragment":30,"SourceKey":"Src",
              "Tag":[{"EventId":3,"TagIcon":"tag_i","TagText":"tag_t"}]})",
          R"({"Id":"Model","Port":"HongKong","Level":4,"Weight":5,"Weight2":6,"NameKey":"Role_n","RoleTexture":"role_t",
              "RoleIcon":"role_i","DesKey":"Role_d","GoodsType":"diamond","GoodsValue":20,"Fragment":30,"SourceKey":"Src",
              "Tag":[{"EventId":3,"TagIcon":"tag_i","TagText":"tag_t"}]})"),
      Row<MaroviaSkinConfig>(
          "MaroviaSkinConfig",
          R"({"Id":2,"NameKey":"Skin_n","StaminaDeratePer":10,"BGM":"bgm_ice","Texture":"skin_2","Activity":true})",
          R"({"Id":"BreakIce","NameKey":"Skin_n","StaminaDeratePer":10,"BGM":"bgm_ice","Texture":"skin_2","Activity":true})"),
      Row<VisitorConfig>(
          "VisitorConfig",
          R"({"RoleType":400002,"SkName":"sk","Name":"Visitor_n","RoleIcon":"ri","HeadIcon":"hi","IsSpecial":true,
              "AdditionalBenefits":1.5,"HousingIncome":12,"EventText":"ev","Duration":-1})",
          R"({"RoleType":"Cartoonist","SkName":"sk","Name":"Visitor_n","RoleIcon":"ri","HeadIcon":"hi","IsSpecial":true,
              "AdditionalBenefits":1.5,"HousingIncome":12,"EventText":"ev","Duration":-1})"),
      // Missions.
      Row<MissionConfig>(
          "MissionConfig",
          R"({"ChapterId":1,"NumberId":2,"Id":1003,"FrontId":1002,"PostId":[1004,1005],"Trigger":true,"LimitedTime":30,
              "Service":true,"Prompt":true,"STime":4,"Level":3,"ChapterIcon":"ch_1","Type":9,"Value":2,"ExpReward":10,
              "CoinReward":20,"EDPassExp":5,"DiamondReward":6,"InvestReward":7,"CertificateReward":8,"Roleid":400001,
              "RoleValue":1,"Passengerid":400002,"BType":1,"BId":101001,"EId":5001,"AreaId":7,"Texture":"tex",
              "Title":"Task_t","Descr":"Task_d","IsDaily":false})",
          R"({"ChapterId":1,"NumberId":2,"Id":1003,"FrontId":1002,"PostId":[1004,1005],"Trigger":true,"LimitedTime":30,
              "Service":true,"Prompt":true,"STime":4,"Level":3,"ChapterIcon":"ch_1","Type":"BuildUpgrade","Value":2,
              "ExpReward":10,"CoinReward":20,"EDPassExp":5,"DiamondReward":6,"InvestReward":7,"CertificateReward":8,
              "Roleid":"Model","RoleValue":1,"Passengerid":"Cartoonist","BType":"Restaurant","BId":101001,"EId":5001,
              "AreaId":7,"Texture":"tex","Title":"Task_t","Descr":"Task_d","IsDaily":false})"),
      Row<ChapteRewardConfig>(
          "ChapteRewardConfig",
          R"({"ChapteID":1,"BackgroundImage":"bg_1","UnlockLevel":2,"Infos":[{"RewardType":12,"RewardValue":3,"Roleid":400001}]})",
          R"({"ChapteID":1,"BackgroundImage":"bg_1","UnlockLevel":2,"Infos":[{"RewardType":"RoleShred","RewardValue":3,
              "Roleid":"Model"}]})"),
      Row<TaskDailyRewardConfig>("TaskDailyRewardConfig",
                                 R"({"ChapteID":2,"UnlockLevel":5,"Value":4,"Infos":[{"RewardType":0,"RewardValue":9,"Roleid":0}]})"),
  };
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Buildings, ConfigRowParseTest, ::testing::ValuesIn(BuildingRowCases()),
                         configrows::CaseName);
// Calls BuildingRowCases a second time and filters the result, so this suite holds equal copies of
// the cases above and not the same objects. Selection looks only at whether the by-name text is
// empty, not at the record's fields: BuildingConfig passes, BuildingOrderConfig with its plain Id
// and LevelLimit does not. Tests of this suite can therefore count on a non-empty by-name text. A
// by-name text may still hold numbers: PortData names its Id "Miami" but leaves ConsumptionType 0
// and RewardType 1 as they are. Rows keep their names here, which cannot clash with the parse
// suite because the suite name is part of the full test name.
INSTANTIATE_TEST_SUITE_P(Buildings, ConfigRowEnumTest,
                         ::testing::ValuesIn(configrows::WithEnumerations(BuildingRowCases())), configrows::CaseName);
