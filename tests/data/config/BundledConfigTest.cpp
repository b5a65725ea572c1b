#include <gtest/gtest.h>
#include "data/assets/OfferTables.h"

#include <algorithm>
#include <map>

#include "data/assets/ActivityTables.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/CollectionTables.h"
#include "data/assets/ConfigWorld.h"
#include "data/assets/GeneralTables.h"
#include "data/assets/MissionTables.h"
#include "data/assets/SeasonalTables.h"
#include "store/offers/GiftManager.h"

namespace cfgtest {
namespace {

using Marovia::AssetsManager;
using Marovia::PortType;
namespace mc = MaroviaCommon;

// The bundled data set: every table loads without an error and every id a row names exists.
class BundledConfigTest : public ConfigWorld {
 protected:
  void SetUp() override {
    ConfigWorld::SetUp();
    UseAssets(testsupport::BundledAssetsDir());
    engine::Debug::ClearCaptured();
    BuildScopes();
    manager->LoadBuildingConfig();
    manager->LoadBuildingOrderConfig();
    manager->LoadVisitorConfig();
    manager->LoadEmployeeUpgradeConfig();
    LoadGeneralTables();
  }
};

TEST_F(BundledConfigTest, EveryTableLoadsWithoutAnError) {
  for (const auto& entry : engine::Debug::Captured()) {
    EXPECT_NE(entry.type, engine::LogType::Error) << entry.condition;
    EXPECT_NE(entry.type, engine::LogType::Exception) << entry.condition;
  }
  const AssetsManager& m = *manager;
  EXPECT_GT(m.BuiltIn().BuildingInfoDic.Count(), 0u);
  EXPECT_GT(m.General()._maroviaLvInfoDic.Count(), 0u);
  EXPECT_GT(m.Collections()._portDataDic.Count(), 0u);
  EXPECT_GT(m.BuiltIn().NormalRoleTypes.size(), 0u);
  ASSERT_NE(m.Activities().GuestLotteryPrizeConfig, nullptr);
  ASSERT_NE(m.Seasonal().ChristmasLeaderboardConfig, nullptr);
}

TEST_F(BundledConfigTest, TheFixedIdsOfANewGameExist) {
  const AssetsManager& m = *manager;
  for (int32_t id : {102012, 102013, 101030, 102001, 200000}) EXPECT_NE(m.GetBuildingInfo(id), nullptr) << id;
  EXPECT_EQ(m.GetBuildingInfo(200000)->BType, mc::BuildingType::Foredeck);
  EXPECT_EQ(m.GetBuildingInfo(102001)->BType, mc::BuildingType::Restaurant);
  EXPECT_EQ(m.GetBuildingInfo(102012)->LvInfos.at(0).EffectType, Marovia::EffectType::Water);
  EXPECT_EQ(m.GetBuildingInfo(102013)->LvInfos.at(0).EffectType, Marovia::EffectType::Power);
  EXPECT_EQ(m.GetBuildingInfo(101030)->LvInfos.at(0).EffectType, Marovia::EffectType::OilMax);
  // Miami is the first port.
  ASSERT_FALSE(m.Collections()._portDataDic.Empty());
  EXPECT_EQ(m.Collections()._portDataDic.begin()->first, PortType::Miami);
  EXPECT_EQ(m.GetPortData(PortType::Miami)->order, 1);
  for (const auto& [id, port] : m.Collections()._portDataDic) {
    if (id != PortType::Miami) {
      EXPECT_GT(port->order, 1);
    }
  }
  // The ladder runs from level 1 without gaps and ends with a -1 demand.
  for (int32_t lv = 1; lv <= m.General().MaroviaMaxLv; ++lv) EXPECT_NE(m.GetMaroviaLvInfo(lv), nullptr) << lv;
  EXPECT_EQ(m.GetMaroviaLvExpDemand(m.General().MaroviaMaxLv), -1);
  EXPECT_FALSE(m.IsMaxMaroviaLv(m.General().MaroviaMaxLv - 1));
  EXPECT_EQ(m.General()._maroviaLvInfoDic.Count(), static_cast<size_t>(m.General().MaroviaMaxLv));
  EXPECT_NE(m.GetMissionConfig(900004), nullptr);
  EXPECT_EQ(m.GetChristmasCampConfig(6).CampCoherence, 6);
}

TEST_F(BundledConfigTest, EveryIdARowNamesExists) {
  const AssetsManager& m = *manager;
  // Buildings: floors that unlock, areas that unlock, at most one service counter per floor.
  std::map<int32_t, int> counters;
  for (const auto& [id, b] : m.BuiltIn().BuildingInfoDic) {
    EXPECT_TRUE(m.General()._floorUnlockings.ContainsKey(b->Floor)) << id;
    if (b->ShadowID > 0) {
      EXPECT_TRUE(m.General()._BuildingUnlockingInfos.ContainsKey(b->ShadowID)) << id;
    }
    if (b->Tag == Marovia::BuildingTag::ServiceCounter) ++counters[b->Floor];
    EXPECT_FALSE(b->LvInfos.empty()) << id;
    for (size_t i = 0; i < b->LvInfos.size(); ++i) EXPECT_EQ(b->LvInfos[i].Level, static_cast<int32_t>(i) + 1) << id;
    EXPECT_TRUE(m.BuiltIn()._buildingLvLimitConfigDic.ContainsKey(id)) << id;
    EXPECT_LE(m.GetBuildingLvLimitConfig(id), static_cast<int32_t>(b->LvInfos.size())) << id;
  }
  for (const auto& [floor, n] : counters) EXPECT_LE(n, 1) << "floor " << floor;
  for (const auto& row : m.BuiltIn()._buildingOrderConfigList) EXPECT_NE(m.GetBuildingInfo(row->Id), nullptr) << row->Id;
  // The templates a level allows load by walking the order up to the first higher limit.
  const auto& order = m.BuiltIn()._buildingOrderConfigList;
  for (size_t i = 1; i < order.size(); ++i) EXPECT_LE(order[i - 1]->LevelLimit, order[i]->LevelLimit) << order[i]->Id;
  EXPECT_EQ(m.GetBuildingLvLimitConfig(102001), 1) << "a new game's guide builds the restaurant at level 1";
  for (const auto& [shadow, area] : m.General()._BuildingUnlockingInfos) {
    EXPECT_TRUE(m.BuiltIn()._buildingShadowInfos.ContainsKey(shadow)) << shadow;
    EXPECT_TRUE(m.General()._floorUnlockings.ContainsKey(area->Floor)) << shadow;
  }
  // Kinds of the kind tables have buildings.
  for (const auto& [type, row] : m.General()._buildingUpgradeDic) EXPECT_GT(m.GetBuildingCount(type), 0);
  for (const auto& [type, levels] : m.General()._offlineRevenueDic) EXPECT_GT(m.GetBuildingCount(type), 0);
  for (const auto& [type, slots] : m.Collections()._diyItemInfoDic) EXPECT_GT(m.GetBuildingCount(type), 0);
  // Staff: buildings, employee levels, work animations.
  for (const auto& [bid, staff] : m.General().EmployeeConfigDic) {
    EXPECT_NE(m.GetBuildingInfo(bid), nullptr) << bid;
    for (const auto& e : staff->Employees) {
      ASSERT_NO_THROW(m.GetEmployeeUpgradeConfig(e.EId)) << e.EId;
      EXPECT_EQ(m.GetEmployeeUpgradeConfig(e.EId).EType, e.EType) << e.EId;
    }
  }
  for (const auto& [eid, up] : m.BuiltIn()._employeeUpgradeConfigDic) {
    EXPECT_TRUE(m.General()._behaviorTimeInfoDic.ContainsKey(up->AnimationId)) << eid;
    EXPECT_GT(up->MaxLv(), 0) << eid;
    // Both speeds are factors: at 0 a worker never arrives and every task lasts for ever.
    for (const auto& lv : up->Upgrades) {
      for (const auto& skill : lv.Skill) {
        if (skill.Type == Marovia::EmployeeSkill::MoveSpeed || skill.Type == Marovia::EmployeeSkill::WorkingSpeed) {
          EXPECT_GT(skill.Value, 0.0f) << eid << " Lv " << lv.Lv;
        }
      }
    }
  }
  // Roles: visitors, ports; every port has roles to solicit.
  for (const auto& [role, row] : m.Collections()._roleCollectionConfigDic) {
    EXPECT_TRUE(m.BuiltIn()._visitorConfigDic.ContainsKey(role)) << static_cast<int>(role);
    if (row->Port != PortType::None) {
      EXPECT_NE(m.GetPortData(row->Port), nullptr) << static_cast<int>(role);
    }
  }
  for (const auto& [role, v] : m.BuiltIn()._visitorConfigDic) EXPECT_TRUE(m.Collections()._roleCollectionConfigDic.ContainsKey(role));
  for (const auto& [port, row] : m.Collections()._portDataDic) {
    EXPECT_NO_THROW(m.GetRoleTypesInPortBySoliciting(port, PortType::Miami)) << static_cast<int>(port);
    EXPECT_NE(m.GetPortCollectionConfig(port), nullptr);
    EXPECT_TRUE(m.General().PortInvestComfigs.ContainsKey(port));
  }
  for (const auto& row : m.General()._accumulatedSolicitations) EXPECT_TRUE(m.BuiltIn()._visitorConfigDic.ContainsKey(row->Passengerid));
  for (auto pool : {Marovia::RecruitPoolID::Normal, Marovia::RecruitPoolID::AD, Marovia::RecruitPoolID::Diamond}) {
    EXPECT_NO_THROW(m.GetRecruitConfigUpgrade(pool, 0));
  }
  // Missions: their neighbours, buildings, chapters.
  for (const auto& [mid, mission] : m.Missions().MissionConfigDic) {
    if (mission->FrontId != 0) {
      EXPECT_NE(m.GetMissionConfig(mission->FrontId), nullptr) << mid;
    }
    for (int32_t post : mission->PostId) EXPECT_NE(m.GetMissionConfig(post), nullptr) << mid;
    if (mission->BId != 0) {
      EXPECT_NE(m.GetBuildingInfo(mission->BId), nullptr) << mid;
    }
    if (mission->EId != 0) {
      EXPECT_NO_THROW(m.GetEmployeeUpgradeConfig(mission->EId)) << mid;
    }
    if (!mission->IsDaily) {
      EXPECT_NE(m.GetChapteRewardConfigDic(mission->ChapterId), nullptr) << mid;
    }
  }
  // The mission panel draws the last chapter as "no more missions": that one alone holds none.
  const auto chapters = static_cast<int32_t>(m.GetChapteRewardConfigDic().Count());
  for (const auto& [id, chapter] : m.GetChapteRewardConfigDic()) {
    const auto* missions = m.GetChapterIdToTaskIdDic(id);
    EXPECT_EQ(!missions || missions->Count() == 0, id == chapters) << "chapter " << id;
  }
  // Sign-in days name gift bags; events and books name each other.
  for (const auto& [period, sign] : m.General()._signConfig) {
    for (const auto& day : sign->Infos) EXPECT_TRUE(m.General()._signGiftBags.ContainsKey(day.Id)) << day.Id;
  }
  for (const auto& [type, row] : m.Collections()._eventTypeCollectionConfigDic) EXPECT_NE(m.GetEventControlDetail(type), nullptr);
  for (const auto& [id, row] : m.Collections().FindGoodsCollectionConfigDic) EXPECT_NE(m.GetEventControlDetail(row->EventType), nullptr);
  for (const auto& [role, events] : m.Collections().RoleFindGoodsEventIdDic) {
    if (role != mc::RoleType::None) {
      EXPECT_TRUE(m.BuiltIn()._visitorConfigDic.ContainsKey(role));
    }
  }
  for (const auto& [floor, lobby] : m.General().LobbyManagerConfigDic) EXPECT_TRUE(m.General()._floorUnlockings.ContainsKey(floor));
  // Floor hints name floors that unlock; daily chapters have their reward; lottery prizes name
  // visitor roles (None: shreds of any role).
  for (const auto& [floor, items] : m.Collections().FloorUnlockHintItemInfo) {
    EXPECT_TRUE(m.General()._floorUnlockings.ContainsKey(floor)) << "hint floor " << floor;
    EXPECT_FALSE(items.empty()) << "hint floor " << floor;
  }
  for (const auto& [mid, mission] : m.Missions().DailyMissionConfigDic) {
    EXPECT_NE(m.GetTaskDailyRewardConfig(mission->ChapterId), nullptr) << mid;
  }
  for (int32_t chapter : m.Missions().DailyRewardConfigIds) EXPECT_TRUE(m.Missions()._dailyChapterIdToTaskDic.ContainsKey(chapter)) << chapter;
  ASSERT_NE(m.Activities().GuestLotteryPrizeConfig, nullptr);
  EXPECT_FALSE(m.Activities().GuestLotteryPrizeConfig->Infos.empty());
  for (const auto& prize : m.Activities().GuestLotteryPrizeConfig->Infos) {
    if (prize.PrizeID != mc::RoleType::None) {
      EXPECT_TRUE(m.BuiltIn()._visitorConfigDic.ContainsKey(prize.PrizeID)) << static_cast<int>(prize.PrizeID);
    }
  }
}

}  // namespace
}  // namespace cfgtest

namespace cfgtest {
namespace {

// The rows the offers read: a round length for every timed offer, the piggy bank, the ladders of
// the resource offers (tiers numbered in steps of 1, each tier a product of its offer's type) and
// the products the offer manager names.
TEST_F(BundledConfigTest, TheOfferTablesHoldEveryRowTheOffersRead) {
  using Marovia::GiftType;
  const AssetsManager& m = *manager;
  for (GiftType t : {GiftType::Gift_Limitedtime, GiftType::gift_Endless, GiftType::ShinMergeGift, GiftType::gift_Saving}) {
    const auto* row = m.Offers()._giftTimeConfigs.Find(t);
    ASSERT_TRUE(row && *row) << static_cast<int32_t>(t);
    EXPECT_GT((*row)->LimitedTime, 0) << static_cast<int32_t>(t);
  }
  ASSERT_FALSE(m.Offers().piggyBankConfig.empty());
  EXPECT_GT(m.Offers().piggyBankConfig.front()->GoodsValue2, 0);
  const std::pair<GiftType, const Marovia::ConfigDic<std::string, Marovia::GiftConfig>*> ladders[] = {
      {GiftType::gift_DiamondTimelimited, &m.Offers().gift_DiamondTimelimited},
      {GiftType::gift_EmpTimelimited, &m.Offers().gift_EmpTimelimited},
      {GiftType::gift_CoinDisposable, &m.Offers().gift_CoinDisposable}};
  for (const auto& [type, products] : ladders) {
    const auto* row = m.Offers().GiftLimitationConfigs.Find(type);
    ASSERT_TRUE(row && *row) << static_cast<int32_t>(type);
    ASSERT_FALSE((*row)->Infos.empty());
    int32_t expected = (*row)->Infos.front().NumberId;
    for (const auto& tier : (*row)->Infos) {
      EXPECT_EQ(tier.NumberId, expected++) << tier.ChinaId;
      EXPECT_TRUE(products->ContainsKey(tier.ChinaId)) << tier.ChinaId;
    }
  }
  for (const char* id : {Marovia::GiftManager::gift_sailing_b, Marovia::GiftManager::gift_navigation_b,
                         Marovia::GiftManager::gift_luxurious_b})
    EXPECT_TRUE(m.Offers().gift_progress.ContainsKey(std::string(id))) << id;
  EXPECT_TRUE(m.Offers().gift_first.ContainsKey(std::string(Marovia::GiftManager::gift_recharge_a_cn)));
  EXPECT_TRUE(m.Offers().InterstitialGift.ContainsKey(std::string(Marovia::GiftManager::gift_interstitial_a)));
  EXPECT_EQ(m.Offers().gift_endless.size(), 7u);  // seven rows: the panel shows six, the seventh enters after a claim
  EXPECT_FALSE(m.Offers().gift_limitedtime.Empty());
  EXPECT_FALSE(m.Offers().gift_dailyCount.Empty());
  EXPECT_FALSE(m.Offers().gift_skinMerge.Empty());
}

// The skin packs the skin-merge bundle lists and the skin shops sell are rows of the gift table,
// and every visitor an offer pack hands out has a visitor row.
TEST_F(BundledConfigTest, TheSkinPacksAndPackVisitorsTheOffersNameExist) {
  using Marovia::GiftType;
  const AssetsManager& m = *manager;
  ASSERT_FALSE(m.Offers().gift_skinMerge.Empty());
  for (const auto& [bundle, row] : m.Offers().gift_skinMerge) {
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->Infos.empty()) << bundle;
    for (const auto& part : row->Infos) EXPECT_TRUE(m.Offers()._giftConfig.ContainsKey(part.ChinaGiftId)) << bundle << " " << part.ChinaGiftId;
    break;  // the bundle shows only the first entry
  }
  for (GiftType t : {GiftType::Aurora_Skin, GiftType::Christmas_Skin, GiftType::Hallowmas_Skin, GiftType::Frog_Skin}) {
    bool found = false;
    for (const auto& [key, row] : m.Offers()._giftConfig) found = found || (row && row->Type == t);
    EXPECT_TRUE(found) << "no pack of type " << static_cast<int32_t>(t);
  }
  for (const auto* table : {&m.Offers()._giftConfig, &m.Offers().gift_first, &m.Offers().gift_progress}) {
    for (const auto& [key, row] : *table) {
      if (!row) continue;
      for (const auto& entry : row->Infos) {
        if (entry.GoodsType != mc::GoodsType::Visitor) continue;
        EXPECT_TRUE(m.BuiltIn()._visitorConfigDic.ContainsKey(static_cast<mc::RoleType>(entry.GoodsId))) << key << " " << entry.GoodsId;
      }
    }
  }
}

}  // namespace
}  // namespace cfgtest
