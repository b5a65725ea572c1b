// The sums and choices of the sailing-event pop-ups: role bonus and advert amounts (halves to
// even), stars and level badge, the photo slider's bands, the container contents, the box's prize
// and the dialogue bubble's height.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/panels/EventPopupParts.h"
#include "events/panels/FlotsamEventPanel.h"
#include "events/panels/OpenTreasurePanel.h"
#include "events/panels/PeopleEventItem.h"
#include "events/panels/SpecialSceneryPanel.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

namespace parts = EventPopupParts;
namespace mc = MaroviaCommon;

class EventPopupsTest : public testsupport::WorldTest {};

TEST_F(EventPopupsTest, BonusAndAdvertAmountsRoundHalvesToEven) {
  struct Case {
    float factor;
    int32_t base;
    int32_t bonus;
  };
  // The role bonus is (b - 1) x base, none for a factor of 0 or less.
  for (const Case& c : std::vector<Case>{{1.5f, 100, 50}, {1.5f, 101, 50}, {1.5f, 103, 52}, {2.0f, 7, 7}, {0.0f, 100, 0}, {-1.0f, 100, 0}}) {
    SCOPED_TRACE(std::to_string(c.factor) + " x " + std::to_string(c.base));
    EXPECT_EQ(parts::RoleBonus(c.factor, c.base), c.bonus);
  }
  // A tip of 101 with a bonus of 1.5 pays 151; 150 after the bonus on 100.
  EXPECT_EQ(101 + parts::RoleBonus(1.5f, 101), 151);
  EXPECT_EQ(100 + parts::RoleBonus(1.5f, 100), 150);
  for (const Case& c : std::vector<Case>{{2.5f, 7, 18}, {2.5f, 5, 12}, {2.0f, 151, 302}, {0.0f, 9, 0}}) {
    SCOPED_TRACE(std::to_string(c.factor) + " x " + std::to_string(c.base));
    EXPECT_EQ(parts::Multiplied(c.factor, c.base), c.bonus);
  }
  EXPECT_EQ(parts::MultiplierText(2.5f), "x2.5");
  EXPECT_EQ(parts::MultiplierText(2.0f), "x2");
}

TEST_F(EventPopupsTest, StarsCountBackFromTheLastChildAndTheBadgeKnowsFourLevels) {
  engine::GameObject* holder = engine::GameObject::Create("starLevel");
  for (int i = 0; i < 4; ++i) engine::GameObject::Create("star" + std::to_string(i), holder->transform());
  auto shown = [holder] {
    std::string on;
    for (int32_t i = 0; i < holder->transform()->childCount(); ++i)
      on += holder->transform()->GetChild(i)->gameObject()->activeSelf() ? '*' : '.';
    return on;
  };
  struct Case {
    int32_t level;
    const char* stars;
    const char* badge;
  };
  for (const Case& c : std::vector<Case>{{3, ".***", "img_resident_level_3_s"},
                                         {1, "...*", "img_resident_level_1_s"},
                                         {0, "....", "img_resident_level_0_s"},
                                         {5, "****", "img_resident_level_0_s"},
                                         {-2, "....", "img_resident_level_0_s"}}) {
    SCOPED_TRACE(c.level);
    parts::ShowStars(holder->transform(), c.level);
    EXPECT_EQ(shown(), c.stars);
    EXPECT_EQ(parts::LevelBadge(c.level), c.badge);
  }
}

TEST_F(EventPopupsTest, ThePhotoSliderPicksItsMultiplierByBand) {
  const std::vector<float> list = {1.0f, 1.5f, 2.0f};
  struct Case {
    float value;
    float multiplier;
  };
  for (const Case& c : std::vector<Case>{{0.351f, 1.5f}, {0.524f, 1.5f}, {0.5245f, 1.0f}, {0.525f, 2.0f}, {0.689f, 2.0f},
                                         {0.69f, 1.5f}, {0.863f, 1.5f}, {0.87f, 1.0f}, {0.1f, 1.0f}, {1.0f, 1.0f}}) {
    SCOPED_TRACE(c.value);
    EXPECT_FLOAT_EQ(SpecialSceneryPanel::MultiplierOf(c.value, list, 1004), c.multiplier);
  }
  // A list without the band's entry gives the panel's default, never a read past its end.
  EXPECT_FLOAT_EQ(SpecialSceneryPanel::MultiplierOf(0.6f, {1.0f, 1.5f}, 1004), 1.0f);
  EXPECT_FLOAT_EQ(SpecialSceneryPanel::MultiplierOf(0.1f, {}, 1004), 1.0f);
}

TEST_F(EventPopupsTest, EachContainerHoldsItsOwnGoodsWithItsPictures) {
  struct Case {
    SailingEventType type;
    mc::GoodsType goods;
    std::string icon, title, emerge, open;
  };
  for (const Case& c : std::vector<Case>{
           {SailingEventType::WoodenBox, mc::GoodsType::coin, "ic_common_coin_s", "img_event_cantainer_001", "emerge_01", "open_01"},
           {SailingEventType::SmallContainer, mc::GoodsType::EmployeeCertificate, "img_certificate_pile", "img_event_cantainer_002",
            "emerge_02", "open_02"},
           {SailingEventType::LargeContainer, mc::GoodsType::Invest, "ic_common_port_invest_coin", "img_event_cantainer_003",
            "emerge_03", "open_03"}}) {
    const FlotsamEventPanel::Content content = FlotsamEventPanel::ContentOf(c.type);
    EXPECT_TRUE(content.known);
    EXPECT_EQ(content.goods, c.goods);
    EXPECT_EQ(content.icon, c.icon);
    EXPECT_EQ(content.title, c.title);
    EXPECT_EQ(content.emerge, c.emerge);
    EXPECT_EQ(content.open, c.open);
  }
  EXPECT_FALSE(FlotsamEventPanel::ContentOf(SailingEventType::Helicopter).known);
}

TEST_F(EventPopupsTest, TheBoxPaysCoinsAsOfferedOrDrawsWithinItsRanges) {
  EventControlDetail row;
  row.Id = 1001;
  row.DiamondReward = {2, 5};
  row.CertificateReward = {1, 2};
  const OpenTreasurePanel::Prize coins = OpenTreasurePanel::PrizeOf(0, 140, row);
  EXPECT_EQ(coins.goods, mc::GoodsType::coin);
  EXPECT_EQ(coins.amount, 140);
  bool sawTop = false;
  for (int i = 0; i < 200; ++i) {
    const OpenTreasurePanel::Prize d = OpenTreasurePanel::PrizeOf(1, 140, row);
    EXPECT_EQ(d.goods, mc::GoodsType::diamond);
    EXPECT_GE(d.amount, 2);
    EXPECT_LE(d.amount, 5);
    sawTop = sawTop || d.amount == 5;
    const OpenTreasurePanel::Prize e = OpenTreasurePanel::PrizeOf(2, 140, row);
    EXPECT_EQ(e.goods, mc::GoodsType::EmployeeCertificate);
    EXPECT_GE(e.amount, 1);
    EXPECT_LE(e.amount, 2);
  }
  EXPECT_TRUE(sawTop) << "the upper bound is inclusive";
  // A short range gives nothing rather than a read past the list.
  row.DiamondReward = {3};
  row.CertificateReward = {};
  EXPECT_EQ(OpenTreasurePanel::PrizeOf(1, 140, row).amount, 0);
  EXPECT_EQ(OpenTreasurePanel::PrizeOf(2, 140, row).amount, 0);
}

TEST_F(EventPopupsTest, TheBubbleGrowsWithItsTextAboveItsLeastHeight) {
  EXPECT_FLOAT_EQ(PeopleEventItem::HeightFor(40.0f), 222.0f);
  EXPECT_FLOAT_EQ(PeopleEventItem::HeightFor(102.0f), 222.0f);
  EXPECT_FLOAT_EQ(PeopleEventItem::HeightFor(150.0f), 270.0f);
}

}  // namespace
}  // namespace Marovia
