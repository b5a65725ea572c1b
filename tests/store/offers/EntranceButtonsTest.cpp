// The offer bar's entrance buttons: each opens its panel once per click throttle; the piggy
// button's art by the pot (full at the cap, in the player's language) and its pig animating from
// the purchase threshold.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/i18n/SystemLanguageExtend.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "store/offers/FirstGiftExecutor.h"
#include "store/offers/GiftRecords.h"
#include "store/offers/InterstitialGiftUIExecutor.h"
#include "store/offers/OffersWorld.h"
#include "store/offers/entrance/EntranceButtons.h"
#include "store/offers/entrance/EntranceOfferButtons.h"
#include "ui/hud/common/PigTipsAnim.h"
#include "runtime/core/Args.h"
#include "utility/button/GlobalClickedUtils.h"

namespace offerstest {
namespace {

using FirstGiftRecorder = testsupport::RecordingExecutor<FirstGiftExecutor>;
using NoAdvertRecorder = testsupport::RecordingExecutor<InterstitialGiftUIExecutor>;

// Boots the offers world with a piggy bank of known limits and two more recorded panels, and
// builds the buttons in code instead of loading them from a scene.
class EntranceButtonsTest : public OffersTest {
 protected:
  static constexpr int32_t Threshold = 500;
  static constexpr int32_t Cap = 1000;

  void SetUp() override {
    OffersTest::SetUp();
    // The base class's registration is copied before the member is replaced. The new lambda calls
    // that copy; calling the member itself would make it call itself without end.
    auto offers = moreServices;
    moreServices = [this, offers](savetest::SaveScope& s) {
      offers(s);
      s.Register<FirstGiftExecutor>(first).As<Vosk::IExecutor>();
      s.Register<InterstitialGiftUIExecutor>(noAdvert).As<Vosk::IExecutor>();
    };
    SetPiggy(1.0f, Cap);
    // The threshold goes into the first piggy row, and both limits are set before Start brings up
    // the world.
    piggy[0].GoodsValue1 = Threshold;
    Start();
  }
  // The engine components are added before T, so they are present by the time T is created. The
  // scope is handed over by hand, and Init is left to the caller because its arguments differ
  // between buttons.
  template <class T>
  T* Make(const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Button>();
    go->AddComponent<engine::Image>();
    T* c = go->AddComponent<T>();
    c->SetLifeScope(scope.get());
    return c;
  }
  // Fills by hand the references the button draws through. Each part sits on a child object of its
  // own, so hiding the amount on a full pot leaves the button itself active.
  SavingGiftBtn* MakePiggy() {
    SavingGiftBtn* b = Make<SavingGiftBtn>("SavingGiftBtn");
    b->savingGiftBtn = engine::Ref<engine::Button>(b->gameObject()->GetComponent<engine::Button>());
    auto child = [&](const char* name) {
      auto* go = engine::GameObject::Create(name, b->transform());
      go->AddComponent<engine::RectTransform>();
      return go;
    };
    b->SavingGiftDiamond = engine::Ref<engine::Text>(child("SavingGiftDiamond")->AddComponent<engine::Text>());
    b->savingGiftText = engine::Ref<engine::Text>(child("savingGiftText")->AddComponent<engine::Text>());
    b->DiamondImage = engine::Ref<engine::Image>(child("DiamondImage")->AddComponent<engine::Image>());
    b->pigTipsAnim = engine::Ref<PigTipsAnim>(child("PigTipsAnim")->AddComponent<PigTipsAnim>());
    return b;
  }
  // Fires the click event directly, without any pointer input, so it does something only once Init
  // has attached a handler.
  static void Click(engine::Component* c) { c->gameObject()->GetComponent<engine::Button>()->onClick().Invoke(); }

  // Made together with the fixture, before SetUp, because the registration there passes them on.
  std::shared_ptr<FirstGiftRecorder> first = std::make_shared<FirstGiftRecorder>();
  std::shared_ptr<NoAdvertRecorder> noAdvert = std::make_shared<NoAdvertRecorder>();
};

TEST_F(EntranceButtonsTest, EachEntranceOpensItsPanelOncePerClickThrottle) {
  Gifts().InitSavingGift();
  struct Case {
    const char* what;
    std::function<engine::Component*()> make;
    testsupport::RecordedShows* panel;
    // The expected first argument as text; empty means that the panel must be opened with no
    // arguments at all.
    std::string args;
  };
  const Case cases[] = {
      {"first purchase", [&] { auto* b = Make<FirstGiftBtn>("FirstGiftBtn"); b->Init(); return b; }, first.get(), ""},
      {"piggy bank", [&] { auto* b = MakePiggy(); b->Init(); return b; },
       &testsupport::Recorded(scope->Get<SavingGiftExecutor>(false)), ""},
      {"no-advert pack", [&] { auto* b = Make<InterstitialGiftBtnGiftBtn>("InterstitialGiftBtnGiftBtn"); b->Init(); return b; },
       noAdvert.get(), ""},
      {"time-limited diamonds", [&] {
         auto* b = Make<TineLimitedBtn>("DiamondTineLimitedBtn");
         b->Init(GiftType::gift_DiamondTimelimited);
         return b;
       }, &testsupport::Recorded(scope->Get<TimeLimitatedGiftExecutor>(false)),
       std::to_string(static_cast<int32_t>(GiftType::gift_DiamondTimelimited))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Lets time pass since the previous case's last click, so that its throttle does not swallow
    // the first click here.
    Wait(1.0);
    engine::Component* btn = c.make();
    // Starts the count at zero after the button is built, so the totals of 1 and 2 below come from
    // the clicks alone.
    c.panel->ClearShows();
    Click(btn);
    Click(btn);
    EXPECT_EQ(c.panel->ShowCount(), 1) << "a second tap within the throttle opens nothing";
    // The delay is in milliseconds and Wait takes seconds; the extra 0.01 s steps past the edge. A
    // delay of 500 would give a wait of 0.51 s.
    Wait(Utility::GlobalClickedUtils::Delay() / 1000.0 + 0.01);
    Click(btn);
    EXPECT_EQ(c.panel->ShowCount(), 2);
    if (!c.args.empty()) {
      // Stops the test before ArgAt reads an argument that is not there.
      ASSERT_TRUE(sys::HasArg(c.panel->LastArgs(), 0));
      EXPECT_EQ(std::to_string(static_cast<int32_t>(sys::ArgAt<GiftType>(c.panel->LastArgs(), 0))), c.args) << "its kind";
    } else {
      EXPECT_TRUE(c.panel->LastArgs().empty());
    }
  }
}

// The pots sit on both sides of each limit: 499 keeps the pig still and 500 starts it, while 999
// is not yet full and 1000 is. The language matters only on a full pot: 999 in Chinese still shows
// the plain quantity badge, and 1000 shows a different badge in each language.
TEST_F(EntranceButtonsTest, ThePiggyButtonIsFullAtTheCapAndItsPigAnimatesFromTheThreshold) {
  Gifts().InitSavingGift();
  ASSERT_TRUE(Gifts().IsShowSavingBtn());
  SavingGiftBtn* btn = MakePiggy();
  struct Case {
    int32_t pot;
    int32_t language;
    bool pig, full;
    const char* badge;
  };
  const int32_t cn = StagioSDK::SystemLanguageExtend::ChineseSimplified().Flag();
  const int32_t en = StagioSDK::SystemLanguageExtend::English().Flag();
  for (const Case& c : {Case{Threshold - 1, en, false, false, SavingGiftBtn::QuantitySprite},
                        Case{Threshold, en, true, false, SavingGiftBtn::QuantitySprite},
                        Case{Cap - 1, cn, true, false, SavingGiftBtn::QuantitySprite},
                        Case{Cap, en, true, true, SavingGiftBtn::QuantityMaxEnSprite},
                        Case{Cap, cn, true, true, SavingGiftBtn::QuantityMaxCnSprite}}) {
    SCOPED_TRACE(c.pot);
    Model().UserSettings->LanguageFlag = c.language;
    // The pot is written straight into the record, so the button picks up the new amount only
    // through the Refresh that follows.
    Gifts().giftSaveData->SavingGiftDiamond = c.pot;
    btn->Refresh();
    EXPECT_TRUE(btn->gameObject()->activeSelf());
    EXPECT_EQ(btn->pigTipsAnim->enabled(), c.pig);
    EXPECT_EQ(btn->ButtonSprite(), c.full ? SavingGiftBtn::MaxSprite : SavingGiftBtn::NormalSprite);
    EXPECT_EQ(btn->BadgeSprite(), c.badge);
    EXPECT_EQ(btn->SavingGiftDiamond->gameObject()->activeSelf(), !c.full) << "the amount hides on a full pot";
    // On a full pot the amount is hidden, so its text is not checked there.
    if (!c.full) {
      EXPECT_EQ(btn->SavingGiftDiamond->text(), std::to_string(c.pot));
    }
  }
  // The round's end hides the button.
  Gifts().EndSavingGift();
  btn->Refresh();
  EXPECT_FALSE(btn->gameObject()->activeSelf());
}

}  // namespace
}  // namespace offerstest
