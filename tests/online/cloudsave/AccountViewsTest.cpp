// The account views: the confirm button's countdown, the data-sync view's pages, progress and
// results, and the logout view's hold on the per-frame writers.
#include <gtest/gtest.h>

#include <optional>

#include "common/i18n/I18n.h"
#include "common/timers/LTimer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "online/cloudsave/CloudSaveTestScope.h"
#include "online/settings/account/AccountConfirmCtrl.h"
#include "online/settings/account/SettingDataSyncView.h"
#include "online/settings/account/SettingLogoutView.h"
#include "platform/sim/BriselLoginSim.h"
#include "platform/sim/SimRuntime.h"
#include "support/doubles/RecordingExecutor.h"
#include "ui/hud/common/NetworkLoadingPanelExecutor.h"
#include "ui/hud/common/RestartPanelExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace cloudtest {
namespace {

using Marovia::AccountConfirmCtrl;
using Marovia::SettingDataSyncType;
using Marovia::SettingDataSyncView;
using Marovia::SettingLogoutView;
using Toast = testsupport::RecordingExecutor<Marovia::ToastUIExecutor>;
using Restart = testsupport::RecordingExecutor<Marovia::RestartPanelExecutor>;
using Waiting = testsupport::RecordingExecutor<Marovia::NetworkLoadingPanelExecutor>;

// These tests build the account widgets by hand from engine objects, step the engine frame by
// frame, and check labels, sprites, active flags and the calls made on panel executors. The
// fixture hooks recording doubles for the toast, restart and waiting panels into the service scope
// before it boots, so a view's requests for those panels can be counted. A typical test shows a
// view, steps past the confirm button's countdown, taps it, and then steps until IsRequseting
// falls. The outcome of each login, upload or deletion is scripted on the BriselLoginSim state.
std::string AccountViewText(const std::string& key) {
  return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or("");
}

class AccountViewsTest : public CloudSaveTest {
 protected:
  void SetUp() override {
    CloudSaveTest::SetUp();
    // The hook set so far is copied before the member is overwritten. The new lambda calls that
    // copy, because calling moreServices from inside it would call itself again.
    auto services = moreServices;
    moreServices = [this, services](savetest::SaveScope& s) {
      services(s);
      // New doubles are made each time the hook runs, and the fixture keeps its own pointers so
      // that a test can read the show counts afterwards.
      toast = std::make_shared<Toast>();
      restart = std::make_shared<Restart>();
      waiting = std::make_shared<Waiting>();
      s.Register<Marovia::ToastUIExecutor>(toast).As<Vosk::IExecutor>();
      s.Register<Marovia::RestartPanelExecutor>(restart).As<Vosk::IExecutor>();
      s.Register<Marovia::NetworkLoadingPanelExecutor>(waiting).As<Vosk::IExecutor>();
    };
    // Boot has to follow the hook's replacement: toast, restart and waiting are filled in only
    // when the hook runs.
    Boot();
    // This only scripts the outcome. Nobody is logged in until a test calls ShowBsLogin.
    platform::BriselLoginSim::Get().Data().script.loginSucceeds = true;
  }
  void TearDown() override {
    // The simulator's threads are joined while the fixture's state still exists, before the base
    // class takes it down.
    platform::SimRuntime::I().JoinThreads();
    CloudSaveTest::TearDown();
  }
  // At the default step, 30 frames make one second of engine time, so Frames(150) covers the
  // five-second countdown.
  static void Frames(int n, float dt = 1.0f / 30.0f) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(dt);
  }

  // Wires by hand the fields the control needs, with the title on a child object of its own. A
  // null parent is accepted, as the countdown test uses one.
  static AccountConfirmCtrl* MakeConfirm(engine::Transform* parent, const char* name) {
    auto* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>();
    auto* ctrl = go->AddComponent<AccountConfirmCtrl>();
    ctrl->btn = go->AddComponent<engine::Button>();
    ctrl->btnBg = go->AddComponent<engine::Image>();
    auto* title = engine::GameObject::Create("Title", go->transform());
    ctrl->titleCon = title->AddComponent<engine::RectTransform>();
    ctrl->btnTitle = title->AddComponent<engine::Text>();
    // The two sprites are blank but distinct objects, so comparing pointers is enough to tell the
    // disabled look from the enabled one.
    ctrl->unEnableSp = std::make_shared<engine::Sprite>();
    ctrl->enableSp = std::make_shared<engine::Sprite>();
    return ctrl;
  }
  SettingDataSyncView* MakeSyncView() {
    auto* go = engine::GameObject::Create("SettingDataSyncView");
    go->AddComponent<engine::RectTransform>();
    auto* view = go->AddComponent<SettingDataSyncView>();
    auto* content = engine::GameObject::Create("Content", go->transform());
    view->Content = content->AddComponent<engine::RectTransform>();
    view->titleText = engine::GameObject::Create("Title", content->transform())->AddComponent<engine::Text>();
    view->descrText = engine::GameObject::Create("Descr", content->transform())->AddComponent<engine::Text>();
    view->uploadBtn = MakeConfirm(content->transform(), "UploadBtn");
    view->downloadBtn = MakeConfirm(content->transform(), "DownloadBtn");
    // The progress page is a sibling of Content, not a child, so switching it on or off does not
    // depend on Content being active.
    auto* progress = engine::GameObject::Create("Progress", go->transform());
    view->progressView = progress;
    view->progressTitle = engine::GameObject::Create("Caption", progress->transform())->AddComponent<engine::Text>();
    view->progressText = engine::GameObject::Create("Percent", progress->transform())->AddComponent<engine::Text>();
    view->bar = engine::GameObject::Create("Bar", progress->transform())->AddComponent<engine::RectTransform>();
    view->closeBtn = engine::GameObject::Create("Close", go->transform())->AddComponent<engine::Button>();
    return view;
  }
  // Invokes the click event directly, without any pointer input, so refusing a tap during the
  // countdown is left to the control itself.
  static void Tap(AccountConfirmCtrl* ctrl) { ctrl->btn->onClick().Invoke(); }

  std::shared_ptr<Toast> toast;
  std::shared_ptr<Restart> restart;
  std::shared_ptr<Waiting> waiting;
};

TEST_F(AccountViewsTest, ConfirmButtonCountsDownFiveSecondsAndDropsTheSurplus) {
  // Long frames are the point here: the engine's cap on a frame's time is lifted.
  engine::Time::SetMaximumDeltaTime(2.0f);
  auto* ctrl = MakeConfirm(nullptr, "Confirm");
  Frames(1, 0.0f);  // the new component starts
  int taps = 0;
  ctrl->Init(true, "Setting_des_upload", [&] { ++taps; });
  const std::string title = AccountViewText("Setting_des_upload");
  // A missing key gives an empty title, and the label checks below would then compare only the
  // counter, so the test stops here.
  ASSERT_FALSE(title.empty());
  EXPECT_EQ(ctrl->btnTitle->text(), title + "(5)");
  EXPECT_EQ(ctrl->btnBg->sprite(), ctrl->unEnableSp);
  Frames(1, 1.7f);  // one long frame counts one second
  EXPECT_EQ(ctrl->btnTitle->text(), title + "(4)");
  // With the label at 4 the click event still fires, but the callback given to Init must not run.
  Tap(ctrl);
  EXPECT_EQ(taps, 0);
  // Together with the long frame above, this makes one count for each frame: 4, then 3, 2 and 1.
  for (int expected : {3, 2, 1}) {
    Frames(1, 1.0f);
    EXPECT_EQ(ctrl->btnTitle->text(), title + "(" + std::to_string(expected) + ")");
  }
  Frames(1, 1.0f);
  // At zero the suffix disappears altogether; the label never reads "(0)".
  EXPECT_EQ(ctrl->btnTitle->text(), title);
  EXPECT_EQ(ctrl->btnBg->sprite(), ctrl->enableSp);
  EXPECT_TRUE(ctrl->CanClick());
  Tap(ctrl);
  EXPECT_EQ(taps, 1);
  // A new opening starts over.
  ctrl->Init(true, "Setting_des_upload", [&] { ++taps; });
  EXPECT_EQ(ctrl->btnTitle->text(), title + "(5)");
  // Init also takes back the enabled state at once, so a button left ready by an earlier opening
  // cannot be tapped.
  EXPECT_FALSE(ctrl->CanClick());
}

TEST_F(AccountViewsTest, ProgressShowsTwoDecimalsAndABarBetweenItsBounds) {
  auto* view = MakeSyncView();
  // UpdateProgress is called without Show, so it has to work with no scope and no running request.
  // It takes a fraction, and 0.5 is written as 50.00.
  view->UpdateProgress(0.5f);
  EXPECT_EQ(view->progressText->text(), "<color=#13911C>50.00</color>%");
  view->UpdateProgress(0.0f);
  // The bar has a width even at no progress: a fraction of 0 gives 11 and a fraction of 1 gives
  // 564.
  EXPECT_FLOAT_EQ(view->bar->sizeDelta().x, 11.0f);
  view->UpdateProgress(1.0f);
  EXPECT_FLOAT_EQ(view->bar->sizeDelta().x, 564.0f);
  EXPECT_EQ(view->progressText->text(), "<color=#13911C>100.00</color>%");
}

TEST_F(AccountViewsTest, UploadShowsOneButtonAndEndsInAToast) {
  auto* view = MakeSyncView();
  int closed = 0;
  view->Show(scope.get(), SettingDataSyncType::Upload, [&] { ++closed; });
  EXPECT_TRUE(view->uploadBtn->gameObject()->activeSelf());
  EXPECT_FALSE(view->downloadBtn->gameObject()->activeSelf());
  EXPECT_EQ(view->titleText->text(), AccountViewText("Setting_des_upload"));
  EXPECT_EQ(view->progressTitle->text(), AccountViewText("Setting_des_uploading"));

  // Not logged in: the library refuses the write.
  Frames(150, 1.0f / 30.0f);
  Tap(view->uploadBtn.Get());
  // The request flag and the progress page are both set inside the tap, before another frame runs.
  EXPECT_TRUE(view->IsRequseting);
  EXPECT_TRUE(view->progressView->activeSelf());
  // The frame limit keeps a request that never ends from hanging the test; the check after the
  // loop then fails instead.
  for (int i = 0; i < 60 && view->IsRequseting; ++i) Frames(1);
  EXPECT_FALSE(view->IsRequseting);
  EXPECT_FALSE(view->progressView->activeSelf());
  EXPECT_EQ(toast->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<std::string>(toast->LastArgs(), 0), AccountViewText("Setting_des_uploadfailed"));
  // A failure brings back the button page but does not close the view, so the player can try
  // again.
  EXPECT_EQ(closed, 0);

  std::optional<bool> in;
  // The login runs through the cloud manager and not the view, so the view has to pick up the
  // changed login state at the next tap.
  Cloud().ShowBsLogin([&](bool ok) { in = ok; });
  for (int i = 0; i < 30 && !in; ++i) Frames(1);
  Tap(view->uploadBtn.Get());  // enabled at once after a failure
  for (int i = 0; i < 60 && view->IsRequseting; ++i) Frames(1);
  // Success closes the view by itself: the callback runs once and the object is switched off.
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(view->gameObject()->activeSelf());
  EXPECT_EQ(sys::ArgAt<std::string>(toast->LastArgs(), 0), AccountViewText("Setting_des_uploadsuccessful"));
}

// An account library that never answers: the progress page gives up at the upload's time-out with
// the failure toast, and the next tap uploads again.
TEST_F(AccountViewsTest, AnUnansweredUploadLeavesTheProgressPageAtItsTimeOut) {
  // SetUp does not launch LTimer, so this test does so before it steps towards the time-out.
  Marovia::LTimer::Instance().Launch();
  auto* view = MakeSyncView();
  view->Show(scope.get(), SettingDataSyncType::Upload, [] {});
  std::optional<bool> in;
  Cloud().ShowBsLogin([&](bool ok) { in = ok; });
  for (int i = 0; i < 30 && !in; ++i) Frames(1);
  // The login must have worked, or the upload could fail for want of an account and pass for a
  // time-out.
  ASSERT_EQ(in, true);
  Frames(150, 1.0f / 30.0f);  // the confirm button's count-down
  auto& script = platform::BriselLoginSim::Get().Data().script;
  // An answer a day away lies far beyond the frames stepped below, so only the time-out can end
  // the request.
  script.answer = platform::Delivery::Seconds(24 * 3600.0);
  Tap(view->uploadBtn.Get());
  ASSERT_TRUE(view->progressView->activeSelf());
  // Converts the limit to frames at 30 per second. A limit of 20 seconds, for example, would give
  // 600 frames, and the early check would fall at frame 570.
  const int timeOutFrames = static_cast<int>(Marovia::RemoteGameSavingManager::UploadTimeOutSeconds * 30.0f);
  Frames(timeOutFrames - 30, 1.0f / 30.0f);
  EXPECT_TRUE(view->IsRequseting) << "gave up before its time-out";
  EXPECT_EQ(toast->ShowCount(), 0);
  // About 30 frames remain until the time-out, so 90 leave some two seconds to spare.
  for (int i = 0; i < 90 && view->IsRequseting; ++i) Frames(1);
  EXPECT_FALSE(view->IsRequseting);
  EXPECT_FALSE(view->progressView->activeSelf());
  // This has to be an assertion that stops the test, since the next line reads the arguments of a
  // recorded call.
  ASSERT_EQ(toast->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<std::string>(toast->LastArgs(), 0), AccountViewText("Setting_des_uploadfailed"));

  script.answer = platform::Delivery::Frames(2);
  Tap(view->uploadBtn.Get());
  for (int i = 0; i < 60 && view->IsRequseting; ++i) Frames(1);
  EXPECT_EQ(sys::ArgAt<std::string>(toast->LastArgs(), 0), AccountViewText("Setting_des_uploadsuccessful"));
}

TEST_F(AccountViewsTest, ForcedDownloadWithoutACloudCopyClosesTheView) {
  auto* view = MakeSyncView();
  int closed = 0;
  view->Show(scope.get(), SettingDataSyncType::ForceDownload, [&] { ++closed; });
  // A forced download starts inside Show, without a tap or a countdown.
  EXPECT_TRUE(view->IsRequseting);
  EXPECT_TRUE(view->downloadBtn->gameObject()->activeSelf());
  EXPECT_EQ(view->progressTitle->text(), AccountViewText("Setting_des_download_description"));
  for (int i = 0; i < 60 && view->IsRequseting; ++i) Frames(1);
  // With nothing to download the view closes silently: no restart is asked for and no toast
  // appears.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(restart->ShowCount(), 0);
  EXPECT_EQ(toast->ShowCount(), 0);
}

TEST_F(AccountViewsTest, LogoutViewHoldsTheWritersUntilClosedAndStaysOpenOnAFailedDelete) {
  auto* go = engine::GameObject::Create("SettingLogoutView");
  go->AddComponent<engine::RectTransform>();
  auto* view = go->AddComponent<SettingLogoutView>();
  view->Content = engine::GameObject::Create("Content", go->transform())->AddComponent<engine::RectTransform>();
  view->deleteDataBtn = MakeConfirm(view->Content->transform(), "Delete");
  view->cancelBtn = engine::GameObject::Create("Cancel", go->transform())->AddComponent<engine::Button>();
  view->closeBtn = engine::GameObject::Create("Close", go->transform())->AddComponent<engine::Button>();
  // Keeps the flag of every close callback, so the test can check both how often the view closed
  // and with which result.
  std::vector<bool> closes;
  view->Show(scope.get(), true, [&](bool deleted) { closes.push_back(deleted); });
  // Show itself raises InLogout, the hold on the per-frame writers, before the player has chosen
  // anything.
  EXPECT_TRUE(Cloud().InLogout);

  platform::BriselLoginSim::Get().Data().script.deleteFails = true;
  platform::CloudRecord r;
  r.id = "copy";
  // The copy gives the deletion something to remove, so that the scripted failure can take effect.
  platform::BriselLoginSim::Get().Data().records.push_back(r);
  // Each frame is about 0.343 seconds, so three of them pass one second. Five counts then take 15
  // frames, and 24 leave room.
  Frames(24, 1.0f / 3.0f + 0.01f);
  ASSERT_TRUE(view->deleteDataBtn->CanClick());
  Tap(view->deleteDataBtn.Get());
  EXPECT_TRUE(view->IsRequseting);
  EXPECT_EQ(waiting->ShowCount(), 1);
  view->OnCloseBtnClick();  // refused while the deletion runs
  EXPECT_TRUE(closes.empty());
  for (int i = 0; i < 60 && view->IsRequseting; ++i) Frames(1);
  EXPECT_EQ(sys::ArgAt<std::string>(toast->LastArgs(), 0), AccountViewText("Setting_des_deletefailed"));
  EXPECT_TRUE(go->activeSelf());
  // The failed deletion ends the request but not the hold, which lasts as long as the view is
  // open.
  EXPECT_TRUE(Cloud().InLogout);

  Frames(30, 0.1f);  // past the global click throttle
  view->cancelBtn->onClick().Invoke();
  // A single false entry shows two things: cancelling reports that nothing was deleted, and the
  // close refused earlier never reached the callback.
  EXPECT_EQ(closes, std::vector<bool>{false});
  EXPECT_FALSE(Cloud().InLogout);
  EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace cloudtest
