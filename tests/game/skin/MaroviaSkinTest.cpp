// The hull in its skin: one template per skin worn, the base hull's pieces by ship level, the
// foredeck, doors and splash by skin; on the bundled skin templates.
#include "game/skin/MaroviaSkin.h"

#include <gtest/gtest.h>

#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/Mesh.h"
#include "engine/ui/Sprite.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "game/skin/OriginalSkinCtrl.h"

namespace {

using namespace Marovia;
using S = MaroviaCommon::MaroviaSkinType;
using engine::Vector3;

// Builds a hull by hand, with an empty container for each skin and plain doors, and lets the real
// skin component fill it from the bundled templates. Wear changes the record and waits for the
// result; the other helpers read what the hull then shows.
class MaroviaSkinTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    engine::Debug::SetEcho(false);
    // Points the asset loader at the bundled templates before any skin is asked for.
    engine::Addressables::SetRootPath(testsupport::BundledAssetsDir() + "/addressables");
    Boot();
    auto* hull = engine::GameObject::Create("Hull");
    skin = hull->AddComponent<MaroviaSkin>();
    skin->SetLifeScope(scope.get());
    // Makes an empty child of the hull. The containers start without children, which is what lets
    // Instances count loaded templates.
    auto con = [hull](const char* name) {
      auto* go = engine::GameObject::Create(name, hull->transform());
      return engine::Ref<engine::Transform>(go->transform());
    };
    skin->OriginalCon = con("OriginalCon");
    skin->XmasCon = con("XmasCon");
    skin->AuroraCon = con("AuroraCon");
    skin->HallowmasCon = con("HallowmasCon");
    skin->FrogCon = con("FrogCon");
    skin->hallowmas2024Con = con("Hallowmas2024Con");
    skin->foredeckCon = engine::Ref<engine::GameObject>(engine::GameObject::Create("Foredeck", hull->transform()));
    // All four doors are alike and share a name, so a test can tell what the skin did to them only
    // by the sprite each one shows.
    for (auto* door : {&skin->leftDoor1, &skin->rightDoor1, &skin->leftDoor2, &skin->rightDoor2})
      *door = engine::Ref<SpriteMeshRenderer>(
          engine::GameObject::Create("door", hull->transform())->AddComponent<SpriteMeshRenderer>());
    // The names are what the door checks compare, so the four sprites need different ones. Their
    // size does not matter here.
    skin->normalLDoorSp = engine::Sprite::Create("normalL", {0, 0, 10, 10});
    skin->normalRDoorSp = engine::Sprite::Create("normalR", {0, 0, 10, 10});
    skin->hallowmasLDoorSp = engine::Sprite::Create("hallowmasL", {0, 0, 10, 10});
    skin->hallowmasRDoorSp = engine::Sprite::Create("hallowmasR", {0, 0, 10, 10});
    skin->waveFront = con("WaveFront");
    skin->waveBack = con("WaveBack");
  }
  // Sets the worn skin in the record, applies it and steps until the hull reports that skin, at
  // most 100 frames or 2 seconds. The record has to be set first, as SetSkinByType takes no
  // argument and reads it from there.
  void Wear(S s) {
    Model().MaroviaSkinSaveData->CurSkin = s;
    auto task = skin->SetSkinByType();
    // An earlier application of the same skin may still be loading its template.
    for (int i = 0; i < 100 && !(task.IsCompleted() && skin->ShownSkin() == s); ++i) engine::Engine::Step(0.02f);
    ASSERT_EQ(skin->ShownSkin(), s);
    engine::Engine::Step(0.02f);  // the pieces start
  }
  void SetLevel(int32_t lv) { Model().PropertySaveData->Lv = lv; }
  // The base hull's pieces that show, in template order.
  std::vector<std::string> ShownPieces() const {
    // Works only after Original has been worn, since the controller comes with that template. The
    // fixed order of the six pieces lets tests compare whole vectors.
    std::vector<std::string> names;
    OriginalSkinCtrl* ctrl = skin->GetOriginalSkinCtrl();
    for (const auto* p : {&ctrl->c1_lv1, &ctrl->c1_lv3, &ctrl->c2_lv1, &ctrl->c2_lv2, &ctrl->c2_lv3, &ctrl->f_lv1})
      if ((*p)->gameObject()->activeSelf()) names.push_back((*p)->gameObject()->name());
    return names;
  }
  // Counts the templates loaded over all six containers, including those in hidden ones, so a skin
  // loaded twice shows up even while it is not worn.
  int32_t Instances() const {
    int32_t n = 0;
    for (const auto* con : {&skin->OriginalCon, &skin->XmasCon, &skin->AuroraCon, &skin->HallowmasCon, &skin->FrogCon,
                            &skin->hallowmas2024Con})
      n += (*con)->childCount();
    return n;
  }

  MaroviaSkin* skin = nullptr;
};

TEST_F(MaroviaSkinTest, SwitchingBackToASkinReusesItsHull) {
  // Level 2 is set before the first wear, so the hull comes up with the level 1 pieces without a
  // refresh.
  SetLevel(2);
  skin->Init();
  Wear(S::Original);
  ASSERT_TRUE(skin->GetOriginalSkinCtrl());
  EXPECT_EQ(ShownPieces(), (std::vector<std::string>{"c1_lv1", "c2_lv1", "f_lv1"}));
  Wear(S::Frog);
  // Changing skins hides the container of the old hull and leaves its template loaded.
  EXPECT_FALSE(skin->OriginalCon->gameObject()->activeSelf());
  EXPECT_TRUE(skin->FrogCon->gameObject()->activeSelf());
  Wear(S::Original);
  // One for Original and one for Frog. A third would mean that going back to Original had loaded
  // its template again.
  EXPECT_EQ(Instances(), 2);
  EXPECT_TRUE(skin->OriginalCon->gameObject()->activeSelf());
  EXPECT_FALSE(skin->FrogCon->gameObject()->activeSelf());
  EXPECT_EQ(ShownPieces(), (std::vector<std::string>{"c1_lv1", "c2_lv1", "f_lv1"}));
}

TEST_F(MaroviaSkinTest, TheBaseHullShowsThePiecesOfTheShipLevel) {
  skin->Init();
  Wear(S::Original);
  struct Case {
    int32_t lv;
    std::vector<std::string> shown;
  };
  // The rows sit on the edges of the ranges: up to 3, from 4 to 9, and from 10. The c2 piece
  // changes at both edges, c1 only at 10, and f_lv1 is gone from 4 on.
  const Case cases[] = {{3, {"c1_lv1", "c2_lv1", "f_lv1"}},
                        {4, {"c1_lv1", "c2_lv2"}},
                        {9, {"c1_lv1", "c2_lv2"}},
                        {10, {"c1_lv3", "c2_lv3"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lv);
    SetLevel(c.lv);
    // A new level changes nothing by itself. The refresh switches the pieces on the hull already
    // loaded, and the frame after it lets newly shown pieces start.
    skin->RefreshOriginalSkin();
    engine::Engine::Step(0.02f);
    EXPECT_EQ(ShownPieces(), c.shown);
  }
  // Every piece shown got its own sprite.
  OriginalSkinCtrl* ctrl = skin->GetOriginalSkinCtrl();
  // The last row left the ship at level 10, so c2_lv3 is showing here and must have its sprite and
  // a built mesh.
  ASSERT_TRUE(ctrl->c2_lv3->Sprite());
  EXPECT_EQ(ctrl->c2_lv3->Sprite()->name, "OriginalSkin_c2_lv3");
  EXPECT_FALSE(ctrl->c2_lv3->CacheMesh()->vertices().empty());
}

TEST_F(MaroviaSkinTest, ForedeckDoorsAndSplashFollowTheSkin) {
  struct Case {
    S skin;
    bool foredeck;
    const char* leftDoor;
    Vector3 frontScale, frontPosition, backPosition;
  };
  // BreakIce and Xmas expect the same values, and Halloween2024 shares its doors and back wave
  // with Hallowmas but has a front wave of its own.
  const Case cases[] = {
      {S::BreakIce, true, "normalL", {1.34f, 1.35f, 1}, {1.82f, -3.70f, -0.00003f}, {1.39f, -3.66f, -0.00001f}},
      {S::Hallowmas, false, "hallowmasL", {1.73f, 1.74f, 1}, {1.27f, -4.94f, -0.00003f}, {3.66f, -2.03f, -0.00001f}},
      {S::Frog, false, "normalL", {1.69f, 1.70f, 1}, {1.15f, -4.24f, -0.00003f}, {4.04f, -1.21f, -0.00001f}},
      {S::Halloween2024, false, "hallowmasL", {1.82f, 1.83f, 1}, {-0.09f, -5.02f, -0.00003f}, {3.66f, -2.03f, -0.00001f}},
      {S::Xmas, true, "normalL", {1.34f, 1.35f, 1}, {1.82f, -3.70f, -0.00003f}, {1.39f, -3.66f, -0.00001f}},
  };
  skin->Init();
  // One hull passes through every row, so each skin must overwrite what the one before it left.
  // Xmas, coming after Halloween2024, has to bring back the foredeck, the normal doors and the
  // smaller splash.
  for (const Case& c : cases) {
    SCOPED_TRACE(sys::EnumToString(c.skin));
    Wear(c.skin);
    EXPECT_EQ(skin->foredeckCon->activeSelf(), c.foredeck);
    EXPECT_EQ(skin->leftDoor1->Sprite()->name, c.leftDoor);
    EXPECT_EQ(skin->leftDoor2->Sprite()->name, c.leftDoor);
    EXPECT_EQ(skin->waveFront->localScale(), c.frontScale);
    EXPECT_EQ(skin->waveFront->localPosition(), c.frontPosition);
    EXPECT_EQ(skin->waveBack->localPosition(), c.backPosition);
  }
}

}  // namespace
