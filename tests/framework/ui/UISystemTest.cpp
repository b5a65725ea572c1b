/*
 * Drives the UI system through test executors and checks which panels show, wait, close or answer
 * the back key. A typical test builds the main scope, then a child scope that registers executors
 * with a layer, a sub layer and a template mode. On a queued layer one panel per sub layer holds
 * the turn, and the next request goes when that one hides, is withdrawn or fails; other layers
 * show at once. Showing lists record what is open, and the back key and the layer hides work from
 * them. The parametrised tests at the end set up the screen before the main scope, since the
 * canvas size and insets derive from it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "framework/ui/UiFixture.h"
#include "runtime/core/Args.h"

namespace vosktest {
namespace {

using Vosk::EPanelInstantiateMode;
using Vosk::EUILayer;

class UISystemTest : public UiWorld {
 protected:
  // Escape acts as the back key. The press is handled as frames run, so callers can look at the
  // result directly afterwards.
  void PressBack() {
    engine::Input::SimulateKeyPress(engine::KeyCode::Escape);
    Frames(2);
  }
  // Compares identity and order. An entry whose executor is gone locks to null and so fails the
  // match, which means a stale entry cannot pass unnoticed. The raw pointers are only compared,
  // never followed.
  static bool Lists(const Vosk::ShowingList& list, std::vector<const Vosk::UIExecutor*> expected) {
    std::vector<const Vosk::UIExecutor*> got;
    for (auto& w : list) got.push_back(w.lock().get());
    return got == expected;
  }
};

TEST_F(UISystemTest, BuildsFiveOrderedLayerCanvasesUnderTheScope) {
  BuildMain();
  const auto& canvases = ui->CanvasLayerPair();
  ASSERT_EQ(canvases.size(), 5u);
  int index = 0;
  for (EUILayer layer : {EUILayer::bottom, EUILayer::center, EUILayer::top, EUILayer::pop, EUILayer::overlay}) {
    auto* canvas = canvases.at(layer).Get();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->gameObject()->name(), "Canvas_" + sys::EnumToString(layer));
    // The five layers get 0, 10, 20, 30 and 40, bottom to overlay, so a higher layer draws over a
    // lower one.
    EXPECT_EQ(canvas->sortingOrder(), index * 10);  // OrderOffset 10 in the fixture settings
    EXPECT_EQ(canvas->transform()->parent(), main->Mono()->transform());
    ++index;
  }
  EXPECT_TRUE(ui->IsQueued(EUILayer::top));
  EXPECT_FALSE(ui->IsQueued(EUILayer::pop));
  // The cast value belongs to no layer; asking for it throws instead of giving an empty list.
  EXPECT_THROW(ui->GetShowingPanel(static_cast<EUILayer>(3)), std::out_of_range);
}

TEST_F(UISystemTest, QueuedTopLayerShowsOnePopUpAtATimeAndASecondSubLayerBeside) {
  BuildMain();
  std::shared_ptr<TestExecutor<1>> a;
  std::shared_ptr<TestExecutor<2>> b;
  std::shared_ptr<TestExecutor<3>> c;
  std::shared_ptr<TestExecutor<4>> side;
  BuildChild([&](MidScope& s) {
    // The number makes each executor a type of its own, so one scope can hold several of them.
    a = Add<1>(s, {});
    b = Add<2>(s, {});
    c = Add<3>(s, {});
    side = Add<4>(s, {.subLayer = 1});
  });
  a->Show();
  // The arguments have to be kept while b waits; they are checked on its panel once a has hidden.
  b->Show(sys::MakeArgs(std::string("b")));
  c->Show();
  side->Show();
  EXPECT_TRUE(a->Visible());
  // A waiting request has no panel object yet: it is created only when its turn comes.
  EXPECT_EQ(b->Panel(), nullptr);
  EXPECT_EQ(c->Panel(), nullptr);
  EXPECT_TRUE(side->Visible());
  EXPECT_EQ(ui->CurrentExecutor(EUILayer::top, 0), a);
  // Only b and c wait. The side panel uses sub layer 1, which has a turn of its own and is not
  // held up by a.
  EXPECT_EQ(ui->WaitingCount(EUILayer::top, 0), 2u);

  a->Hide();
  ASSERT_TRUE(b->Visible());
  EXPECT_EQ(sys::ArgAt<std::string>(b->Panel()->lastArgs, 0), "b");
  EXPECT_FALSE(a->Visible());
  EXPECT_EQ(c->Panel(), nullptr);
  b->Hide(true, true);
  EXPECT_TRUE(c->Visible());
  // The list follows the order of showing, not of asking: side joined while c was still waiting,
  // so it comes first although c was requested earlier.
  EXPECT_TRUE(Lists(ui->GetShowingPanel(EUILayer::top), {side.get(), c.get()}));
  c->Hide();
  EXPECT_EQ(ui->CurrentExecutor(EUILayer::top, 0), nullptr);
  EXPECT_TRUE(side->Visible());
}

TEST_F(UISystemTest, HidingAWaitingOrUnshownPanelNeitherShowsItNorStartsTheNext) {
  BuildMain();
  std::shared_ptr<TestExecutor<1>> a;
  std::shared_ptr<TestExecutor<2>> b;
  std::shared_ptr<TestExecutor<3>> c;
  BuildChild([&](MidScope& s) {
    a = Add<1>(s, {});
    b = Add<2>(s, {});
    c = Add<3>(s, {});
  });
  a->Show();
  b->Show();
  c->Show();
  b->Hide();  // still waiting: withdrawn
  // Of b and c only c is left. Withdrawing b must not start c either, because a still holds the
  // turn.
  EXPECT_EQ(ui->WaitingCount(EUILayer::top, 0), 1u);
  EXPECT_TRUE(a->Visible());
  EXPECT_EQ(c->Panel(), nullptr);
  // The turn passes straight to c. Had b merely been marked as hidden and left in the queue, it
  // would come up here or when c hides.
  a->Hide();
  EXPECT_TRUE(c->Visible());
  EXPECT_EQ(b->Panel(), nullptr);
  c->Hide();
  EXPECT_EQ(b->Panel(), nullptr);
  EXPECT_EQ(ui->CurrentExecutor(EUILayer::top, 0), nullptr);
}

TEST_F(UISystemTest, ARequestMadeWhileATemplateLoadsWaitsItsTurn) {
  // Templates loaded through Addressables now take three frames to arrive, which opens a gap
  // between a request and its panel.
  engine::Addressables::SetLoadFrames(3);
  BuildMain();
  std::shared_ptr<TestExecutor<1>> slow;
  std::shared_ptr<TestExecutor<2>> fast;
  BuildChild([&](MidScope& s) {
    slow = Add<1>(s, {.mode = EPanelInstantiateMode::addressableAwait});
    fast = Add<2>(s, {});
  });
  slow->Show();
  fast->Show();
  // The second panel's template needs no waiting, yet it must not overtake: the turn is taken when
  // a show is requested, not when the panel appears. Hence slow is already the current executor
  // with nothing on screen.
  EXPECT_EQ(fast->Panel(), nullptr);
  EXPECT_EQ(ui->CurrentExecutor(EUILayer::top, 0), slow);
  Frames(5);
  ASSERT_TRUE(slow->Visible());
  EXPECT_EQ(fast->Panel(), nullptr);
  slow->Hide();
  EXPECT_TRUE(fast->Visible());
}

TEST_F(UISystemTest, HidingAPanelWhoseTemplateIsStillLoadingShowsNothingAndLetsTheNextGo) {
  engine::Addressables::SetLoadFrames(3);
  BuildMain();
  std::shared_ptr<TestExecutor<1>> slow;
  std::shared_ptr<TestExecutor<2>> next;
  BuildChild([&](MidScope& s) {
    slow = Add<1>(s, {.mode = EPanelInstantiateMode::addressableAwait});
    next = Add<2>(s, {.mode = EPanelInstantiateMode::addressableAwait});
  });
  slow->Show();
  next->Show();
  // Hiding during the load gives up the turn at once, so next becomes current before either
  // template has arrived. The load that ends later must find the request withdrawn and create
  // nothing.
  slow->Hide(true);
  EXPECT_EQ(ui->CurrentExecutor(EUILayer::top, 0), next);
  Frames(5);
  EXPECT_EQ(slow->Panel(), nullptr);
  EXPECT_TRUE(next->Visible());
  EXPECT_TRUE(Lists(ui->GetShowingPanel(EUILayer::top), {next.get()}));
  // Both executors asked for the same prefab. The withdrawn load has to release its reference;
  // otherwise the count would be 2 and the template would stay loaded after next is gone.
  EXPECT_EQ(engine::Addressables::ReferenceCount("UI/TestPanel.prefab"), 1);
}

TEST_F(UISystemTest, AShowThatFailsLetsTheNextRequestGo) {
  BuildMain();
  std::shared_ptr<TestExecutor<1>> broken;
  std::shared_ptr<TestExecutor<2>> fine;
  BuildChild([&](MidScope& s) {
    // The panel's name fills {0}, giving "Missing/TestPanel.prefab", the path the log is searched
    // for below.
    broken = Add<1>(s, {.syncPath = "Missing/{0}"});
    fine = Add<2>(s, {});
  });
  engine::LogCapture log;
  int brokenFailures = 0;
  int fineFailures = 0;
  broken->OnShowFailCb = [&] { ++brokenFailures; };
  fine->OnShowFailCb = [&] { ++fineFailures; };
  // The broken show takes the turn first. If its failure did not give the turn back, fine would
  // wait behind it for good.
  broken->Show();
  fine->Show();
  EXPECT_EQ(broken->Panel(), nullptr);
  EXPECT_TRUE(fine->Visible());
  EXPECT_TRUE(log.Contains("Missing/TestPanel.prefab"));
  EXPECT_TRUE(Lists(ui->GetShowingPanel(EUILayer::top), {fine.get()}));
  // Whoever waits for the failed panel's close hears of the failure, once.
  EXPECT_EQ(brokenFailures, 1);
  // The callback is cleared once it has run, so a later failure cannot report to a waiter that has
  // already been told.
  EXPECT_FALSE(broken->OnShowFailCb);
  EXPECT_EQ(fineFailures, 0);
}

TEST_F(UISystemTest, TemplateModesFindTheirTemplates) {
  BuildMain();
  std::shared_ptr<TestExecutor<1>> fromSet;
  std::shared_ptr<TestExecutor<2>> fromResources;
  std::shared_ptr<TestExecutor<3>> missingInSet;
  BuildChild([&](MidScope& s) {
    fromSet = Add<1>(s, {.layer = EUILayer::pop, .mode = EPanelInstantiateMode::addressableAsync});
    fromResources = Add<2>(s, {.layer = EUILayer::pop, .mode = EPanelInstantiateMode::resources});
    missingInSet = Add<3>(s, {.layer = EUILayer::center, .mode = EPanelInstantiateMode::addressableAsync});
  });
  engine::LogCapture log;
  int failures = 0;
  missingInSet->OnShowFailCb = [&] { ++failures; };
  // This mode takes templates from a set loaded beforehand, and nothing has been loaded yet, so
  // the show fails.
  missingInSet->Show();
  EXPECT_EQ(missingInSet->Panel(), nullptr);
  EXPECT_TRUE(log.Contains("TestPanel"));
  EXPECT_EQ(failures, 1) << "an unqueued layer reports the failure too";

  // Loads the set of panel templates and gives it frames to finish. From here on the mode that
  // failed above finds its template.
  res->LoadUIPanel();
  res->Loading();
  Frames(10);
  fromSet->Show();
  fromResources->Show();
  ASSERT_TRUE(fromSet->Visible());
  ASSERT_TRUE(fromResources->Visible());
  // Placed on the layer's canvas, at the origin, filling its anchors.
  auto* panel = fromSet->Panel();
  EXPECT_EQ(panel->transform()->parent(), ui->CanvasLayerPair().at(EUILayer::pop)->transform());
  EXPECT_TRUE(panel->transform()->localScale().Equals(engine::Vector3::one));
  EXPECT_NE(panel->TweenTarget.Get(), nullptr);
  EXPECT_TRUE(Lists(ui->GetShowingPanel(EUILayer::pop), {fromSet.get(), fromResources.get()}));
}

TEST_F(UISystemTest, MessagesToAMissingPanelAreDroppedAndInvokeReturnGivesTheDefault) {
  BuildMain();
  std::shared_ptr<TestExecutor<1>> e;
  BuildChild([&](MidScope& s) { e = Add<1>(s, {.layer = EUILayer::center}); });
  // With no panel the message is dropped and not kept for later: after Show the panel has received
  // just the one sent to it then.
  e->Invoke(TestPanel::MSG_Echo, sys::MakeArgs(1));
  // Without a panel the caller's default comes back, or an empty value if none was given. The same
  // call returns the panel's own answer, 30, while it exists, and the default again once it is
  // destroyed.
  EXPECT_EQ(std::any_cast<int>(e->InvokeReturn(3, std::any(-1), {})), -1);
  EXPECT_FALSE(e->InvokeReturn(3, {}).has_value());
  e->Show();
  e->Invoke(TestPanel::MSG_Echo, sys::MakeArgs(1));
  EXPECT_EQ(e->Panel()->messages, (std::vector<int32_t>{TestPanel::MSG_Echo}));
  EXPECT_EQ(std::any_cast<int>(e->InvokeReturn(3, std::any(-1), {})), 30);
  e->Hide(true, true);
  Frames(1);
  EXPECT_EQ(std::any_cast<int>(e->InvokeReturn(3, std::any(-1), {})), -1);
}

// A panel shown again while it shows (a pop-up's close bringing it back) stays listed once: its
// one hide unlists it, so nothing takes it for open afterwards.
TEST_F(UISystemTest, APanelShownAgainWhileItShowsIsUnlistedByItsOneHide) {
  BuildMain();
  std::shared_ptr<TestExecutor<1>> e;
  BuildChild([&](MidScope& s) { e = Add<1>(s, {.layer = EUILayer::center}); });
  e->Show();
  e->Show(sys::MakeArgs(true));
  Frames(1);
  EXPECT_TRUE(Lists(ui->GetShowingPanel(EUILayer::center), {e.get()}));
  e->Hide(true, true);
  Frames(1);
  EXPECT_TRUE(ui->GetShowingPanel(EUILayer::center).empty());
}

TEST_F(UISystemTest, BackKeyClosesTheLastPanelThatFinishedOpeningAndWalksPastDecliners) {
  BuildMain();
  std::shared_ptr<TestExecutor<1>> overlay;
  std::shared_ptr<TestExecutor<2>> pop;
  std::shared_ptr<TestExecutor<3>> lower;
  std::shared_ptr<TestExecutor<4>> decliner;
  BuildChild([&](MidScope& s) {
    overlay = Add<1>(s, {.layer = EUILayer::overlay, .escape = true});
    pop = Add<2>(s, {.layer = EUILayer::pop, .escape = true});
    lower = Add<3>(s, {.layer = EUILayer::center, .escape = true});
    decliner = Add<4>(s, {.layer = EUILayer::center, .escape = false});
  });
  overlay->Show();
  pop->Show();
  lower->Show();
  decliner->Show();
  overlay->Panel()->isTweenEnd = false;  // still opening: neither its own opening nor the base's has ended
  // Both flags have to be down for the panel to count as still opening. With if_update set it
  // would be asked even though isTweenEnd is false.
  overlay->Panel()->if_update = false;

  // The overlay panel is not asked while it opens, but it still blocks the key, so the pop-up
  // beneath it stays open.
  PressBack();  // the pop-up on top takes the key: nothing below answers for it
  EXPECT_EQ(overlay->escapes, 0);
  EXPECT_EQ(pop->escapes, 0);
  EXPECT_TRUE(pop->Visible());

  // A switched-off layer is not walked.
  ui->CtrlLayerView(EUILayer::overlay, false);
  EXPECT_FALSE(ui->CanvasLayerPair().at(EUILayer::overlay)->enabled());
  // With the overlay layer off, the walk starts at the pop layer and closes its panel. Once the
  // layer is back and its panel has finished opening, the next press goes to the overlay panel.
  PressBack();
  EXPECT_EQ(overlay->escapes, 0);
  EXPECT_EQ(pop->escapes, 1);
  EXPECT_FALSE(pop->Visible());
  ui->CtrlLayerView(EUILayer::overlay, true);
  overlay->Panel()->isTweenEnd = true;
  overlay->Panel()->if_update = true;
  PressBack();
  EXPECT_EQ(overlay->escapes, 1);
  EXPECT_FALSE(overlay->Visible());

  PressBack();  // the upper layers are empty: the center layer is asked
  // The decliner was shown last, so it is asked first. On the center layer a refusal lets the key
  // go on to the panel shown before it, unlike on the top layer, where a refusal ends the walk.
  EXPECT_EQ(decliner->escapes, 1);
  EXPECT_EQ(lower->escapes, 1);
  EXPECT_TRUE(decliner->Visible());  // declined: left on screen and listed
  EXPECT_FALSE(lower->Visible());
  EXPECT_TRUE(Lists(ui->GetShowingPanel(EUILayer::center), {decliner.get()}));
  ui->HidePanelByType(EUILayer::center, true, true);  // so a layer hide still closes it
  EXPECT_EQ(decliner->Panel(), nullptr);
}

// A pop-up that declines the key still covers what lies below it: the key ends with it, however
// often it is pressed, and a hide of every layer closes it with the rest.
TEST_F(UISystemTest, APopUpThatDeclinesTheBackKeyKeepsItAndStaysListed) {
  BuildMain();
  std::shared_ptr<TestExecutor<1>> below;
  std::shared_ptr<TestExecutor<2>> decliner;
  BuildChild([&](MidScope& s) {
    below = Add<1>(s, {.layer = EUILayer::center, .escape = true});
    decliner = Add<2>(s, {.layer = EUILayer::top, .escape = false});
  });
  below->Show();
  decliner->Show();
  // The second press matters: if the first refusal took the pop-up off the list, the panel below
  // would be asked the next time.
  for (int i = 1; i <= 2; ++i) {
    PressBack();
    EXPECT_EQ(decliner->escapes, i);
    EXPECT_EQ(below->escapes, 0) << "back " << i << " reached the panel under the pop-up";
  }
  EXPECT_TRUE(below->Visible());
  EXPECT_TRUE(Lists(ui->GetShowingPanel(EUILayer::top), {decliner.get()}));
  ui->HideBesidesBottomAllPanel();
  EXPECT_EQ(decliner->Panel(), nullptr);
  EXPECT_EQ(below->Panel(), nullptr);
}

// Which listed panel takes the back key: one off screen is passed over, one whose class never sets
// the end of its opening is asked as soon as the base's entrance has ended.
TEST_F(UISystemTest, BackKeyPassesOverPanelsOffScreenAndAsksPanelsThatNeverFlagTheirOpening) {
  BuildMain();
  std::shared_ptr<TestExecutor<1>> below;
  std::shared_ptr<TestExecutor<2>> plain;
  std::shared_ptr<TestExecutor<3>> hidden;
  BuildChild([&](MidScope& s) {
    below = Add<1>(s, {.layer = EUILayer::pop, .escape = true});
    plain = Add<2>(s, {.layer = EUILayer::pop, .escape = true});
    hidden = Add<3>(s, {.layer = EUILayer::pop, .escape = true});
  });
  below->Show();
  plain->Show();
  hidden->Show();
  // Only this flag is cleared. if_update is left alone, so the base's entrance counts as ended and
  // the panel can still be asked.
  plain->Panel()->isTweenEnd = false;  // it never sets the flag
  hidden->Panel()->isTweenEnd = false;
  // Switching the object off directly goes around Hide, so the executor stays on the showing list.
  hidden->Panel()->gameObject()->SetActive(false);  // listed, but not on screen

  // The hidden panel was shown last and would be first in line. Being off screen it neither
  // answers nor blocks, so this press closes plain and the next one closes below.
  PressBack();
  EXPECT_EQ(hidden->escapes, 0);
  EXPECT_EQ(plain->escapes, 1);
  EXPECT_FALSE(plain->Visible());
  EXPECT_EQ(below->escapes, 0);
  PressBack();
  EXPECT_EQ(below->escapes, 1);
}

TEST_F(UISystemTest, HidePanelByTypeClosesClosablePanelsAndEmptiesEveryQueue) {
  BuildMain();
  std::shared_ptr<TestExecutor<1>> closable;
  std::shared_ptr<TestExecutor<2>> sticky;
  std::shared_ptr<TestExecutor<3>> topShown;
  std::shared_ptr<TestExecutor<4>> topWaiting;
  BuildChild([&](MidScope& s) {
    closable = Add<1>(s, {.layer = EUILayer::center});
    sticky = Add<2>(s, {.layer = EUILayer::center, .closable = false});
    topShown = Add<3>(s, {});
    topWaiting = Add<4>(s, {});
  });
  closable->Show();
  sticky->Show();
  topShown->Show();
  topWaiting->Show();
  // The call names the center layer, yet it also empties the waiting queue of the top layer. The
  // panel already showing there stays, and so does the center panel that is not closable.
  ui->HidePanelByType(EUILayer::center, true, true);
  EXPECT_EQ(closable->Panel(), nullptr);
  EXPECT_TRUE(sticky->Visible());
  EXPECT_EQ(ui->WaitingCount(EUILayer::top, 0), 0u);
  // Normally this hide would hand the turn to the waiting panel. Nothing follows, because its
  // request was dropped with the queue.
  topShown->Hide();
  EXPECT_EQ(topWaiting->Panel(), nullptr);
  EXPECT_TRUE(Lists(ui->GetShowingPanel(EUILayer::center), {sticky.get()}));
}

// A watcher that reads the showing lists only when their change count moved sees them as they
// are after every show, hide and back key: each join and each leave moves the count (one kind of
// change a step, so no step's move hides another's). So does a watcher of the executors' shown
// flags that reads them only when the executors' own count moved.
TEST_F(UISystemTest, AWatcherThatLooksOnlyWhenAChangeCountMovedSeesEveryShowingListAndShownFlag) {
  BuildMain();
  std::shared_ptr<TestExecutor<1>> center;
  std::shared_ptr<TestExecutor<2>> first;
  std::shared_ptr<TestExecutor<3>> waiting;
  std::shared_ptr<TestExecutor<4>> decliner;
  BuildChild([&](MidScope& s) {
    center = Add<1>(s, {.layer = EUILayer::center});
    first = Add<2>(s, {});
    waiting = Add<3>(s, {});
    decliner = Add<4>(s, {.layer = EUILayer::pop, .escape = false});
  });
  // Joins the lists of all five layers in a fixed order, so one comparison covers every layer.
  auto lists = [this] {
    std::vector<const Vosk::UIExecutor*> all;
    for (EUILayer layer : {EUILayer::bottom, EUILayer::center, EUILayer::top, EUILayer::pop, EUILayer::overlay})
      for (const auto& weak : ui->GetShowingPanel(layer)) all.push_back(weak.lock().get());
    return all;
  };
  auto flags = [&] {
    return std::vector<bool>{center->IsShown(), first->IsShown(), waiting->IsShown(), decliner->IsShown()};
  };
  uint64_t lookedAt = ui->ShowingChanges();
  std::vector<const Vosk::UIExecutor*> seen = lists();
  uint64_t flagsAt = Vosk::UIExecutor::ShowChanges();
  std::vector<bool> flagsSeen = flags();
  // The order counts, as each step builds on the state left by those before it: waiting can show
  // only because first held the turn and then hides.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"a show on a layer without a queue", [&] { center->Show(); }},
      {"a queued show", [&] { first->Show(); }},
      {"a request that waits its turn", [&] { waiting->Show(); }},
      {"a hide", [&] { center->Hide(); }},
      {"a show on the pop layer", [&] { decliner->Show(); }},
      {"the back key, declined by the pop-up, which stays listed", [&] { PressBack(); }},
      {"a hide lets the waiting one show", [&] { first->Hide(); }},
      {"a queued panel's hide", [&] { waiting->Hide(true, true); }},
      {"the declining pop-up's hide", [&] { decliner->Hide(); }},
  };
  for (const auto& [what, step] : steps) {
    step();
    Frames(1);
    // Plays the watcher: the copy is refreshed only if the count moved, then compared with a fresh
    // read. A change that failed to move the count leaves the copy stale, and the comparison names
    // the step. The shown flags are treated the same way with their own count.
    if (ui->ShowingChanges() != lookedAt) {
      lookedAt = ui->ShowingChanges();
      seen = lists();
    }
    EXPECT_EQ(seen, lists()) << what;
    if (Vosk::UIExecutor::ShowChanges() != flagsAt) {
      flagsAt = Vosk::UIExecutor::ShowChanges();
      flagsSeen = flags();
    }
    EXPECT_EQ(flagsSeen, flags()) << what;
  }
  // Each of the four executors is hidden by some step, so an entry left here would be a panel that
  // closed without being unlisted.
  EXPECT_TRUE(lists().empty());
}

TEST_F(UISystemTest, LanguageChangeRefreshesShownPanelsAndDisposedScopesLeaveNothingBehind) {
  BuildMain();
  std::shared_ptr<TestExecutor<1>> e;
  BuildChild([&](MidScope& s) { e = Add<1>(s, {.layer = EUILayer::pop}); });
  e->Show();
  const int before = e->Panel()->texts;
  ui->OnLanguageChanged();
  EXPECT_EQ(e->Panel()->texts, before + 1);
  ASSERT_NE(ui->GetAllUIExecutorByLifetime(child.get()), nullptr);

  auto* panelObject = e->Panel()->gameObject();
  // The reference turns false once the object is destroyed, which a raw pointer could not tell. It
  // has to be taken while the panel still exists.
  engine::Ref<engine::GameObject> panelRef(panelObject);
  child->Dispose();
  child.reset();
  // The test's own pointers are dropped too, so that it does not keep the scope or the executor
  // alive. The language change and the back key that follow must then cope with lists whose owners
  // are gone.
  e.reset();
  Frames(1);
  EXPECT_FALSE(panelRef);
  ui->OnLanguageChanged();
  PressBack();
  EXPECT_TRUE(ui->GetShowingPanel(EUILayer::pop).empty());
}

// The device size is in pixels, the expected canvas size in canvas units.
struct CanvasCase {
  int32_t width, height;
  float canvasWidth, canvasHeight;
};

// UiWorld already is a test fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class CanvasSizeTest : public UiWorld, public ::testing::WithParamInterface<CanvasCase> {};

// The reference is 1920 by 1080. A wider screen stretches the width and a narrower one the height,
// by the ratio of the aspects rounded to two decimals. For 2340 by 1080 that is 2.1667 / 1.7778 =
// 1.21875, so 1.22 and a width of 2342.4. For 1920 by 1440 it is 1.333, so 1.33 and a height of
// 1436.4.
TEST_P(CanvasSizeTest, LogicalCanvasFollowsTheScreenAspect) {
  const CanvasCase c = GetParam();
  engine::Screen::SetDevice(c.width, c.height, 440.0f);
  BuildMain();
  EXPECT_FLOAT_EQ(ui->RealCanvasSize().x, c.canvasWidth);
  EXPECT_FLOAT_EQ(ui->RealCanvasSize().y, c.canvasHeight);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasSizeTest,
                         ::testing::Values(CanvasCase{2340, 1080, 1920.0f * 1.22f, 1080.0f},
                                           CanvasCase{1920, 1440, 1920.0f, 1080.0f * 1.33f},
                                           CanvasCase{1920, 1080, 1920.0f, 1080.0f}));

// The area is in pixels with its origin at the bottom left; the four insets are in canvas units.
struct InsetCase {
  engine::Rect safeArea;
  float top, bottom, left, right;
};

class SafeAreaTest : public UiWorld, public ::testing::WithParamInterface<InsetCase> {};

// For Rect(96, 54, 1728, 972) on 1920 by 1080, 96 px stay free left and right and 54 px above and
// below, 5 % each way. With the offsets that gives left 101, right 102, top 61 and bottom 62. An
// area covering the whole screen gives 0 on each side: the offsets are added only where there is
// an inset.
TEST_P(SafeAreaTest, InsetsInCanvasUnitsWithTheSettingsOffsets) {
  const InsetCase c = GetParam();
  engine::Screen::SetDevice(1920, 1080, 440.0f);
  engine::Screen::SetSafeArea(c.safeArea);
  BuildMain();
  EXPECT_FLOAT_EQ(ui->GetSafeAreaTop(), c.top);
  EXPECT_FLOAT_EQ(ui->GetSafeAreaBottom(), c.bottom);
  EXPECT_FLOAT_EQ(ui->GetSafeAreaLeft(), c.left);
  EXPECT_FLOAT_EQ(ui->GetSafeAreaRight(), c.right);
  // Kept for the rest of the process.
  engine::Screen::SetSafeArea(engine::Rect(0, 0, 1920, 1080));
  EXPECT_FLOAT_EQ(ui->GetSafeAreaTop(), c.top);
}

// Fixture offsets: left 5, right 6, top 7, bottom 8.
INSTANTIATE_TEST_SUITE_P(
    Areas, SafeAreaTest,
    ::testing::Values(InsetCase{engine::Rect(0, 0, 1920, 1080), 0, 0, 0, 0},
                      InsetCase{engine::Rect(96, 54, 1728, 972), 1080.0f * 0.05f + 7, 1080.0f * 0.05f + 8,
                                1920.0f * 0.05f + 5, 1920.0f * 0.05f + 6}));

}  // namespace
}  // namespace vosktest
