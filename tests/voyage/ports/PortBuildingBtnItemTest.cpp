// A wharf build slot takes its tap from its world button (named in the template or on its own
// object), else from a plain button; binding again replaces the action without a second listener.
#include "voyage/ports/PortBuildingBtnItem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "runtime/core/Clock.h"
#include "support/WorldTest.h"
#include "ui/building/ScaleButton2D.h"

namespace Marovia {
namespace {

class PortBuildingBtnItemTest : public testsupport::WorldTest {};

TEST_F(PortBuildingBtnItemTest, TheSlotTakesItsTapFromItsButton) {
  enum class Kind { LinkedWorldButton, OwnWorldButton, PlainButton };
  for (Kind kind : {Kind::LinkedWorldButton, Kind::OwnWorldButton, Kind::PlainButton}) {
    SCOPED_TRACE(static_cast<int>(kind));
    auto* go = engine::GameObject::Create("Btn2");
    ScaleButton2D* world = nullptr;
    engine::Button* plain = nullptr;
    if (kind == Kind::PlainButton) plain = go->AddComponent<engine::Button>();
    if (kind == Kind::OwnWorldButton) world = go->AddComponent<ScaleButton2D>();
    auto* slot = go->AddComponent<PortBuildingBtnItem>();
    if (kind == Kind::LinkedWorldButton) {
      world = engine::GameObject::Create("hit", go->transform())->AddComponent<ScaleButton2D>();
      slot->buildBtn = engine::Ref<ScaleButton2D>(world);
    }
    int first = 0, second = 0;
    slot->Init([&] { ++first; });
    slot->Init([&] { ++second; });
    auto tap = [&] {
      sys::Clock::AdvanceSeconds(1);  // past the click throttle
      if (world) {
        engine::PointerEventData e;
        world->OnPointerClick(e);
      } else {
        plain->onClick().Invoke();
      }
    };
    tap();
    EXPECT_EQ(first, 0) << "the second binding replaced the first";
    EXPECT_EQ(second, 1) << "one listener only";
    engine::DestroyImmediate(go);
  }
}

}  // namespace
}  // namespace Marovia
