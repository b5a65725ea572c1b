// The wharf: the construction smoke, the button tips, the stroll points and the releases at
// departure.
#include "game/ship/WhartCtrlTestParts.h"

#include <set>

#include "data/records/ProfileRecords.h"
#include "engine/random/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/floor/StrollPoint.h"
#include "runtime/json/JsonConvert.h"

namespace whartctrltest {
namespace {

TEST_F(WhartCtrlTest, SmokePlaysFromTheSecondLevelAtItsAnchor) {
  Show(false);
  auto* smoke = wharf->GetCurPortCtrl()->GetSmoking();
  std::string error;
  auto data = engine::SkeletonDataAsset::FromJson(
      sys::Json::parse(R"({"animations":[{"name":"animation","duration":0.5}]})"), "Smoke", error);
  ASSERT_TRUE(data) << error;
  smoke->SetSkeletonDataAsset(data.get());

  // Level 1 leaves the smoke hidden. Level 2 is the first to play, and it stands at child 0 of the
  // smoking anchors and takes both position and scale from it.
  wharf->PlaySomkingAnima(1);
  EXPECT_FALSE(smoke->gameObject()->activeSelf());
  wharf->PlaySomkingAnima(2);
  EXPECT_TRUE(smoke->gameObject()->activeSelf());
  Transform* anchor = wharf->GetCurPortCtrl()->GetSmokingPos()->GetChild(0);
  EXPECT_EQ(smoke->transform()->position(), anchor->position());
  EXPECT_EQ(smoke->transform()->localScale(), anchor->localScale());
  EXPECT_EQ(smoke->AnimationName(), "animation");
  // The clip lasts 0.5 seconds, so 0.6 seconds of frames runs past its end, and the smoke must
  // have switched itself off by then.
  Step(0.6f);
  EXPECT_FALSE(smoke->gameObject()->activeSelf());
}

TEST_F(WhartCtrlTest, ButtonTipsFollowTheCoinsOfTheNextPortLevel) {
  Show(true);
  struct Case {
    const char* name;
    int32_t portLevel;
    int32_t coins;
    bool tip;
    // Whether the HUD hears about the tips at all. It is told when the tip goes off as well as on,
    // and hears nothing when no row exists for the port level.
    bool hudTold;
  };
  // Level 2 costs row 1's 500 coins; level 4 is past the three rows, so the tips stay as they were.
  const Case cases[] = {{"enough", 2, 500, true, true},
                        {"too few", 2, 499, false, true},
                        {"enough again", 2, 600, true, true},
                        {"past the rows", 4, 0, true, false}};
  // The rows share one wharf and must run in this order: the last expects a tip with 0 coins only
  // because the row before it, with 600, turned the tip on. 500 and 499 sit on either side of the
  // price, so having exactly the price is enough.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data().PortLevelDic.Set(PortType::Miami, c.portLevel);
    Model().PropertySaveData->Coin = BigNum(c.coins);
    // Cleared for each row, so that Received reports only what this row's SetBuildingBtn sent.
    Hud().messages.clear();
    wharf->SetBuildingBtn(true);
    EXPECT_EQ(ShownButtons(), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(Button(2)->IsTipShown(), c.tip);
    EXPECT_EQ(Hud().Received(MainPanelMsg::ShowPortBuildBtnTagTips), c.hudTold);
  }
}

TEST_F(WhartCtrlTest, ExitPointsAddOneWayDrawnAtRandom) {
  Show(false);
  // One way adds a single point and the other two, so a result has 3 or 4 names and its length
  // alone tells which way was drawn.
  std::set<size_t> lengths;
  // Fixed seeds make the draws repeatable, and twenty of them give both ways a chance to turn up.
  for (int seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    std::vector<StrollPoint*> points = wharf->GetDismissPoints();
    std::vector<std::string> names;
    for (StrollPoint* p : points) names.push_back(p->gameObject()->name());
    // Must stop the test when it fails, since the lines below index the first two names and build
    // a range starting at the third.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "e0");  // the inactive exit point is left out
    EXPECT_EQ(names[1], "e1");
    const std::vector<std::string> rest(names.begin() + 2, names.end());
    EXPECT_TRUE(rest == std::vector<std::string>{"a0"} || rest == (std::vector<std::string>{"b0", "b1"}));
    lengths.insert(names.size());
  }
  EXPECT_EQ(lengths.size(), 2u);  // both ways are drawn
  EXPECT_EQ(wharf->GetEnterStairPoints().size(), 2u);
  EXPECT_EQ(wharf->GetStandPoints().size(), 2u);

  // A port without ways gives the exit points alone.
  auto* bare = engine::GameObject::Create("bare")->AddComponent<PortCtrl>();
  // The bare port borrows the shown port's exit container and has nothing else set, so its two
  // points are the active ones, e0 and e1.
  bare->exitPointsCon = wharf->GetCurPortCtrl()->exitPointsCon;
  EXPECT_EQ(bare->GetExitPoints().size(), 2u);
}

TEST_F(WhartCtrlTest, DepartureReleasesThePortAndKeepsTheWharfForTheNextDisplay) {
  wharf->ReleasePortBuilding();  // nothing shown: nothing happens
  Show(false);
  wharf->BeginLeaveWhart();
  wharf->ReleasePortBuilding();
  engine::Engine::Step(0.02f);
  EXPECT_FALSE(wharf->port);
  EXPECT_FALSE(wharf->GetCurPortCtrl());
  // The loaded PortObj outlives the instance made from it, while the asset store's port and
  // building dictionaries are emptied.
  ASSERT_TRUE(wharf->PortObj);
  EXPECT_EQ(wharf->transform()->childCount(), 0);
  EXPECT_TRUE(scope->assets->_portPrefab.Empty());
  EXPECT_TRUE(scope->assets->_PortBuildingDic.Empty());

  wharf->DisplayPort(PortType::Miami);
  EXPECT_TRUE(wharf->gameObject()->activeSelf());
  // Loaded stays false while there is no current port controller, so this waits for the new port
  // and then for its level 1 building.
  Frames([&] { return Loaded(); });
  EXPECT_EQ(wharf->port->transform()->parent(), wharf->transform());
  // DisplayPort leaves the port at scale 1, unlike the 1.25 expected after SetPortPrefab with the
  // buttons shown.
  EXPECT_EQ(wharf->port->transform()->localScale(), Vector3::one);
}

}  // namespace
}  // namespace whartctrltest
