/*
 * Shows a confirmation with a short scale-in and, once confirmed, replaces the profile and quits.
 * The executor at the end names this panel as its type and checks the tester setting before the
 * framework's show runs. ClearAllData works in a strict order: it reads the values to carry over,
 * wipes, builds the new profile, writes the values back and then quits.
 */
#include "ui/hud/common/ClearAllDataPanel.h"

#include <memory>

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/profile/UserManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ILifeScope.h"
#include "framework/startup/StartupSettings.h"
#include "ui/hud/common/ClearAllDataExecutor.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

ClearAllDataPanel::~ClearAllDataPanel() { StopEntrance(); }

void ClearAllDataPanel::StopEntrance() {
  if (_entrance) _entrance->Kill();
  // Dropping the handle as well makes repeated calls harmless: hiding and then destroying the
  // panel kills the tween once.
  _entrance.reset();
}

void ClearAllDataPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  engine::Ref<ClearAllDataPanel> self(this);
  Utils::OnClick(confirmBtn.Get(), [self] {
    if (ClearAllDataPanel* p = self.Get()) p->ClearAllData();
  });
  transform()->SetAsLastSibling();
  PopupCamera::Pause(ThisScope, true, "ClearAllDataPanel");
  // A tween left from an earlier show would compete with the new one for the same scale.
  StopEntrance();
  if (engine::RectTransform* target = TweenTarget.Get()) {
    target->SetLocalScale({EntranceStartScale, EntranceStartScale, EntranceStartScale});
    _entrance = engine::TweenScale(target, 1.0f, EntranceDuration)->SetEase(engine::Ease::OutBack);
  }
}

void ClearAllDataPanel::OnHide() {
  StopEntrance();
  UIPanel::OnHide();
}

void ClearAllDataPanel::ClearAllData() {
  auto* users = ThisScope ? ThisScope->Get<UserManager>(false) : nullptr;
  // The check comes before anything is deleted, so a missing profile leaves the preferences
  // untouched.
  if (!users || !users->UserData) {
    engine::Debug::LogError("ClearAllDataPanel: no player profile to clear");
    return;
  }
  auto* save = ThisScope->Get<MaroviaSaveModel>(false);
  auto* assets = ThisScope->Get<AssetsManager>(false);
  // Read before the field is zeroed and the profile replaced; afterwards the amount would be lost.
  const int32_t bought = users->UserData->ShopPayDiamond;
  int32_t bonus = 0;
  // The bonus is looked up by the player's level and is 0 when the table has no entry or a needed
  // object is missing.
  if (assets && save && save->PropertySaveData && !assets->General().ReturnConfigDic.TryGetValue(save->PropertySaveData->Lv, bonus)) bonus = 0;
  users->UserData->ShopPayDiamond = 0;
  // The wipe precedes the setters and saves below, so nothing they store can be deleted by it.
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::Save();
  users->UserData = std::make_shared<UserData>(engine::Application::version(), engine::Application::version());
  // With 300 bought and a bonus of 50, the new profile gets 350 to give and 300 recorded as
  // bought.
  users->SetGiveDiamond(bought + bonus);
  users->SetShopPayDiamond(bought);
  if (save) {
    save->SaveStoreIAPData();
    save->SaveMaroviaSkinData();
  }
  // Quitting comes last, after the records have been written again.
  engine::Application::Quit();
}

void ClearAllDataPanel::ReadFields(const engine::ComponentFields& fields) {
  UIPanel::ReadFields(fields);
  fields.Reference("confirmBtn", confirmBtn);
}

ENGINE_TEMPLATE_COMPONENT(ClearAllDataPanel, "ClearAllDataPanel");

ClearAllDataExecutor::~ClearAllDataExecutor() = default;
const sys::TypeInfo& ClearAllDataExecutor::PanelType() const { return sys::TypeOf<ClearAllDataPanel>(); }

void ClearAllDataExecutor::Show(const sys::Args& args) {
  // It wipes the player's data: only for testers.
  if (!StartupSettings::Current().testerTools) {
    engine::Debug::LogWarning("ClearAllDataExecutor: refused without the tester tools");
    return;
  }
  UIExecutor::Show(args);
}

}  // namespace Marovia
