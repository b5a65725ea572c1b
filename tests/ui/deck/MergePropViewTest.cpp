// The merge-board counter over a building: full above nine items, counts ignored while the
// board is locked, and no view for a building without a board.
#include "ui/deck/MergePropView.h"

#include <gtest/gtest.h>

#include "common/records/MergeRecords.h"
#include "engine/core/GameObject.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "merge/MergeUnlockInfoUIExecutor.h"
#include "ui/hud/common/NumMeshRenderer.h"
#include "support/doubles/RecordingExecutor.h"

namespace {

using namespace Marovia;
using engine::GameObject;

// Puts a merge counter over a restaurant and checks how the state of its board decides what can be
// seen. View writes the board into the save, makes the building, wires the parts and calls Init
// last, since Init looks at the saved state. The tests then send counts, progress or a click. A
// recording executor in the scope stands in for the unlock pop-up, so a click leaves its arguments
// behind to be read.
class MergePropViewTest : public buildingtest::BuildingScopeWorld {
 protected:
  void MoreServices(vosktest::RootScope& s) override {
    // Registered under the real executor's type, so the view finds the recorder when it asks for
    // that type. The member is filled by its initializer and is therefore ready before the scope
    // is built.
    s.Register<MergeUnlockInfoUIExecutor>(unlock).As<Vosk::IExecutor>();
  }
  std::shared_ptr<testsupport::RecordingExecutor<MergeUnlockInfoUIExecutor>> unlock = std::make_shared<testsupport::RecordingExecutor<MergeUnlockInfoUIExecutor>>();
  static constexpr int32_t kId = 101001;
  GameObject* Child(const char* name, GameObject* parent) { return GameObject::Create(name, parent->transform()); }
  MergePropView* View(MaroviaCommon::BuildingMergeState state) {
    // None means no entry in the save at all, not an entry whose state is None.
    if (state != MaroviaCommon::BuildingMergeState::None) {
      auto board = std::make_shared<BuildingMergeInfo>();
      board->BuildingMergeState = state;
      // The key must equal the id the building is made with below, or the view would find no
      // board.
      save->BuildingMergeData->BuildingMergeInfoDic.Set(kId, board);
    }
    building = Make(kId, MaroviaCommon::BuildingType::Restaurant, true);
    root = GameObject::Create("Merge");
    auto* view = root->AddComponent<MergePropView>();
    view->SetLifeScope(scope.get());
    view->notFullCon = Child("notFull", root);
    view->fullCon = Child("full", root);
    view->maxImgCon = Child("max", root);
    view->lockCon = Child("lock", root);
    view->propText = Child("count", root)->AddComponent<NumMeshRenderer>();
    view->progressBar = Child("bar", root)->AddComponent<engine::SpriteRenderer>();
    view->Init(building);
    return view;
  }
  Building* building = nullptr;
  GameObject* root = nullptr;
};

TEST_F(MergePropViewTest, TenItemsShowTheFullStateAndNineDoNot) {
  MergePropView* view = View(MaroviaCommon::BuildingMergeState::Unlock);
  ASSERT_TRUE(root->activeSelf());
  struct Case {
    int32_t count;
    bool full;
  };
  // 9 and 10 lie on either side of the limit. Ending with 0 checks the way back, from the full
  // look to the normal one.
  for (const Case& c : {Case{9, false}, Case{10, true}, Case{0, false}}) {
    SCOPED_TRACE(c.count);
    view->SetPropNum(c.count, 0.5f);
    EXPECT_EQ(view->fullCon->activeSelf(), c.full);
    EXPECT_EQ(view->maxImgCon->activeSelf(), c.full);
    EXPECT_EQ(view->notFullCon->activeSelf(), !c.full);
    EXPECT_EQ(view->propText->Text(), std::to_string(c.count));
  }
  // Progress is capped at 1, and 1.57 is the width of the whole bar, so 1.4 must not draw past its
  // end.
  view->SetProgress(1.4f);
  EXPECT_FLOAT_EQ(view->progressMain, 1.0f);
  EXPECT_FLOAT_EQ(view->progressBar->size().x, 1.57f);
}

TEST_F(MergePropViewTest, ALockedBoardShowsOnlyTheLockAndIgnoresCounts) {
  MergePropView* view = View(MaroviaCommon::BuildingMergeState::Lock);
  EXPECT_TRUE(view->lockCon->activeSelf());
  EXPECT_FALSE(view->notFullCon->activeSelf());
  // On an open board 12 would bring up the full look, so a hidden full container shows that the
  // count was dropped and not merely drawn elsewhere.
  view->SetPropNum(12, 0.5f);
  EXPECT_FALSE(view->fullCon->activeSelf());
  EXPECT_EQ(view->propText->Text(), "");
}

// The building panel's merge section opens the same pop-up with the same argument type.
TEST_F(MergePropViewTest, ATapOnALockedBoardOpensTheUnlockPopUpWithTheBuildingsHandle) {
  MergePropView* view = View(MaroviaCommon::BuildingMergeState::Lock);
  view->OnClick();
  // There are no last arguments to read unless the pop-up was shown, hence the hard stop.
  ASSERT_EQ(unlock->ShowCount(), 1);
  // Read back as an engine::Ref<Building>, the type the sender has to pass, and compared by the
  // object it points to.
  EXPECT_EQ(sys::ArgAt<engine::Ref<Building>>(unlock->LastArgs(), 0).Get(), building);
  EXPECT_FALSE(sys::ArgAt<bool>(unlock->LastArgs(), 1));
}

TEST_F(MergePropViewTest, ABuildingWithoutABoardHasNoView) {
  // The returned view isn't needed; Init has switched the whole object off, which is checked
  // through root.
  View(MaroviaCommon::BuildingMergeState::None);
  EXPECT_FALSE(root->activeSelf());
}

}  // namespace
