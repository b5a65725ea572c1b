/*
 * Runs the investment and building countdowns of the ports and keeps their levels and reward boxes
 * in the save model's port record. A start method stores an absolute end time; Update then
 * refreshes the running countdowns about once a second, and a refresh that finds the end reached
 * switches the entry to its finished state. The refreshes leave their latest text and progress in
 * shared fields, from which the panels are told. Changes go through Save, which Update holds back
 * so that one pass writes once.
 */
#include "voyage/ports/PortBuildingManager.h"

#include <algorithm>

#include "common/records/ConfigRows.h"
#include "common/time/TimeSystem.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/MainPanelMsg.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIExecutor.h"
#include "game/state/MaroviaManager.h"
#include "online/notification/NotificationManager.h"
#include "runtime/core/Args.h"
#include "runtime/text/Formatter.h"
#include "ui/ports/PortBuildingPanelMsg.h"
#include "ui/ports/PortInvestExecutors.h"
#include "ui/ports/PortBuildingExecutor.h"
#include "ui/ports/PortInvestPanelMsg.h"

namespace Marovia {

namespace {

// A missing date reads as the earliest possible time, so a countdown without an end time counts as
// due.
sys::DateTime EndOf(const std::shared_ptr<Vosk::DateTimeEx>& date) {
  return date ? date->DateTime() : sys::DateTime::MinValue();
}

}  // namespace

IPortBuildings* IPortBuildings::In(Vosk::ILifeScope* scope, bool findInParent) {
  return Vosk::Service<PortBuildingManager>(scope, findInParent);
}

PortBuildingManager::PortBuildingManager() = default;
PortBuildingManager::~PortBuildingManager() = default;

void PortBuildingManager::OnInit() {
  IsPortBuilding = false;
  auto* scope = ThisScope();
  if (!scope) return;
  saveModel_ = scope->Get<MaroviaSaveModel>(false);
  assetsManager_ = scope->Get<AssetsManager>(false);
  portInvestUI_ = scope->Get<PortInvestUIExecutor>(false);
  portBuildingUI_ = scope->Get<PortBuildingExecutor>(false);
  mainUI_ = MainPanelIn(scope);
  notificationManager_ = scope->Get<NotificationManager>(false);
}

// Null when the model or its record is absent, and the methods that edit the record give up on
// null. The save model keeps ownership of the result.
PortBuildingData* PortBuildingManager::Data() const {
  return saveModel_ && saveModel_->PortBuildingData ? saveModel_->PortBuildingData.get() : nullptr;
}

void PortBuildingManager::SendHudTip() {
  Send(mainUI_, MainPanelMsg::ShowPortBuildBtnTagTips);
}

std::string PortBuildingManager::TimeText(sys::TimeSpan remaining) {
  // Fractions of a second are cut off, so the last partial second already shows the time-up text
  // although the countdown ends only when no ticks remain. 3725 seconds become 01:02:05.
  const int64_t s = static_cast<int64_t>(remaining.TotalSeconds());
  if (s <= 0) return TimeUp;
  const int64_t h = s / 3600, m = (s % 3600) / 60, c = s % 60;
  // 359999 seconds are 99:59:59, the longest time that fits two hour digits; 360000 switches to
  // three and shows 100:00:00.
  return s > 359999 ? sys::Format("{0:D3}:{1:D2}:{2:D2}", h, m, c) : sys::Format("{0:D2}:{1:D2}:{2:D2}", h, m, c);
}

void PortBuildingManager::Update(float deltaTime) {
  if (!MaroviaManager::I().LoadReady) return;
  auto* data = Data();
  if (!data) return;
  // The pass writes the record once, after every refresh of this frame, instead of once per port.
  batching_ = true;
  investTimer_ += deltaTime;
  if (investTimer_ >= 1.0f) {
    // The surplus is dropped, so a frame of 2.5 seconds still causes one pass. No time is lost by
    // this, because the refresh compares a stored end time with the clock.
    investTimer_ = 0.0f;
    // The refresh changes the entry in place and does not add or remove ports itself, which this
    // loop over the map relies on.
    for (const auto& [port, invest] : data->PortInvestTime)
      if (invest && invest->IsBeginCD) RefreshPortInvestTime(port);
  }
  buildTimer_ += deltaTime;
  if (buildTimer_ >= 1.0f) {
    // The timer restarts during a pause as well, so a build that fell due meanwhile is picked up
    // at the next pass after the pause.
    buildTimer_ = 0.0f;
    // A due build ends only after the pause; its end time does not move.
    if (!MaroviaManager::I().PauseMark) {
      for (const auto& [port, build] : data->PortBuildData)
        if (build && build->IsBeginCD) RefreshPortBuildTime(port);
    }
  }
  // Batching has to end before the call below, otherwise Save would just set the mark again and
  // write nothing.
  batching_ = false;
  if (unsaved_) Save();
}

void PortBuildingManager::Save() {
  if (batching_) {
    unsaved_ = true;
    return;
  }
  unsaved_ = false;
  // The model is used without a null check: callers reach this point only after Data() has
  // returned a record, which requires the model.
  saveModel_->SavePortBuildingData();
}

// Sends the shared portTime, which belongs to whichever port was refreshed last, so the port named
// here must be the one just refreshed.
void PortBuildingManager::SendInvestTexts(PortType portType) {
  Send(portInvestUI_, PortInvestPanelMsg::RefreshPortInvestItem, portType, portTime);
  Send(portBuildingUI_, PortBuildingPanelMsg::ShowInvestTimeTextBtn, portType, portTime);
}

// Decides by the end time alone, which is why Update checks IsBeginCD first: a port without a
// running investment has an end time in the far past and would count as due.
void PortBuildingManager::RefreshPortInvestTime(PortType portType) {
  auto* data = Data();
  if (!data) return;
  auto* found = data->PortInvestTime.Find(portType);
  if (!found || !*found) return;
  auto& invest = **found;
  const sys::TimeSpan remaining = EndOf(invest.dateTime) - TimeSystem::GetLocalTime();
  if (remaining.Ticks() <= 0) {
    portTime = TimeUp;
    invest.dateTime = std::make_shared<Vosk::DateTimeEx>(sys::DateTime::MinValue());
    // Clearing this mark takes the port out of Update's pass, so the finished state and the tip
    // are not repeated every second.
    invest.IsBeginCD = false;
    invest.IsRedTip = true;
    invest.IsReceive = true;
    invest.PortInvestState = PortInvestState::Receive;
    SendHudTip();
  } else {
    portTime = TimeText(remaining);
  }
  Save();
  SendInvestTexts(portType);
}

void PortBuildingManager::StartPortInvestTime(PortType portType, const PortInvertInfo& portInvertInfo, int32_t level) {
  auto* data = Data();
  if (!data) return;
  auto* found = data->PortInvestTime.Find(portType);
  if (!found || !*found) {
    data->PortInvestTime.Set(portType, std::make_shared<PortInvestDate>());
    found = data->PortInvestTime.Find(portType);
  }
  auto& invest = **found;
  if (notificationManager_) notificationManager_->PortRevenueNoti(portInvertInfo.CDTime);
  // The end is stored as a point in time rather than as seconds left, so the countdown also
  // advances while the game is closed.
  invest.dateTime = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime() +
                                                       sys::TimeSpan::FromSeconds(portInvertInfo.CDTime));
  invest.level = level;
  invest.IsBeginCD = true;
  invest.IsRedTip = false;
  invest.IsReceive = false;
  invest.IsShowBtn = true;
  invest.IsCardAnima = true;
  const MaroviaLvInfo* lvInfo = saveModel_->CurLvInfo();
  // The reward is fixed at the start from the current level's basic reward; a level gained during
  // the countdown does not raise it.
  invest.InvestReward = InvestReturn(portInvertInfo, lvInfo ? lvInfo->BasicReward : 0);
  invest.PortInvestState = PortInvestState::BeginCD;
  // This comes after the fields are set because it may overwrite them: with a CDTime of 0 the
  // investment is due at once and moves straight to Receive. It also fills portTime for the
  // message below.
  RefreshPortInvestTime(portType);
  Save();
  SendInvestTexts(portType);
}

// Puts the port back to its state before an investment. The reward is set to zero and not paid out
// here, so a caller must read InvestReward first. The running total in InvestNum is kept.
void PortBuildingManager::ReceivePortInvest(PortType portType) {
  auto* data = Data();
  if (!data) return;
  auto* found = data->PortInvestTime.Find(portType);
  if (!found || !*found) return;
  auto& invest = **found;
  invest.dateTime = std::make_shared<Vosk::DateTimeEx>(sys::DateTime::MinValue());
  invest.level = 1;
  invest.IsRedTip = invest.IsBeginCD = invest.IsReceive = invest.IsShowBtn = invest.IsCardAnima = false;
  invest.InvestReward = BigNum::Zero;
  invest.PortInvestState = PortInvestState::Invest;
  Save();
}

// Adds to the port's invested total; a port that has no investment entry yet is ignored.
void PortBuildingManager::PortInvestNum(PortType portType, const BigNum& bigNum) {
  auto* data = Data();
  if (!data) return;
  auto* found = data->PortInvestTime.Find(portType);
  if (!found || !*found) return;
  (*found)->InvestNum = (*found)->InvestNum + bigNum;
  Save();
}

void PortBuildingManager::SetCardAanim(PortType portType) {
  auto* data = Data();
  if (!data) return;
  auto* found = data->PortInvestTime.Find(portType);
  if (!found || !*found) return;
  (*found)->IsCardAnima = false;
  Save();
}

void PortBuildingManager::StartPortBuildTime(PortType portType, int32_t buildId) {
  auto* data = Data();
  if (!data) return;
  const PortData* row = assetsManager_ ? assetsManager_->GetPortData(portType) : nullptr;
  const int32_t* level = data->PortLevelDic.Find(portType);
  // The step out of level 1 is row 0. With four rows, level 4 uses row 3 and level 5 is refused. A
  // port without a level entry gets -1 and is refused too, although PortLevel reports 1 for it.
  const int32_t step = level ? *level - 1 : -1;
  if (!row || step < 0 || step >= static_cast<int32_t>(row->Infos.size())) {
    engine::Debug::LogError("[PortBuilding] port " + std::string(sys::EnumToString(portType)) +
                            " has no next build step; build " + std::to_string(buildId) + " not started");
    return;
  }
  auto* found = data->PortBuildData.Find(portType);
  if (!found || !*found) {
    data->PortBuildData.Set(portType, std::make_shared<PortBuildInfo>());
    found = data->PortBuildData.Find(portType);
  }
  auto& build = **found;
  const int32_t duration = row->Infos[static_cast<size_t>(step)].UpgradeTime;
  build.dateTime = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime() + sys::TimeSpan::FromSeconds(duration));
  build.BuildId = buildId;
  // The full duration is kept because the refresh needs it to turn the time left into a share.
  build.MaxTime = duration;
  build.IsBeginCD = true;
  build.IsPlayAnima = false;
  // Fills portBuildTime and progree for this port, which the message below sends, so it cannot
  // come after that message.
  RefreshPortBuildTime(portType);
  Save();
  Send(portBuildingUI_, PortBuildingPanelMsg::RefreshPortBuildTime, portType, portBuildTime, progree);
}

void PortBuildingManager::RefreshPortBuildTime(PortType portType) {
  auto* data = Data();
  if (!data) return;
  auto* found = data->PortBuildData.Find(portType);
  if (!found || !*found) return;
  auto& build = **found;
  const sys::TimeSpan remaining = EndOf(build.dateTime) - TimeSystem::GetLocalTime();
  // The value for a finished build; a running one climbs from 20 towards it.
  float progress = 110.0f;
  if (remaining.Ticks() <= 0) {
    portBuildTime = TimeUp;
    build.dateTime = std::make_shared<Vosk::DateTimeEx>(sys::DateTime::MinValue());
    // The build leaves Update's pass here, and IsPlayAnima stays set until PlaySmokingAnima clears
    // it.
    build.IsBeginCD = false;
    build.IsPlayAnima = true;
    SendHudTip();
  } else {
    portBuildTime = TimeText(remaining);
    const auto s = static_cast<int32_t>(remaining.TotalSeconds());
    // A duration of zero would divide by zero, so it counts as nothing done and gives 20.
    const float part = build.MaxTime > 0 ? static_cast<float>(s) / static_cast<float>(build.MaxTime) : 1.0f;
    // With a MaxTime of 200 and 50 seconds left, part is 0.25 and progress is 0.75 * 90 + 20 =
    // 87.5.
    progress = (1.0f - part) * 90.0f + 20.0f;
  }
  progree = progress;
  Save();
  Send(portBuildingUI_, PortBuildingPanelMsg::RefreshPortBuildTime, portType, portBuildTime, progress);
}

// Ends a build early by moving its end time to now. The refresh then finds no time left and takes
// its usual finishing branch, so the marks, the tip and the panel message are the same as for a
// build that ran out.
void PortBuildingManager::EndPortBuildTime(PortType portType) {
  auto* data = Data();
  if (!data) return;
  auto* found = data->PortBuildData.Find(portType);
  if (!found || !*found) return;
  (*found)->dateTime = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  RefreshPortBuildTime(portType);
}

// ReturnAmount is a gain on top of the basic reward, not the whole factor: 0.5 with a basic reward
// of 200 gives 100 + 200 = 300. A basic reward of 0 gives 0.
BigNum PortBuildingManager::InvestReturn(const PortInvertInfo& option, int32_t basicReward) {
  const float basic = static_cast<float>(basicReward);
  // Single precision, then widened.
  const float reward = option.ReturnAmount * basic + basic;
  return BigNum(static_cast<double>(reward), 0);
}

int32_t PortBuildingManager::PortLevel(PortType portType) const {
  auto* data = Data();
  const int32_t* found = data ? data->PortLevelDic.Find(portType) : nullptr;
  return found ? *found : 1;
}

int32_t PortBuildingManager::PortProgress(PortType portType) const {
  const int32_t level = PortLevel(portType);
  // Each level above 1 counts 25, and one level less is counted while a build runs: level 3 gives
  // 50, or 25 during a build. The max keeps level 1 at 0 instead of -25.
  return (IsBeginPortBuild(portType) ? std::max(level - 2, 0) : level - 1) * 25;
}

bool PortBuildingManager::IsBeginPortBuild(PortType portType) const {
  auto* data = Data();
  const auto* found = data ? data->PortBuildData.Find(portType) : nullptr;
  return found && *found && (*found)->IsBeginCD;
}

bool PortBuildingManager::IsPlaySmokingAnima(PortType portType) const {
  auto* data = Data();
  const auto* found = data ? data->PortBuildData.Find(portType) : nullptr;
  return found && *found && (*found)->IsPlayAnima;
}

// Clears the animation mark and the countdown mark together, so Update no longer refreshes this
// build either.
void PortBuildingManager::PlaySmokingAnima(PortType portType) {
  auto* data = Data();
  auto* found = data ? data->PortBuildData.Find(portType) : nullptr;
  if (!found || !*found) return;
  (*found)->IsBeginCD = false;
  (*found)->IsPlayAnima = false;
  Save();
}

void PortBuildingManager::PortUpLevel(PortType portType) {
  auto* data = Data();
  if (!data) return;
  // A port without an entry counts as level 1 before the raise, in line with PortLevel. The result
  // is capped at MaxPortLevel, so further calls there change nothing.
  if (!data->PortLevelDic.ContainsKey(portType)) data->PortLevelDic.Set(portType, 1);
  int32_t& level = data->PortLevelDic[portType];
  level = std::min(level + 1, MaxPortLevel);
  Save();
}

void PortBuildingManager::SaveUnLockPortRawardData(PortType portType, int32_t level, UnLockPortRawardState isRaward) {
  auto* data = Data();
  if (!data) return;
  auto& boxes = data->UnLockPortRawardDic[portType];
  bool found = false;
  // The level is matched against BuildId, and the first match is updated in place. A new box is
  // added only when none matches, so repeated calls for one level change its state rather than
  // pile up boxes.
  for (auto& box : boxes) {
    if (box && box->BuildId == level) {
      box->RawardState = isRaward;
      found = true;
      break;
    }
  }
  if (!found) {
    auto box = std::make_shared<UnLockPortRawardInfo>();
    box->BuildId = level;
    box->RawardState = isRaward;
    boxes.push_back(std::move(box));
  }
  Save();
}

}  // namespace Marovia
