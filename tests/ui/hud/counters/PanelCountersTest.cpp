// The investment-point and merge-key counters the panels place: the value drawn at Init, one
// subscription however often they initialise, counts both ways, their taps, the option panel told
// of every redraw of the points, and how long each keeps listening.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/i18n/I18n.h"
#include "common/i18n/LanguageTextAsset.h"
#include "common/managers/PropertyAnimaManager.h"
#include "common/records/MergeRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/support/ScopeFixtures.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "support/WorldTest.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/counters/InvestBtnCon.h"
#include "ui/hud/counters/MergeUnlockKeyBtn.h"
#include "ui/ports/PortInvestExecutors.h"
#include "ui/ports/PortInvestInfoPanelMsg.h"
#include "utility/button/GlobalClickedUtils.h"
#include "support/doubles/RecordingExecutor.h"

namespace Marovia {
namespace {

using MaroviaCommon::PropertyChange;

// Stands in for the toast panel and keeps the first argument of each Show, the text a player would
// read.
class RecordingToast : public ToastUIExecutor {
  SYS_TYPE(RecordingToast, "Test.CounterToast", ToastUIExecutor)
 public:
  void Show(const sys::Args& args) override { texts.push_back(sys::ArgAt<std::string>(args, 0)); }
  std::vector<std::string> texts;
};

// Keeps the message IDs in order and drops their arguments, so a test can count how often the
// option panel was told.
class RecordingOptions : public PortInvestInfoUIExecutor {
  SYS_TYPE(RecordingOptions, "Test.CounterOptions", PortInvestInfoUIExecutor)
 public:
  void Invoke(int32_t msgID, const sys::Args&) override { messages.push_back(msgID); }
  std::vector<int32_t> messages;
};

// What the two counters share, so that one table runs both.
struct Kind {
  const char* name;
  // Writes the save only; nothing redraws until fire announces the change.
  std::function<void(MaroviaSaveModel&, int32_t)> set;
  std::function<void(PropertyChange, bool)> fire;
  std::function<size_t()> listeners;
};

const Kind kInvest{"invest",
                   [](MaroviaSaveModel& m, int32_t v) { m.PropertySaveData->Invest = v; },
                   [](PropertyChange c, bool anim) { PropertyAnimaManager::I().PlayInvestPropertyAnima(c, anim); },
                   [] { return PropertyAnimaManager::I().InvestListenerCount(); }};
const Kind kKeys{"merge keys",
                 [](MaroviaSaveModel& m, int32_t v) { m.BuildingMergeData->MergeUnlockKey = v; },
                 [](PropertyChange c, bool anim) { PropertyAnimaManager::I().PlayMergeUblockKeyPropertyAnima(c, anim); },
                 [] { return PropertyAnimaManager::I().MergeKeyListenerCount(); }};

// Builds either counter behind one interface, so that the tests run the same steps on points and
// keys. Save, shop, toast and option panel sit in one scope; the last three are recorders, which
// is how the tests see what a tap or a redraw sends out.
class PanelCountersTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Utility::GlobalClickedUtils::SetDelay(0);
    using namespace StagioSDK;
    std::vector<uint8_t> index = LanguageTextWriter().Add("English", "English").Bytes();
    std::vector<uint8_t> english = LanguageTextWriter().Add("Merge_des_key", "About keys").Bytes();
    // The loader captures both tables by value because it is kept after SetUp returns. It knows
    // two paths: the index, which lists English, and the English table, whose one entry the key
    // counter's toast is expected to show. It has to be in place before I18n::Init.
    ResourcesTextHolder::SetLoader([index, english](const std::string& path) -> std::optional<std::vector<uint8_t>> {
      if (path == "StagioI18n/i18n") return index;
      if (path == "StagioI18n/English") return english;
      return std::nullopt;
    });
    I18n::Init(SystemLanguageExtend::English());
    save = std::make_shared<MaroviaSaveModel>();
    save->PropertySaveData = std::make_shared<PropertySaveData>();
    save->BuildingMergeData = std::make_shared<BuildingMergeData>();
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register(save).As<Vosk::IModel>();
      s.Register<ShopPanelUIExecutor>(shop).As<Vosk::IExecutor>();
      s.Register<ToastUIExecutor>(toast).As<Vosk::IExecutor>();
      s.Register<PortInvestInfoUIExecutor>(options).As<Vosk::IExecutor>();
    });
  }
  void TearDown() override {
    scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  // The counter of the kind, with its text and button as children.
  struct Counter {
    engine::GameObject* go = nullptr;
    engine::Text* text = nullptr;
    engine::Button* button = nullptr;
    // Hides which of the two Init methods is called. The lambda holds a plain pointer to the
    // component, so it must not be called once go is destroyed.
    std::function<void(bool)> init;
  };
  Counter Make(const Kind& kind) {
    Counter c;
    c.go = engine::GameObject::Create(kind.name);
    c.go->AddComponent<engine::RectTransform>();
    c.text = engine::GameObject::Create("text", c.go->transform())->AddComponent<engine::Text>();
    c.button = c.go->AddComponent<engine::Button>();
    // The kind is recognised by its address, so tables must point at kInvest and kKeys; a copy of
    // kInvest would be built as a key counter.
    if (&kind == &kInvest) {
      auto* w = c.go->AddComponent<InvestBtnCon>();
      w->SetLifeScope(scope.get());
      w->investText = c.text;
      w->investBtn = c.button;
      c.init = [w](bool isClick) { w->Init(isClick); };
    } else {
      auto* w = c.go->AddComponent<MergeUnlockKeyBtn>();
      w->SetLifeScope(scope.get());
      w->keyText = c.text;
      w->keyBtn = c.button;
      c.init = [w](bool isClick) { w->Init(isClick); };
    }
    return c;
  }
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f) engine::Engine::Step(0.02f);
  }

  std::shared_ptr<MaroviaSaveModel> save;
  std::shared_ptr<testsupport::RecordingExecutor<ShopPanelUIExecutor>> shop = std::make_shared<testsupport::RecordingExecutor<ShopPanelUIExecutor>>();
  std::shared_ptr<RecordingToast> toast = std::make_shared<RecordingToast>();
  std::shared_ptr<RecordingOptions> options = std::make_shared<RecordingOptions>();
  std::shared_ptr<vosktest::RootScope> scope;
};

// The amounts go 7, 12, 40, 10, 0. An animated change waits 0.5 s, then counts, and is finished 1
// s after the announcement, so the checks at 0.7 s fall inside the count.
TEST_F(PanelCountersTest, DrawAtInitListenOnceAndCountUpAndDown) {
  for (const Kind* kind : {&kInvest, &kKeys}) {
    SCOPED_TRACE(kind->name);
    kind->set(*save, 7);
    Counter c = Make(*kind);
    for (int i = 0; i < 3; ++i) c.init(true);
    EXPECT_EQ(c.text->text(), "7");
    EXPECT_EQ(kind->listeners(), 1u) << "a panel shown again subscribes once";

    kind->set(*save, 12);
    kind->fire(PropertyChange::Add, false);
    EXPECT_EQ(c.text->text(), "12") << "drawn at once without the animation";

    kind->set(*save, 40);
    kind->fire(PropertyChange::Add, true);
    Run(0.4f);
    EXPECT_EQ(c.text->text(), "12") << "the count waits 0.5 s";
    Run(0.3f);
    const int32_t midway = std::stoi(c.text->text());
    EXPECT_GT(midway, 12);
    EXPECT_LT(midway, 40);
    Run(0.3f);
    EXPECT_EQ(c.text->text(), "40");

    // A spend counts down, and a count restarted half way goes on from what shows.
    kind->set(*save, 10);
    kind->fire(PropertyChange::Reduce, true);
    Run(0.7f);
    const int32_t down = std::stoi(c.text->text());
    EXPECT_LT(down, 40);
    EXPECT_GT(down, 10);
    kind->set(*save, 0);
    kind->fire(PropertyChange::Reduce, true);
    // The spend from 40 to 10 was cut off at 0.7 s. The restart waits 0.5 s again with the text
    // standing at the half-way value, then counts from there to 0.
    Run(0.5f);
    EXPECT_EQ(std::stoi(c.text->text()), down);
    Run(0.5f);
    EXPECT_EQ(c.text->text(), "0");
    engine::DestroyImmediate(c.go);
  }
}

// The tap raises the button's click event in every row; whether anything follows depends on the
// flag given to Init. Points open the shop, keys only raise a toast.
TEST_F(PanelCountersTest, ATapOpensTheInvestmentPageOrExplainsTheKeysOnlyWhenEnabled) {
  struct Case {
    const Kind* kind;
    bool isClick;
    int32_t shopShows;
    std::vector<std::string> toasts;
  };
  const Case cases[] = {
      {&kInvest, true, 1, {}},
      {&kInvest, false, 0, {}},
      {&kKeys, true, 0, {"About keys"}},
      {&kKeys, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind->name) + (c.isClick ? " enabled" : " disabled"));
    toast->texts.clear();
    // The recorder counts across all rows, so a row is judged by the difference.
    const int32_t before = shop->ShowCount();
    Counter counter = Make(*c.kind);
    counter.init(c.isClick);
    counter.button->onClick().Invoke();
    ASSERT_EQ(shop->ShowCount() - before, c.shopShows);
    // LastArgs would still hold an earlier row's call when this row opened nothing.
    if (c.shopShows) {
      EXPECT_EQ(std::any_cast<int32_t>(shop->LastArgs()[0]), static_cast<int32_t>(MaroviaCommon::GoodsType::Invest));
    }
    EXPECT_EQ(toast->texts, c.toasts);
    engine::DestroyImmediate(counter.go);
  }
}

// Four redraws give four messages: Init, the gain, the spend and the plain redraw. The amount ends
// at 3 + 2 - 1 = 4.
TEST_F(PanelCountersTest, EveryRedrawOfThePointsTellsTheOptionPanel) {
  save->PropertySaveData->Invest = 3;
  Counter c = Make(kInvest);
  c.init(true);
  EXPECT_EQ(options->messages, std::vector<int32_t>{static_cast<int32_t>(PortInvestInfoPanelMsg::RefreshPortInvestInfoItem)});
  // AddInvest and ReduceInvest announce the change themselves, so no fire is needed after them.
  save->AddInvest(2, MaroviaCommon::AddPropertyType::None, "");  // animated
  save->ReduceInvest(1);                                           // animated
  kInvest.fire(PropertyChange::None, false);
  EXPECT_EQ(options->messages, std::vector<int32_t>(4, static_cast<int32_t>(PortInvestInfoPanelMsg::RefreshPortInvestInfoItem)));
  Run(1.0f);
  EXPECT_EQ(c.text->text(), "4");
  EXPECT_EQ(options->messages.size(), 4u) << "the count's steps send nothing more";
}

// Switched off, the point counter keeps its subscription and the key counter gives it up. After
// switching on again and another Init both must stand at exactly one, so the points may not add a
// second and the keys have to subscribe anew.
TEST_F(PanelCountersTest, ThePointsListenUntilDestroyedTheKeysUntilDisabled) {
  struct Case {
    const Kind* kind;
    size_t whileDisabled;
  };
  for (const Case& c : {Case{&kInvest, 1u}, Case{&kKeys, 0u}}) {
    SCOPED_TRACE(c.kind->name);
    c.kind->set(*save, 5);
    Counter counter = Make(*c.kind);
    counter.init(true);
    counter.go->SetActive(false);
    EXPECT_EQ(c.kind->listeners(), c.whileDisabled);
    counter.go->SetActive(true);
    counter.init(true);
    EXPECT_EQ(c.kind->listeners(), 1u);
    // Destroyed while a count runs: nothing listens and the count ends quietly.
    c.kind->set(*save, 9);
    c.kind->fire(PropertyChange::Add, true);
    // No step has run since the announcement, so the counter is destroyed while its count is still
    // waiting. The second announcement and the full second of steps afterwards would expose a
    // listener or a count still reaching for the destroyed text.
    engine::DestroyImmediate(counter.go);
    EXPECT_EQ(c.kind->listeners(), 0u);
    c.kind->fire(PropertyChange::Add, true);
    Run(1.0f);
  }
}

}  // namespace
}  // namespace Marovia
