#include "progression/ProgressionWorld.h"

#include <filesystem>

#include "data/config/records/MissionConfigRecords.h"
#include "data/records/FeatureRecords.h"
#include "runtime/core/Clock.h"
#include "runtime/core/EnumNames.h"
#include "runtime/time/TimeSpan.h"
#include "runtime/text/Formatter.h"
#include "ui/hud/MainPanelMsg.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/records/RewardRecords.h"
#include "online/notification/NotificationManager.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "progression/lottery/GuestLotteryPanelMsg.h"
#include "progression/lottery/GuestLotteryUIExecutor.h"
#include "progression/wheel/RewardWheelPanelMsg.h"
#include "progression/wheel/RewardWheelPanelUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "engine/core/Engine.h"

namespace progressiontest {

namespace {

// Holds the log by reference, so the vector has to outlive the recorder. The arguments follow the
// message name with a space before each, as in "hud RefreshCollectTip true".
class HudLog : public MainUIExecutor {
  SYS_TYPE(HudLog, "Test.ProgressionHud", MainUIExecutor)
 public:
  explicit HudLog(Calls& calls) : calls_(calls) {}
  void Invoke(int32_t msgID, const sys::Args& args) override {
    std::string line = "hud " + std::string(sys::EnumToString(static_cast<MainPanelMsg>(msgID)));
    for (const auto& a : args) line += " " + ProgressionTestText(a);
    calls_.push_back(line);
  }
  // Static and public because the other recorders and ProgressionTest::Text format their arguments
  // with it too; the body stands below them all.
  static std::string ProgressionTestText(const std::any& a);

 private:
  Calls& calls_;
};

class TrackLog : public TrackManager {
  SYS_TYPE(TrackLog, "Test.ProgressionTrack", TrackManager)
 public:
  explicit TrackLog(Calls& calls) : calls_(calls) {}
  void MissionComplete(int32_t mId) override { calls_.push_back("track mission " + std::to_string(mId)); }
  // Only the id of the config is written, so a test's expected line doesn't depend on the rest of
  // the record.
  void DailyMissionComplete(const MissionConfig& config) override {
    calls_.push_back("track daily " + std::to_string(config.Id));
  }
  void FourStarCount() override { calls_.push_back("track fourstar"); }
  void IllustratedCollectEvent(IllustratedType type, int32_t id) override {
    calls_.push_back("track unlock " + std::string(sys::EnumToString(type)) + " " + std::to_string(id));
  }
  void IllustratedCollectAllEvent(IllustratedType type, int32_t id) override {
    calls_.push_back("track chest " + std::string(sys::EnumToString(type)) + " " + std::to_string(id));
  }

 private:
  Calls& calls_;
};

class ToastLog : public ToastUIExecutor {
  SYS_TYPE(ToastLog, "Test.ProgressionToast", ToastUIExecutor)
 public:
  explicit ToastLog(Calls& calls) : calls_(calls) {}
  // The first argument alone is logged; later ones don't show up in the line.
  void Show(const sys::Args& args) override { calls_.push_back("toast " + HudLog::ProgressionTestText(args.at(0))); }

 private:
  Calls& calls_;
};

class BookPanelLog : public IllustratedPanelUIExecutor {
  SYS_TYPE(BookPanelLog, "Test.ProgressionBookPanel", IllustratedPanelUIExecutor)
 public:
  explicit BookPanelLog(Calls& calls) : calls_(calls) {}
  void Invoke(int32_t msgID, const sys::Args& args) override {
    // The message stays a number here, unlike in the HUD's lines, so tests compare with text such
    // as "book 2 Person".
    std::string line = "book " + std::to_string(msgID);
    for (const auto& a : args) line += " " + HudLog::ProgressionTestText(a);
    calls_.push_back(line);
  }

 private:
  Calls& calls_;
};

// The reward pop-up, the role reveal, the wheel's and the lottery's panels and the notices: each
// call is one line of the log.
class RewardPopUpLog : public GetRewardUIExecutor {
  SYS_TYPE(RewardPopUpLog, "Test.ProgressionRewardPopUp", GetRewardUIExecutor)
 public:
  explicit RewardPopUpLog(Calls& calls) : calls_(calls) {}
  void Show(const sys::Args& args) override {
    std::string line = "reward";
    // A call without arguments, or with a null record, still leaves the bare line "reward", so the
    // showing itself is counted.
    auto info = args.empty() ? nullptr : sys::ArgAt<std::shared_ptr<GetRewardInfo>>(args, 0);
    if (info) {
      line += " " + std::string(sys::EnumToString(info->Type));
      // Each reward becomes type:value, so 50 diamonds and 500 coins read "reward diamond:50
      // coin:500", with " ad" last when an ad may be watched.
      for (const auto& r : info->RewardInfos) line += " " + std::string(sys::EnumToString(r->Type)) + ":" + std::to_string(r->Value());
      if (info->CanWatchAD) line += " ad";
    }
    calls_.push_back(line);
    // Closes on the next frame, as a player taking the gifts would, so the pop-up queue goes on.
    std::weak_ptr<Vosk::UIExecutor> weak = weak_from_this();
    // Posted, not called here, so Show returns before the close runs. The weak pointer covers a
    // pop-up destroyed before that frame: the lock fails and nothing happens.
    engine::Engine::Post([weak] {
      auto self = weak.lock();
      if (!self || !self->OnHideCb) return;
      // The callback is taken out and the member emptied before the call. A callback that shows
      // the pop-up again can then set a new OnHideCb without it being wiped afterwards, and the
      // old one can't run twice.
      auto cb = std::move(self->OnHideCb);
      self->OnHideCb = nullptr;
      cb();
    });
  }

 private:
  Calls& calls_;
};

class RevealLog : public NewRolePanelExecutor {
  SYS_TYPE(RevealLog, "Test.ProgressionReveal", NewRolePanelExecutor)
 public:
  explicit RevealLog(Calls& calls) : calls_(calls) {}
  void Show(const sys::Args& args) override {
    std::string line = "reveal";
    // Roles are written as numbers, for example "reveal 400001"; without a list the line is just
    // "reveal".
    if (auto list = args.empty() ? nullptr : sys::ArgAt<NewRoleInfoListPtr>(args, 0))
      for (const auto& r : *list) line += " " + std::to_string(static_cast<int32_t>(r->RoleType));
    calls_.push_back(line);
  }

 private:
  Calls& calls_;
};

class WheelPanelLog : public RewardWheelPanelUIExecutor {
  SYS_TYPE(WheelPanelLog, "Test.ProgressionWheelPanel", RewardWheelPanelUIExecutor)
 public:
  explicit WheelPanelLog(Calls& calls) : calls_(calls) {}
  void Invoke(int32_t msgID, const sys::Args& args) override {
    std::string line = "wheel " + std::string(sys::EnumToString(static_cast<RewardWheelPanelMsg>(msgID)));
    for (const auto& a : args) line += " " + HudLog::ProgressionTestText(a);
    calls_.push_back(line);
  }

 private:
  Calls& calls_;
};

class LotteryPanelLog : public GuestLotteryUIExecutor {
  SYS_TYPE(LotteryPanelLog, "Test.ProgressionLotteryPanel", GuestLotteryUIExecutor)
 public:
  explicit LotteryPanelLog(Calls& calls) : calls_(calls) {}
  // The arguments are dropped: two calls of the same message with different arguments give the
  // same line.
  void Invoke(int32_t msgID, const sys::Args&) override {
    calls_.push_back("lottery " + std::string(sys::EnumToString(static_cast<GuestLotteryPanelMsg>(msgID))));
  }

 private:
  Calls& calls_;
};

// One call is recorded; the other notices keep what the base class does.
class NoticeLog : public NotificationManager {
  SYS_TYPE(NoticeLog, "Test.ProgressionNotices", NotificationManager)
 public:
  explicit NoticeLog(Calls& calls) : calls_(calls) {}
  void AdCountResetNoti() override { calls_.push_back("notice adCount"); }

 private:
  Calls& calls_;
};

// The cloud-save account, logged in or not as the test says.
class CloudLogin : public RemoteGameSavingManager {
  SYS_TYPE(CloudLogin, "Test.ProgressionCloudLogin", RemoteGameSavingManager)
 public:
  // The flag is copied when the object is made, which happens when the registration function runs.
  // A test has to set loggedIn before Start; a later change reaches only the next scope.
  explicit CloudLogin(bool loggedIn) : loggedIn_(loggedIn) {}
  bool IsLogin() const override { return loggedIn_; }

 private:
  bool loggedIn_;
};

// The pointer form of any_cast gives null on a mismatch instead of throwing, so the types are
// tried one after another. The match is exact: an int64_t isn't taken for an int32_t and falls
// through to the general conversion at the end.
std::string HudLog::ProgressionTestText(const std::any& a) {
  if (const auto* b = std::any_cast<bool>(&a)) return *b ? "true" : "false";
  if (const auto* i = std::any_cast<int32_t>(&a)) return std::to_string(*i);
  if (const auto* s = std::any_cast<std::string>(&a)) return *s;
  if (const auto* t = std::any_cast<IllustratedType>(&a)) return sys::EnumToString(*t);
  if (const auto* e = std::any_cast<SailingEventType>(&a)) return sys::EnumToString(*e);
  return sys::BoxedToString(a);
}

}  // namespace

std::string ProgressionTest::Text(const std::any& a) { return HudLog::ProgressionTestText(a); }

void ProgressionTest::SetUp() {
  SaveModelTest::SetUp();
  // The device has been up an hour: the trusted clock reads an uptime of 0 as no record point,
  // and would take the first time step for a changed device clock.
  sys::Clock::UseSimulated(testsupport::kFixedUtcTicks, 0, sys::TimeSpan::FromHours(1).Ticks());
  // Stored here and run later with the scope, so calls and loggedIn are read at that time through
  // this. Each run makes new recorders that write to the same log. A derived fixture can copy the
  // function and wrap it to add its own services.
  moreServices = [this](savetest::SaveScope& s) {
    // A recorder is registered under the type it replaces, so a lookup of MainUIExecutor finds the
    // log. The real managers below go in under their own types.
    s.Register<MainUIExecutor>(std::make_shared<HudLog>(calls)).As<Vosk::IExecutor>();
    s.Register<TrackManager>(std::make_shared<TrackLog>(calls)).As<Vosk::IExecutor>();
    s.Register<ToastUIExecutor>(std::make_shared<ToastLog>(calls)).As<Vosk::IExecutor>();
    s.Register<IllustratedPanelUIExecutor>(std::make_shared<BookPanelLog>(calls)).As<Vosk::IExecutor>();
    s.Register(std::make_shared<EventManager>()).As<Vosk::IExecutor>();
    s.Register(std::make_shared<RoleCollectionManager>()).As<Vosk::IExecutor>();
    s.Register(std::make_shared<CollectIllustratedManager>()).As<Vosk::IExecutor>();
    s.Register(std::make_shared<EventCollectionManager>()).As<Vosk::IExecutor>();
    s.Register(std::make_shared<FindGoodsCollectionManager>()).As<Vosk::IExecutor>();
    s.Register(std::make_shared<RewardWheelManager>()).As<Vosk::IExecutor>();
    s.Register(std::make_shared<SignDayManager>()).As<Vosk::IExecutor>();
    s.Register(std::make_shared<GuestLotteryManager>()).As<Vosk::IExecutor>();
    s.Register<GetRewardUIExecutor>(std::make_shared<RewardPopUpLog>(calls)).As<Vosk::IExecutor>();
    s.Register<NewRolePanelExecutor>(std::make_shared<RevealLog>(calls)).As<Vosk::IExecutor>();
    s.Register<RewardWheelPanelUIExecutor>(std::make_shared<WheelPanelLog>(calls)).As<Vosk::IExecutor>();
    s.Register<GuestLotteryUIExecutor>(std::make_shared<LotteryPanelLog>(calls)).As<Vosk::IExecutor>();
    s.Register<NotificationManager>(std::make_shared<NoticeLog>(calls)).As<Vosk::IExecutor>();
    s.Register<RemoteGameSavingManager>(std::make_shared<CloudLogin>(loggedIn)).As<Vosk::IExecutor>();
    s.Register(std::make_shared<MissionManager>()).As<Vosk::IExecutor>();
  };
}

// A table that fails to parse is reported by name without stopping the start. The log is emptied
// last, which drops the lines written during the boot.
MaroviaSaveModel& ProgressionTest::Start() {
  MaroviaSaveModel& model = Boot();
  for (const auto& [name, json] : tables_) EXPECT_TRUE(scope->assets->ParseTable(name, json)) << name;
  calls.clear();
  return model;
}

// The running scope is shut down before its folder is removed. The tables given so far are kept,
// so the new game starts with the same ones; a folder that doesn't exist is no error.
MaroviaSaveModel& ProgressionTest::NewGame() {
  Shutdown();
  std::filesystem::remove_all(SaveFolder());
  return Start();
}

void ProgressionTest::Table(const std::string& name, const std::string& json) {
  for (auto& [n, text] : tables_)
    if (n == name) {
      // Replaced in place, so the table keeps its position in the parse order. The new text counts
      // from the next Start.
      text = json;
      return;
    }
  tables_.emplace_back(name, json);
}

// Writes straight into the save record, past the managers, so the unlock itself logs nothing. It
// needs a started model, and a role given twice is listed twice.
void ProgressionTest::Unlock(R role) { Model().SolicitingSaveData->UnlockRoleTypes.push_back(role); }

// Searching backwards from position 0 can match only at the start, so this is a starts-with test.
// An empty prefix gives the whole log, and the result is a copy that outlives Clear.
Calls ProgressionTest::Only(const std::string& prefix) const {
  Calls out;
  for (const auto& c : calls)
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  return out;
}

}  // namespace progressiontest
