// The offer entrance bar over under-way lists: which offers it shows, alone or folded, the 5 s
// carousel, unfolding and folding again, and a rebuild when an offer starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "store/offers/OffersWorld.h"
#include "store/offers/entrance/GiftCon.h"

namespace offerstest {
namespace {

using Bar = GiftCon::BarState;

// The fixture builds the bar's object tree by hand. A test fills the under-way list with Running,
// has the bar read it with RefreshGiftList, moves time on with Frames and reads the outcome with
// ShownKinds and Active. Changing the list does not by itself tell the bar.
class GiftConTest : public OffersTest {
 protected:
  void SetUp() override {
    OffersTest::SetUp();
    Start();
    auto* root = engine::GameObject::Create("giftBtnsCon")->AddComponent<engine::RectTransform>();
    bar = root->gameObject()->AddComponent<GiftCon>();
    bar->SetLifeScope(scope.get());
    auto child = [&](const char* name, engine::Transform* parent) {
      return engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    };
    bar->animaBg = engine::Ref<engine::Image>(child("animaBg", root)->gameObject()->AddComponent<engine::Image>());
    bar->arrow = engine::Ref<engine::Image>(child("arrow", root)->gameObject()->AddComponent<engine::Image>());
    bar->animaBtn = engine::Ref<engine::Button>(child("animaBtn", root)->gameObject()->AddComponent<engine::Button>());
    bar->GiftConHideBtn = engine::Ref<engine::Button>(child("GiftConHideBtn", root)->gameObject()->AddComponent<engine::Button>());
    auto* row = child("giftLayout", root);
    bar->_horizontalLayout = engine::Ref<engine::HorizontalLayoutGroup>(row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>());
    // Each kind gets a container with an Image child of the same name, taken from the part of the
    // path before the slash: "x/x" gives container x with child x. ShownKinds looks the child up
    // by the whole path, so a path whose two parts differ would find nothing and its kind would
    // count as hidden.
    for (const GiftCon::Entry& e : GiftCon::Entries()) {
      const std::string path = e.path;
      const std::string name = path.substr(0, path.find('/'));
      auto* container = child(name.c_str(), row);
      child(name.c_str(), container)->gameObject()->AddComponent<engine::Image>();
    }
    // Init comes last, once the references are set and the containers exist.
    bar->Init();
  }

  // Replaces the whole list, in the order given. A false flag keeps the kind as a key whose offer
  // has ended, which is not the same as an absent kind.
  void Running(std::vector<std::pair<GiftType, bool>> entries) {
    auto& list = Gifts().GetUnderWayGiftList();
    list.Clear();
    for (auto [type, on] : entries) list[type] = on;
  }
  // The kinds whose containers show now.
  std::vector<GiftType> ShownKinds() const {
    // Kinds come out in the order of Entries, not of the under-way list. The check reads the
    // container's own flag, so a hidden bar root alone does not empty the result.
    std::vector<GiftType> shown;
    for (const GiftCon::Entry& e : GiftCon::Entries()) {
      engine::Transform* inner = bar->_horizontalLayout->transform()->Find(e.path);
      if (inner && inner->parent()->gameObject()->activeSelf()) shown.push_back(e.type);
    }
    return shown;
  }
  bool Active(engine::Component* c) const { return c && c->gameObject()->activeSelf(); }
  void Frames(float seconds) {
    // A length of 5.0 gives 20 steps and 0.25 gives one. The small margin keeps rounding from
    // adding a step; a length between multiples rounds up, so 0.3 gives two.
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.25f) {
      bar->ShowIconUpdate(0.25f);
      engine::Engine::Step(0.25f);
    }
  }

  GiftCon* bar = nullptr;
};

TEST_F(GiftConTest, TheRowShowsTheRunningOffersOfItsKindsAloneOrFolded) {
  using T = GiftType;
  struct Case {
    const char* what;
    std::vector<std::pair<T, bool>> list;
    Bar state;
    std::vector<T> listed;
  };
  for (const Case& c : {
           Case{"only ship-skin offers", {{T::Aurora_Skin, true}, {T::Frog_Skin, true}}, Bar::Hidden, {}},
           Case{"only ended offers", {{T::Gift_Recharge, false}, {T::Gift_Daily, false}}, Bar::Hidden, {}},
           Case{"one offer, a skin offer ahead of it", {{T::Christmas_Skin, true}, {T::Gift_Recharge, true}}, Bar::Alone,
                {T::Gift_Recharge}},
           Case{"the no-advert pack without an advert control record", {{T::NoAD_Interstitial, true}, {T::Gift_Daily, true}},
                Bar::Alone, {T::Gift_Daily}},
           Case{"three, in under-way order", {{T::Gift_Recharge, true}, {T::Gift_Limitedtime, true}, {T::Hallowmas_Skin, true},
                {T::Gift_Daily, true}}, Bar::Folded, {T::Gift_Recharge, T::Gift_Limitedtime, T::Gift_Daily}},
       }) {
    SCOPED_TRACE(c.what);
    // One bar serves all the cases, so each starts with Init and an active object; otherwise the
    // state left by a hidden case could carry over.
    bar->Init();
    bar->gameObject()->SetActive(true);
    Running(c.list);
    bar->RefreshGiftList();
    if (c.state == Bar::Hidden) {
      EXPECT_TRUE(ShownKinds().empty());
      EXPECT_FALSE(Active(bar->animaBtn.Get()));
      continue;
    }
    EXPECT_EQ(bar->State(), c.state);
    EXPECT_EQ(bar->Listed(), c.listed);
    EXPECT_EQ(Active(bar->animaBtn.Get()), c.state == Bar::Folded) << "the unfold button only when folded";
    EXPECT_FALSE(Active(bar->GiftConHideBtn.Get()));
    if (c.state == Bar::Alone) {
      EXPECT_EQ(ShownKinds(), c.listed);
      // Six seconds outlast one 5 s turn, so a carousel running by mistake would have had its
      // chance to switch.
      Frames(6.0f);
      EXPECT_EQ(ShownKinds(), c.listed) << "nothing cycles";
    }
  }
}

// Three offers: first, second, third, first again, 5 s each; unfolding while the second shows and
// folding again starts with the second.
TEST_F(GiftConTest, ThreeOffersCycleAndFoldingAgainResumesWithTheIconShownLast) {
  using T = GiftType;
  Running({{T::Gift_Recharge, true}, {T::Gift_Limitedtime, true}, {T::Gift_Daily, true}});
  bar->RefreshGiftList();
  // The readings fall at 0.25, 5.25, 10.25, 15.25 and 20.25 s, a quarter second off the 5 s beat,
  // so none depends on which side of a switch a frame lands.
  Frames(0.25f);
  EXPECT_EQ(ShownKinds(), (std::vector<T>{T::Gift_Recharge}));
  Frames(5.0f);
  EXPECT_EQ(ShownKinds(), (std::vector<T>{T::Gift_Limitedtime}));
  Frames(5.0f);
  EXPECT_EQ(ShownKinds(), (std::vector<T>{T::Gift_Daily}));
  Frames(5.0f);
  EXPECT_EQ(ShownKinds(), (std::vector<T>{T::Gift_Recharge}));
  Frames(5.0f);
  ASSERT_EQ(ShownKinds(), (std::vector<T>{T::Gift_Limitedtime}));

  bar->AnimaBtnClick();
  EXPECT_EQ(bar->State(), Bar::Unfolded);
  EXPECT_EQ(ShownKinds().size(), 3u);
  EXPECT_TRUE(Active(bar->GiftConHideBtn.Get()));
  EXPECT_FALSE(Active(bar->arrow.Get()));
  Frames(1.0f);
  EXPECT_FLOAT_EQ(bar->_horizontalLayout->spacing(), bar->forWardSpacing) << "spread out";

  bar->GiftConHideBtnClick();
  Frames(1.0f);
  EXPECT_EQ(bar->State(), Bar::Folded);
  EXPECT_FLOAT_EQ(bar->_horizontalLayout->spacing(), bar->backWards);
  EXPECT_EQ(ShownKinds(), (std::vector<T>{T::Gift_Limitedtime})) << "the cycle resumes with the second";
}

// A new offer while folded comes in through the rebuild message, not the carousel; the carousel
// rebuilds by itself when fewer than two remain.
TEST_F(GiftConTest, ANewOfferWhileFoldedWaitsForTheRebuildAndAnEndedOneRebuildsAtOnce) {
  using T = GiftType;
  Running({{T::Gift_Recharge, true}, {T::Gift_Daily, true}});
  bar->RefreshGiftList();
  Frames(0.25f);
  // Written straight into the list with no message, so the bar can learn of it only by reading the
  // list again.
  Gifts().GetUnderWayGiftList()[T::Gift_Limitedtime] = true;
  Frames(11.0f);
  EXPECT_EQ(bar->Listed().size(), 2u) << "the carousel keeps its list of two";
  bar->RefreshGiftList();
  EXPECT_EQ(bar->Listed().size(), 3u);

  // One offer of three is left running, which is below the two a carousel needs. The 6 s that
  // follow contain a switch wherever the 5 s timer stood.
  Gifts().GetUnderWayGiftList()[T::Gift_Daily] = false;
  Gifts().GetUnderWayGiftList()[T::Gift_Limitedtime] = false;
  Frames(6.0f);
  EXPECT_EQ(bar->State(), Bar::Alone);
  EXPECT_EQ(ShownKinds(), (std::vector<T>{T::Gift_Recharge}));
}

}  // namespace
}  // namespace offerstest
