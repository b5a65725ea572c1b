// The ship skin panel: card order by status with the locked card last, switching skins without
// reordering, where acquiring leads (the Halloween preview only after the panel closed), the two
// toasts, the back key during a tutorial, and what closing gives back.
#include "support/doubles/TutorialManagerSpy.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/skin/MaroviaSkinPanel.h"

#include <gtest/gtest.h>

#include "data/config/records/RoleConfigRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/SceneViewCtrl.h"
#include "seasonal/halloween/HalloweenModelManager.h"
#include "seasonal/frog/FrogShopExecutor.h"
#include "seasonal/halloween/HalloweenPreviewUIExecutor.h"
#include "store/shop/MaroviaSkinItem.h"
#include "store/shop/SkinShopExecutor.h"
#include "support/BundledTemplate.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/skin/MaroviaSkinPanelMsg.h"
#include "ui/hud/skin/MaroviaSkinUIExecutor.h"
#include "voyage/ShipAndWharfManager.h"
#include "framework/scope/Send.h"

namespace Marovia {
namespace {

using S = MaroviaCommon::MaroviaSkinType;
using St = MaroviaSkinStatus;

// With SetShipSkin empty, choosing a skin changes the save and the cards but touches no ship.
// SetUp installs it as the ShipAndWharfManager singleton.
class QuietShip : public ShipAndWharfManager {
 public:
  void SetShipSkin() override {}
};

// The skin panel's executor holding a panel made from the template, as the UI system would.
class HeldSkinExecutor : public MaroviaSkinUIExecutor {
  SYS_TYPE(HeldSkinExecutor, "Test.HeldSkinExecutor", MaroviaSkinUIExecutor)
 public:
  // Sets the panel and the shown flag directly, without going through Show. Escape and the
  // doubles' GetPanel then work on the panel the test instantiated.
  void Hold(Vosk::UIPanel* panel) {
    monoPanel = engine::Ref<Vosk::UIPanel>(panel);
    showFlag = true;
  }
};

// Keeps the first argument of each toast as text, in order of arrival, and displays nothing.
class ToastLog : public ToastUIExecutor {
  SYS_TYPE(ToastLog, "Test.SkinToastLog", ToastUIExecutor)
 public:
  void Show(const sys::Args& args) override { texts.push_back(sys::ArgAt<std::string>(args, 0)); }
  std::vector<std::string> texts;
};

// Records whether the skin panel was still open when it was shown.
template <class Base>
class OpenedOver : public Base {
 public:
  // Base::Show is not called, so nothing really opens. The panel's state is sampled at the moment
  // of the call, so a panel that closes later still counts as open here. With no watched executor
  // or no panel the result is false.
  void Show(const sys::Args& args) override {
    ++shows;
    lastArgs = args;
    panelOpen = watched && watched->GetPanel() && !watched->GetPanel()->isHide;
  }
  // Not owned: SetUp points it at the fixture's own executor, which the fixture holds in a
  // shared_ptr.
  Vosk::UIExecutor* watched = nullptr;
  int32_t shows = 0;
  bool panelOpen = false;
  sys::Args lastArgs;
};

// SetUp boots a save with one skin in use, one owned and the rest not owned; Open then makes a
// real panel from the bundled template. Tests click cards through Card, and the doubles record
// which shop, preview or toast was asked for. A change made straight in the save reaches the open
// cards only after a RefreshSkin message.
class MaroviaSkinPanelTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    // Replaced before Boot, so that whatever fetches the singleton from then on gets the quiet
    // one.
    sys::Singleton<ShipAndWharfManager>::Replace(std::make_shared<QuietShip>());
    // Set before Boot so that these services are in the scope. The doubles are registered under
    // the types they stand for, so a lookup of SkinShopExecutor, for example, finds the recording
    // one.
    moreServices = [this](savetest::SaveScope& s) {
      s.Register(halloween).As<Vosk::IModel>();
      s.Register(skins).As<Vosk::IExecutor>();
      s.Register(camera).As<Vosk::IExecutor>();
      s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
      s.Register<MaroviaSkinUIExecutor>(executor).As<Vosk::IExecutor>();
      s.Register<ToastUIExecutor>(toasts).As<Vosk::IExecutor>();
      s.Register<SkinShopExecutor>(skinShop).As<Vosk::IExecutor>();
      s.Register<FrogShopExecutor>(frogShop).As<Vosk::IExecutor>();
      s.Register<HalloweenPreviewUIExecutor>(preview).As<Vosk::IExecutor>();
    };
    Boot();
    // Table order: Original, Xmas, BreakIce, Frog, Halloween2024.
    scope->assets->ParseTable("MaroviaSkinConfig",
                              R"([{"Id":0,"NameKey":"a"},{"Id":1,"NameKey":"b"},{"Id":2,"NameKey":"c"},)"
                              R"({"Id":4,"NameKey":"d"},{"Id":5,"NameKey":"e"}])");
    // With these values the cards come out as Original InUse, Frog Use, Xmas and BreakIce Acquire,
    // and Halloween2024 ActivityNotOpen.
    Model().MaroviaSkinSaveData->CurSkin = S::Original;
    Model().MaroviaSkinSaveData->OwnSkins = {S::Original, S::Frog};
    Model().PropertySaveData->Lv = 12;
    // The record is created only if booting left none, because the next line writes to it.
    if (!halloween->HalloweenSaveData()) halloween->InitData();
    halloween->HalloweenSaveData()->State = ActivityState::HalloweenSwitchNotOpen;
    for (auto* e : {&frogShop->watched, &preview->watched, &skinShop->watched}) *e = executor.get();
    tpl = testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/MaroviaSkinPanel.prefab");
    ASSERT_TRUE(tpl);
  }
  // Scope and executor are assigned before UpdatePanel and Show, which work with them. The 1.5 s
  // afterwards let the entrance finish, so tests start with a settled panel.
  void Open() {
    root = tpl->Instantiate();
    panel = root->GetComponent<MaroviaSkinPanel>();
    panel->ThisScope = scope.get();
    panel->Executor = executor.get();
    executor->Hold(panel);
    panel->UpdatePanel();
    panel->Show({});
    Run(1.5f);
  }
  // Run(1.5f) makes 30 steps. Since 0.05 has no exact float value, the sum can end just under the
  // target, and the tolerance prevents a 31st step.
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }
  std::vector<S> Ids() const {
    std::vector<S> ids;
    for (MaroviaSkinItem* item : panel->Items()) ids.push_back(item->SkinConfig()->Id);
    return ids;
  }
  std::vector<St> Statuses() const {
    std::vector<St> st;
    for (MaroviaSkinItem* item : panel->Items()) st.push_back(item->Status());
    return st;
  }
  // Searches the current items on every call, so a test gets the right card after a refresh too.
  // Returns null if no card has that id; the tests ask only for ids in the table above.
  MaroviaSkinItem* Card(S id) const {
    for (MaroviaSkinItem* item : panel->Items())
      if (item->SkinConfig()->Id == id) return item;
    return nullptr;
  }

  std::shared_ptr<HalloweenModelManager> halloween = std::make_shared<HalloweenModelManager>();
  std::shared_ptr<MaroviaSkinManager> skins = std::make_shared<MaroviaSkinManager>();
  std::shared_ptr<SceneViewCtrl> camera = std::make_shared<SceneViewCtrl>();
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  std::shared_ptr<HeldSkinExecutor> executor = std::make_shared<HeldSkinExecutor>();
  std::shared_ptr<ToastLog> toasts = std::make_shared<ToastLog>();
  std::shared_ptr<OpenedOver<SkinShopExecutor>> skinShop = std::make_shared<OpenedOver<SkinShopExecutor>>();
  std::shared_ptr<OpenedOver<FrogShopExecutor>> frogShop = std::make_shared<OpenedOver<FrogShopExecutor>>();
  std::shared_ptr<OpenedOver<HalloweenPreviewUIExecutor>> preview =
      std::make_shared<OpenedOver<HalloweenPreviewUIExecutor>>();
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  MaroviaSkinPanel* panel = nullptr;
};

TEST_F(MaroviaSkinPanelTest, CardsSortByStatusWithTheLockedCardLast) {
  struct Case {
    int32_t lv;
    std::vector<S> ids;
    std::vector<St> statuses;
  };
  // Dropping from level 12 to 9 turns every skin that is not owned into Lock, while the owned Frog
  // stays usable. Cards of equal status keep table order, so Xmas (1) comes before BreakIce (2).
  // The extra Lock card stays last even when it ties with three others.
  const Case cases[] = {
      {12,
       {S::Original, S::Frog, S::Xmas, S::BreakIce, S::Halloween2024, S::Lock},
       {St::InUse, St::Use, St::Acquire, St::Acquire, St::ActivityNotOpen, St::Lock}},
      {9,
       {S::Original, S::Frog, S::Xmas, S::BreakIce, S::Halloween2024, S::Lock},
       {St::InUse, St::Use, St::Lock, St::Lock, St::Lock, St::Lock}},
  };
  for (const Case& c : cases) {
    Model().PropertySaveData->Lv = c.lv;
    Open();
    EXPECT_EQ(Ids(), c.ids) << c.lv;
    EXPECT_EQ(Statuses(), c.statuses) << c.lv;
    // The item list and the scene hierarchy are separate orders, so each neighbouring pair is
    // compared by sibling index as well.
    for (size_t i = 1; i < panel->Items().size(); ++i)
      EXPECT_LT(panel->Items()[i - 1]->transform()->GetSiblingIndex(), panel->Items()[i]->transform()->GetSiblingIndex())
          << "the content follows the order";
    EXPECT_TRUE(panel->EntranceEnded());
    panel->Items().back()->OnUseClick();  // the locked card has no action
    EXPECT_TRUE(toasts->texts.empty());
    // Closing and running one step clears this panel away before the next case instantiates its
    // own.
    panel->Close();
    Run(0.05f);
  }
}

TEST_F(MaroviaSkinPanelTest, UsingAnOwnedSkinSwitchesWithoutReordering) {
  Open();
  // A fresh sort would put Frog, now InUse, ahead of Original, now Use. The order taken before the
  // click shows that the cards only change status in place.
  const std::vector<S> before = Ids();
  Card(S::Frog)->OnUseClick();
  EXPECT_EQ(Model().MaroviaSkinSaveData->CurSkin, S::Frog);
  EXPECT_EQ(Card(S::Frog)->Status(), St::InUse);
  EXPECT_EQ(Card(S::Original)->Status(), St::Use);
  EXPECT_EQ(Ids(), before);
}

TEST_F(MaroviaSkinPanelTest, AcquiringOpensTheShopOverThePanelButTheHalloweenPreviewAfterIt) {
  Open();
  // BreakIce is not owned and level 12 is high enough, so its status is Acquire and the click
  // leads to the skin shop.
  Card(S::BreakIce)->OnUseClick();
  EXPECT_EQ(skinShop->shows, 1);
  EXPECT_TRUE(skinShop->panelOpen);
  ASSERT_EQ(skinShop->lastArgs.size(), 1u);
  EXPECT_TRUE(sys::ArgAt<bool>(skinShop->lastArgs, 0));

  if (!halloween->HalloweenSaveData()) halloween->InitData();
  halloween->HalloweenSaveData()->State = ActivityState::Running;
  // Changing the activity state does not touch cards already built; the message makes them work
  // out their status again, here from ActivityNotOpen to Acquire.
  Send(panel, MaroviaSkinPanelMsg::RefreshSkin);
  ASSERT_EQ(Card(S::Halloween2024)->Status(), St::Acquire);
  Card(S::Halloween2024)->OnUseClick();
  // No time is run after the click, so closing the panel and opening the preview both happen
  // within it.
  EXPECT_EQ(preview->shows, 1);
  EXPECT_FALSE(preview->panelOpen) << "the skin panel closes first";
}

TEST_F(MaroviaSkinPanelTest, SkinsThatCannotBeHadNowSayWhyInAToast) {
  Open();
  // The state is still HalloweenSwitchNotOpen from SetUp, which gives the first toast; JoinEnd
  // below gives the second. Neither click may open the preview or change the skin.
  Card(S::Halloween2024)->OnUseClick();
  if (!halloween->HalloweenSaveData()) halloween->InitData();
  halloween->HalloweenSaveData()->State = ActivityState::JoinEnd;
  Send(panel, MaroviaSkinPanelMsg::RefreshSkin);
  Card(S::Halloween2024)->OnUseClick();
  EXPECT_EQ(toasts->texts.size(), 2u) << "one for a pass not open, one for a pass ended";
  EXPECT_EQ(preview->shows, 0);
  EXPECT_EQ(Model().MaroviaSkinSaveData->CurSkin, S::Original);
}

TEST_F(MaroviaSkinPanelTest, TheBackKeyIsSwallowedDuringATutorialAndClosingRestoresHudAndCamera) {
  Open();
  EXPECT_TRUE(camera->IsPaused());
  EXPECT_TRUE(Hud().Received(MainPanelMsg::ShowAllMainUI));
  tutorial->overlay->mode = MaroviaCommon::TutMode::FirstFloor;
  // Escape returns true in both halves of this test, meaning the key was consumed. Only isHide
  // tells a swallowed key from one that closed the panel.
  EXPECT_TRUE(executor->Escape());
  EXPECT_FALSE(panel->isHide) << "a tutorial runs";
  tutorial->overlay->mode = MaroviaCommon::TutMode::None;
  // Opening already sent ShowAllMainUI, so without clearing the log the check after closing would
  // pass on that old message.
  Hud().messages.clear();
  EXPECT_TRUE(executor->Escape());
  EXPECT_TRUE(panel->isHide);
  EXPECT_FALSE(camera->IsPaused());
  EXPECT_TRUE(Hud().Received(MainPanelMsg::ShowAllMainUI));
  EXPECT_TRUE(panel->Items().empty());
}

}  // namespace
}  // namespace Marovia
