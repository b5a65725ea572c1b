// The wharf: showing a port with its built levels, the build buttons, preview, cancel and payment
// of a building.
#include "game/ship/WhartCtrlTestParts.h"

#include "ui/ports/PortBuildingPanelMsg.h"
#include "voyage/ports/PortBuildingItem.h"

namespace whartctrltest {
namespace {

TEST_F(WhartCtrlTest, ShowingAPortPlacesItsBuiltLevelsAndHidesTheirButtons) {
  // Replaces the fixture's single built level. The gap at 2 shows that buttons go by the levels in
  // the list, not by the highest one: 1 and 3 are built, so only button 2 remains.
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
  // Placing levels that are already listed must not add them to the saved list a second time.
  EXPECT_EQ(Data().UnLockPortLevelDic.At(PortType::Miami), (std::vector<int32_t>{1, 3}));

  // The invest button's anchor goes to the panel a second later.
  EXPECT_TRUE(panel->messages.empty());
  // Waits past the one-second delay. The check for an empty panel has to come before it, while the
  // frames spent in Show are still fewer than that.
  Step(1.1f);
  ASSERT_EQ(panel->messages.size(), 1u);
  EXPECT_EQ(panel->messages[0].first, static_cast<int32_t>(Marovia::PortBuildingPanelMsg::ShowInvestBtn));
  EXPECT_EQ(sys::ArgAt<engine::Ref<Transform>>(panel->messages[0].second, 0).Get(),
            wharf->GetCurPortCtrl()->PortInvestPos());
  EXPECT_EQ(sys::ArgAt<int32_t>(panel->messages[0].second, 1), static_cast<int32_t>(PortType::Miami));
}

TEST_F(WhartCtrlTest, ABuildingUnderConstructionIsNeitherPlacedNorOffered) {
  Data().UnLockPortLevelDic.Set(PortType::Miami, std::vector<int32_t>{1, 2});
  for (bool running : {true, false}) {
    SCOPED_TRACE(running ? "timer running" : "awaiting its completion");
    // Level 2 is both listed as unlocked and recorded as under construction. Loaded makes an
    // exception for that level, otherwise Show would wait for an instance that must not come.
    BeginBuild(2, running);
    if (!running) Data().PortBuildData.At(PortType::Miami)->IsPlayAnima = true;
    Show(false);
    // Gives a wrongly started load a few more frames to appear before its absence is checked.
    Step(0.1f);
    EXPECT_TRUE(Building(1));
    EXPECT_FALSE(Building(2));
    // The port was shown without buttons, so they are asked for here. Level 1 is built and 2 is in
    // progress, which leaves 3.
    wharf->SetBuildingBtn(true);
    EXPECT_EQ(ShownButtons(), std::vector<int32_t>{3});
  }
}

TEST_F(WhartCtrlTest, AClickDuringAConstructionOpensTheUnderConstructionPanel) {
  Show(true);
  // Started after the port is shown, so button 2 is still on offer and can be clicked while level
  // 3 is being built.
  BeginBuild(3, true);
  Button(2)->OnClick();
  EXPECT_EQ(underConstruction->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<int32_t>(underConstruction->LastArgs(), 0), static_cast<int32_t>(PortType::Miami));
  Step(0.2f);
  EXPECT_FALSE(Building(2));
  // The panel may have received other messages, so the check is only that none of them asked for
  // the pay button, which a click otherwise brings up.
  for (const auto& [msg, args] : panel->messages) EXPECT_NE(msg, static_cast<int32_t>(Marovia::PortBuildingPanelMsg::ShowPayBtn));
}

TEST_F(WhartCtrlTest, APreviewIsDroppedOnCancelAndBecomesTheBuildingOnPayment) {
  Show(true);
  Button(2)->OnClick();
  ASSERT_FALSE(panel->messages.empty());
  EXPECT_EQ(panel->messages[0].first, static_cast<int32_t>(Marovia::PortBuildingPanelMsg::ShowPayBtn));
  EXPECT_EQ(sys::ArgAt<int32_t>(panel->messages[0].second, 1), 2);
  EXPECT_TRUE(ShownButtons().empty());
  // The click sends its message at once, but the preview instance arrives some frames later.
  Frames([&] { return Building(2) != nullptr; });
  Transform* preview = Building(2);
  EXPECT_EQ(preview->localPosition().z, WhartCtrl::PreviewZ);
  EXPECT_EQ(Tint(preview), Html(WhartCtrl::PreviewColor));
  // A renderer without a material gets no tint.
  EXPECT_FALSE(preview->Find("Bare")->gameObject()->GetComponent<engine::MeshRenderer>()->HasPropertyBlock());

  // Cancelling removes the preview and brings back the buttons that the click had hidden. The
  // saved list still holds level 1 alone.
  wharf->ReleaseBuilding(2);
  engine::Engine::Step(0.02f);
  EXPECT_FALSE(Building(2));
  EXPECT_EQ(ShownButtons(), (std::vector<int32_t>{2, 3}));
  EXPECT_FALSE(Data().UnLockPortLevelDic.At(PortType::Miami).size() > 1);

  Button(2)->OnClick();
  Frames([&] { return Building(2) != nullptr; });
  // Kept to prove that payment turns the preview object itself into the building: a second
  // instance loaded in its place would have another id.
  const int32_t previewId = Building(2)->GetInstanceID();
  auto paid = wharf->SetPortBuilding(2, true, true);
  Frames([&] { return paid.IsCompleted(); });
  Transform* placed = Building(2);
  EXPECT_EQ(placed->GetInstanceID(), previewId);
  // The preview stood at PreviewZ in the preview colour. Payment moves it to the item's own
  // location and gives it the tint of a built level.
  EXPECT_EQ(placed->localPosition(), placed->gameObject()->GetComponent<PortBuildingItem>()->location);
  EXPECT_EQ(Tint(placed), Html(WhartCtrl::wColor));
  // Payment is what appends the level to the saved list, and from then on its button is gone and
  // only 3 is offered.
  EXPECT_EQ(Data().UnLockPortLevelDic.At(PortType::Miami), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(ShownButtons(), std::vector<int32_t>{3});
  // A built level is not dropped as a preview.
  wharf->ReleaseBuilding(2);
  engine::Engine::Step(0.02f);
  EXPECT_TRUE(Building(2));
}

}  // namespace
}  // namespace whartctrltest
