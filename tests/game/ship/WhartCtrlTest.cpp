// The wharf: showing a port with its built levels, the build buttons and their tips, preview,
// cancel and payment of a building, the construction smoke, and the releases at departure; on a
// fixture port (tests/fixtures/game/wharf) loaded through the asset store.
#include "game/ship/WhartCtrl.h"

#include <gtest/gtest.h>

#include <set>

#include "data/save/SaveModelFixture.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/ColorUtility.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/floor/StrollPoint.h"
#include "game/wharf/PortCtrl.h"
#include "ui/ports/PortBuildingExecutor.h"
#include "ui/ports/PortUnderConstructionExecutor.h"
#include "voyage/ports/PortBuildingBtnItem.h"
#include "voyage/ports/PortBuildingItem.h"
#include "voyage/ports/PortBuildingManager.h"

namespace {

using namespace Marovia;
using engine::Transform;
using engine::Vector3;

// Keeps every message of the port building panel.
class BuildPanel : public PortBuildingExecutor {
  SYS_TYPE(BuildPanel, "Test.WharfBuildPanel", PortBuildingExecutor)
 public:
  void Invoke(int32_t msgID, const sys::Args& args) override { messages.push_back({msgID, args}); }
  std::vector<std::pair<int32_t, sys::Args>> messages;
};

// Counts the shows of the construction speed-up pop-up.
class UnderConstructionPanel : public PortUnderConstructionExecutor {
  SYS_TYPE(UnderConstructionPanel, "Test.WharfUnderConstructionPanel", PortUnderConstructionExecutor)
 public:
  void Show(const sys::Args& args) override {
    ++shows;
    last = args;
  }
  int32_t ShowCount() const { return shows; }
  const sys::Args& LastArgs() const { return last; }
  int32_t shows = 0;
  sys::Args last;
};

class WhartCtrlTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    engine::Debug::SetEcho(false);
    engine::Addressables::SetRootPath(Fixture("game/wharf").string());
    moreServices = [this](savetest::SaveScope& s) {
      s.Register<PortBuildingExecutor>(panel).As<Vosk::IExecutor>();
      s.Register<PortUnderConstructionExecutor>(underConstruction).As<Vosk::IExecutor>();
      s.Register(std::make_shared<PortBuildingManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
    };
    Boot();
    PortData row;
    row.Id = PortType::Miami;
    row.Infos.resize(3);
    row.Infos[1].ConsumptionNum = 500;
    scope->assets->_portDataDic.Set(PortType::Miami, std::make_shared<const PortData>(row));
    Data().UnLockPortLevelDic.Set(PortType::Miami, std::vector<int32_t>{1});
    Data().PortLevelDic.Set(PortType::Miami, 2);

    auto* obj = engine::GameObject::Create("Wharf");
    wharf = obj->AddComponent<WhartCtrl>();
    wharf->SetLifeScope(scope.get());
    wharf->Init();
  }

  PortBuildingData& Data() { return *Model().PortBuildingData; }
  void Show(bool isShowBtn) {
    auto task = wharf->SetPortPrefab(PortType::Miami, isShowBtn);
    Frames([&] { return task.IsCompleted() && Loaded(); });
  }
  // Every level listed for the port, but one under construction, has its instance.
  bool Loaded() {
    PortCtrl* ctrl = wharf->GetCurPortCtrl();
    if (!ctrl) return false;
    const auto* building = Data().PortBuildData.Find(PortType::Miami);
    for (int32_t level : Data().UnLockPortLevelDic.At(PortType::Miami))
      if (!Building(level) && !(building && (*building)->BuildId == level)) return false;
    return true;
  }
  void Frames(const std::function<bool()>& done, int limit = 200) {
    for (int i = 0; i < limit && !done(); ++i) engine::Engine::Step(0.02f);
    ASSERT_TRUE(done());
  }
  static void Step(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.02f) engine::Engine::Step(0.02f);
  }
  Transform* Building(int32_t level) const {
    return wharf->GetCurPortCtrl()->GetConParent()->Find(WhartCtrl::BuildingName(PortType::Miami, level));
  }
  PortBuildingBtnItem* Button(int32_t id) const {
    return wharf->BuildTran(id)->gameObject()->GetComponent<PortBuildingBtnItem>();
  }
  std::vector<int32_t> ShownButtons() const {
    std::vector<int32_t> ids;
    Transform* list = wharf->GetCurPortCtrl()->BuildList();
    for (int32_t i = 0; i < list->childCount(); ++i)
      if (list->GetChild(i)->gameObject()->activeSelf())
        ids.push_back(list->GetChild(i)->gameObject()->GetComponent<PortBuildingBtnItem>()->Id);
    return ids;
  }
  static engine::Color Html(const char* text) {
    engine::Color c;
    engine::ColorUtility::TryParseHtmlString(text, c);
    return c;
  }
  // The tint of the building's renderer with a material.
  static engine::Color Tint(Transform* building) {
    engine::MaterialPropertyBlock block;
    building->Find("Body")->gameObject()->GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
    return block.GetColor(engine::Shader::PropertyToID("_BaseColor"));
  }
  void BeginBuild(int32_t level, bool running) {
    auto info = std::make_shared<PortBuildInfo>();
    info->BuildId = level;
    info->IsBeginCD = running;
    Data().PortBuildData.Set(PortType::Miami, info);
  }

  std::shared_ptr<BuildPanel> panel = std::make_shared<BuildPanel>();
  std::shared_ptr<UnderConstructionPanel> underConstruction = std::make_shared<UnderConstructionPanel>();
  WhartCtrl* wharf = nullptr;
};

TEST_F(WhartCtrlTest, ShowingAPortPlacesItsBuiltLevelsAndHidesTheirButtons) {
  Data().UnLockPortLevelDic.Set(PortType::Miami, std::vector<int32_t>{1, 3});
  Show(true);
  ASSERT_TRUE(wharf->port);
  EXPECT_EQ(wharf->port->name(), "Miami");
  EXPECT_EQ(wharf->port->transform()->parent(), wharf->transform());
  EXPECT_EQ(wharf->port->transform()->localScale(), Vector3::one * 1.25f);
  for (int32_t level : {1, 3}) {
    Transform* b = Building(level);
    ASSERT_TRUE(b) << level;
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_EQ(b->localPosition(), b->gameObject()->GetComponent<PortBuildingItem>()->location);
    EXPECT_EQ(Tint(b), Html(WhartCtrl::wColor));
  }
  EXPECT_FALSE(Building(2));
  EXPECT_EQ(ShownButtons(), std::vector<int32_t>{2});
  EXPECT_EQ(Data().UnLockPortLevelDic.At(PortType::Miami), (std::vector<int32_t>{1, 3}));

  // The invest button's anchor goes to the panel a second later.
  EXPECT_TRUE(panel->messages.empty());
  Step(1.1f);
  ASSERT_EQ(panel->messages.size(), 1u);
  EXPECT_EQ(panel->messages[0].first, WhartCtrl::ShowInvestBtn);
  EXPECT_EQ(sys::ArgAt<engine::Ref<Transform>>(panel->messages[0].second, 0).Get(),
            wharf->GetCurPortCtrl()->PortInvestPos());
  EXPECT_EQ(sys::ArgAt<int32_t>(panel->messages[0].second, 1), static_cast<int32_t>(PortType::Miami));
}

TEST_F(WhartCtrlTest, ABuildingUnderConstructionIsNeitherPlacedNorOffered) {
  Data().UnLockPortLevelDic.Set(PortType::Miami, std::vector<int32_t>{1, 2});
  for (bool running : {true, false}) {
    SCOPED_TRACE(running ? "timer running" : "awaiting its completion");
    BeginBuild(2, running);
    if (!running) Data().PortBuildData.At(PortType::Miami)->IsPlayAnima = true;
    Show(false);
    Step(0.1f);
    EXPECT_TRUE(Building(1));
    EXPECT_FALSE(Building(2));
    wharf->SetBuildingBtn(true);
    EXPECT_EQ(ShownButtons(), std::vector<int32_t>{3});
  }
}

TEST_F(WhartCtrlTest, AClickDuringAConstructionOpensTheUnderConstructionPanel) {
  Show(true);
  BeginBuild(3, true);
  Button(2)->OnClick();
  EXPECT_EQ(underConstruction->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<int32_t>(underConstruction->LastArgs(), 0), static_cast<int32_t>(PortType::Miami));
  Step(0.2f);
  EXPECT_FALSE(Building(2));
  for (const auto& [msg, args] : panel->messages) EXPECT_NE(msg, WhartCtrl::ShowPayBtn);
}

TEST_F(WhartCtrlTest, APreviewIsDroppedOnCancelAndBecomesTheBuildingOnPayment) {
  Show(true);
  Button(2)->OnClick();
  ASSERT_FALSE(panel->messages.empty());
  EXPECT_EQ(panel->messages[0].first, WhartCtrl::ShowPayBtn);
  EXPECT_EQ(sys::ArgAt<int32_t>(panel->messages[0].second, 1), 2);
  EXPECT_TRUE(ShownButtons().empty());
  Frames([&] { return Building(2) != nullptr; });
  Transform* preview = Building(2);
  EXPECT_EQ(preview->localPosition().z, WhartCtrl::PreviewZ);
  EXPECT_EQ(Tint(preview), Html(WhartCtrl::PreviewColor));
  // A renderer without a material gets no tint.
  EXPECT_FALSE(preview->Find("Bare")->gameObject()->GetComponent<engine::MeshRenderer>()->HasPropertyBlock());

  wharf->ReleaseBuilding(2);
  engine::Engine::Step(0.02f);
  EXPECT_FALSE(Building(2));
  EXPECT_EQ(ShownButtons(), (std::vector<int32_t>{2, 3}));
  EXPECT_FALSE(Data().UnLockPortLevelDic.At(PortType::Miami).size() > 1);

  Button(2)->OnClick();
  Frames([&] { return Building(2) != nullptr; });
  const int32_t previewId = Building(2)->GetInstanceID();
  auto paid = wharf->SetPortBuilding(2, true, true);
  Frames([&] { return paid.IsCompleted(); });
  Transform* placed = Building(2);
  EXPECT_EQ(placed->GetInstanceID(), previewId);
  EXPECT_EQ(placed->localPosition(), placed->gameObject()->GetComponent<PortBuildingItem>()->location);
  EXPECT_EQ(Tint(placed), Html(WhartCtrl::wColor));
  EXPECT_EQ(Data().UnLockPortLevelDic.At(PortType::Miami), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(ShownButtons(), std::vector<int32_t>{3});
  // A built level is not dropped as a preview.
  wharf->ReleaseBuilding(2);
  engine::Engine::Step(0.02f);
  EXPECT_TRUE(Building(2));
}

TEST_F(WhartCtrlTest, SmokePlaysFromTheSecondLevelAtItsAnchor) {
  Show(false);
  auto* smoke = wharf->GetCurPortCtrl()->GetSmoking();
  std::string error;
  auto data = engine::SkeletonDataAsset::FromJson(
      sys::Json::parse(R"({"animations":[{"name":"animation","duration":0.5}]})"), "Smoke", error);
  ASSERT_TRUE(data) << error;
  smoke->SetSkeletonDataAsset(data.get());

  wharf->PlaySomkingAnima(1);
  EXPECT_FALSE(smoke->gameObject()->activeSelf());
  wharf->PlaySomkingAnima(2);
  EXPECT_TRUE(smoke->gameObject()->activeSelf());
  Transform* anchor = wharf->GetCurPortCtrl()->GetSmokingPos()->GetChild(0);
  EXPECT_EQ(smoke->transform()->position(), anchor->position());
  EXPECT_EQ(smoke->transform()->localScale(), anchor->localScale());
  EXPECT_EQ(smoke->AnimationName(), "animation");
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
    bool hudTold;
  };
  // Level 2 costs row 1's 500 coins; level 4 is past the three rows, so the tips stay as they were.
  const Case cases[] = {{"enough", 2, 500, true, true},
                        {"too few", 2, 499, false, true},
                        {"enough again", 2, 600, true, true},
                        {"past the rows", 4, 0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data().PortLevelDic.Set(PortType::Miami, c.portLevel);
    Model().PropertySaveData->Coin = BigNum(c.coins);
    Hud().messages.clear();
    wharf->SetBuildingBtn(true);
    EXPECT_EQ(ShownButtons(), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(Button(2)->IsTipShown(), c.tip);
    EXPECT_EQ(Hud().Received(MainPanelMsg::ShowPortBuildBtnTagTips), c.hudTold);
  }
}

TEST_F(WhartCtrlTest, ExitPointsAddOneWayDrawnAtRandom) {
  Show(false);
  std::set<size_t> lengths;
  for (int seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    std::vector<StrollPoint*> points = wharf->GetDismissPoints();
    std::vector<std::string> names;
    for (StrollPoint* p : points) names.push_back(p->gameObject()->name());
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
  ASSERT_TRUE(wharf->PortObj);
  EXPECT_EQ(wharf->transform()->childCount(), 0);
  EXPECT_TRUE(scope->assets->_portPrefab.Empty());
  EXPECT_TRUE(scope->assets->_PortBuildingDic.Empty());

  wharf->DisplayPort(PortType::Miami);
  EXPECT_TRUE(wharf->gameObject()->activeSelf());
  Frames([&] { return Loaded(); });
  EXPECT_EQ(wharf->port->transform()->parent(), wharf->transform());
  EXPECT_EQ(wharf->port->transform()->localScale(), Vector3::one);
}

}  // namespace
