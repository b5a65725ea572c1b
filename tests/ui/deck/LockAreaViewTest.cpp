// A locked area of a deck: icons by level, the lower hold's areas that only toast, and clearing:
// saved before the animation, the rubbish groups bouncing away, the cover fading after the last
// piece, the decorations popping in one after another, and the view gone.
#include "ui/deck/LockAreaView.h"

#include <gtest/gtest.h>

#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/Engine.h"
#include "engine/input/PointerEventData.h"
#include "engine/tilemap/Tilemap.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "game/ship/LowerHoldHelper.h"
#include "game/skin/DecorateManager.h"
#include "ui/deck/LockAreaItem.h"
#include "ui/deck/LockAreaItemBase.h"
#include "runtime/core/Clock.h"
#include "ui/hud/common/RubbishTween.h"

namespace {

using namespace Marovia;
using engine::GameObject;

// Builds a locked area from plain objects, taps its icons and steps the engine through the
// clearing animation. SetUp describes an area that opens at level 3 and registers two decorations
// for it with the shared DecorateManager. Area wires the rubbish groups, cover and icons and then
// calls Init, so a test sets the ship level first. What clearing did is read from the save, the
// ids collected by the callback and the state of the objects. The last test checks how a deck
// fills the same decoration dictionary.
class LockAreaViewTest : public buildingtest::BuildingScopeWorld {
 protected:
  static constexpr int32_t kArea = 7;

  void SetUp() override {
    BuildingScopeWorld::SetUp();
    row.ShadowID = kArea;
    row.Floor = 1;
    row.Level = 3;
    // The manager is one object shared by all tests, so its dictionary is set up before this
    // test's items go in. The lamp goes in before the palm, and the pop-in check relies on that
    // order.
    DecorateManager::I().InitDic();
    for (const char* name : {"lamp", "palm"}) {
      GameObject* d = GameObject::Create(name);
      decorations.push_back(d);
      DecorateManager::I().SetDecorateItem(kArea, d->transform());
    }
  }
  GameObject* Child(const char* name, GameObject* parent) { return GameObject::Create(name, parent->transform()); }
  // An area with `left`, `right` and `middle` rubbish pieces and a cover.
  LockAreaView* Area(int left, int right, int middle, GameObject* parent = nullptr) {
    // With no parent given the area is a root object; the lower hold test passes one to place the
    // area inside the hold.
    root = GameObject::Create("Area", parent ? parent->transform() : nullptr);
    LockAreaView* view = root->AddComponent<LockAreaView>();
    view->SetLifeScope(scope.get());
    // A count of 0 still creates the group node, just without children. The pieces of all groups
    // are gathered in one list, so a single loop can check them all.
    auto group = [&](const char* name, int n) {
      GameObject* g = Child(name, root);
      for (int i = 0; i < n; ++i) pieces.push_back(Child("piece", g));
      return g->transform();
    };
    view->leftTweenItems = group("left", left);
    view->rightTweenItems = group("right", right);
    view->middleTweenItems = group("middle", middle);
    GameObject* cover = Child("cover", root);
    coverMap = cover->AddComponent<engine::Tilemap>();
    view->floor1 = cover->transform();
    view->SpineTrans = Child("spine", root)->transform();
    view->OptionBtn = Child("btn", root)->transform();
    view->ClearBtnIcon = Child("clear", view->OptionBtn->gameObject())->transform();
    view->UnLockIcon = Child("lock", view->OptionBtn->gameObject())->transform();
    // Init comes after the wiring because it chooses between the two icons. It receives a pointer
    // to the fixture's row, which must outlive the view.
    view->Init(&row, [this](int32_t id) { unlocked.push_back(id); });
    return view;
  }
  void Tap(LockAreaView* view, engine::Transform* icon) {
    sys::Clock::AdvanceSeconds(1);  // past the click throttle
    engine::PointerEventData e;
    // The pressed object is what tells the view which icon was hit; the event carries nothing
    // else.
    e.pointerPress = icon->gameObject();
    view->OnPointerClick(e);
  }
  static void Run(float seconds) {
    // The small margin absorbs float error, so the number of steps is exact: 0.75 s is 15 steps
    // and not 16.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }

  BuildingUnlockingInfo row;
  GameObject* root = nullptr;
  engine::Tilemap* coverMap = nullptr;
  std::vector<GameObject*> pieces, decorations;
  // Ids in the order the callback reported them. Comparing the whole list also catches an area
  // reported twice.
  std::vector<int32_t> unlocked;
};

TEST_F(LockAreaViewTest, TheIconFollowsTheShipLevelAndDecorationsStayHidden) {
  struct Case {
    int32_t lv;
    bool clearIcon;
  };
  // The area needs level 3: 2 is just below, 3 is the boundary and already enough, and 9 is well
  // above.
  for (const Case& c : {Case{2, false}, Case{3, true}, Case{9, true}}) {
    SCOPED_TRACE(c.lv);
    save->PropertySaveData->Lv = c.lv;
    LockAreaView* view = Area(0, 0, 1);
    EXPECT_EQ(view->ClearBtnIcon->gameObject()->activeSelf(), c.clearIcon);
    EXPECT_EQ(view->UnLockIcon->gameObject()->activeSelf(), !c.clearIcon);
    for (GameObject* d : decorations) EXPECT_FALSE(d->activeSelf());
  }
  // A tap on the lock icon clears nothing.
  save->PropertySaveData->Lv = 2;
  LockAreaView* view = Area(0, 0, 1);
  Tap(view, view->UnLockIcon.Get());
  EXPECT_FALSE(save->IsAreaUnlock(kArea));
}

TEST_F(LockAreaViewTest, ClearingSavesFirstAndTheCoverFadesOnlyAfterTheLastMiddlePiece) {
  save->PropertySaveData->Lv = 5;
  // Seven pieces in all: two on the left, none on the right and five in the middle.
  LockAreaView* view = Area(2, 0, 5);
  Tap(view, view->ClearBtnIcon.Get());
  EXPECT_TRUE(save->IsAreaUnlock(kArea));  // a quit from here on finds it cleared
  ASSERT_NE(view->GetRubbishTween(), nullptr);
  EXPECT_EQ(view->GetRubbishTween()->animaCount, 2);
  EXPECT_FALSE(view->OptionBtn->gameObject()->activeSelf());
  EXPECT_TRUE(view->SpineTrans->gameObject()->activeSelf());

  // The fifth middle piece starts 0.2 s in and takes 0.6 s.
  Run(0.75f);
  // The last middle piece ends at 0.2 + 0.6 = 0.8 s. At 0.75 s it is still moving, so the cover
  // must be untouched and nothing reported.
  EXPECT_FLOAT_EQ(coverMap->color().a, 1.0f);
  EXPECT_TRUE(unlocked.empty());
  // Now at 0.9 s, 0.1 s after the last piece, with the fade under way but the area not yet
  // reported.
  Run(0.15f);
  EXPECT_LT(coverMap->color().a, 1.0f);
  EXPECT_FALSE(view->SpineTrans->gameObject()->activeSelf());
  // At 1.2 s the fade is over, and only then do the callback and the hiding of the view follow.
  Run(0.3f);
  EXPECT_EQ(unlocked, std::vector<int32_t>{kArea});
  EXPECT_FALSE(root->activeSelf());
  for (GameObject* p : pieces) EXPECT_EQ(p->transform()->localScale(), engine::Vector3::zero);

  // Decorations pop in 0.05 s apart.
  ASSERT_TRUE(decorations[0]->activeSelf());
  ASSERT_TRUE(decorations[1]->activeSelf());
  engine::Engine::Step(0.05f);
  // Both are active from the start, so only their size shows the delay. The strict comparison
  // would fail if they grew together.
  EXPECT_GT(decorations[0]->transform()->localScale().x, decorations[1]->transform()->localScale().x);
  // Eight more steps make 0.45 s, enough for the second one in spite of its later start.
  Run(0.4f);
  EXPECT_EQ(decorations[1]->transform()->localScale(), engine::Vector3::one);
}

TEST_F(LockAreaViewTest, AnAreaWithoutRubbishOrSlotsStillOpensAtOnce) {
  save->PropertySaveData->Lv = 5;
  LockAreaView* view = Area(0, 0, 0);
  view->floor1 = nullptr;  // no cover either
  // Called directly, so the click throttle plays no part. No engine step follows: with nothing to
  // animate, everything must have happened by the time the call returns.
  view->OnClearBtnClick();
  EXPECT_EQ(unlocked, std::vector<int32_t>{kArea});
  EXPECT_FALSE(root->activeSelf());
  EXPECT_TRUE(decorations[0]->activeSelf());
}

TEST_F(LockAreaViewTest, AreasOfTheLowerHoldOnlyToastWhateverTheLevel) {
  // Far above the required 3, so the level can't be what stops the clearing.
  save->PropertySaveData->Lv = 50;
  GameObject* hold = GameObject::Create("LowerHold");
  // This component on the parent is what marks the area as part of the hold; the row still says
  // floor 1.
  hold->AddComponent<LowerHoldHelper>();
  LockAreaView* view = Area(0, 0, 1, hold);
  Tap(view, view->ClearBtnIcon.Get());
  EXPECT_FALSE(save->IsAreaUnlock(kArea));
  EXPECT_TRUE(unlocked.empty());
  EXPECT_TRUE(root->activeSelf());
}

// A deck's set-up replaces the previous deck's decorations with its own direct child items.
TEST_F(LockAreaViewTest, ADeckRegistersItsOwnAreaDecorationsOnly) {
  auto* deck = engine::GameObject::Create("LockAreaItems")->AddComponent<LockAreaItemBase>();
  auto add = [&](const char* name, int32_t area, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name, parent);
    // Area 0 stands for an ordinary object, which gets no LockAreaItem at all.
    if (area) go->AddComponent<LockAreaItem>()->AreaID = area;
    return go->transform();
  };
  engine::Transform* a = add("a", 21, deck->transform());
  engine::Transform* b = add("b", 21, deck->transform());
  engine::Transform* c = add("c", 22, deck->transform());
  add("plain", 0, deck->transform());
  add("nested", 23, a);  // not a direct child
  deck->Init();
  auto* dic = DecorateManager::I().GetDecorateDic();
  ASSERT_NE(dic, nullptr);
  EXPECT_TRUE(deck->IsInit());
  // Counts areas and not items: a and b share 21, c is alone under 22, and neither the plain nor
  // the nested object adds a key.
  EXPECT_EQ(dic->Count(), 2);
  ASSERT_TRUE(dic->ContainsKey(21));
  ASSERT_EQ((*dic)[21].size(), 2u);
  // Items of one area keep the order of the deck's children.
  EXPECT_EQ((*dic)[21][0].Get(), a);
  EXPECT_EQ((*dic)[21][1].Get(), b);
  ASSERT_EQ((*dic)[22].size(), 1u);
  EXPECT_EQ((*dic)[22][0].Get(), c);
  // SetUp had registered two items under this key, so its absence shows that Init replaced the
  // dictionary's content and did not add to it.
  EXPECT_FALSE(dic->ContainsKey(kArea)) << "the earlier deck's decorations are gone";
}

}  // namespace
