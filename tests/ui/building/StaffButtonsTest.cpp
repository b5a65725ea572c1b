// The hire and upgrade buttons over a facility's staff, on their bundled templates: a tap asks the
// building panel for the hire or the level-up of that member of staff, the icon tells a manager
// from other staff and the top level from the others, and the red mark shows only while hint
// marks are on and the price is affordable.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "data/assets/BuiltInTables.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "runtime/core/Clock.h"
#include "support/BundledTemplate.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/building/EmployeeUnlockView.h"
#include "ui/building/EmployeeUpgradeBtn.h"
#include "ui/building/ScaleButton2D.h"

namespace {

using namespace Marovia;

class StaffButtonsTest : public buildingtest::BuildingScopeWorld {
 protected:
  static constexpr int32_t kWaiter = 300001, kManager = 300012;
  void SetUp() override {
    BuildingScopeWorld::SetUp();
    for (auto [eId, type] : {std::pair{kWaiter, EmployeeType::Waiter}, std::pair{kManager, EmployeeType::Manager}}) {
      EmployeeUpgradeConfig cfg;
      cfg.EId = eId;
      cfg.EType = type;
      for (int32_t lv = 1; lv <= 3; ++lv) {
        EmployeeUpgradeInfo row;
        row.Lv = lv;
        // Level n costs 100 times n, so the three levels cost 100, 200 and 300. Hiring is priced
        // by level 1 and the step from level 1 to 2 by the row of level 2.
        row.Consumption.push_back({PayType::Money, 100 * lv});
        cfg.Upgrades.push_back(row);
      }
      assets->BuiltIn()._employeeUpgradeConfigDic.Set(eId, std::make_shared<const EmployeeUpgradeConfig>(cfg));
    }
    // Empties whatever the base world put in the purse, so that the sum is exactly 150: enough for
    // the 100 of a hire, too little for the 200 of level 2.
    save->ReduceCoin(save->GetCoin());
    save->AddCoin(BigNum(150), MaroviaCommon::AddPropertyType::None, false, "");
    missions->canShowRedTips = true;
    sys::Clock::AdvanceSeconds(1);  // past the click throttle
  }
  template <class V>
  V* Make(const char* address) {
    // The template is kept in the fixture for the rest of the test, while the caller gets a raw
    // pointer to the component of its instance. A template that can't be loaded gives null, which
    // the tests assert on before using the view.
    tpls_.push_back(testsupport::BundledTemplate(address));
    if (!tpls_.back()) return nullptr;
    auto* v = tpls_.back()->Instantiate()->GetComponent<V>();
    if (v) v->SetLifeScope(scope.get());
    return v;
  }
  void Tap(ScaleButton2D* b) {
    engine::PointerEventData e;
    b->OnPointerClick(e);
    // Moves the clock on after the tap, so that the tap of the next row is not swallowed by the
    // click throttle.
    sys::Clock::AdvanceSeconds(1);
  }
  // A missing mark counts as hidden. The tests therefore assert that TagTip exists first, or a row
  // expecting no mark would pass without one.
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  static std::shared_ptr<engine::Sprite> Sprite(const char* name) { return engine::Sprite::Create(name, {0, 0, 10, 10}); }
  std::vector<std::unique_ptr<engine::Template>> tpls_;
};

TEST_F(StaffButtonsTest, TheHireButtonAsksForTheHireAndMarksAnAffordableOne) {
  auto* view = Make<EmployeeUnlockView>("MaroviaCore/Prefabs/View/EmployeeUnlockView.prefab");
  ASSERT_TRUE(view && view->btn && view->TagTip && view->iconMeshRenderer);
  // Sprites with known names replace those of the template, so the chosen icon can be checked by
  // its name.
  view->employeeSp = Sprite("staff");
  view->managerSp = Sprite("manager");
  struct Case {
    const char* what;
    int32_t eId;
    bool hints;
    const char* icon;
    bool mark;
  };
  const Case cases[] = {
      {"a waiter, 100 of 150 coins", kWaiter, true, "staff", true},
      {"a manager", kManager, true, "manager", true},
      {"hint marks still off", kWaiter, false, "staff", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set ahead of Init, because the mark is checked right after that call with no other refresh
    // in between.
    missions->canShowRedTips = c.hints;
    view->Init(c.eId);
    EXPECT_EQ(view->iconMeshRenderer->Sprite()->name, c.icon);
    EXPECT_EQ(Shown(view->TagTip), c.mark);
    diy->messages.clear();
    Tap(view->btn.Get());
    // An assertion and not an expectation, since the next lines index the first message and would
    // read past an empty list. The row with hint marks off must also send its request.
    ASSERT_EQ(diy->messages.size(), 1u);
    EXPECT_EQ(diy->messages[0].id, static_cast<int32_t>(DiyUIMsg::UnlockEmployee));
    EXPECT_EQ(diy->messages[0].bId, c.eId);
  }
  // Too poor for the first level: no mark.
  save->ReduceCoin(save->GetCoin());
  view->Init(kWaiter);
  EXPECT_FALSE(Shown(view->TagTip));
}

TEST_F(StaffButtonsTest, TheUpgradeButtonAsksForTheLevelUpAndShowsMaxAtTheTop) {
  auto* btn = Make<EmployeeUpgradeBtn>("MaroviaCore/Prefabs/View/EmployeeUpgradeBtn.prefab");
  ASSERT_TRUE(btn && btn->btn && btn->TagTip && btn->icon);
  btn->normalLvUpSp = Sprite("lvUp");
  btn->managerLvUpSp = Sprite("managerLvUp");
  btn->normalMaxEnSp = Sprite("maxEn");
  btn->managerMaxEnSp = Sprite("managerMaxEn");
  struct Case {
    const char* what;
    EmployeeType type;
    int32_t eId, lv;
    const char* icon;
    bool mark;
  };
  // The table has three levels, so level 3 is the top and has no next price. At level 1 the step
  // costs 200 against 150 coins, which leaves the mark hidden in all four rows, while the icon
  // depends on both the type and the level.
  const Case cases[] = {
      {"level 1 to 2 costs 200 of 150", EmployeeType::Waiter, kWaiter, 1, "lvUp", false},
      {"a manager at level 1", EmployeeType::Manager, kManager, 1, "managerLvUp", false},
      {"top level", EmployeeType::Waiter, kWaiter, 3, "maxEn", false},
      {"a manager at the top", EmployeeType::Manager, kManager, 3, "managerMaxEn", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto record = std::make_shared<EmployeeSaveData>(c.type, c.eId);
    // The level is put on the record before Init reads it; each row uses a fresh record.
    record->Lv = c.lv;
    btn->Init(record);
    EXPECT_EQ(btn->icon->Sprite()->name, c.icon);
    EXPECT_EQ(Shown(btn->TagTip), c.mark);
    diy->messages.clear();
    Tap(btn->btn.Get());
    ASSERT_EQ(diy->messages.size(), 1u);
    // The same request goes out in the top level rows too: the button changes its icon there but
    // does not block the tap.
    EXPECT_EQ(diy->messages[0].id, static_cast<int32_t>(DiyUIMsg::UpgradeEmployee));
    EXPECT_EQ(diy->messages[0].bId, c.eId);
  }
  // With the price in hand the mark shows.
  save->AddCoin(BigNum(100), MaroviaCommon::AddPropertyType::None, false, "");
  auto record = std::make_shared<EmployeeSaveData>(EmployeeType::Waiter, kWaiter);
  // The mark is settled in Init, so the button is set up again after the purse has grown from 150
  // to 250 coins. Hint marks stay on throughout this test.
  btn->Init(record);
  EXPECT_TRUE(Shown(btn->TagTip));
}

}  // namespace
