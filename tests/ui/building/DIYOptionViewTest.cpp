// A decoration slot's option: the new mark, and a tap that asks the building panel for the slot
// the view was last set up with (views are pooled and set up again).
#include "ui/building/DIYOptionView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "framework/support/ScopeFixtures.h"
#include "runtime/core/Args.h"
#include "runtime/core/Clock.h"
#include "support/WorldTest.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/building/ScaleButton2D.h"

namespace {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;

class PickRecorder : public DiyUIExecutor {
  SYS_TYPE(PickRecorder, "Test.PickRecorder", DiyUIExecutor)
 public:
  void Invoke(int32_t msgID, const sys::Args& args) override {
    ASSERT_EQ(msgID, static_cast<int32_t>(DiyUIMsg::SelectDIYItem));
    picks.push_back(std::to_string(sys::ArgAt<int32_t>(args, 0)) + " " + sys::ArgAt<std::string>(args, 1) + " " +
                    sys::ArgAt<std::string>(args, 2));
  }
  std::vector<std::string> picks;
};

class DIYOptionViewTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register<DiyUIExecutor>(diy).As<Vosk::IExecutor>();
    });
    auto* go = engine::GameObject::Create("DIYOptionView");
    view = go->AddComponent<DIYOptionView>();
    auto* btnObj = engine::GameObject::Create("btn", go->transform());
    view->btn = btnObj->AddComponent<ScaleButton2D>();
    view->normalBtn = engine::GameObject::Create("normal", btnObj->transform())->transform();
    view->newBtn = engine::GameObject::Create("new", btnObj->transform())->transform();
    view->SetLifeScope(scope.get());
  }
  void TearDown() override {
    scope->Dispose();
    WorldTest::TearDown();
  }
  void Tap() {
    sys::Clock::AdvanceSeconds(1);  // past the click throttle
    engine::PointerEventData e;
    view->btn->OnPointerClick(e);
  }

  std::shared_ptr<PickRecorder> diy = std::make_shared<PickRecorder>();
  std::shared_ptr<vosktest::RootScope> scope;
  DIYOptionView* view = nullptr;
};

TEST_F(DIYOptionViewTest, ShowsTheNewMarkAndPicksTheSlotItWasLastSetUpWith) {
  view->Init(B::Restaurant, "table", "Diy_name_table", true);
  EXPECT_TRUE(view->newBtn->gameObject()->activeSelf());
  EXPECT_FALSE(view->normalBtn->gameObject()->activeSelf());
  Tap();

  view->Init(B::GuestRoomLv1, "bed", "Diy_name_bed", false);
  EXPECT_FALSE(view->newBtn->gameObject()->activeSelf());
  EXPECT_TRUE(view->normalBtn->gameObject()->activeSelf());
  Tap();

  const std::string restaurant = std::to_string(static_cast<int32_t>(B::Restaurant));
  const std::string room = std::to_string(static_cast<int32_t>(B::GuestRoomLv1));
  EXPECT_EQ(diy->picks, (std::vector<std::string>{restaurant + " table Diy_name_table", room + " bed Diy_name_bed"}));
}

}  // namespace
