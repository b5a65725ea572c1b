// The views a facility places over itself: the coin bubble (its stored coins, the settlement
// bar, the cashier's cap and the tap that books the coins) and the build-complete banner, played
// only on the deck in view, the building appearing 0.6 s in.
#include <gtest/gtest.h>

#include "common/bignum/BigNum.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/WorldText.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "game/floor/FloorManager.h"
#include "game/state/MaroviaManager.h"
#include "people/staff/Cashier.h"
#include "ui/building/ScaleButton2D.h"
#include "ui/deck/BuildingCollectCoin.h"
#include "ui/deck/NormalCompleteView.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/NumMeshRenderer.h"
#include "utility/button/GlobalClickedUtils.h"

namespace {

using namespace Marovia;
using engine::GameObject;
using B = MaroviaCommon::BuildingType;

// Places a restaurant with a coin bubble, a banner or neither, and drives the views mostly through
// the building that owns them. Stored coins go from the save record to the building and its
// bubble; a tap sends them the other way, into the player's purse, and clears the record. For the
// banner, the tests finish a construction and step the engine through its stages, while the
// recording HUD shows whether the capacity was recounted. The view pointers in the fixture belong
// to the latest building that asked for that view.
class CountingHud : public MainUIExecutor {
  SYS_TYPE(CountingHud, "Test.CountingHud", MainUIExecutor)
 public:
  void Invoke(int32_t msgID, const sys::Args&) override { ids.push_back(msgID); }
  int32_t Count(MainPanelMsg m) const { return static_cast<int32_t>(std::count(ids.begin(), ids.end(), static_cast<int32_t>(m))); }
  std::vector<int32_t> ids;
};

class BuildingViewsTest : public buildingtest::BuildingScopeWorld {
 protected:
  static constexpr int32_t kId = 101001;
  void MoreServices(vosktest::RootScope& s) override {
    hud = std::make_shared<CountingHud>();
    s.Register<MainUIExecutor>(hud).As<Vosk::IExecutor>();
  }
  void SetUp() override {
    BuildingScopeWorld::SetUp();
    // With no delay between clicks, a tap counts whatever the clock says.
    Utility::GlobalClickedUtils::SetDelay(0);
  }
  // A building on `floor` with the views asked for, bound to `record`.
  buildingtest::CountingKind* Place(std::shared_ptr<BuildingSaveData> record, bool bubble, bool banner, int32_t floor = 1) {
    // The record's id ties everything together: the config row, the save data and the registration
    // all use it.
    const int32_t id = record->Id;
    AddRow(id, B::Restaurant, 3, 300).Floor = floor;
    GameObject* obj = GameObject::Create("Building");
    auto* b = obj->AddComponent<buildingtest::CountingKind>();
    b->buildingContainer = GameObject::Create("Container", obj->transform());
    if (bubble) {
      GameObject* go = GameObject::Create("Coins", obj->transform());
      coins = go->AddComponent<BuildingCollectCoin>();
      coins->notFullCoinText = GameObject::Create("text", go->transform())->AddComponent<NumMeshRenderer>();
      coins->progressBar = GameObject::Create("bar", go->transform())->AddComponent<engine::SpriteRenderer>();
      coins->btn = GameObject::Create("btn", go->transform())->AddComponent<ScaleButton2D>();
      b->CollectCoinView = coins;
    }
    if (banner) {
      GameObject* go = GameObject::Create("Banner", obj->transform());
      complete = go->AddComponent<NormalCompleteView>();
      complete->buildNameText = GameObject::Create("name", go->transform())->AddComponent<engine::WorldText>();
      // Hidden from the start, so that an active banner later on means it was really played.
      go->SetActive(false);
      b->buildCompleteView = complete;
    }
    // The views are attached by now. The record is set before CheckBuildState, because whether the
    // building is finished is kept in the record.
    b->SetLifeScope(scope.get());
    b->Init();
    b->SetSaveData(record, nullptr);
    b->CheckBuildState();
    BuildingManager::I().RegisterBuilding(b, B::Restaurant, id);
    return b;
  }
  static std::shared_ptr<BuildingSaveData> Record(bool built, int32_t id = kId) {
    auto record = std::make_shared<BuildingSaveData>(id, B::Restaurant);
    record->CompleteBuild = built;
    return record;
  }
  static void Run(float seconds) {
    // The small margin keeps rounding from adding a frame: 0.7 s is 14 steps of 0.05 s, even if
    // their sum falls a hair short of 0.7.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }
  std::shared_ptr<CountingHud> hud;
  BuildingCollectCoin* coins = nullptr;
  NormalCompleteView* complete = nullptr;
};

TEST_F(BuildingViewsTest, TheBubbleShowsTheStoredCoinsAndItsTapBooksThemAndFreesThePayer) {
  auto record = Record(true);
  record->StoreCoin = BigNum(1500);
  // Two stored payments make up the 1500 coins. The bubble shows this count as its used capacity,
  // apart from the sum in its text.
  record->StoreCoinCount = 2;
  auto* b = Place(record, true, false);
  EXPECT_TRUE(coins->gameObject()->activeSelf());
  EXPECT_EQ(coins->notFullCoinText->Text(), BigNum(1500).ToString());
  EXPECT_EQ(coins->curCapacity, 2);

  b->SetCollectCoinProgress(0.25f);
  // Only the growth between a quarter and a half is checked, so the test does not depend on the
  // bar's exact widths.
  const float quarter = coins->progressBar->size().x;
  b->SetCollectCoinProgress(0.5f);
  EXPECT_GT(coins->progressBar->size().x, quarter) << "the bubble's bar follows the building's settlement";
  b->ShowCollectCoinView(false);
  EXPECT_FALSE(coins->gameObject()->activeSelf());
  b->ShowCollectCoinView(true);
  EXPECT_TRUE(coins->gameObject()->activeSelf());

  // The purse need not start empty, so the gain is measured from here.
  const BigNum before = save->GetCoin();
  engine::PointerEventData tap;
  coins->btn->OnPointerClick(tap);
  EXPECT_EQ(save->GetCoin(), before + BigNum(1500));
  // The tap has to clear the count in the record as well as in the bubble. It releases once,
  // though two payments were stored.
  EXPECT_EQ(record->StoreCoinCount, 0);
  EXPECT_EQ(coins->curCapacity, 0);
  EXPECT_EQ(b->released, 1);
}

TEST_F(BuildingViewsTest, OnlyACashiersCapBecomesTheBubbles) {
  auto* b = Place(Record(true), true, false);
  auto* cashier = GameObject::Create("Cashier")->AddComponent<Cashier>();
  cashier->StoreCoinLimit = 3;
  struct Case {
    Employee* employee;
    int32_t cap;
  };
  // No employee means no cap, written as the largest int32_t. The cashier comes second, so its
  // limit of 3 has to replace that value.
  for (const Case& c : {Case{nullptr, std::numeric_limits<int32_t>::max()}, Case{cashier, 3}}) {
    b->SetCollectCoinViewCapacity(c.employee);
    EXPECT_EQ(coins->maxCapacity, c.cap);
  }
}

TEST_F(BuildingViewsTest, AFinishedConstructionPlaysItsBannerOnlyOnTheDeckInView) {
  struct Case {
    const char* name;
    bool banner;
    int32_t floor;
    bool played;
    bool shownAtOnce;
  };
  // Read from the floor manager and not assumed, so that here + 1 is certain to be another deck.
  const int32_t here = FloorManager::CurFloorId();
  const Case cases[] = {
      {"banner on this deck", true, here, true, false},
      {"banner on another deck", true, here + 1, false, false},
      {"no banner", false, here, false, true},
  };
  // Every row takes a new id, from 101001 to 101003, because the buildings of earlier rows stay
  // registered under theirs.
  int32_t id = kId;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hud->ids.clear();
    auto* b = Place(Record(false, id++), false, c.banner, c.floor);
    b->CompleteBuild();
    EXPECT_TRUE(b->Data->CompleteBuild);
    // A row without a banner leaves the pointer at the view of an earlier row, so it is only read
    // when this row made one.
    if (c.banner) {
      EXPECT_EQ(complete->gameObject()->activeSelf(), c.played);
    }
    // Without a banner the building appears at once. With one it stays hidden at this point, even
    // on another deck where the banner isn't played.
    EXPECT_EQ(b->buildingContainer->activeSelf(), c.shownAtOnce);
    EXPECT_EQ(hud->Count(MainPanelMsg::RefreshCapacity) > 0, c.banner && !c.played) << "the HUD recounts an unseen deck";
    // Fourteen frames take the banner just past the 0.6 s at which the building appears. On
    // another deck the building is still hidden then.
    Run(0.7f);
    EXPECT_EQ(b->buildingContainer->activeSelf(), c.floor == here) << "shown 0.6 s into the banner";
    // 3.7 s in all, long enough for the 0.6 s, the stay and the shrinking to be over.
    Run(3.0f);
    if (c.banner) {
      EXPECT_FALSE(complete->gameObject()->activeSelf());
    }
  }
}

}  // namespace
