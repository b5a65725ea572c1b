// The locked-deck hint: the title and containers by deck (the lower hold "-1F"), cards filled
// from the deck's list, a list longer than the cards filling those there are, and a card's tap
// opening the facility's details.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/collections/DoublyLinkedList.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/CollectionTables.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/support/ScopeFixtures.h"
#include "support/WorldTest.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/deck/FloorUnlockHintItem.h"
#include "ui/deck/FloorUnlockHintPanel.h"
#include "utility/button/GlobalClickedUtils.h"

namespace Marovia {
namespace {

// Builds a hint panel by hand in a test world, shows it for a deck number and reads back its
// texts, containers and cards. The asset tables and the details executor go into a scope that the
// panel is given, and the fixture keeps both, so a test can fill the tables beforehand and count
// pop-ups afterwards. A deck's list has to be in place before Show, and Make wires the whole node
// tree before it calls UpdatePanel.
class FloorUnlockHintPanelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The delay is set through a static call and so outlives a single test; setting it here keeps
    // the result independent of what ran earlier.
    Utility::GlobalClickedUtils::SetDelay(0);
    FloorUnlocking row;
    row.ID = -1;
    row.Level = 7;
    // The table gets a const copy of the local row, keyed by the row's own ID. Only -1 gets an
    // entry.
    assets->General()._floorUnlockings.Set(-1, std::make_shared<const FloorUnlocking>(row));
    // The scope shares these objects with the fixture, so rows added after this point are still
    // seen through it.
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register(assets).As<Vosk::ISystem>();
      s.Register(details).As<Vosk::IExecutor>();
    });
  }
  // Reverse order of SetUp: the scope goes before the world under it. Panels received it through
  // get() and hold no share in its ownership, so none may use it after this.
  void TearDown() override {
    scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  engine::RectTransform* Node(const char* name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  }
  // A container of `cards` hint cards.
  engine::RectTransform* Container(FloorUnlockHintPanel* p, const char* name, int cards) {
    engine::RectTransform* c = Node(name, p->transform());
    // Cards are direct children of the container, so child index i is card i. Info is left unset
    // here, which lets a test tell a filled card from an untouched one.
    for (int i = 0; i < cards; ++i) {
      auto* item = Node("item", c->transform())->gameObject()->AddComponent<FloorUnlockHintItem>();
      item->btn = Node("btn", item->transform())->gameObject()->AddComponent<engine::Button>();
      item->floorText = Node("floor", item->transform())->gameObject()->AddComponent<engine::Text>();
    }
    return c;
  }
  FloorUnlockHintPanel* Make(int cards) {
    auto* go = engine::GameObject::Create("FloorUnlockHintPanel");
    go->AddComponent<engine::RectTransform>();
    auto* p = go->AddComponent<FloorUnlockHintPanel>();
    p->ThisScope = scope.get();
    p->TitleText = Node("title", go->transform())->gameObject()->AddComponent<engine::Text>();
    p->Content_2F = Container(p, "2F", cards);
    p->Content_3F = Container(p, "3F", cards);
    p->Content_LH = Container(p, "LH", cards);
    // These three stay without cards because the tests read only whether they are active.
    p->Content_2F_R = Node("2FR", go->transform());
    p->Content_3F_R = Node("3FR", go->transform());
    p->Content_LH_R = Node("LHR", go->transform());
    p->UpdatePanel();
    return p;
  }
  // Names count from "name0", so a card can be matched to its row: n = 2 gives "name0" and
  // "name1". A negative n would turn into a huge size in the cast.
  void Rows(int32_t floor, int n) {
    std::vector<FloorUnlockHintItemInfo> rows(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) rows[static_cast<size_t>(i)].NameKey = "name" + std::to_string(i);
    assets->Collections().FloorUnlockHintItemInfo.Set(floor, rows);
  }
  static int Shown(engine::RectTransform* c) {
    int n = 0;
    // Each active flag adds 0 or 1. Only direct children are visited, so the button and text nodes
    // inside a card don't count.
    for (int32_t i = 0; i < c->transform()->childCount(); ++i) n += c->transform()->GetChild(i)->gameObject()->activeSelf();
    return n;
  }
  static bool Active(engine::RectTransform* c) { return c->gameObject()->activeSelf(); }

  std::shared_ptr<AssetsManager> assets = std::make_shared<AssetsManager>();
  std::shared_ptr<FloorBuildDetailsUIExecutor> details = std::make_shared<FloorBuildDetailsUIExecutor>();
  std::shared_ptr<vosktest::RootScope> scope;
};

TEST_F(FloorUnlockHintPanelTest, TheLowerHoldShowsItsOwnTitleAndContainers) {
  Rows(-1, 2);
  FloorUnlockHintPanel* p = Make(4);
  p->Show(sys::MakeArgs(int32_t{-1}));
  EXPECT_EQ(p->TitleText->text(), "-1F");
  EXPECT_TRUE(Active(p->Content_LH.Get()));
  EXPECT_TRUE(Active(p->Content_LH_R.Get()));
  for (auto* other : {p->Content_2F.Get(), p->Content_3F.Get(), p->Content_2F_R.Get(), p->Content_3F_R.Get()})
    EXPECT_FALSE(Active(other)) << other->gameObject()->name();
  EXPECT_EQ(Shown(p->Content_LH.Get()), 2);  // cards beyond the list stay hidden
  auto* first = p->Content_LH->transform()->GetChild(0)->gameObject()->GetComponent<FloorUnlockHintItem>();
  EXPECT_EQ(first->floorText->text(), "-1F");
  // Stops the test here on null, since the next line dereferences Info.
  ASSERT_NE(first->Info, nullptr);
  EXPECT_EQ(first->Info->NameKey, "name0");

  // Raises the button's event directly, with no pointer involved. A count of exactly 1 also shows
  // that filling the card attached a single listener.
  first->btn->onClick().Invoke();
  EXPECT_EQ(details->ShowCount(), 1);
}

TEST_F(FloorUnlockHintPanelTest, AListLongerThanItsCardsFillsThoseThereAre) {
  // Five rows meet three cards: three are shown and the last two rows have no card to go to.
  Rows(2, 5);
  FloorUnlockHintPanel* p = Make(3);
  p->Show(sys::MakeArgs(int32_t{2}));
  EXPECT_EQ(p->TitleText->text(), "2F");
  EXPECT_EQ(Shown(p->Content_2F.Get()), 3);
}

}  // namespace
}  // namespace Marovia
