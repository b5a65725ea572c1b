// The destination map on its bundled template: icons, cards and strip by port state, choosing a
// destination with its checks, page turns with their new marks, short times and advert sizes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/records/ActivityRecords.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/CollectionTables.h"
#include "data/records/ActivitySaveRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "common/enums/OPENPATH.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/OilTankNotEnoughExecutor.h"
#include "ui/voyage/AssuresUIExecutor.h"
#include "ui/voyage/ConPortItem.h"
#include "ui/voyage/PortItem.h"
#include "ui/voyage/PortPanel.h"
#include "ui/voyage/PortPanelMsg.h"
#include "voyage/recruit/RecruitFixture.h"
#include "support/BundledTemplate.h"
#include "framework/scope/Send.h"
#include "support/doubles/RecordingExecutor.h"

namespace recruittest {
namespace {

namespace mc = MaroviaCommon;

using RecordingAssures = testsupport::RecordingExecutor<AssuresUIExecutor>;

// Tests the destination map from its pure text and size helpers up to the whole panel. The panel
// tests call Begin to fill ports, fuel and new marks, then Open to build the map from its
// template, and look widgets up by port through Card and Icon. Pop-ups the panel would open are
// replaced by recording executors, whose show counts and arguments reveal which check stopped a
// choice. The unlock dictionary is shared state: page turns change it, and cards and icons show
// the change after a redraw message.
TEST(PortMapTextTest, ShortTimesAndNativeAdvertSizes) {
  struct Time {
    int32_t minutes;
    bool hours;
    int32_t value;
  };
  // From 60 minutes on the value is in whole hours with the rest dropped, so 150 minutes give 2.
  // Below that it stays in minutes, including 0.
  const Time times[] = {{59, false, 59}, {60, true, 1}, {150, true, 2}, {0, false, 0}};
  for (const Time& t : times) {
    // The helper takes seconds, hence the factor of 60.
    const ConPortItem::ShortTime got = ConPortItem::ShortTimeOf(static_cast<float>(t.minutes) * 60.0f);
    EXPECT_EQ(got.hours, t.hours) << t.minutes << " min";
    EXPECT_EQ(got.value, t.value) << t.minutes << " min";
  }
  EXPECT_EQ(PortPanel::NativeAdSize(1080.0f, 1080.0f), std::make_pair(1160, 154));
  // A width beyond the reference of 1080 does not enlarge the advert; 1160 by 154 is the upper
  // bound.
  EXPECT_EQ(PortPanel::NativeAdSize(2000.0f, 1080.0f), std::make_pair(1160, 154));
  // Half the standard height: 77 high, and the width keeps the ratio (77 × 7.5324674 in single
  // precision is 580).
  EXPECT_EQ(PortPanel::NativeAdSize(540.0f, 1080.0f), std::make_pair(580, 77));
}

// Fixture for the map. Begin has to come before Open, because Open hands the panel the scope and
// shows it at once.
class PortPanelTest : public RecruitTest {
 protected:
  void SetUp() override {
    RecruitTest::SetUp();
    auto base = moreServices;
    // The earlier hook is copied into base and called first, so its registrations are kept and the
    // three recorders are added to them. Capturing base by value matters, since moreServices
    // itself is being overwritten.
    moreServices = [this, base](savetest::SaveScope& s) {
      base(s);
      s.Register<AssuresUIExecutor>(assures).As<Vosk::IExecutor>();
      s.Register<OilTankNotEnoughExecutor>(tank).As<Vosk::IExecutor>();
      s.Register<AllNotEnoughUIExecutor>(shortage).As<Vosk::IExecutor>();
    };
  }
  void TearDown() override {
    // A map that closed itself is already destroyed, and the Ref then reads null, which avoids
    // destroying it twice. A live one goes before the base tears down the scope it points to.
    if (engine::GameObject* live = root.Get()) engine::DestroyImmediate(live);
    RecruitTest::TearDown();
  }
  // At Miami with Boston (new), Venice (new) and Egypt unlocked and the rest locked; 10 fuel,
  // a tank of 20. Icon order: Barcelona, Amsterdam, Venice | Egypt, HongKong, Melbourne | Miami, Boston.
  void Begin() {
    StartRecruiting(3);
    Voyage().EndPort = PortType::None;
    struct P {
      PortType id;
      int32_t level, minutes, oil;
    };
    const P ports[] = {{PortType::Miami, 1, 30, 3},      {PortType::Boston, 1, 59, 5},    {PortType::Venice, 2, 150, 8},
                       {PortType::Egypt, 3, 60, 25},     {PortType::Barcelona, 5, 90, 9}, {PortType::Amsterdam, 6, 90, 9},
                       {PortType::HongKong, 7, 90, 9},   {PortType::Melbourne, 8, 90, 9}};
    // The cards' order follows this list, while the icons have the order given above; a port's
    // place in one says nothing about its place in the other.
    int32_t order = 0;
    for (const P& p : ports) {
      AddPort(p.id, p.level, p.minutes, p.oil, order++);
      SetPortList(p.id, {One1, Two1});
    }
    // A port missing from the dictionary is locked. A present one is unlocked, and its value tells
    // whether it still carries the new mark.
    Voyage().UnLockPortDic.Clear();
    Voyage().UnLockPortDic.Set(PortType::Miami, false);
    Voyage().UnLockPortDic.Set(PortType::Boston, true);
    Voyage().UnLockPortDic.Set(PortType::Venice, true);
    Voyage().UnLockPortDic.Set(PortType::Egypt, false);
    // With these numbers Boston (5) can be paid, and Egypt (25) does not fit the tank of 20
    // however full it is.
    Model().PropertySaveData->Oil = 10;
    Model().PropertySaveData->MaxOil = 20;
  }
  PortPanel& Open() {
    // The template is loaded once per fixture and reused; each call makes a fresh copy from it.
    if (!tpl) {
      tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/PortPanel.prefab");
      EXPECT_TRUE(tpl);
    }
    engine::GameObject* made = tpl->Instantiate();
    root = made;
    panel = made->GetComponent<PortPanel>();
    // The scope has to be set before Show, which already draws from it.
    panel->ThisScope = scope.get();
    panel->Show({});
    return *panel;
  }
  PortItem* Card(PortType port) const {
    // Skips empty references and cards without a row, and returns null when no card has the port.
    // Icon does the same on the map's icons.
    for (const auto& c : panel->PortItems())
      if (c.Get() && c->PortRow() && c->PortRow()->Id == port) return c.Get();
    return nullptr;
  }
  ConPortItem* Icon(PortType port) const {
    for (const auto& c : panel->ConPortItems())
      if (c.Get() && c->PortRow() && c->PortRow()->Id == port) return c.Get();
    return nullptr;
  }
  // Looks at the object's own flag, not at its parents, so a widget under a hidden parent can
  // still count as active.
  static bool Active(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }

  std::shared_ptr<RecordingAssures> assures = std::make_shared<RecordingAssures>();
  std::shared_ptr<testsupport::RecordingExecutor<OilTankNotEnoughExecutor>> tank = std::make_shared<testsupport::RecordingExecutor<OilTankNotEnoughExecutor>>();
  std::shared_ptr<testsupport::RecordingExecutor<AllNotEnoughUIExecutor>> shortage = std::make_shared<testsupport::RecordingExecutor<AllNotEnoughUIExecutor>>();
  std::unique_ptr<engine::Template> tpl;
  engine::Ref<engine::GameObject> root;
  // A plain pointer that does not notice the panel's end; root is the one to ask whether the map
  // still exists.
  PortPanel* panel = nullptr;
};

TEST_F(PortPanelTest, OpeningSelectsTheCurrentPortAndDrawsEachCardByState) {
  Begin();
  PortPanel& p = Open();
  EXPECT_EQ(p.SelectedPort(), PortType::Miami);
  EXPECT_EQ(p.Page(), 2) << "Miami's icon is on the third page";
  EXPECT_EQ(p.StaminaText->text(), "0");
  EXPECT_EQ(p.TimeText->text(), "00:00:00");
  EXPECT_EQ(p.PortItems().size(), 8u);
  // The first page holds Venice, new: it is listed; the current page is not.
  EXPECT_EQ(p.NewPages(), std::vector<int32_t>{0});
  // Page 0 lies to the left of page 2, so the left arrow carries the hint.
  EXPECT_TRUE(Active(p.leftTagTips.Get()));

  PortItem* boston = Card(PortType::Boston);
  ASSERT_NE(boston, nullptr);
  EXPECT_TRUE(Active(boston->NewIcon.Get()));
  EXPECT_EQ(boston->StaminaText->text(), "5");
  EXPECT_EQ(boston->TimeText->text(), "00:59:00");
  PortItem* miami = Card(PortType::Miami);
  EXPECT_TRUE(Active(miami->InLocation.Get()));
  // Miami's row says 3 fuel, but staying where the ship is costs nothing.
  EXPECT_EQ(miami->StaminaText->text(), "0");
  PortItem* melbourne = Card(PortType::Melbourne);
  EXPECT_TRUE(Active(melbourne->Unlock.Get()));
  EXPECT_TRUE(Active(melbourne->LockText.Get()));
  // A locked card shows its lock text in place of the travel time.
  EXPECT_FALSE(Active(melbourne->TimeText.Get()));
  EXPECT_FALSE(Active(melbourne->NewIcon.Get()));
  EXPECT_EQ(melbourne->PortIcon->color(), engine::Color::black);
  EXPECT_FALSE(Active(p.shinDoorBtn.Get())) << "no skin offer unlocked";
}

TEST_F(PortPanelTest, ChoosingAPortChecksThePackTheTankAndTheFuel) {
  struct Case {
    const char* name;
    PortType port;
    int32_t fuel;
    bool chosen, tankShort;
    int32_t missing;
  };
  // Egypt needs 25 fuel with 10 there, yet the tank of 20 is the reason reported and the fuel
  // pop-up stays away. Venice needs 8 with 6 there, so 2 are missing.
  const Case rows[] = {{"the current port", PortType::Miami, 10, false, false, 0},
                       {"a locked port", PortType::Melbourne, 10, false, false, 0},
                       {"over the tank", PortType::Egypt, 10, false, true, 0},
                       {"short of fuel", PortType::Venice, 6, false, false, 2},
                       {"enough fuel", PortType::Boston, 10, true, false, 0}};
  for (const Case& r : rows) {
    SCOPED_TRACE(r.name);
    Begin();
    Model().PropertySaveData->Oil = r.fuel;
    PortPanel& p = Open();
    // The recorders live as long as the fixture object and keep counting over the rows, so each
    // row compares differences.
    const int32_t tanks = tank->ShowCount(), shortages = shortage->ShowCount(), recruits = assures->ShowCount();
    p.CheckSetEndPort(r.port);
    EXPECT_EQ(Voyage().EndPort, r.chosen ? r.port : PortType::None);
    EXPECT_EQ(tank->ShowCount() - tanks, r.tankShort ? 1 : 0);
    EXPECT_EQ(shortage->ShowCount() - shortages, r.missing > 0 ? 1 : 0);
    if (r.missing > 0) {
      EXPECT_EQ(sys::ArgAt<int32_t>(shortage->LastArgs(), 1), r.missing);
    }
    EXPECT_EQ(assures->ShowCount() - recruits, r.chosen ? 1 : 0);
    if (r.chosen) {
      EXPECT_EQ(sys::ArgAt<mc::OPENPATH>(assures->LastArgs(), 0), mc::OPENPATH::MAINPANEL);
      // Fifty steps of 0.02 s give the map one second to finish closing; p must not be used after
      // that.
      for (int32_t i = 0; i < 50; ++i) engine::Engine::Step(0.02f);
      EXPECT_EQ(root.Get(), nullptr) << "the map closes and is destroyed";
    }
    // Each row gets a fresh world. The pair is in this order because gtest itself ran the first
    // SetUp and will run the last TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(PortPanelTest, PageTurnsStopAtTheEndsAndClearTheNewMarksOfThePageReached) {
  Begin();
  PortPanel& p = Open();
  p.TabPage(1);
  EXPECT_EQ(p.Page(), 2) << "the last page stays";
  p.TabPage(-1);
  EXPECT_EQ(p.Page(), 1);
  // Page 1 holds neither of the new ports, so stopping there must leave Venice's mark alone.
  EXPECT_TRUE(*Voyage().UnLockPortDic.Find(PortType::Venice));
  p.TabPage(-1);
  EXPECT_EQ(p.Page(), 0);
  EXPECT_FALSE(*Voyage().UnLockPortDic.Find(PortType::Venice)) << "the page's new port was seen";
  // Boston's icon is on page 2, behind the page reached; arriving at page 0 clears the marks from
  // there to the end.
  EXPECT_FALSE(*Voyage().UnLockPortDic.Find(PortType::Boston)) << "and every later icon";
  EXPECT_TRUE(p.NewPages().empty());
  p.TabPage(-1);
  EXPECT_EQ(p.Page(), 0);
  // The marks in the dictionary are already cleared; this message redraws the icons from them, and
  // the one below does the same for the cards.
  Send(&p, Marovia::PortPanelMsg::UpdateConItemImage);
  EXPECT_FALSE(Active(Icon(PortType::Venice)->NewIcon.Get())) << "redrawn without its new mark";
  Send(&p, Marovia::PortPanelMsg::UpdateConListItem);
  EXPECT_FALSE(Active(Card(PortType::Boston)->NewIcon.Get()));
}

TEST_F(PortPanelTest, TheJigsawMarkerNeedsItsEventRow) {
  Begin();
  {
    // The jigsaw is open in the rotation record.
    auto group = std::make_shared<ActivityCarouselGroupData>(5);
    group->Activities.push_back(std::make_shared<ActivityDetailSaveData>(5, mc::ActivityId::JigsawPuzzle,
                                                                         mc::ActivityDetailStatus::Open, 600, 0));
    Model().ActivityCarouselSaveData->GroupDic.Set(5, group);
  }
  // Matches the Id of the event row added further down, which ties the current round to Boston.
  Model().JigsawPuzzleSaveData->TakeId = 1;
  {
    PortPanel& p = Open();
    EXPECT_FALSE(Card(PortType::Boston)->IsLockJigsawPuzzle()) << "no event row: no marker";
    // The first map was drawn without the event row. It is removed so that the second one is built
    // with the row in place.
    engine::DestroyImmediate(p.gameObject());
  }
  JigsawPuzzleEventConfig row;
  row.Id = 1;
  row.PortId = PortType::Boston;
  scope->assets->Activities().JigsawPuzzleEventConfigDic.Set(1, std::make_shared<const JigsawPuzzleEventConfig>(row));
  PortPanel& p = Open();
  EXPECT_TRUE(Card(PortType::Boston)->IsLockJigsawPuzzle());
  EXPECT_TRUE(Active(Card(PortType::Boston)->JigsawPuzzleEvent.Get()));

  // Message 3 scrolls the list to the card before the jigsaw port's (the first card stays put).
  size_t at = 0;
  while (at < p.PortItems().size() && p.PortItems()[at].Get() != Card(PortType::Boston)) ++at;
  ASSERT_LT(at, p.PortItems().size());
  // The target is one card before the marked one, but never below 0. Marked third in the list, the
  // index is 1 and the move is one spacing plus one height plus top - 12; marked first or second,
  // it is 0 and the move is top - 12.
  const int32_t index = at > 0 ? static_cast<int32_t>(at) - 1 : 0;
  const float spacing = p.ContentVer->spacing();
  const float top = static_cast<float>(p.ContentVer->padding().top);
  const float height = p.portItem->transform()->GetComponent<engine::RectTransform>()->rect().height;  // the card template's
  ASSERT_GT(height, 0.0f);
  // The list's start position depends on the layout, so the test measures the distance moved.
  const float before = p.ContentList->localPosition().y;
  Send(&p, Marovia::PortPanelMsg::JigsawPuzzleSendPort);
  EXPECT_FLOAT_EQ(p.ContentList->localPosition().y - before, (spacing + height) * static_cast<float>(index) + top - 12.0f);
  // Without a marked card nothing moves: the round closes and the cards are redrawn.
  Model().ActivityCarouselSaveData->GroupDic.Clear();
  // Clearing the record alone is not enough for this check: the cards are redrawn first, and then
  // none carries the marker.
  Send(&p, Marovia::PortPanelMsg::UpdateConListItem);
  ASSERT_FALSE(Card(PortType::Boston)->IsLockJigsawPuzzle());
  const float after = p.ContentList->localPosition().y;
  Send(&p, Marovia::PortPanelMsg::JigsawPuzzleSendPort);
  EXPECT_FLOAT_EQ(p.ContentList->localPosition().y, after);
}

TEST_F(PortPanelTest, APortWithoutARoleListShowsNoPortraits) {
  Begin();
  // Taken out after Begin has filled it and before the cards are drawn.
  scope->assets->Collections()._roleAppearInPortDic.Remove(PortType::Boston);
  Open();
  PortItem* boston = Card(PortType::Boston);
  ASSERT_NE(boston, nullptr);
  engine::RectTransform* list = boston->visitorList.Get();
  ASSERT_NE(list, nullptr);
  // The portrait slots come with the template and stay in the list; they have to be switched off,
  // not left with template content.
  for (int32_t i = 0; i < list->childCount(); ++i) EXPECT_FALSE(list->GetChild(i)->gameObject()->activeSelf()) << i;
  EXPECT_TRUE(Active(Card(PortType::Venice)->visitorList->GetChild(0))) << "the other ports keep theirs";
}

}  // namespace
}  // namespace recruittest
