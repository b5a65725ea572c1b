/*
 * Ties four pop-ups to their panel classes and decides what the back key does to each. Shows pass
 * through the counting base before the UI framework acts on them. Every Escape returns true, so
 * the key counts as handled even when nothing closes; three of them hold back while a tutorial
 * runs.
 */
#include "ui/building/BuildingUiExecutors.h"

#include "framework/scope/Send.h"
#include "ui/building/BuySpeedUpPanel.h"
#include "ui/building/BuySpeedUpPanelMsg.h"
#include "ui/deck/FloorBuildDetailsPanel.h"
#include "ui/deck/FloorUnlockHintPanel.h"
#include "ui/deck/FloorUnlockNewPanel.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/PopupCamera.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

CountedPopUpExecutor::~CountedPopUpExecutor() = default;

void CountedPopUpExecutor::Show(const sys::Args& args) {
  // Recorded ahead of the base call, so code run by the base already sees the new count and
  // arguments.
  ++showCount_;
  lastArgs_ = args;
  UIExecutor::Show(args);
}

BuySpeedUpUIExecutor::~BuySpeedUpUIExecutor() = default;
const sys::TypeInfo& BuySpeedUpUIExecutor::PanelType() const { return sys::TypeOf<BuySpeedUpPanel>(); }
bool BuySpeedUpUIExecutor::Escape() {
  if (!ITutorialGuide::Runs(ThisScope())) Send(this, BuySpeedUpPanelMsg::InvokeHidePanel);
  return true;
}

FloorUnlockHintUIExecutor::FloorUnlockHintUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
FloorUnlockHintUIExecutor::~FloorUnlockHintUIExecutor() = default;
const sys::TypeInfo& FloorUnlockHintUIExecutor::PanelType() const { return sys::TypeOf<FloorUnlockHintPanel>(); }
bool FloorUnlockHintUIExecutor::Escape() {
  // The cast gives null when there is no panel or it is of another class; the key is then
  // swallowed without effect.
  auto* panel = dynamic_cast<FloorUnlockHintPanel*>(GetPanel());
  if (panel && !ITutorialGuide::Runs(ThisScope())) panel->OnCloseBtnClick();
  return true;
}

FloorBuildDetailsUIExecutor::~FloorBuildDetailsUIExecutor() = default;
const sys::TypeInfo& FloorBuildDetailsUIExecutor::PanelType() const { return sys::TypeOf<FloorBuildDetailsPanel>(); }
bool FloorBuildDetailsUIExecutor::Escape() {
  auto* panel = dynamic_cast<FloorBuildDetailsPanel*>(GetPanel());
  if (panel && !ITutorialGuide::Runs(ThisScope())) panel->OnCloseBtnClick();
  return true;
}

FloorUnlockNewUIExecutor::~FloorUnlockNewUIExecutor() = default;
const sys::TypeInfo& FloorUnlockNewUIExecutor::PanelType() const { return sys::TypeOf<FloorUnlockNewPanel>(); }
bool FloorUnlockNewUIExecutor::Escape() {
  // No tutorial check here, unlike the other three.
  if (auto* panel = dynamic_cast<FloorUnlockNewPanel*>(GetPanel())) panel->OnContinueBtnClick();
  return true;
}

}  // namespace Marovia
