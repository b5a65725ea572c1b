/*
 * Fills and wires the leave pop-up and the module's main panel. UpdatePanel attaches the click
 * handlers, and Show takes the arguments and sets the content. Leaving works differently in the
 * two: the pop-up runs a callback handed to Show, while the main panel asks ModuleSystem to exit
 * the module itself. Both hide through their Executor, not by acting on the panel directly.
 */
#include "activities/module/ActivityCommonPanels.h"

#include "activities/module/ActivityADManager.h"
#include "activities/module/ActivitySaveModel.h"
#include "common/i18n/I18n.h"
#include "common/module/CommonModuleManager.h"
#include "common/records/ActivityRecords.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/module/ModuleSystem.h"
#include "framework/scope/ILifeScope.h"
#include "framework/ui/UIExecutor.h"
#include "runtime/core/Args.h"

namespace Marovia {

namespace {

using CaAId = MaroviaCommon::ActivityId;
constexpr int32_t CommonPanelsActivityModule = 2;

}  // namespace

// ---- CloseActivityPanel ----

CloseActivityPanel::~CloseActivityPanel() = default;

void CloseActivityPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // The handlers hold a Ref instead of `this` and test it on each click, so a click that arrives
  // after the panel is gone does nothing.
  engine::Ref<CloseActivityPanel> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (auto* p = self.Get()) p->HideSelf();
  });
  Utils::OnClick(stayBtn.Get(), [self] {
    if (auto* p = self.Get()) p->HideSelf();
  });
  Utils::OnClick(exitBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnExit();
  });
}

void CloseActivityPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  _activityData = sys::ArgAt<std::shared_ptr<ActivityDetailSaveData>>(args, 0);
  // The exit callback is optional. When it is absent or has no value the member is set to null, so
  // a callback from an earlier Show cannot run by mistake.
  _exit = args.size() > 1 && args[1].has_value() ? sys::ArgAt<std::function<void()>>(args, 1) : nullptr;
  auto* common = ThisScope ? ThisScope->Get<CommonModuleManager>(true) : nullptr;
  auto* save = ThisScope ? ThisScope->Get<ActivitySaveModel>(false) : nullptr;
  // ActivityADManager::Update counts only while this flag is set, so the cool-down counters move
  // from here on.
  if (auto* cd = ThisScope ? ThisScope->Get<ActivityADManager>(false) : nullptr) cd->isStartUpdata = true;
  const CaAId id = _activityData ? _activityData->Id : CaAId::None;
  // Only these two games have props to report. For another activity, or without the save model,
  // icon, count and text keep what they had before.
  if (save && (id == CaAId::GridBasedGame || id == CaAId::PuzzleMatch)) {
    const bool grid = id == CaAId::GridBasedGame;
    // Stays 0 when the game's record is missing, which then reads as no props left.
    int32_t left = 0;
    if (grid) {
      if (auto d = save->OpenGridActivityData()) left = d->ShovelNum;
    } else if (auto d = save->PuzzleMatchData()) {
      left = d->BottleNum;
    }
    if (engine::Image* icon = TitleIcon.Get())
      icon->SetSprite(common ? common->GetCommonResSprite(grid ? "img_acitive_cave_treasure_tool_256" : "img_srot_lab_tool_256")
                             : nullptr);
    if (engine::Text* t = currencyNum.Get()) t->SetText("x" + std::to_string(left));
    // The text depends on the game and on whether any props are left: 3 shovels show "x3" with
    // OpenBox_des_describe, and none show "x0" with OpenBox_des_describe2.
    const char* key = grid ? (left <= 0 ? "OpenBox_des_describe2" : "OpenBox_des_describe")
                           : (left <= 0 ? "PuzzleMatch_des_describe2" : "PuzzleMatch_des_describe");
    // A key without a translation shows an empty text, not the key.
    if (engine::Text* t = DescrText.Get()) t->SetText(StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(""));
  }
  // Started last, after the content has been set, and for every activity.
  ShowAnim(true, nullptr, true);
}

void CloseActivityPanel::HideSelf() {
  if (Executor) Executor->Hide();
}

void CloseActivityPanel::OnExit() {
  // Copied first, so that the callback stays usable whatever hiding does to the panel or its
  // members. The pop-up is hidden before the callback runs, since that callback may leave the
  // activity.
  auto exit = _exit;
  HideSelf();
  if (exit) exit();
}

void CloseActivityPanel::DeclareFields(engine::FieldList<CloseActivityPanel>& f) {
  // The base panel's fields are declared along with this panel's own; without this line the links
  // of CommonPopUpPanel would be left out.
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("exitBtn", &CloseActivityPanel::exitBtn);
  f.Link("stayBtn", &CloseActivityPanel::stayBtn);
  f.Link("closeBtn", &CloseActivityPanel::closeBtn);
  f.Link("currencyNum", &CloseActivityPanel::currencyNum);
  f.Link("DescrText", &CloseActivityPanel::DescrText);
  f.Link("TitleIcon", &CloseActivityPanel::TitleIcon);
}

ENGINE_COMPONENT_FIELDS(CloseActivityPanel, "CloseActivityPanel", &CloseActivityPanel::DeclareFields);

// ---- ActivityMainPanel ----

ActivityMainPanel::~ActivityMainPanel() = default;

void ActivityMainPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  engine::Ref<ActivityMainPanel> self(this);
  Utils::OnClick(exitBtn.Get(), [self] {
    ActivityMainPanel* p = self.Get();
    if (!p) return;
    // Fetched before Hide, so that the exit does not depend on the panel's scope once the panel is
    // hidden.
    auto* modules = p->ThisScope ? p->ThisScope->Get<Vosk::ModuleSystem>(true) : nullptr;
    if (p->Executor) p->Executor->Hide();
    if (modules) modules->Exit(CommonPanelsActivityModule);
  });
}

void ActivityMainPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  // Listened to while shown; nothing on this panel follows the counters yet.
  if (!_propertyChanged) _propertyChanged = std::make_shared<PropertyChangedAction>([](auto, auto) {});
  // The listener is created once and kept in a member, so that OnHide can hand back the very
  // pointer that was registered here.
  if (auto* common = ThisScope ? ThisScope->Get<CommonModuleManager>(true) : nullptr) common->ListenPropertyChanged(_propertyChanged);
}

void ActivityMainPanel::OnHide() {
  UIPanel::OnHide();
  // Pairs with the registration in Show; without it the listener would stay registered while the
  // panel is hidden.
  if (auto* common = ThisScope ? ThisScope->Get<CommonModuleManager>(true) : nullptr) common->RemovePropertyChanged(_propertyChanged);
}

void ActivityMainPanel::DeclareFields(engine::FieldList<ActivityMainPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("exitBtn", &ActivityMainPanel::exitBtn);
}

ENGINE_COMPONENT_FIELDS(ActivityMainPanel, "ActivityMainPanel", &ActivityMainPanel::DeclareFields);

}  // namespace Marovia
