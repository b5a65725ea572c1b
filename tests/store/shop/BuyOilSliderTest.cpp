// The fuel slider on a 100-wide area over a tank of 10 (one unit is 10 wide), against the fuel the
// player holds and a voyage's cost.
#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "store/shop/BuyOilSlider.h"

namespace {

using Marovia::BuyOilSlider;

// Builds a fuel slider by hand from bare engine objects and checks its geometry, texts and
// callback. The fixture wires the parts the slider refers to, then Init hands it the fuel held,
// the cost, the proposed amount and the tank size. Positions are read straight from the parts'
// rectangles, where one unit of fuel is 10 wide because the area is 100 and the tank usually 10.
// Amounts reach the tests both through Amount and through the callback that fills the reported
// list.
class BuyOilSliderTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    Boot();
    auto rect = [](const char* name, float w) {
      auto* r = engine::GameObject::Create(name)->AddComponent<engine::RectTransform>();
      r->SetSizeDelta({w, 20.0f});
      return r;
    };
    auto* root = rect("Slider", 100.0f);
    slider = root->gameObject()->AddComponent<BuyOilSlider>();
    slider->SetLifeScope(scope.get());
    slider->sliderArea = engine::Ref<engine::RectTransform>(root);
    // The widths are part of the expected numbers: the red bar's 4 comes back in the green bar's
    // length. The two coloured bars start at 0, so any width they show was set by the slider.
    for (auto [slot, name, w] : {std::tuple{&slider->handle, "handle", 10.0f}, std::tuple{&slider->costMark, "costMark", 2.0f},
                                 std::tuple{&slider->greenBar, "greenBar", 0.0f}, std::tuple{&slider->blueBar, "blueBar", 0.0f},
                                 std::tuple{&slider->redBar, "redBar", 4.0f}}) {
      engine::RectTransform* r = rect(name, w);
      r->SetParent(root, false);
      *slot = engine::Ref<engine::RectTransform>(r);
    }
    for (auto [slot, name] : {std::pair{&slider->addOilText, "addOilText"}, std::pair{&slider->displayOilText, "displayOilText"}}) {
      auto* t = engine::GameObject::Create(name, root)->AddComponent<engine::Text>();
      *slot = engine::Ref<engine::Text>(t);
    }
    slider->leftArrow = engine::Ref<engine::GameObject>(engine::GameObject::Create("leftArrow", root));
    slider->rightArrow = engine::Ref<engine::GameObject>(engine::GameObject::Create("rightArrow", root));
  }

  // Puts the held fuel into the save model as well, so that the model and the slider's argument
  // agree. Clearing the list first makes its last entry belong to this call.
  void Init(int32_t cur, int32_t cost, int32_t add, int32_t max) {
    Model().PropertySaveData->Oil = cur;
    reported.clear();
    slider->Init(cur, cost, add, max, [this](int32_t n) { reported.push_back(n); });
  }
  engine::PointerEventData PressOn(engine::GameObject* go) {
    engine::PointerEventData e;
    e.rawPointerPress = engine::Ref<engine::GameObject>(go);
    return e;
  }

  BuyOilSlider* slider = nullptr;
  std::vector<int32_t> reported;
};

// Where the handle and the cost mark sit, what the texts and arrows say, and what is reported.
TEST_F(BuyOilSliderTest, HandleMarkTextsAndArrowsFollowTheFuelHeldAndTheCost) {
  struct Case {
    const char* what;
    int32_t cur, cost, add, max;
    float handleX, markX;
    bool markShown;
    int32_t amount;
    const char* display;
    bool left, right;
  };
  for (const Case& c : {
           // The handle stands at held plus added fuel, times 10. Held fuel below the cost moves
           // it one unit back and 0.01 on: 2 + 2 = 4 gives 40 - 10 + 0.01 = 30.01. The mark stands
           // at the cost times 10 plus 0.14, one unit back when the fuel held differs from a cost
           // above 0: a cost of 5 gives 40.14 with 2 held and 50.14 with 5 held. The shown total
           // is green once it reaches the cost, so 4 of 5 is red and 6 of 5 green.
           Case{"a full tank adds nothing", 10, 4, 3, 10, 100.0f, 30.14f, true, 0, "<color=#00CB00>10</color>/10", false, false},
           Case{"below the cost: one unit left, +0.01", 2, 5, 2, 10, 30.01f, 40.14f, true, 2, "<color=#FF3A3A>4</color>/10", true, true},
           Case{"at the cost: handle and mark on their units", 5, 5, 2, 10, 70.0f, 50.14f, true, 2, "<color=#00CB00>7</color>/10", true, true},
           Case{"enough proposed to reach the cost turns green", 2, 5, 4, 10, 50.01f, 40.14f, true, 4, "<color=#00CB00>6</color>/10", true, true},
           Case{"a cost of 0 places no mark", 3, 0, 1, 10, 40.0f, 0.14f, false, 1, "<color=#00CB00>4</color>/10", true, true},
       }) {
    SCOPED_TRACE(c.what);
    Init(c.cur, c.cost, c.add, c.max);
    // The tolerance is far below the 0.01 and 0.14 offsets, so a lost offset fails the case.
    EXPECT_NEAR(slider->handle->anchoredPosition().x, c.handleX, 1e-4);
    EXPECT_NEAR(slider->costMark->anchoredPosition().x, c.markX, 1e-4);
    EXPECT_EQ(slider->costMark->gameObject()->activeSelf(), c.markShown);
    EXPECT_EQ(slider->Amount(), c.amount);
    EXPECT_EQ(slider->addOilText->text(), "+" + std::to_string(c.amount));
    EXPECT_EQ(slider->displayOilText->text(), c.display);
    EXPECT_EQ(slider->leftArrow->activeSelf(), c.left);
    EXPECT_EQ(slider->rightArrow->activeSelf(), c.right);
    ASSERT_FALSE(reported.empty());
    // Just the last report is compared; how many came before it is left open.
    EXPECT_EQ(reported.back(), c.amount);
  }
}

TEST_F(BuyOilSliderTest, AnEmptyTankShowsTheRedBarAndAHeldOneTheGreenBar) {
  Init(0, 3, 2, 10);
  EXPECT_TRUE(slider->redBar->gameObject()->activeSelf());
  EXPECT_FALSE(slider->greenBar->gameObject()->activeSelf());
  Init(4, 3, 2, 10);
  EXPECT_FALSE(slider->redBar->gameObject()->activeSelf());
  EXPECT_TRUE(slider->greenBar->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(slider->greenBar->sizeDelta().x, 44.0f) << "four units and the red bar's own width";
}

// A tank of no size leaves nothing to add instead of dividing by zero; a negative one is refused.
TEST_F(BuyOilSliderTest, ATankOfNoSizeAddsNothingAndANegativeOneIsRefused) {
  // Five units are proposed, but a tank of 0 has no room for them.
  Init(0, 0, 5, 0);
  EXPECT_EQ(slider->Amount(), 0);
  EXPECT_EQ(slider->addOilText->text(), "+0");
  EXPECT_THROW(slider->Init(0, 0, 0, -1, nullptr), std::invalid_argument);
}

// Drags move the handle only when the press began on the handle or the area.
TEST_F(BuyOilSliderTest, OnlyADragThatStartedOnTheSliderMovesTheHandle) {
  // With 2 held and nothing added the handle starts at 20, so a drag to 80 that was wrongly taken
  // would show.
  Init(2, 0, 0, 10);
  const float start = slider->handle->anchoredPosition().x;
  auto* outside = engine::GameObject::Create("Elsewhere");
  engine::PointerEventData away = PressOn(outside);
  away.position = {80.0f, 0.0f};
  slider->OnBeginDrag(away);
  slider->OnDrag(away);
  EXPECT_FLOAT_EQ(slider->handle->anchoredPosition().x, start);

  engine::PointerEventData on = PressOn(slider->handle->gameObject());
  // The pointer is given relative to the area's own position: 60 along it is 6 units, and 6 less
  // the 2 held leaves 4 to add.
  on.position = {slider->sliderArea->position().x + 60.0f, 0.0f};
  slider->OnBeginDrag(on);
  slider->OnDrag(on);
  EXPECT_FLOAT_EQ(slider->handle->anchoredPosition().x, 60.0f);
  EXPECT_EQ(slider->Amount(), 4);
  // A pointer left of the area would mean less than nothing; the handle stops at 2 held units,
  // which is 20, and the amount at 0.
  on.position = {slider->sliderArea->position().x - 30.0f, 0.0f};
  slider->OnDrag(on);
  EXPECT_FLOAT_EQ(slider->handle->anchoredPosition().x, 20.0f) << "never below the fuel held";
  EXPECT_EQ(slider->Amount(), 0);
  slider->OnEndDrag(on);
}

}  // namespace
